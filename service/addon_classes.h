// The add-on's classes by name in a runtime's class registry: what the filter service opens (the panel and
// its two menus, the restore prompt), what the panel opens (the custom filter dialog) and the check box a
// host places. Whoever sets a runtime up for the add-on calls this once.
//
//   vandrelmark::RegisterAddOnClasses(rt::ui::Runtime().classes());
#pragma once

#include "platform/ui/classes.h"

namespace vandrelmark {

// Registers u_vandrelmark_dropdown, u_vandrelmark_predeffilters, u_vandrelmark_monthopts,
// u_vandrelmark_checkbox, w_vandrelmark_custom and w_vandrelmark_prompt_to_restore; false when the
// registry refuses one of them.
bool RegisterAddOnClasses(rt::ui::ClassRegistry& classes);

}  // namespace vandrelmark
