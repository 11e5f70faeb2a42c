// The DataWindow control: a control that owns one DataWindow engine instance (platform/dw) and shows it in
// its window. The control adds what the engine does not know: its frame (title bar, resizable border,
// scroll bars), where each band, row and object lies in the control under scrolling and zoom, and the
// runtime's events for pointer, clicks, button objects and keys.
//
//   auto& dw = w.AddControl<DataWindowControl>("dw_1");
//   dw.SetDataObject("d_cities");             // found in the context's object registry
//   dw.engine().SetFilter("city = 'Oslo'");   // the engine's operations
//   dw.buttonclicked.Bind(...);               // (row, actionreturncode, dwo): the pressed button object
//
// Layout inside the control, in runtime units: the resizable frame (kFrameWidth across, kFrameHeight down)
// and the title bar (kTitleBarHeight) come first; then the content, laid out by the engine (LayBands): the
// header band at its top, from the first visible row down each row with its group headers and trailers,
// the summary after the last row, the footer band at its bottom. Objects of the foreground band lie over
// everything, placed from the content's top; like every band they move left with the horizontal scroll
// position. A scroll bar shows only when its property is on and the content needs it: the vertical one
// when not every band from row 1 on fits (or the rows are scrolled down), taking kScrollBarWidth off the
// content's right side; the horizontal one when the bands are wider than the content (or scrolled
// across), taking kScrollBarHeight off its bottom.
// In print preview the content begins after the print margins (Print.Margin.Left and .Top, DataWindow
// units) and, when Print.Preview.Rulers is on, after the rulers (kRulerWidth across, kRulerHeight down).
// DataWindow units convert to runtime units by the object's Units (the same factors as the filter service
// uses) and its Zoom.
//
// The edit. While the control has the focus, its current item takes the edit when its column has a tab
// order (tabsequence above 0, and not 32766, which stands for none), is not protected at the row and
// has the edit, editmask or drop-down DataWindow edit style. The control owns the edit (its text, caret,
// selection and the open drop-down list); the engine owns the item. The edit follows its item until the
// user changes the text: typing (InjectText), Backspace, Delete, Ctrl+X and Ctrl+V, each raising
// editchanged; the arrows, Home, End, Shift with them, Ctrl+A and a click or drag in the text move the
// caret and select; Ctrl+C copies (the clipboard is the context's). The column's limit (char(n), and
// edit.limit or dddw.limit when not 0, counted as the runtime counts) caps what goes in. The text keeps
// the column's alignment (left, right or centred) while it fits the field. Accepting the
// text (AcceptText, the user moving to another item, the focus leaving) converts it to the column's type
// and, when the value differs, raises itemchanged; a refusal raises itemerror (see the events) and keeps
// the user on the item, except that the focus leaving by a click goes on: the refused text then stays in
// the edit for the user's return. A script that makes another item current drops a text not yet accepted.
// Tab and Shift+Tab move between the row's columns in tab order and leave the control past the last or
// first.
//
// A drop-down DataWindow column (dddw.name, .displaycolumn, .datacolumn, .percentwidth, .lines,
// .allowedit, .useasborder, .vscrollbar, .case, .limit) shows the display value of its data value; with
// useasborder an arrow lies at the cell's right. Its list is the child DataWindow that GetChild answers
// (its rows, current row and first visible row are the list's), dropped under the cell (above it when the
// screen has no room below), dddw.lines rows high at most and percentwidth of the cell wide. It opens on
// a press on the arrow (anywhere on the cell without allowedit), on Alt+Down and on F4; in it, Up, Down,
// PageUp, PageDown, Home and End move the current row, the pointer marks the row under it, Enter or a
// click picks a row (the item takes the row's data value at once, through itemchanged), and so does the
// release of the press that opened it, dragged onto a row; Esc and a press elsewhere close it unchanged.
// Closed, Up and Down pick the row before or after the current one; without allowedit a typed letter picks
// the next row whose display text begins with it, and with allowedit the text is typed in as in any edit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dw/datawindow.h"
#include "platform/ui/control.h"
#include "platform/ui/line_edit.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/text_ruler.h"
#include "platform/ui/units.h"

