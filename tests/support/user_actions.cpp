// A person's steps in a DataWindow's edit and drop-down lists.
#include "tests/support/user_actions.h"

#include <gtest/gtest.h>

#include "platform/core/value.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

namespace rt::ui::testing {

namespace {

// The edited column's object name: the current column, or the first in tab order.
std::string ColumnOf(DataWindowControl& cell) {
    const std::string current = cell.engine().GetColumnName();
    // A definition without columns gives an empty name, which the callers then pass on to their
    // lookup.
    if (!current.empty()) return current;
    const dw::Definition& def = cell.engine().definition();
    return def.columns.empty() ? std::string() : def.columns.front().name;
}

// Clicks `local` of `control` (control coordinates).
void ClickIn(DataWindowControl& control, Point local) {
    Click(control, local.x, local.y);
}

}  // namespace

// The match is on the whole text, case included, and the first matching row wins. The result 0
// stands both for a column without a child list and for a text no row shows, so callers assert a
// row above 0 before they act.
int64_t ListRowShowing(DataWindowControl& cell, std::string_view text) {
    const std::string column = ColumnOf(cell);
    dw::DataWindow* list = cell.engine().GetChild(column);
    if (!list) return 0;
    const std::string display(cell.engine().Describe(column + ".dddw.displaycolumn"));
    for (int64_t r = 1; r <= list->RowCount(); ++r) {
        const std::optional<Value> shown = list->GetItem(r, display);
        // A null display value reads as empty text, so looking for "" finds the first row that is
        // null or empty.
        const std::string t = shown && !shown->is_null() ? ToText(*shown) : std::string();
        if (t == text) return r;
    }
    return 0;
}

void ClickArrow(DataWindowControl& cell, int64_t row) {
    const std::optional<DataWindowControl::Area> area = cell.ObjectArea(ColumnOf(cell), row);
    // ASSERT_TRUE leaves only this function; the calling test runs on with the failure recorded.
    ASSERT_TRUE(area) << "the cell shows";
    ClickIn(cell,
            {area->x + area->width - DataWindowControl::kScrollBarWidth / 2, area->y + area->height / 2});
    ASSERT_TRUE(cell.DropDown().open) << "a click on the arrow drops the list";
}

void ClickListRow(DataWindowControl& cell, std::string_view text) {
    const int64_t row = ListRowShowing(cell, text);
    ASSERT_GT(row, 0) << "the list shows " << text;
    DataWindowControl::DropDownView list = cell.DropDown();
    ASSERT_TRUE(list.open);
    // InjectWheel names no place, so the pointer has to be over the list, just below its header,
    // before the wheel turns.
    InjectDropDownPointerMove(cell, list.area.width / 4, list.header_height + 1);
    // The rows in view run from first_row to first_row + rows_shown - 1: with 3 and 5 these are
    // rows 3 to 7, and row 8 needs a turn down. The view is read again after each turn, and the
    // limit of 1000 ends the loop on a list that does not move.
    for (int turns = 0; turns < 1000 && (row < list.first_row || row >= list.first_row + list.rows_shown);
         ++turns) {
        InjectWheel(row < list.first_row ? -1 : 1);
        list = cell.DropDown();
    }
    ASSERT_TRUE(row >= list.first_row && row < list.first_row + list.rows_shown) << "the wheel brings it in";
    // Aims at the middle of the row. With row 5, first_row 3 and rows 80 high, that is 2 * 80 + 40
    // = 200 below the list's header.
    InjectDropDownPointerMove(cell, list.area.width / 4,
                              list.header_height +
                                  static_cast<int32_t>(row - list.first_row) * list.row_height +
                                  list.row_height / 2);
    InjectButtonDown();
    InjectButtonUp();
}

void PickWithKeys(DataWindowControl& cell, std::string_view text) {
    const int64_t row = ListRowShowing(cell, text);
    ASSERT_GT(row, 0) << "the list shows " << text;
    // PressKey names no control, so the cell must already hold the focus; nothing here gives it.
    if (!cell.DropDown().open) PressKey(KeyCode::Down, AltFlag);
    ASSERT_TRUE(cell.DropDown().open) << "Alt+Down drops the list";
    // The direction is chosen anew at every step from the list's current row, so the walk works
    // from above and from below the wanted row.
    for (int steps = 0; steps < 100000 && cell.DropDown().current_row != row; ++steps)
        PressKey(cell.DropDown().current_row < row ? KeyCode::Down : KeyCode::Up);
    PressKey(KeyCode::Enter);
}

void TypeInto(DataWindowControl& cell, std::string_view text, int64_t row) {
    const std::optional<DataWindowControl::Area> area = cell.ObjectArea(ColumnOf(cell), row);
    ASSERT_TRUE(area) << "the cell shows";
    ClickIn(cell, {area->x + 20, area->y + area->height / 2});
    ASSERT_TRUE(cell.Edit().active && cell.Edit().typing) << "the cell takes typed text";
    // Selecting everything first makes the typed text replace the old one. Typing an empty text
    // would send no key at all, hence Delete in that case.
    PressKey(KeyCode::A, ControlFlag);
    if (text.empty()) {
        PressKey(KeyCode::Delete);
    } else {
        TypeText(text);
    }
}

}  // namespace rt::ui::testing
