// The application's activation on the runtime: when the window system moves the activation to another
// application, the runtime hears it (the focused control loses the focus, so that a drop-down closes as
// it does when the user clicks elsewhere), and when the activation comes back, so does the focus.
#pragma once

#include <QObject>
#include <QTimer>

namespace vandrelmark::viewer {

class Viewer;

class ApplicationActivation : public QObject {
  public:
    explicit ApplicationActivation(Viewer& viewer);
    ~ApplicationActivation() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Deactivate();

    Viewer& viewer_;
    // The activation leaves only once it has stayed away a moment: a window of the application closing
    // before the next one is activated is no switch to another application.
    QTimer leaving_;
};

}  // namespace vandrelmark::viewer
