// The close that both dialogs refuse unless a button started it.
#include "dialogs/button_close.h"

namespace vandrelmark {

long RefuseCloseWithoutButton(bool button_pressed, rt::ui::CommandButton& cancel) {
    if (button_pressed) return 0;
    cancel.clicked.Post();
    return 1;
}

}  // namespace vandrelmark
