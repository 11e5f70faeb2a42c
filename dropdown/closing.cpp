// Ending an opening of the panel: of_close (the one way the panel is put away), the focus watch
// ue_checkfocus that closes it when the focus leaves the panel and its menus, and Cancel.
#include <string>

#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "platform/ui/focus.h"

namespace vandrelmark {

int u_vandrelmark_dropdown::of_close() {
    HideMenus();
    Visible = false;
    cb_cancel->Cancel = false;
    cb_cancel->Default = false;
    of_restoredefaultcontrol();
    of_resize(0, 0);
    dw_buttons->engine().SetRow(1);
    return 0;
}

void u_vandrelmark_dropdown::ue_checkfocus_script() {
    rt::ui::GraphicObject* which_control = rt::ui::GetFocus();
    if (rt::ui::IsValid(which_control)) {
        const rt::ui::Object* which_parent = which_control->GetParent();
        if (which_parent == this) {
            // One of the panel's own controls: the command rows lose their highlight unless they have the
            // focus themselves.
            if (which_control != dw_buttons) HideRowHighlight();
            return;
        }
        if (which_parent != nullptr && which_parent == PredefinedMenu()) {
            // The predefined-filter menu's list: the row that opened it stays highlighted.
            ShowRowHighlight("if(getrow()=currentrow(),1,0)");
            return;
        }
        if (which_control == idw_dw.get()) {
            // The host DataWindow with the pointer on this column's own header button: the press itself
            // closes the panel, so that the button opens and closes it by turns.
            const std::string at = idw_dw->GetObjectAtPointer();
            const std::string name = at.substr(0, at.find('\t'));
            if (name == "b_vandrelmark" + std::to_string(ii_colnum)) return;
        }
    }
    HideMenus();
    of_close();
    // The focus went to nothing: another application took the activation. The user comes back to the
    // host, as after every other road that puts the panel away.
    if (!rt::ui::GetFocus()) FocusHost(idw_dw);
}

long u_vandrelmark_dropdown::cb_cancel_clicked() {
    of_close();
    of_restorestate();
    FocusHost(idw_dw);
    return 0;
}

}  // namespace vandrelmark