namespace rt::ui {

// The DataWindow object (dwo) an event names: the object under the pointer, its type and its band.
struct DwObject {
    std::string name;  // "" over no object
    std::string type;  // "button", "column", "text", "compute", ... ("" over no object)
    // "header", "header.N", "detail", "trailer.N", "summary", "footer", "foreground"; "" outside the
    // bands or below the rows
    std::string band;
    friend bool operator==(const DwObject&, const DwObject&) = default;
};
std::string TraceText(const DwObject& dwo);

// What lies under a point of the control.
struct DwHit {
    DwObject object;  // its band is where the point is, also over no object
    // The row of the band under the point: a detail row, a group header's first row, a trailer's last
    // row; 0 elsewhere.
    int64_t row = 0;
};

enum class RowFocusIndicator : uint8_t { Off, FocusRect, Hand };

// DataWindow units per runtime unit along `axis`, from the object's Units (0 runtime units, 1 pixels, 2
// thousandths and 3 hundredths of an inch), the same factors as the filter service uses.
double DataWindowUnitsPerRuntimeUnit(const dw::DataWindow& dw, Axis axis);

class DataWindowControl : public Control, private dw::ItemEditor {
  public:
    explicit DataWindowControl(std::string class_name = {});
    ~DataWindowControl() override;

    Property<bool> TitleBar{this, false};
    Property<std::string> Title{this};
    Property<bool> Resizable{this, false};
    Property<bool> Border{this, true};
    Property<int32_t> BorderStyle{this, 0};  // 0 box, 1 shadow box, 2 raised, 3 lowered
    Property<bool> VScrollBar{this, false};
    Property<bool> HScrollBar{this, false};
    Property<bool> LiveScroll{this, false};

    // The press of the left button (row 0 over no row); returning 1 keeps the current row. A button object
    // with suppresseventprocessing=yes raises buttonclicked only.
    Event<long(int32_t, int32_t, int64_t, DwObject)> clicked{this, "clicked"};
    // A button object pressed and released (row, actionreturncode, dwo).
    Event<long(int64_t, int64_t, DwObject)> buttonclicked{this, "buttonclicked"};
    // A key while the control has the focus (key, keyflags); user events such as ue_dwnkey are bound to it.
    // It sees the current row from before the key; returning 1 stops the default row movement.
    Event<long(KeyCode, uint32_t)> dwnkey{this, "dwnkey"};
    // The pointer moved over the control (xpos, ypos, row, dwo); row 0 over no row.
    Event<long(int32_t, int32_t, int64_t, DwObject)> dwnmousemove{this, "dwnmousemove"};
    // The current row changed through the user's click or key (the new row).
    Event<long(int64_t)> rowfocuschanged{this, "rowfocuschanged"};
    // The user scrolled (scrollpos, pane): horizontally in DataWindow units, vertically to a first row.
    Event<long(int64_t, int32_t)> scrollhorizontal{this, "scrollhorizontal"};
    Event<long(int64_t)> scrollvertical{this, "scrollvertical"};
    // The user changed the edit's text (row, dwo, data: the whole text now).
    Event<long(int64_t, DwObject, std::string)> editchanged{this, "editchanged"};
    // An edited value differs from the item and is about to be stored (row, dwo, data: the value as text;
    // for a drop-down DataWindow its data value). 0 stores it; 1 refuses it, itemerror follows and the edit
    // keeps the text; 2 keeps the item's value and the edit shows it again.
    Event<long(int64_t, DwObject, std::string)> itemchanged{this, "itemchanged"};
    // An edited value was refused: itemchanged answered 1, or the text does not convert to the column's
    // type (row, dwo, data). 0 refuses it and shows the runtime's message box ("DataWindow Error", "Item
    // '<data>' does not pass validation test."); 1 refuses it without a message; 2 stores it after all
    // when it converts; 3 refuses it and the edit shows the item's value again. A refused value keeps the
    // user where the edit is (a move to another item does not happen) and AcceptText answers -1.
    Event<long(int64_t, DwObject, std::string)> itemerror{this, "itemerror"};

    // ---- The engine ----
    dw::DataWindow& engine() {
        RequireLive("engine");
        return *engine_;
    }
    const dw::DataWindow& engine() const {
        RequireLive("engine");
        return *engine_;
    }
    // The DataObject: assigning loads that object from the context's registry into the engine (design,
    // stored rows, sort, filter). 1, or -1 for a name the registry does not hold (nothing changes).
    int SetDataObject(std::string_view name);
    const std::string& DataObject() const {
        RequireLive("DataObject");
        return engine_->DataObject();
    }

    // ---- Scrolling, as the user scrolls (events raised) ----
    int ScrollHorizontally(int64_t position);
    // The first row as the user scrolls to it. A control that grows taller shows the rows above when those
    // from the first visible one no longer fill it, as far up as row 1; no event is raised for that.
    int ScrollVertically(int64_t first_row);
    int64_t HorizontalScrollPosition() const;
    int64_t FirstVisibleRow() const { return engine_->FirstVisibleRow(); }
    // How many whole detail rows the content shows (at least 1 when there are rows).
    int64_t VisibleRowCount() const;

