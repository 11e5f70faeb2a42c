// What the panel does to its two filter menus: keeping them, hiding them, opening the predefined-filter
// menu from the last command row, preparing it for a column and taking the marks away.
#include <string>

#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

int u_vandrelmark_dropdown::of_setpredef(const rt::ui::Ref<rt::ui::UserObject>& a_predeffilters,
                                         const rt::ui::Ref<rt::ui::UserObject>& a_monthopts) {
    predef_menu_ = a_predeffilters;
    month_menu_ = a_monthopts;
    return 0;
}

void u_vandrelmark_dropdown::HideMenus() {
    if (rt::ui::UserObject* month = MonthMenu()) month->Visible = false;
    if (rt::ui::UserObject* predef = PredefinedMenu()) predef->Visible = false;
}

void u_vandrelmark_dropdown::OpenPredefinedMenu() {
    rt::ui::UserObject* predef = PredefinedMenu();
    if (!predef) return;
    rt::ui::Ref<rt::ui::UserObject> keep(predef);
    if (rt::ui::Control* list = predef->FindControl("dw_1")) list->SetFocus();
    if (rt::ui::IsValid(keep)) keep->Visible = true;
}

void u_vandrelmark_dropdown::PrepareMenu(const NString&) {}

void u_vandrelmark_dropdown::ClearMenuMarks() {}

void u_vandrelmark_dropdown::ShowRowHighlight(std::string_view expression) {
    dw_buttons->engine().SetProperty("rr_1.Visible", "0\t" + std::string(expression));
}

void u_vandrelmark_dropdown::HideRowHighlight() {
    dw_buttons->engine().SetProperty("rr_1.Visible", false);
}

}  // namespace vandrelmark
