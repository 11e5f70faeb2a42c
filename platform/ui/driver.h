// What feeds a response window while its modal loop runs: in tests a script of steps given the open
// window, in the viewer a nested Qt event loop. The loop runs posted events before each step; a driver
// that has nothing left to do asks the window to close, so a test can never hang (see response.h).
//
//   auto driver = std::make_shared<ScriptedDriver>();
//   driver->Then([](Window& w) { Click(*static_cast<w_prompt&>(w).cb_ok); });
//   Runtime().SetResponseDriver(driver);
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace rt::ui {

class Window;

class ResponseDriver {
  public:
    virtual ~ResponseDriver() = default;
    // Does one step of work for the innermost open response window; false when it has nothing left to do.
    virtual bool Step(Window& window) = 0;
};

// Runs its steps in order, one per call, each given the innermost open response window; dry when they are
// used up. A fresh context has an empty one, so every response window is asked to close at once.
class ScriptedDriver : public ResponseDriver {
  public:
    using Action = std::function<void(Window&)>;

    // Appends a step.
    ScriptedDriver& Then(Action step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    bool Step(Window& window) override;
    size_t remaining() const { return steps_.size(); }

  private:
    std::deque<Action> steps_;
};

}  // namespace rt::ui
