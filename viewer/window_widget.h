// One Qt top-level window for one platform window. It paints the platform window from the runtime at
// every paint and turns the mouse and keys it receives into the runtime's input (platform/ui/input.h);
// closing it asks the runtime to close the platform window, which may refuse.
#pragma once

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

  protected:
    void paintEvent(QPaintEvent* event) override;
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
    // The work-space size, the place and the icon last taken from the runtime.
    std::string applied_icon_;
    QSize applied_size_;
    QPoint applied_place_{-1, -1};
};

}  // namespace vandrelmark::viewer