    // ---- Geometry, in runtime units relative to the control ----
    struct Area {
        int32_t x = 0, y = 0, width = 0, height = 0;
        // Whether `p` lies inside (the left and top edges in, the right and bottom ones out).
        bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    };
    // Everything the control shows, laid out once: a paint asks it for every object.
    class Geometry {
      public:
        // Where the bands are shown: inside the frame and title bar, beside the scroll bars that show,
        // and in print preview inside the margins and rulers.
        Area content;
        bool vertical_bar = false, horizontal_bar = false;
        // The bands in the content, in DataWindow units (unzoomed) from its top, and the content's height
        // in those units.
        std::vector<dw::DataWindow::BandStrip> bands;
        int64_t height = 0;

        // Where a band begins in the content (DataWindow units, unzoomed): the header and the foreground at
        // 0, the footer at the bottom, the summary below the last row, a row's band at `row`; nullopt when
        // it is not shown.
        std::optional<int64_t> BandTop(std::string_view band, int64_t row = 0) const;
        // An object's rectangle in control coordinates at `row` (objects of a row's bands).
        std::optional<Area> ObjectArea(std::string_view object, int64_t row = 0) const;
        // Whether the detail band of `row` shows in full.
        bool ShowsRow(int64_t row) const;

      private:
        friend class DataWindowControl;
        const DataWindowControl* control_ = nullptr;
        double fx_ = 1, fy_ = 1, zoom_ = 1, scroll_ = 0;
    };
    Geometry LaidOut() const;
    // The parts of LaidOut(), each laid out afresh.
    Area Content() const;
    bool ShowsVerticalScrollBar() const { return LaidOut().vertical_bar; }
    bool ShowsHorizontalScrollBar() const { return LaidOut().horizontal_bar; }
    // The first visible row from which the last row, its trailers and the summary show (0 without rows).
    int64_t LastPageFirstRow() const;
    // DataWindow units per runtime unit, across and down, from the object's Units.
    double UnitsPerRuntimeUnitX() const;
    double UnitsPerRuntimeUnitY() const;
    // The DataWindow's Zoom, in percent (100 when it is not a positive number).
    int64_t ZoomPercent() const;
    // Where a band begins in the content, in DataWindow units (unzoomed), for `row` in a row's band;
    // nullopt when the band or row is not shown.
    std::optional<int64_t> BandTop(std::string_view band, int64_t row = 0) const;
    // An object's rectangle in control coordinates at `row` (objects of a row's bands) under the current
    // scrolling; nullopt for an unknown object, or an object of a band not shown at that row.
    std::optional<Area> ObjectArea(std::string_view object, int64_t row = 0) const;

    // ---- Hit testing ----
    // The band, row and topmost visible object (foreground objects first) under `local`, from the engine's
    // hit test in DataWindow units over the same layout.
    DwHit HitTestAt(Point local) const;
    // The object under the pointer: "name<TAB>row" (row 0 outside the detail rows), "" over no object.
    std::string GetObjectAtPointer() const;

    // ---- The edit and the drop-down list, as a viewer paints them ----
    struct EditView {
        bool active = false;  // the control has the focus and its current item takes the edit
        int64_t row = 0;
        int column = 0;  // the column's number, from 1
        std::string column_name;
        std::string text;  // what the edit shows: the text being edited, or the item's as the edit has it
        // Byte offsets into `text`, on character boundaries; the selection lies between them.
        size_t caret = 0;
        size_t anchor = 0;
        // Whether the text is typed into (a caret shows); a drop-down list without allowedit shows its
        // text selected and takes letters to pick rows instead.
        bool typing = false;
        bool changed = false;  // the user changed the text and it is not accepted yet
        Area cell;             // the item's cell, in control coordinates
        // Where the text begins when it is not scrolled, in control coordinates: a text narrower than the
        // field stands where the column's alignment puts it (left, right or centred, kEditTextMargin from
        // the field's edges); a wider one begins at the left and scrolls so that the caret shows.
        int32_t text_x = 0;
        // The first character that shows, at least in part, at the field's left: its byte offset into
        // `text` and its left edge in control coordinates (runtime units; text_x while not scrolled).
        // A painter lays the text out from there, so that a long text paints as fast as a short one.
        size_t shown_from = 0;
        double shown_x = 0;
        Font font;                  // the column's font, at the DataWindow's zoom
        bool drop_down = false;     // a drop-down DataWindow column
        std::optional<Area> arrow;  // its arrow (useasborder) at the cell's right, in control coordinates
    };
    // The edit as it is now (active false, and nothing else filled in, while it has no item).
    EditView Edit() const;
    // Where the arrow of a drop-down DataWindow cell with useasborder lies: the cell's right end, a scroll
    // bar wide (the whole cell when it is narrower). Every cell of such a column shows it.
    static Area DropDownArrowArea(const Area& cell);

