// The quarter and month menu's set-up, its links to the panel and the predefined menu, its sizing for a
// column, and the per-column marks, which also mark "All Dates in the Period..." in the predefined menu.
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/menu_rows.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"

namespace vandrelmark {

using M = u_vandrelmark_monthopts;

int M::of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw,
                     const rt::ui::Ref<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t ai_maxcol) {
    menu_rows::Initialize(*this, a_dw, a_vandrelmark_checkbox, ai_maxcol);
    return 0;
}

int M::of_setdropdown(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_dropdown) {
    return menu_rows::KeepLink(iu_vandrelmark_dropdown, a_vandrelmark_dropdown);
}

int M::of_setpredef(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_predeffilters) {
    return menu_rows::KeepLink(iu_vandrelmark_predeffilters, a_vandrelmark_predeffilters);
}

int M::of_setlist(const NString& as_coltype, const NString& as_colname, const NString& as_title,
                  int32_t ai_colnum) {
    is_coltype = as_coltype;
    is_colname = as_colname;
    is_title = as_title;
    ii_colnum = ai_colnum;
    menu_rows::SizeToRows(*this, *dw_1);
    of_restorestate();
    return 0;
}

int M::of_restorestate() {
    menu_rows::ShowOnlyMark(dw_1->engine(), ii_selectedrow[ii_colnum]);
    return 0;
}

int M::of_flagrow(const NInt& ai_row) {
    const int32_t row = menu_rows::FlagRow(*this, ai_row);
    // "All Dates in the Period..." is the next-to-last row of the predefined date list.
    u_vandrelmark_predeffilters* predef = iu_vandrelmark_predeffilters.get();
    if (row >= 1 && predef) {
        const int64_t period = predef->dw_1->engine().RowCount() - 1;
        if (period >= 1) {
            menu_rows::SetMark(predef->dw_1->engine(), period, 1);
            predef->ii_selectedrow.Set(ii_colnum, static_cast<int32_t>(period));
        }
    }
    return row;
}

}  // namespace vandrelmark
