// The DataWindow control: its engine, scrolling, and the runtime's pointer, click, button and key handling
// (where things lie is datawindow_geometry.cpp).
#include "platform/ui/datawindow_control.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/context.h"
#include "platform/ui/text.h"
#include "platform/ui/units.h"

namespace rt::ui {

// Turns pointer, button and key input into engine calls and events. A press goes to an open
// drop-down list first; otherwise it raises clicked, makes the row and column under it current and
// places the caret or drops a list, and the release completes a list pick or a button click. Row
// and column moves pass through AcceptText, so refused text holds the user in place. Since events
// on the way can destroy the control, a Ref to it is tested before its members are used again.
std::string TraceText(const DwObject& dwo) {
    return "'" + dwo.name + "'";
}

DataWindowControl::DataWindowControl(std::string class_name)
    : Control(ObjectType::DataWindow, std::move(class_name)), engine_(std::make_unique<dw::DataWindow>()) {
    engine_->SetItemEditor(this);
}

DataWindowControl::~DataWindowControl() {
    // The engine holds a pointer to this control as its item editor, so it is cleared before the
    // engine itself is destroyed.
    engine_->SetItemEditor(nullptr);
}

int DataWindowControl::SetDataObject(std::string_view name) {
    RequireLive("SetDataObject");
    Context* ctx = context();
    // Names are looked up in this context's own registry; without a context the engine falls back
    // on its own lookup.
    const int r = ctx ? engine_->SetDataObject(name, ctx->object_registry()) : engine_->SetDataObject(name);
    if (r == 1 && ctx) ctx->NoteChange();
    return r;
}

int DataWindowControl::SetRedraw(bool redraw) {
    RequireLive("SetRedraw");
    Control::SetRedraw(redraw);
    // The engine keeps a redraw state of its own, so both have to be switched together.
    engine_->SetRedraw(redraw);
    return 1;
}

int DataWindowControl::SetRowFocusIndicator(RowFocusIndicator indicator) {
    RequireLive("SetRowFocusIndicator");
    row_focus_indicator_ = indicator;
    if (Context* ctx = context()) ctx->NoteChange();
    return 1;
}

// ---- Scrolling
// -----------------------------------------------------------------------------------------------

int DataWindowControl::ScrollHorizontally(int64_t position) {
    RequireLive("ScrollHorizontally");
    // A negative position scrolls to the left edge: -50 becomes 0, and the event reports 0.
    position = std::max<int64_t>(0, position);
    if (engine_->SetProperty("DataWindow.HorizontalScrollPosition", position) != 1) return -1;
    if (Context* ctx = context()) ctx->NoteChange();
    scrollhorizontal(position, 1);
    return 1;
}

int DataWindowControl::ScrollVertically(int64_t first_row) {
    RequireLive("ScrollVertically");
    if (engine_->SetFirstVisibleRow(first_row) != 1) return -1;
    if (Context* ctx = context()) ctx->NoteChange();
    // Reports the row the engine now has at the top, read back rather than taken from the
    // argument.
    scrollvertical(engine_->FirstVisibleRow());
    return 1;
}

// A control that grew may have room below its last row, so earlier rows are scrolled in to fill
// it. With row 15 at the top and LastPageFirstRow giving 11, row 11 becomes the top one. Shrinking
// scrolls nothing, but its height is still stored for the next comparison.
void DataWindowControl::HeightAssigned() {
    const bool grew = Height > laid_out_height_;
    laid_out_height_ = Height;
    const int64_t first = engine_->FirstVisibleRow();
    if (!grew || first <= 1) return;
    const int64_t filled_from = std::max<int64_t>(1, LastPageFirstRow());
    if (filled_from < first) engine_->SetFirstVisibleRow(filled_from);
}

void DataWindowControl::EnsureVisible(int64_t row) {
    const int64_t first = engine_->FirstVisibleRow();
    const int64_t shown = VisibleRowCount();
    if (row < first) {
        engine_->SetFirstVisibleRow(row);
    } else if (shown > 0 && row >= first + shown) {
        // Puts the row last in view: with first 5 and 10 rows shown, row 15 makes row 6 the top
        // one.
        engine_->SetFirstVisibleRow(row - shown + 1);
    }
    // Group headers and trailers take room too: scroll on until the row shows in full.
    while (engine_->FirstVisibleRow() < row && !LaidOut().ShowsRow(row))
        engine_->SetFirstVisibleRow(engine_->FirstVisibleRow() + 1);
}

// Moving to the current row or outside 1 to RowCount does nothing and raises no event. Otherwise
// rowfocuschanged comes last, once the row is current and scrolled into view.
void DataWindowControl::MoveToRow(int64_t row) {
    if (row == engine_->GetRow() || row < 1 || row > engine_->RowCount()) return;
    // The edit's text goes into its item first; a refused text keeps the user on its row.
    Ref<Control> self(this);
    // The order matters: AcceptText can run scripts that destroy the control, so the Ref is tested
    // before engine_ is touched.
    if (AcceptText() != 1 || !IsValid(self) || engine_->SetRow(row) != 1) return;
    EnsureVisible(row);
    if (Context* ctx = context()) ctx->NoteChange();
    rowfocuschanged(row);
}

// ---- Input
// ---------------------------------------------------------------------------------------------------

void DataWindowControl::InputPointerMove(uint32_t flags, Point local) {
    if (list_.open) {
        const bool over_list = PopupContains(local);
        // 0 stands for no list row, so leaving the list also clears the hover mark.
        const int64_t hovered = over_list ? ListRowAt(local) : 0;
        if (hovered != list_.hovered) {
            list_.hovered = hovered;
            if (Context* ctx = context()) ctx->NoteChange();
        }
        if (list_.pressed && hovered > 0) ListMoveTo(hovered);
        // The list covers what lies beneath it, so those objects get no mouse move.
        if (over_list) return;
    }
    if (edit_.selecting && (flags & LeftButtonFlag) && EditActive()) {
        edit_.line.SetCaret(CaretAt(local), Select::Yes);
        Scrolled();
    }
    DwHit hit = HitTestAt(local);
    dwnmousemove(local.x, local.y, hit.row, hit.object);
}

void DataWindowControl::InputPress(Point local) {
    if (list_.open) {
        if (PopupContains(local)) {
            // Pressing only marks the row; InputRelease does the picking.
            list_.pressed = true;
            if (const int64_t row = ListRowAt(local); row > 0) ListMoveTo(row);
            return;
        }
        // A press on the cell the list drops from closes it, and ends there.
        const EditView edit = EditPlace();
        CloseList(true);
        if (edit.active && edit.cell.Contains(local)) return;
    }
    DwHit hit = HitTestAt(local);
    const bool button = hit.object.type == "button";
    // Kept for InputRelease, which raises buttonclicked only on the same button and row. A press
    // on anything else empties the name, so no earlier button can fire.
    pressed_button_ = button ? hit.object.name : std::string();
    pressed_row_ = hit.row;
    if (button) {
        const std::string suppress =
            engine_->AttributeAt(hit.object.name, "suppresseventprocessing", hit.row);
        // Such a button raises no clicked and moves no row, but it stays remembered, so its
        // buttonclicked still follows on release.
        if (EqualsIgnoringCase(suppress, "yes")) return;
    }
    Ref<Control> self(this);
    const long result = clicked(local.x, local.y, hit.row, hit.object);
    // A group header or trailer names its group's row, which a click there does not make current.
    const bool group_band = hit.object.band.find('.') != std::string::npos;
    if (!IsValid(self) || result == 1 || hit.row <= 0 || group_band) return;
    // The item under the pointer becomes current and takes the edit.
    int column = 0;
    if (hit.object.type == "column") {
        const int c = engine_->definition().FindColumn(hit.object.name);
        // FindColumn counts from 0 and the engine's columns from 1, so index 2 is column 3 and 0
        // is free to mean no editable column.
        if (c >= 0 && Editable(c + 1, hit.row)) column = c + 1;
    }
    // On the current row MoveToRow returns at once, so the column changes here. On another row the
    // row moves first and the column follows below, only if the row move succeeded.
    if (column > 0 && hit.row == engine_->GetRow() && column != EditColumn()) {
        if (!MoveToColumn(column)) return;
    }
    MoveToRow(hit.row);
    if (!IsValid(self) || engine_->GetRow() != hit.row || column == 0) return;
    if (column != EditColumn() && !MoveToColumn(column)) return;
    const EditView edit = EditPlace();
    if (!edit.active) return;
    const bool on_arrow = edit.arrow && local.x >= edit.arrow->x;
    // A list without typing drops from anywhere in its cell; one that allows typing drops only
    // from the arrow, and a click elsewhere places the caret.
    if (edit.drop_down && (!edit.typing || on_arrow)) {
        // The button stays down: dragged into the list, it marks the rows it passes and picks the one it
        // is released on.
        if (OpenDropDown() == 1) list_.pressed = true;
        return;
    }
    edit_.line.SetCaret(CaretAt(local), KeyDown(KeyCode::Shift) ? Select::Yes : Select::No);
    edit_.selecting = true;
    Scrolled();
}

void DataWindowControl::InputRelease(Point local, bool inside) {
    edit_.selecting = false;
    if (list_.pressed) {
        list_.pressed = false;
        // Releasing outside the list's rows picks nothing and leaves the list open.
        if (const int64_t row = PopupContains(local) ? ListRowAt(local) : 0; row > 0) Pick(row);
        return;
    }
    const std::string pressed = std::move(pressed_button_);
    // Cleared before the event is raised, so a script run by it finds no press pending.
    pressed_button_.clear();
    if (pressed.empty() || !inside) return;
    DwHit hit = HitTestAt(local);
    if (!EqualsIgnoringCase(hit.object.name, pressed) || hit.row != pressed_row_) return;
    buttonclicked(hit.row, 0, hit.object);
}

// True keeps the key from the window. Enter and Esc are claimed only while the list is open; Tab
// closes the list and then goes on to move between columns.
bool DataWindowControl::InputClaimKey(KeyCode key, uint32_t flags) {
    if (list_.open && !ListOpen()) CloseList(false);
    if (ListOpen()) {
        if (key == KeyCode::Enter) {
            if (const dw::DataWindow* child = ListChild()) Pick(child->GetRow());
            return true;
        }
        if (key == KeyCode::Escape) {
            CloseList(true);
            return true;
        }
        if (key == KeyCode::Tab) CloseList(true);
    }
    if (key != KeyCode::Tab || !EditActive()) return false;
    // Tab and Shift+Tab go to the row's next or previous column in tab order; past the last or the first
    // they leave the control, once its text is in.
    const bool backward = (flags & ShiftFlag) != 0;
    const std::vector<int> order = TabColumns();
    const auto at = std::find(order.begin(), order.end(), edit_.column);
    if (at != order.end()) {
        if (backward) {
            // The reverse iterator starts at the element before the current one. In the order 1,
            // 3, 4 with column 3 in the edit, Shift+Tab tries 1 and Tab tries 4. The key is
            // claimed even if MoveToColumn fails, so refused text keeps the focus here.
            for (auto it = std::make_reverse_iterator(at); it != order.rend(); ++it) {
                if (Editable(*it, edit_.row)) return MoveToColumn(*it), true;
            }
        } else {
            for (auto it = at + 1; it != order.end(); ++it) {
                if (Editable(*it, edit_.row)) return MoveToColumn(*it), true;
            }
        }
    }
    // Refused text claims the Tab and so holds the focus; accepted text lets the window move it
    // on.
    return AcceptText() != 1;
}

void DataWindowControl::InputDefaultKey(KeyCode key, uint32_t flags) {
    if (list_.open && !ListOpen()) CloseList(false);
    if (ListOpen()) {
        ListKey(key, flags);
        return;
    }
    if (EditActive() && EditKey(key, flags)) return;
    const int64_t rows = engine_->RowCount();
    if (rows == 0) return;
    const int64_t current = engine_->GetRow();
    // At least 1, so that paging still moves when no row fits in the control.
    const int64_t page = std::max<int64_t>(1, VisibleRowCount());
    int64_t target = current;
    switch (key) {
        case KeyCode::Down:
            target = current + 1;
            break;
        case KeyCode::Up:
            target = current - 1;
            break;
        case KeyCode::PageDown:
            target = current + page;
            break;
        case KeyCode::PageUp:
            target = current - page;
            break;
        case KeyCode::Home:
            if (flags & ControlFlag) target = 1;
            break;
        case KeyCode::End:
            if (flags & ControlFlag) target = rows;
            break;
        default:
            return;
    }
    // With 20 rows and a page of 5, PageDown from row 18 aims at 23 and lands on 20. Up on row 1
    // comes back to 1, which MoveToRow ignores.
    target = std::clamp<int64_t>(target, 1, rows);
    MoveToRow(target);
}

// False can also mean that the control is gone, so a caller must not touch its members after a
// failure.
bool DataWindowControl::MoveToColumn(int column) {
    Ref<Control> self(this);
    if (AcceptText() != 1 || !IsValid(self) || engine_->SetColumn(column) != 1) return false;
    if (Context* ctx = context()) ctx->NoteChange();
    return true;
}

void DataWindowControl::RaiseGetFocus() {
    // The edit takes the current column, or the first in tab order.
    if (engine_->GetColumn() == 0) {
        if (const int column = EditColumn(); column > 0) engine_->SetColumn(column);
    }
    // Changed text that was refused when the focus left is kept for further editing; otherwise the
    // edit starts afresh.
    if (!edit_.changed) edit_ = EditState{};
    getfocus();
}

void DataWindowControl::RaiseLoseFocus() {
    Ref<Control> self(this);
    CloseList(true);
    AcceptText();  // a refused text stays in the edit
    // Raised even when the text was refused, but not when accepting it destroyed the control.
    if (IsValid(self)) losefocus();
}

}  // namespace rt::ui