    struct DropDownView {
        bool open = false;
        // The list: the child DataWindow of the edited column (its rows, sort and design are the list's).
        const dw::DataWindow* list = nullptr;
        Area area;                  // in control coordinates; it may reach past the control, over the window
        int32_t header_height = 0;  // the child's header band, then its rows (runtime units)
        int32_t row_height = 0;
        int64_t first_row = 0;    // the first row shown (the child's first visible row)
        int64_t rows_shown = 0;   // how many rows the list has room for
        int64_t current_row = 0;  // the child's current row, marked in the list
        int64_t hovered_row = 0;  // the row under the pointer, 0 for none
        bool scroll_bar = false;  // dddw.vscrollbar and more rows than room: a bar kScrollBarWidth wide
    };
    DropDownView DropDown() const;

    // ---- The edit as a script reaches it ----
    // Accepts the edit's text into the item (see itemchanged and itemerror): 1, or -1 when refused.
    int AcceptText();
    // The edit's text (the current item's as the edit shows it when the user has not changed it).
    std::string GetText() const;
    // Replaces the edit's text, as a script does (no editchanged): 1, or -1 without an editable item.
    int SetText(std::string text);
    // Opens the current item's drop-down list (1, or -1 when it has none or its cell is not shown) on the
    // row that shows the cell's text, or on the child's current row when none does (so a script's SetRow
    // shows), closes it unchanged, or scrolls it so that `first_row` shows first (1, or -1 while it is
    // closed).
    int OpenDropDown();
    void CloseDropDown();
    int ScrollDropDown(int64_t first_row);

    // How far the text of an edit begins right of its cell's left edge, in runtime units.
    static constexpr int32_t kEditTextMargin = 5;
    // The rows a drop-down list shows without dddw.lines, and the rows one notch of the wheel scrolls.
    static constexpr int64_t kDefaultListLines = 10;
    static constexpr int64_t kWheelRows = 3;

    int SetRowFocusIndicator(RowFocusIndicator indicator);
    RowFocusIndicator row_focus_indicator() const { return row_focus_indicator_; }
    // Redraw of the control and of its engine; the control paints only while both are on.
    int SetRedraw(bool redraw) override;
    bool redraw() const override { return Control::redraw() && engine_->redraw(); }

    // Title bar, resizable frame and scroll bars, in runtime units.
    static constexpr int32_t kTitleBarHeight = 108;
    static constexpr int32_t kFrameWidth = 32;
    static constexpr int32_t kFrameHeight = 28;
    static constexpr int32_t kScrollBarWidth = 74;   // 16 pixels across
    static constexpr int32_t kScrollBarHeight = 64;  // 16 pixels down
    // The print preview's rulers, in runtime units: the vertical one across, the horizontal one down.
    static constexpr int32_t kRulerWidth = 80;
    static constexpr int32_t kRulerHeight = 76;

    // ---- Input ----
    void InputPointerMove(uint32_t flags, Point local) override;
    void InputPress(Point local) override;
    void InputRelease(Point local, bool inside) override;
    long InputKey(KeyCode key, uint32_t flags) override { return dwnkey(key, flags); }
    bool InputClaimKey(KeyCode key, uint32_t flags) override;
    void InputDefaultKey(KeyCode key, uint32_t flags) override;
    void InputText(std::string_view text) override;
    bool PopupContains(Point local) const override;
    void ClosePopup() override { CloseDropDown(); }
    bool InputWheel(Point local, int32_t notches) override;

  protected:
    void HeightAssigned() override;
    const void* DependentMemory() const override { return engine_.get(); }

  private:
    // The edit's own state: it follows the item (row, column) until the user changes the text.
    struct EditState {
        int64_t row = 0;
        int column = 0;
        LineEdit line;
        bool changed = false;
        int64_t picked = 0;      // the list row the text was picked from, 0 when typed
        bool selecting = false;  // the left button went down in the text and is held
        // How far the text is scrolled: the field's left edge lies `inset` runtime units right of the left
        // edge of the character at byte `first`.
        size_t first = 0;
        double inset = 0;
    };
    struct ListState {
        bool open = false;
        int64_t row = 0;  // the item it opened for
        int column = 0;
        int64_t hovered = 0;
        bool pressed = false;    // the left button went down in the list, or on the cell it opened from
        int64_t row_before = 0;  // the child's current and first rows when it opened
        int64_t first_before = 0;
    };

