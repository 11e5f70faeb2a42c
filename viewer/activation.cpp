// The application's activation passed on to the runtime.
#include "viewer/activation.h"

#include <qevent.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include "platform/ui/context.h"
#include "viewer/viewer.h"

namespace vandrelmark::viewer {

namespace {
constexpr int kLeavingMs = 100;
}  // namespace

ApplicationActivation::ApplicationActivation(Viewer& viewer) : viewer_(viewer) {
    leaving_.setSingleShot(true);
    leaving_.setInterval(kLeavingMs);
    QObject::connect(&leaving_, &QTimer::timeout, [this] { Deactivate(); });
    // A filter on the application object sees the events of the other objects as well, hence the
    // test on `watched` in eventFilter().
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ApplicationActivation::~ApplicationActivation() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ApplicationActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationStateChange && watched == QCoreApplication::instance()) {
        const Qt::ApplicationState state =
            static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
        if (state == Qt::ApplicationActive) {
            leaving_.stop();
            viewer_.context().Activate();
            viewer_.AfterInput();
        } else if (!leaving_.isActive() && viewer_.context().application_active()) {
            // A further inactive state does not restart the timer, so the wait runs 100 ms from
            // the first one. Coming back within it stops the timer, and the runtime is not told of
            // the loss.
            leaving_.start();
        }
    }
    // The event is just watched: the base returns false, so it goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

void ApplicationActivation::Deactivate() {
    viewer_.context().Deactivate();
    viewer_.AfterInput();
}

}  // namespace vandrelmark::viewer
