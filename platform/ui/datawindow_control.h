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
// and the title bar (kTitleBarHeight) come first; then the content, laid out by the engine: the header band
// at its top, the detail rows from the first visible row down, the footer band at its bottom (summary and
// group bands are not laid out). Objects of the foreground band lie over everything, placed from the
// content's top; like every band they move left with the horizontal scroll position. The vertical scroll bar
// takes kScrollBarWidth off the content's right side, the horizontal one kScrollBarHeight off its bottom.
// In print preview the content begins after the print margins (Print.Margin.Left and .Top, DataWindow
// units) and, when Print.Preview.Rulers is on, after the rulers (kRulerWidth across, kRulerHeight down).
// DataWindow units convert to runtime units by the object's Units (the same factors as the filter service
// uses) and its Zoom.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dw/datawindow.h"
#include "platform/ui/control.h"

namespace rt::ui {

// The DataWindow object (dwo) an event names: the object under the pointer, its type and its band.
struct DwObject {
    std::string name;  // "" over no object
    std::string type;  // "button", "column", "text", "compute", ... ("" over no object)
    std::string band;  // "header", "detail", "footer", "foreground"; "" outside the bands or below the rows
    friend bool operator==(const DwObject&, const DwObject&) = default;
};
std::string TraceText(const DwObject& dwo);

// What lies under a point of the control.
struct DwHit {
    DwObject object;  // its band is where the point is, also over no object
    int64_t row = 0;  // the detail row under the point, 0 elsewhere
};

enum class RowFocusIndicator : uint8_t { Off, FocusRect, Hand };

class DataWindowControl : public Control {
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

    // ---- The engine ----
    dw::DataWindow& engine() { return *engine_; }
    const dw::DataWindow& engine() const { return *engine_; }
    // The DataObject: assigning loads that object from the context's registry into the engine (design,
    // stored rows, sort, filter). 1, or -1 for a name the registry does not hold (nothing changes).
    int SetDataObject(std::string_view name);
    const std::string& DataObject() const { return engine_->DataObject(); }

    // ---- Scrolling, as the user scrolls (events raised) ----
    int ScrollHorizontally(int64_t position);
    int ScrollVertically(int64_t first_row);
    int64_t HorizontalScrollPosition() const;
    int64_t FirstVisibleRow() const { return engine_->FirstVisibleRow(); }
    // How many whole detail rows the content shows (at least 1 when there are rows).
    int64_t VisibleRowCount() const;

    // ---- Geometry, in runtime units relative to the control ----
    struct Area {
        int32_t x = 0, y = 0, width = 0, height = 0;
    };
    // Where the bands are shown: inside the frame and title bar, beside the scroll bars, and in print
    // preview inside the margins and rulers.
    Area Content() const;
    // DataWindow units per runtime unit, across and down, from the object's Units.
    double UnitsPerRuntimeUnitX() const;
    double UnitsPerRuntimeUnitY() const;
    // The DataWindow's Zoom, in percent (100 when it is not a positive number).
    int64_t ZoomPercent() const;
    // Where a band begins in the content, in DataWindow units (unzoomed), for `row` in the detail band;
    // nullopt when the band or row is not shown.
    std::optional<int64_t> BandTop(std::string_view band, int64_t row = 0) const;
    // An object's rectangle in control coordinates at `row` (detail objects) under the current scrolling;
    // nullopt for an unknown object, or a detail object of a row not shown.
    std::optional<Area> ObjectArea(std::string_view object, int64_t row = 0) const;

    // ---- Hit testing ----
    // The band, row and topmost visible object (foreground objects first) under `local`, from the engine's
    // hit test in DataWindow units.
    DwHit HitTestAt(Point local) const;
    // The object under the pointer: "name<TAB>row" (row 0 outside the detail rows), "" over no object.
    std::string GetObjectAtPointer() const;

    int SetRowFocusIndicator(RowFocusIndicator indicator);
    RowFocusIndicator row_focus_indicator() const { return row_focus_indicator_; }
    // Redraw of the control and of its engine.
    int SetRedraw(bool redraw) override;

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
    void InputDefaultKey(KeyCode key, uint32_t flags) override;

  private:
    void MoveToRow(int64_t row);
    void EnsureVisible(int64_t row);
    // A point of the control in DataWindow units of the content (scroll and zoom undone); false outside.
    bool ToDataWindowUnits(Point local, double& x, double& y) const;

    std::unique_ptr<dw::DataWindow> engine_;
    RowFocusIndicator row_focus_indicator_ = RowFocusIndicator::Off;
    // The button object pressed, until the release.
    std::string pressed_button_;
    int64_t pressed_row_ = 0;
};

}  // namespace rt::ui
