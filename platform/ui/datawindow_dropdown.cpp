// The DataWindow control's drop-down list: the child DataWindow of a drop-down DataWindow column shown under
// its cell, where it lies, its keys, its pointer and wheel, and picking a row into the item.
#include <algorithm>

#include "platform/core/rounding.h"
#include "platform/core/strings.h"
#include "platform/core/utf8.h"
#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/text.h"
#include "platform/ui/window.h"

namespace rt::ui {

// Null when the edited column is not a drop-down. IsDropDown also refuses column numbers outside
// the definition, and that check is what makes the index column - 1 below legal.
dw::DataWindow* DataWindowControl::ListChild() const {
    if (!IsDropDown(edit_.column)) return nullptr;
    return engine_->GetChild(engine_->definition().columns[static_cast<size_t>(edit_.column - 1)].name);
}

// Worked out afresh from the cell, the child's bands and the column's attributes on each call, so
// scrolling or a changed row count leaves nothing stale. Empty when there is no child or the cell
// has no area.
std::optional<DataWindowControl::ListLayout> DataWindowControl::Layout() const {
    const dw::DataWindow* child = ListChild();
    if (!child) return std::nullopt;
    const int column = edit_.column;
    const std::optional<Area> cell =
        ObjectArea(engine_->definition().columns[static_cast<size_t>(column - 1)].name, edit_.row);
    if (!cell) return std::nullopt;
    ListLayout l;
    const double down = DataWindowUnitsPerRuntimeUnit(*child, Axis::Vertical);
    l.header_height =
        std::max<int32_t>(0, RoundToInt32(static_cast<double>(child->BandHeight("header")) / down));
    // At least 1, because ListRowAt divides by the row height.
    l.row_height =
        std::max<int32_t>(1, RoundToInt32(static_cast<double>(child->BandHeight("detail")) / down));
    int64_t lines = ColumnNumber(column, "dddw.lines");
    if (lines <= 0) lines = kDefaultListLines;
    // With dddw.lines at 10, a child of 3 rows shows 3 and one of 40 shows 10. An empty child
    // still gets room for one row, so the list has a body.
    l.rows_shown = std::clamp<int64_t>(child->RowCount(), 1, lines);
    l.scroll_bar = ColumnSaysYes(column, "dddw.vscrollbar") && child->RowCount() > l.rows_shown;
    int64_t percent = ColumnNumber(column, "dddw.percentwidth");
    if (percent <= 0) percent = 100;
    l.area.x = cell->x;
    l.area.width = std::max<int32_t>(1, RoundToInt32(static_cast<double>(cell->width) * percent / 100.0));
    // The product is capped while still 64 bits wide, so a huge dddw.lines cannot overflow the
    // narrowing to int32_t.
    l.area.height =
        l.header_height + static_cast<int32_t>(std::min<int64_t>(l.rows_shown * l.row_height, 1 << 20));
    l.area.y = cell->y + cell->height;
    // Above the cell when the screen has no room below it and has room above.
    if (const Window* w = HoldingWindow(); w && context()) {
        // Turns the cell's coordinates into screen ones. With top 100, a screen of 600, a cell at
        // y 450 with height 20 and a list 120 high, the list would end at 690, so it goes above,
        // to y 330. When neither side has room it stays below.
        const int32_t top = w->WorkSpaceY() + WindowPosition().y;
        const int32_t screen = context()->screen_height();
        if (top + l.area.y + l.area.height > screen && top + cell->y - l.area.height >= 0)
            l.area.y = cell->y - l.area.height;
    }
    return l;
}

// The open flag alone does not count: the list belongs to the item it was opened for, and once the
// edit stands on another row or column it is treated as closed. EditActive has to be tested first,
// since it brings edit_ up to date before the comparison.
bool DataWindowControl::ListOpen() const {
    return list_.open && EditActive() && edit_.row == list_.row && edit_.column == list_.column &&
           ListChild() != nullptr;
}

DataWindowControl::DropDownView DataWindowControl::DropDown() const {
    DropDownView v;
    if (!ListOpen()) return v;
    const std::optional<ListLayout> l = Layout();
    if (!l) return v;
    const dw::DataWindow* child = ListChild();
    v.open = true;
    v.list = child;
    v.area = l->area;
    v.header_height = l->header_height;
    v.row_height = l->row_height;
    v.first_row = child->FirstVisibleRow();
    v.rows_shown = l->rows_shown;
    v.current_row = child->GetRow();
    // The child may have lost rows since the pointer last moved; a hovered row past the end is
    // reported as 0, none.
    v.hovered_row = list_.hovered <= child->RowCount() ? list_.hovered : 0;
    v.scroll_bar = l->scroll_bar;
    return v;
}

bool DataWindowControl::PopupContains(Point local) const {
    if (!ListOpen()) return false;
    const std::optional<ListLayout> l = Layout();
    return l && l->area.Contains(local);
}

// Gives 0 for the header, the scroll bar and any room without a row. With a header of 20, rows of
// 16 and first visible row 5, a point 40 below the list's top gives (40 - 20) / 16 = 1 and so row
// 6.
int64_t DataWindowControl::ListRowAt(Point local) const {
    const std::optional<ListLayout> l = Layout();
    const dw::DataWindow* child = ListChild();
    if (!l || !child || !l->area.Contains(local)) return 0;
    if (l->scroll_bar && local.x >= l->area.x + l->area.width - kScrollBarWidth) return 0;
    const int32_t y = local.y - l->area.y - l->header_height;
    // Must come before the division, which rounds toward zero: -5 / 16 is 0, and the lower part of
    // the header would count as the first row.
    if (y < 0) return 0;
    const int64_t index = y / l->row_height;
    const int64_t row = child->FirstVisibleRow() + index;
    return index < l->rows_shown && row >= 1 && row <= child->RowCount() ? row : 0;
}

// ---- Opening and closing ------------------------------------------------------------------------------

int64_t DataWindowControl::ListRowShowing(const std::string& text) const {
    const dw::DataWindow* child = ListChild();
    if (!child) return 0;
    const std::string display = ColumnAttribute(edit_.column, "dddw.displaycolumn");
    const auto shows = [&](int64_t row) {
        const std::optional<Value> shown = child->GetItem(row, display);
        return (shown && !shown->is_null() ? ToText(*shown) : std::string()) == text;
    };
    // The current row is tried before the search, so among rows with the same display text the one
    // already chosen is kept.
    if (const int64_t current = child->GetRow(); current > 0 && shows(current)) return current;
    for (int64_t row = 1; row <= child->RowCount(); ++row) {
        if (shows(row)) return row;
    }
    return 0;
}

int DataWindowControl::OpenDropDown() {
    RequireLive("OpenDropDown");
    if (!EditActive()) return -1;
    dw::DataWindow* child = ListChild();
    const std::optional<ListLayout> l = Layout();
    if (!child || !l) return -1;
    if (ListOpen()) return 1;
    list_ = ListState{};
    list_.open = true;
    list_.row = edit_.row;
    list_.column = edit_.column;
    list_.row_before = child->GetRow();
    list_.first_before = child->FirstVisibleRow();
    if (const int64_t shown = ListRowShowing(edit_.line.text()); shown > 0) {
        ListMoveTo(shown);
    } else if (const int64_t current = child->GetRow(); current > 0) {
        ListMoveTo(current);
    }
    if (Context* ctx = context()) ctx->input().popup = Ref<Control>(this);
    ScrollDropDown(child->FirstVisibleRow());  // no empty room under the last row
    return 1;
}

void DataWindowControl::CloseDropDown() {
    RequireLive("CloseDropDown");
    CloseList(true);
}

// With restore the child gets back the row and scroll position it had at opening; Pick passes
// false because it sets a row of its own. The state is cleared first, and the copy in `was` serves
// the rest.
void DataWindowControl::CloseList(bool restore) {
    if (!list_.open) return;
    const ListState was = list_;
    list_ = ListState{};
    if (Context* ctx = context()) {
        // Withdraws the popup only if it is still this control, so another control's popup stays
        // registered.
        if (ctx->input().popup.get() == this) ctx->input().popup.Reset();
        ctx->NoteChange();
    }
    // ListChild follows edit_.column, so after the edit has moved, the saved row could be set on a
    // different column's child.
    if (!restore || was.row != edit_.row || was.column != edit_.column) return;
    if (dw::DataWindow* child = ListChild()) {
        if (was.row_before > 0) child->SetRow(was.row_before);
        if (was.first_before > 0) child->SetFirstVisibleRow(was.first_before);
    }
}

int DataWindowControl::ScrollDropDown(int64_t first_row) {
    RequireLive("ScrollDropDown");
    const std::optional<ListLayout> l = ListOpen() ? Layout() : std::nullopt;
    dw::DataWindow* child = ListChild();
    if (!l || !child || child->RowCount() == 0) return -1;
    const int64_t last_first = std::max<int64_t>(1, child->RowCount() - l->rows_shown + 1);
    child->SetFirstVisibleRow(std::clamp<int64_t>(first_row, 1, last_first));
    if (Context* ctx = context()) ctx->NoteChange();
    return 1;
}

// ---- Moving in the list and picking -------------------------------------------------------------------

void DataWindowControl::ListMoveTo(int64_t row) {
    dw::DataWindow* child = ListChild();
    const std::optional<ListLayout> l = Layout();
    if (!child || !l || child->RowCount() == 0) return;
    // Lets callers pass current - 1 or a whole page further without checking the ends.
    row = std::clamp<int64_t>(row, 1, child->RowCount());
    child->SetRow(row);
    const int64_t first = child->FirstVisibleRow();
    if (row < first) child->SetFirstVisibleRow(row);
    // Scrolls no further than needed: with first row 3 and 5 rows shown, moving to row 9 makes 5
    // the first, so 5 to 9 are visible.
    if (row >= first + l->rows_shown) child->SetFirstVisibleRow(row - l->rows_shown + 1);
    if (Context* ctx = context()) ctx->NoteChange();
}

bool DataWindowControl::ListKey(KeyCode key, uint32_t flags) {
    dw::DataWindow* child = ListChild();
    const std::optional<ListLayout> l = Layout();
    if (!child || !l) return false;
    // This is 0 when the child has no current row; Pick then only closes the list and changes no
    // text.
    const int64_t current = child->GetRow();
    switch (key) {
        case KeyCode::Up:
        case KeyCode::Down:
            if (flags & AltFlag) {
                Pick(current);
            } else {
                ListMoveTo(current + (key == KeyCode::Down ? 1 : -1));
            }
            return true;
        case KeyCode::PageUp:
            ListMoveTo(current - l->rows_shown);
            return true;
        case KeyCode::PageDown:
            ListMoveTo(current + l->rows_shown);
            return true;
        case KeyCode::Home:
            ListMoveTo(1);
            return true;
        case KeyCode::End:
            ListMoveTo(child->RowCount());
            return true;
        case KeyCode::F4:
            Pick(current);
            return true;
        default:
            return false;
    }
}

// Takes a child row as though the user had typed its display text and then accepted it. A row out
// of range still closes the list.
void DataWindowControl::Pick(int64_t child_row) {
    CloseList(false);
    dw::DataWindow* child = ListChild();
    if (!child || child_row < 1 || child_row > child->RowCount() || !Sync()) return;
    child->SetRow(child_row);
    const std::optional<Value> shown =
        child->GetItem(child_row, ColumnAttribute(edit_.column, "dddw.displaycolumn"));
    // UserChanged runs the editchanged event, whose script may destroy the control or leave
    // nothing editable; the reference makes the check afterwards possible.
    Ref<Control> self(this);
    edit_.line.SetText(shown && !shown->is_null() ? ToText(*shown) : std::string());
    UserChanged();
    if (!IsValid(self) || !Sync()) return;
    // Has to follow UserChanged, which sets picked to 0. AcceptText then reads the data value from
    // this very row instead of searching by text, which matters when two rows display the same.
    edit_.picked = child_row;
    AcceptText();
}

void DataWindowControl::StepPick(int64_t delta) {
    dw::DataWindow* child = ListChild();
    if (!child || child->RowCount() == 0) return;
    // From the row the edit shows; when the current row is not the one shown, Down and Up begin at the top.
    int64_t current = child->GetRow();
    const std::optional<Value> shown =
        child->GetItem(current, ColumnAttribute(edit_.column, "dddw.displaycolumn"));
    const std::string shown_text = shown && !shown->is_null() ? ToText(*shown) : std::string();
    // Down gives 0 + 1 and Up gives 2 - 1, so both land on row 1.
    if (shown_text != edit_.line.text()) current = delta > 0 ? 0 : 2;
    const int64_t row = std::clamp<int64_t>(current + delta, 1, child->RowCount());
    // At either end of the list nothing is picked again and no event runs. The second test covers
    // a child already on row 1 while the edit shows other text: the row is the same, yet it has to
    // be picked.
    if (row != child->GetRow() || current != child->GetRow()) Pick(row);
}

void DataWindowControl::PickByLetter(std::string_view text) {
    const std::string typed = CleanInput(text);
    dw::DataWindow* child = ListChild();
    if (typed.empty() || !child || child->RowCount() == 0) return;
    // Takes the first character with all its bytes, so a letter outside ASCII is compared whole.
    // Anything typed after it is ignored.
    const Utf8Char first = DecodeUtf8(typed, 0);
    const std::string letter = text::Lower(typed.substr(0, first.bytes));
    const std::string display = ColumnAttribute(edit_.column, "dddw.displaycolumn");
    const int64_t rows = child->RowCount();
    const int64_t start = std::clamp<int64_t>(child->GetRow(), 0, rows);
    for (int64_t step = 1; step <= rows; ++step) {
        // Starts after the current row and wraps round: with 5 rows and row 3 current the order is
        // 4, 5, 1, 2, 3, so repeating a letter walks through its matches.
        const int64_t row = (start + step - 1) % rows + 1;
        const std::optional<Value> shown = child->GetItem(row, display);
        if (!shown || shown->is_null()) continue;
        if (text::Lower(ToText(*shown)).starts_with(letter)) {
            // An open list only moves its current row and leaves the item alone; with the list
            // closed the row is accepted at once.
            if (ListOpen()) {
                ListMoveTo(row);
            } else {
                Pick(row);
            }
            return;
        }
    }
}

// ---- Wheel --------------------------------------------------------------------------------------------

bool DataWindowControl::InputWheel(Point local, int32_t notches) {
    if (!PopupContains(local)) return false;
    // Not null here, because PopupContains is true only for an open list, and that requires a
    // child.
    const dw::DataWindow* child = ListChild();
    ScrollDropDown(child->FirstVisibleRow() + int64_t{notches} * kWheelRows);
    return true;
}

}  // namespace rt::ui
