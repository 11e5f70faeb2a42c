// The open drop-down list on the screen: a frameless window of its own laid over the platform window at
// the list's place (so that it may reach past the window, as the list does), which never takes the
// keyboard: keys stay with the window, where the runtime's edit and list want them. The mouse and the wheel
// on it go to the runtime as pointer input over the list; a press on the list's scroll bar scrolls it as the
// window system's scroll bars do, without reaching the runtime.
#pragma once

#include <QWidget>
#include <optional>

#include "platform/ui/datawindow_control.h"
#include "platform/ui/ref.h"

namespace vandrelmark::viewer {

class Viewer;

class DropDownPopup : public QWidget {
  public:
    explicit DropDownPopup(Viewer& viewer);

    // Shows the context's open list where it lies on the screen, or hides while none is open; repaints
    // it when it opens or when `changed` (the runtime changed since the last sync).
    void SyncFromRuntime(bool changed);
    // The control whose list it shows, or nullptr while hidden.
    rt::ui::DataWindowControl* control() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Moves the runtime's pointer to `pixel` of this widget, over the list.
    void PointerTo(QPoint pixel);
    // `pixel` of this widget in pixels of the list's window's work space.
    QPoint WorkSpacePixel(QPoint pixel) const;
    void ScrollTo(int64_t first_row);

    Viewer& viewer_;
    rt::ui::Ref<rt::ui::DataWindowControl> shown_;
    // What the left button went down on: the scroll bar (the thumb taken `thumb_grab_` pixels from its
    // start) or the list's rows, which the runtime then holds.
    enum class Press { None, Bar, Rows };
    Press press_ = Press::None;
    std::optional<int> thumb_grab_;
};

}  // namespace vandrelmark::viewer
