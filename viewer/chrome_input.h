// The mouse on what the viewer draws around a DataWindow's content: a press on a scroll bar scrolls (a
// step, a page, or the thumb dragged; an arrow or the bar beside the thumb held down goes on scrolling
// while the pointer stays on it), and a press on a header text's right edge drags it to resize the
// column. Such a press is the window system's, not the runtime's: it never reaches the runtime's input.
// After each change of a column's width the control's event "ue_layoutchanged" is triggered by name, so
// that a host which declares it hears that the layout changed (and can re-place what lies over the
// columns).
#pragma once

#include <QPoint>
#include <QStyle>
#include <QTimer>
#include <Qt>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/datawindow_control.h"
#include "platform/ui/ref.h"
#include "platform/ui/window.h"
#include "viewer/datawindow_chrome.h"

namespace vandrelmark::viewer {

inline constexpr const char* kLayoutChangedEvent = "ue_layoutchanged";

// A press at `pixel` (in the pixels `bar` is placed in) on a scroll bar: the value it scrolls to (a step at
// an arrow, a page beside the thumb, within the bar's range), or, on the thumb, where along it the thumb was
// taken.
struct BarPress {
    QStyle::SubControl part = QStyle::SC_None;  // what the press fell on
    std::optional<int64_t> target;
    std::optional<int> grab;
};
BarPress PressOnBar(const ScrollBar& bar, QPoint pixel);
// The value that dragging the thumb, taken `grab` pixels from its start, to `pixel` scrolls to; nullopt
// when the thumb fills the groove.
std::optional<int64_t> ThumbTarget(const ScrollBar& bar, QPoint pixel, int grab);

class ChromeDrag {
  public:
    ChromeDrag();

    // A press at `pixel` of `window`'s work space: true when it fell on a scroll bar or a header edge and
    // was handled here.
    bool Press(rt::ui::Window& window, QPoint pixel);
    // True between such a press and its release while something is being dragged.
    bool active() const { return kind_ != Kind::None; }
    void Move(QPoint pixel);
    void Release(QPoint pixel);

    // The cursor the viewer shows over `pixel` when nothing is dragged: the resize cursor over a header
    // edge, nothing special elsewhere.
    static std::optional<Qt::CursorShape> CursorAt(rt::ui::Window& window, QPoint pixel);

  private:
    enum class Kind { None, Thumb, Resize, Repeat };

    Kind kind_ = Kind::None;
    QStyle::SubControl part_ = QStyle::SC_None;  // Repeat: the part held down
    QPoint pointer_;                             // Repeat: where the pointer is
    QTimer repeat_;
    rt::ui::Ref<rt::ui::DataWindowControl> dw_;
    Qt::Orientation orientation_ = Qt::Vertical;
    int grab_ = 0;  // thumb: where it was taken, from its start, in pixels
    std::string header_;
    int64_t start_width_ = 0;
    int start_x_ = 0;
};

}  // namespace vandrelmark::viewer
