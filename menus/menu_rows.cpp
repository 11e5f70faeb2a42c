// The list sizing, check marks, keys, hover and placement the two menus share.
#include "menus/menu_rows.h"

#include "platform/ui/window.h"

namespace vandrelmark::menu_rows {

namespace {

constexpr int32_t kBlankUnderRows = 44;
constexpr int32_t kFrameUnderList = 16;

}  // namespace

void SizeToRows(rt::ui::UserObject& menu, rt::ui::DataWindowControl& list) {
    const int64_t rows = list.engine().RowCount();
    list.Height = static_cast<int32_t>(rows * kRowHeight + kBlankUnderRows);
    menu.Height = list.Height + kFrameUnderList;
}

void SetMark(rt::dw::DataWindow& list, int64_t row, int mark) {
    if (row < 1 || row > list.RowCount()) return;
    list.SetItem(row, "selected", static_cast<double>(mark));
}

void ShowOnlyMark(rt::dw::DataWindow& list, int64_t row) {
    for (int64_t r = 1; r <= list.RowCount(); ++r)
        SetMark(list, r, 0);
    if (row > 0) SetMark(list, row, 1);
}

void PlaceBeside(rt::ui::UserObject& menu, const rt::ui::Control& anchor, int32_t top) {
    const rt::ui::Window* window = menu.HoldingWindow();
    int32_t x = anchor.X + anchor.Width;
    if (window && x + menu.Width > window->WorkSpaceWidth()) x = anchor.X - menu.Width;
    int32_t y = anchor.Y + top;
    if (window) {
        const int32_t bottom = window->WorkSpaceHeight();
        if (y + menu.Height > bottom && bottom - menu.Height > 0) y = bottom - menu.Height;
    }
    menu.Move(x, y);
    // The panel comes to the front when it opens; a menu placed over it must be in front of it.
    menu.BringToTop = true;
}

bool WrapRows(rt::dw::DataWindow& list, rt::ui::KeyCode key) {
    const int64_t row = list.GetRow();
    const int64_t rows = list.RowCount();
    if (key == rt::ui::KeyCode::Down && row == rows) {
        list.SetRow(1);
        return true;
    }
    if (key == rt::ui::KeyCode::Up && row == 1) {
        list.SetRow(rows);
        return true;
    }
    return false;
}

void FollowPointer(rt::dw::DataWindow& list, int64_t row) {
    if (row > 0) list.SetRow(row);
}

int64_t ExistingRow(const rt::dw::DataWindow& list, int64_t row) {
    return row >= 1 && row <= list.RowCount() ? row : 0;
}

}  // namespace vandrelmark::menu_rows
