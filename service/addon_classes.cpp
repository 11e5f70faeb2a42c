// Registering the add-on's classes.
#include "service/addon_classes.h"

#include "dialogs/dialog_classes.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/u_vandrelmark_checkbox.h"

namespace vandrelmark {

// Runs the five registrations in turn and reports whether all of them succeeded; each later call
// stands left of the &&, so an earlier refusal never keeps the remaining classes from being
// registered.
bool RegisterAddOnClasses(rt::ui::ClassRegistry& classes) {
    bool ok = RegisterDropdown(classes);
    ok = RegisterPredefFilters(classes) && ok;
    ok = RegisterMonthOpts(classes) && ok;
    ok = RegisterCheckbox(classes) && ok;
    ok = RegisterDialogs(classes) && ok;
    return ok;
}

}  // namespace vandrelmark
