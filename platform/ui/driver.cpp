// The scripted response-window driver.
#include "platform/ui/driver.h"

namespace rt::ui {

bool ScriptedDriver::Step(Window& window) {
    if (steps_.empty()) return false;
    Action step = std::move(steps_.front());
    steps_.pop_front();
    step(window);
    return true;
}

}  // namespace rt::ui