    // dw::ItemEditor: the engine's SetText, GetText and AcceptText.
    std::string EditText() const override { return GetText(); }
    int SetEditText(std::string text) override { return SetText(std::move(text)); }
    int AcceptEdit() override { return AcceptText(); }
    void RaiseGetFocus() override;
    void RaiseLoseFocus() override;

    // ---- The edit (datawindow_edit.cpp) ----
    bool Editable(int column, int64_t row) const;
    // The column the edit is over: the current column, or without one the first in tab order.
    int EditColumn() const;
    // The columns in tab order.
    std::vector<int> TabColumns() const;
    bool EditActive() const;
    // Brings the edit's state in line with the current item; false when there is no editable item.
    bool Sync() const;
    std::string ItemEditText(int64_t row, int column) const;
    DwObject ColumnObject(int column) const;
    // An attribute of a column's object as written ("" when it has none), as a whole number (0 for none),
    // and whether it says yes.
    std::string ColumnAttribute(int column, std::string_view attribute) const;
    int64_t ColumnNumber(int column, std::string_view attribute) const;
    bool ColumnSaysYes(int column, std::string_view attribute) const;
    bool IsDropDown(int column) const;
    bool AllowsTyping(int column) const;
    Font ColumnFont(int column) const;
    // The edit as Edit() answers it, but for its text.
    EditView EditPlace() const;
    // After a change of the text that began left of the scrolled place, scrolls to where it began.
    void FollowText() const;
    // A ruler over the edit's text in `font`.
    TextRuler EditRuler(const Font& font) const;
    // How wide the field of an edit is for its text, and how far right of the field's start the column's
    // alignment puts a text narrower than that.
    static int32_t TextRoom(const EditView& edit);
    int32_t AlignedOffset(const Font& font, int32_t room) const;
    // `text` in the column's case (edit.case, or dddw.case: upper, lower or as it is), as typing and
    // pasting put it in.
    std::string InColumnCase(std::string text) const;
    // After a change of the text by the user: marks it changed, keeps the caret in view, raises editchanged.
    void UserChanged();
    void Scrolled();
    // Moves the edit to `column` of the current row after accepting the text; false when refused.
    bool MoveToColumn(int column);
    bool EditKey(KeyCode key, uint32_t flags);
    size_t CaretAt(Point local) const;
    // The data value of a text for the column (a dddw's display text found in its child).
    std::string DataValueOf(const std::string& text) const;
    // Stores a value the user picked from the list (row of the child) through itemchanged.
    void Pick(int64_t child_row);
    // Ends an accept: the edit follows its item again, or keeps the refused text.
    void Settle(bool keep_text);

    // ---- The drop-down list (datawindow_dropdown.cpp) ----
    struct ListLayout {
        Area area;
        int32_t header_height = 0;
        int32_t row_height = 1;
        int64_t rows_shown = 1;
        bool scroll_bar = false;
    };
    // The child DataWindow of the edited column (nullptr without one).
    dw::DataWindow* ListChild() const;
    // Where the list drops for the edited item; nullopt when its cell is not shown.
    std::optional<ListLayout> Layout() const;
    // True while the list is open over the item it opened for.
    bool ListOpen() const;
    // The list row under `local`, 0 for none (the header, the scroll bar, past the rows).
    int64_t ListRowAt(Point local) const;
    bool ListKey(KeyCode key, uint32_t flags);
    void ListMoveTo(int64_t row);
    // The child's row whose display column shows `text` (its current row first), 0 for none.
    int64_t ListRowShowing(const std::string& text) const;
    // Closes the list: `restore` puts the child's current and first rows back as they were when it opened.
    void CloseList(bool restore);
    void StepPick(int64_t delta);
    void PickByLetter(std::string_view text);

    void MoveToRow(int64_t row);
    void EnsureVisible(int64_t row);

    std::unique_ptr<dw::DataWindow> engine_;
    RowFocusIndicator row_focus_indicator_ = RowFocusIndicator::Off;
    int32_t laid_out_height_ = 0;  // Height when it was last assigned
    // The button object pressed, until the release.
    std::string pressed_button_;
    int64_t pressed_row_ = 0;
    mutable EditState edit_;
    ListState list_;
    bool accepting_ = false;  // itemchanged or itemerror is running
};

}  // namespace rt::ui
