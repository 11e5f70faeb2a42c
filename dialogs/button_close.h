// How the add-on's two response windows end: only by one of their buttons, which notes that a button was
// pressed and closes the window with its answer. Any other close (the title bar's, the host's) is refused
// and turned into a press of Cancel, so that every road ends with the window's own answer.
//
//   long cb_ok_clicked() { return CloseByButton(*this, ib_buttonpressed, is_returnparms); }
//   long closequery_script() { return RefuseCloseWithoutButton(ib_buttonpressed, *cb_cancel); }
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/window.h"

namespace vandrelmark {

// Notes the press in `button_pressed` and closes `window`, leaving `answer` in the Message object; 0.
template <class Answer>
long CloseByButton(rt::ui::Window& window, bool& button_pressed, const Answer& answer) {
    button_pressed = true;
    rt::ui::CloseWithReturn(window, answer);
    return 0;
}

// The closequery script: a close that no button started is refused (1) and Cancel's click posted instead;
// a button's close goes ahead (0).
long RefuseCloseWithoutButton(bool button_pressed, rt::ui::CommandButton& cancel);

}  // namespace vandrelmark
