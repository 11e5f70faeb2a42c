// Registering the dialogs' window classes.
#include "dialogs/dialog_classes.h"

#include "dialogs/w_vandrelmark_custom.h"
#include "dialogs/w_vandrelmark_prompt_to_restore.h"

namespace vandrelmark {

void RegisterDialogClasses(rt::ui::ClassRegistry& registry) {
    registry.Register<w_vandrelmark_custom>(kCustomFilterDialogClass);
    registry.Register<w_vandrelmark_prompt_to_restore>(kRestorePromptClass);
}

}  // namespace vandrelmark
