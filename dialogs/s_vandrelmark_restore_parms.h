// The restore prompt's answer: whether the user confirmed, and what to put back.
#pragma once

namespace vandrelmark {

// All three false in a new record.
struct s_vandrelmark_restore_parms {
    bool buttonpressed = false;  // true: OK; false: Cancel, or a close that no button started
    bool restoresort = false;    // the state of "Restore Original Sort Order" when the button was pressed
    bool restorefilter = false;  // the state of "Restore Original Filter Definition"
};

}  // namespace vandrelmark
