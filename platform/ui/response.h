// Response windows: OpenWithParm shows a window modally and returns when it has closed; the window reads
// its parameter from the Message object and answers with CloseWithReturn (window.h), which the opener reads
// from the Message object.
//
// The modal loop: while the window is open, run the posted events, then let the context's response driver
// (driver.h) take one step with the innermost response window. When the driver has nothing left to do, the
// loop asks the window to close (its closequery may refuse and post something, which the next round runs).
// After kMaxRefusedCloses refused requests, or once the driver has taken kMaxDriverSteps steps, the loop
// closes the window without asking (traced "close-forced"), so a test can never hang.
//
//   Ref<w_prompt> w;
//   OpenWithParm(w, 2.0, parent);                  // blocks until w has closed
//   auto* answer = Runtime().message().ObjectParm<s_restore_parms>();
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/ui/window.h"

namespace rt::ui {

inline constexpr int kMaxRefusedCloses = 3;
inline constexpr int kMaxDriverSteps = 100'000;

// Opens a new window of class W with `parm` in the Message object (a number in DoubleParm, a text in
// StringParm, anything else in PowerObjectParm) and `parent` as its parent window; a response window blocks
// until it has closed. Stores the window in `variable`; 1.
template <class W, class T>
int OpenWithParm(Ref<W>& variable, T&& parm, Window* parent = nullptr) {
    auto owned = std::make_unique<W>();
    variable = Ref<W>(owned.get());
    return OpenWindow(std::move(owned), parent, MakeParm(std::forward<T>(parm)));
}

namespace detail {
int OpenWithParmByClass(Ref<Window>& variable, const Parm& parm, std::string_view class_name, Window* parent);
}  // namespace detail

// Opens a new window of the class registered as `class_name` in the context's class registry (classes.h),
// with `parm` and `parent` as above, and stores it in `variable`: 1. A name that is not registered, or
// whose class is not a window, opens nothing, leaves `variable` unchanged and gives -1.
//
//   Runtime().classes().Register<w_prompt>("w_prompt");
//   Ref<Window> w;
//   OpenWithParm(w, 2, "w_prompt", parent);
template <class T>
int OpenWithParm(Ref<Window>& variable, T&& parm, std::string_view class_name, Window* parent = nullptr) {
    return detail::OpenWithParmByClass(variable, MakeParm(std::forward<T>(parm)), class_name, parent);
}

// The innermost open response window, or nullptr.
Window* ModalWindow();

namespace detail {
// Runs the modal loop of `window` (called by OpenWindow).
void RunModalLoop(Window& window);
}  // namespace detail

}  // namespace rt::ui
