// The dialogs' window classes by name, so that the filter service and the drop-down panel open them by
// class:
//
//   RegisterDialogClasses(Runtime().classes());
//   Ref<Window> w;
//   OpenWithParm(w, ii_language, kRestorePromptClass, iw_parent.get());
#pragma once

#include "platform/ui/classes.h"

namespace vandrelmark {

inline constexpr const char* kCustomFilterDialogClass = "w_vandrelmark_custom";
inline constexpr const char* kRestorePromptClass = "w_vandrelmark_prompt_to_restore";

// Registers w_vandrelmark_custom and w_vandrelmark_prompt_to_restore under their names.
void RegisterDialogClasses(rt::ui::ClassRegistry& registry);

}  // namespace vandrelmark
