// The one QApplication of the viewer's tests, made on first use on Qt's offscreen platform so that the
// tests need no display, and ended when the tests end (before Qt's own statics go).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>

#include "viewer/viewer.h"

namespace vandrelmark::viewer::testing {

namespace detail {
struct Offscreen {
    Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
};
struct Application : Offscreen {
    int argc = 1;
    char name[16] = "viewer_tests";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    Application() {
        QApplication::setStyle("Fusion");
        Viewer::SilencePlatformNotices();
    }
};
inline std::unique_ptr<Application>& TheApplication() {
    static std::unique_ptr<Application> app;
    return app;
}
class EndApplication : public ::testing::Environment {
  public:
    void TearDown() override { TheApplication().reset(); }
};
}  // namespace detail

inline QApplication& TestApp() {
    auto& app = detail::TheApplication();
    if (!app) {
        app = std::make_unique<detail::Application>();
        ::testing::AddGlobalTestEnvironment(std::make_unique<detail::EndApplication>().release());
    }
    return app->app;
}

// Runs `action` from the event loop after `ms` milliseconds: inside the loop of whatever the test then
// waits on (a message box, a response window).
inline void Later(int ms, std::function<void()> action) {
    QTimer::singleShot(ms, &TestApp(), std::move(action));
}

// Lets Qt deliver what is queued (paints, deferred deletes, timers due now).
inline void ProcessEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Lets Qt run (timers, posted events) until `done` holds, at most `ms` milliseconds; whether it holds.
inline bool WaitFor(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Lets Qt run for `ms` milliseconds (a button held down that long, a pause in which nothing may happen).
inline void RunFor(int ms) {
    WaitFor([] { return false; }, ms);
}

}  // namespace vandrelmark::viewer::testing
