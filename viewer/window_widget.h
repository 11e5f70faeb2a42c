// One Qt top-level window for one platform window. It paints the platform window from the runtime at
// every paint and turns the mouse and keys it receives into the runtime's input (platform/ui/input.h);
// closing it asks the runtime to close the platform window, which may refuse. It takes the size the
// runtime gives the window, fitted into the screen (screen_fit.h), and tells the runtime every size the
// window system gives it (rt::ui::WindowResized); the user may resize it when the platform window is
// Resizable.
#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/ui/ref.h"
#include "platform/ui/window.h"
#include "viewer/chrome_input.h"

namespace vandrelmark::viewer {

class Viewer;

class WindowWidget : public QWidget {
  public:
    WindowWidget(Viewer& viewer, rt::ui::Window& window);

    // The platform window, or nullptr once it is gone.
    rt::ui::Window* window() const { return window_.get(); }
    // Takes the platform window's title, icon, place on the screen and work-space size.
    void SyncFromRuntime();
    // Tells the runtime the size the window system gave this window (and whether it is maximised or
    // minimised), if that is not the runtime's already: the work space follows and the window's resize
    // event runs. The window system's resizes come here from the event loop once they have settled for a
    // moment (a maximised window's new state and its new size arrive apart).
    void ReportSize();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Text an input method committed (a character no key types, Chinese ...).
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void PointerTo(QPointF position);
    void ShowToolTip(QPoint position, QPoint global);

    void UpdateCursor(QPoint position);

    Viewer& viewer_;
    rt::ui::Ref<rt::ui::Window> window_;
    // A press on a scroll bar or a header edge, followed until its release.
    ChromeDrag chrome_;
    bool chrome_press_ = false;
    // The icon, the work-space size and resizability, and the place last taken from the runtime (the
    // size as the runtime had it, or as the window system gave it and the runtime was told; the place
    // before it was fitted into the screen).
    std::string applied_icon_;
    QSize applied_size_;
    bool applied_resizable_ = false;
    QPoint applied_place_{-1, -1};
    // The kind of size last told to the runtime, and the wait before the next report.
    rt::ui::SizeType reported_type_ = rt::ui::SizeType::Restored;
    QTimer size_report_;
};

}  // namespace vandrelmark::viewer
