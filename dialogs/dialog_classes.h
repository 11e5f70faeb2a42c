// The dialogs' window classes by name, so that the filter service and the drop-down panel open them by
// class:
//
//   RegisterDialogs(Runtime().classes());
//   Ref<Window> w;
//   OpenWithParm(w, ii_language, kRestorePromptClassName, iw_parent.get());
#pragma once

#include <string_view>

#include "platform/ui/classes.h"

namespace vandrelmark {

inline constexpr std::string_view kCustomFilterClassName = "w_vandrelmark_custom";
inline constexpr std::string_view kRestorePromptClassName = "w_vandrelmark_prompt_to_restore";

// Registers w_vandrelmark_custom and w_vandrelmark_prompt_to_restore under those names; false when the
// registry refuses one.
bool RegisterDialogs(rt::ui::ClassRegistry& classes);

}  // namespace vandrelmark
