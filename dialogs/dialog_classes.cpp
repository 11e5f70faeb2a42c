// Registering the dialogs' window classes.
#include "dialogs/dialog_classes.h"

#include <string>

#include "dialogs/w_vandrelmark_custom.h"
#include "dialogs/w_vandrelmark_prompt_to_restore.h"

namespace vandrelmark {

// Both registrations are made before the results are combined; joined directly with &&, a refusal
// of the first would leave the second class unregistered.
bool RegisterDialogs(rt::ui::ClassRegistry& classes) {
    const bool custom = classes.Register<w_vandrelmark_custom>(std::string(kCustomFilterClassName));
    const bool prompt =
        classes.Register<w_vandrelmark_prompt_to_restore>(std::string(kRestorePromptClassName));
    return custom && prompt;
}

}  // namespace vandrelmark
