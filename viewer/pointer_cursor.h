// The runtime's pointer shapes on the screen: each stock shape as a Qt cursor, and the shape a script sets
// with SetPointer shown over the whole application at once, while the script still runs (the hourglass
// during a long filter), until the runtime puts the arrow back.
//
//   ScriptPointer pointer(context);
//   context.SetPointerShapeListener([&](const std::string&) { pointer.Update(); });
#pragma once

#include <Qt>

#include "platform/ui/context.h"
#include "platform/ui/pointer.h"

namespace vandrelmark::viewer {

// The Qt cursor of a runtime pointer shape (the arrow for Arrow and Icon).
Qt::CursorShape CursorOf(rt::ui::PointerShape shape);

class ScriptPointer {
  public:
    explicit ScriptPointer(const rt::ui::Context& context) : context_(context) {}
    ~ScriptPointer();
    ScriptPointer(const ScriptPointer&) = delete;
    ScriptPointer& operator=(const ScriptPointer&) = delete;

    // Shows the shape the runtime now holds for the running script (none when it holds the arrow).
    void Update();

    // While a nested loop waits for the user (a message box, a response window), the application shows
    // its ordinary pointers: waiting for the user is not work. The script's shape comes back afterwards.
    class Pause {
      public:
        explicit Pause(ScriptPointer& pointer);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

      private:
        ScriptPointer& pointer_;
    };

  private:
    const rt::ui::Context& context_;
    int paused_ = 0;
    bool overriding_ = false;  // an override cursor of ours is on Qt's stack
};

}  // namespace vandrelmark::viewer
