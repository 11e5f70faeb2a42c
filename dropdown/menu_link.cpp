// What the panel does to its two filter menus: keeping them, hiding them, opening the predefined-filter
// menu from the last command row, preparing it for a column and taking the marks away.
#include <string>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"

namespace vandrelmark {

int u_vandrelmark_dropdown::of_setpredef(const rt::ui::Ref<rt::ui::UserObject>& a_predeffilters,
                                         const rt::ui::Ref<rt::ui::UserObject>& a_monthopts) {
    auto predef = rt::ui::RefCast<u_vandrelmark_predeffilters>(a_predeffilters);
    auto months = rt::ui::RefCast<u_vandrelmark_monthopts>(a_monthopts);
    // Both menus are checked before either field is assigned, so a refused call returns -1 and
    // leaves the earlier pair in place.
    if (!rt::ui::IsValid(predef) || !rt::ui::IsValid(months)) return -1;
    iu_vandrelmark_predeffilters = predef;
    iu_vandrelmark_monthopts = months;
    return 0;
}

rt::ui::UserObject* u_vandrelmark_dropdown::PredefinedMenu() const {
    return iu_vandrelmark_predeffilters.get();
}

rt::ui::UserObject* u_vandrelmark_dropdown::MonthMenu() const {
    return iu_vandrelmark_monthopts.get();
}

void u_vandrelmark_dropdown::HideMenus() {
    if (rt::ui::UserObject* month = MonthMenu()) month->Visible = false;
    if (rt::ui::UserObject* predef = PredefinedMenu()) predef->Visible = false;
}

void u_vandrelmark_dropdown::OpenPredefinedMenu() {
    rt::ui::Ref<u_vandrelmark_predeffilters> predef = iu_vandrelmark_predeffilters;
    if (!rt::ui::IsValid(predef)) return;
    // Moving the focus runs the event of the control that loses it, such as dw_buttons_losefocus,
    // which goes on to ue_checkfocus. The menu is therefore tested again before it is shown, and
    // the focus moves first.
    predef->dw_1->SetFocus();
    if (rt::ui::IsValid(predef)) predef->Visible = true;
}

void u_vandrelmark_dropdown::PrepareMenu(const NString& as_coltype) {
    if (u_vandrelmark_predeffilters* predef = iu_vandrelmark_predeffilters.get()) {
        // The name, title and number come from the panel's current column, so those fields must be
        // set for the column before this call.
        predef->of_setlist(as_coltype, is_colname, is_title, ii_colnum);
    }
}

void u_vandrelmark_dropdown::ClearMenuMarks() {
    // Rows count from 1, so 0 names no row. Each menu is tested on its own, since either may be
    // absent.
    if (u_vandrelmark_predeffilters* predef = iu_vandrelmark_predeffilters.get()) predef->of_flagrow(0);
    if (u_vandrelmark_monthopts* months = iu_vandrelmark_monthopts.get()) months->of_flagrow(0);
}

void u_vandrelmark_dropdown::ShowRowHighlight(std::string_view expression) {
    // The value is a default, a tab, then an expression evaluated for each row. With the one from
    // dw_buttons_getfocus and row 3 current, row 3 yields 1 and the others 0.
    dw_buttons->engine().SetProperty("rr_1.Visible", "0\t" + std::string(expression));
}

void u_vandrelmark_dropdown::HideRowHighlight() {
    // The constant replaces the expression, so the highlight returns only through another
    // ShowRowHighlight call.
    dw_buttons->engine().SetProperty("rr_1.Visible", false);
}

}  // namespace vandrelmark
