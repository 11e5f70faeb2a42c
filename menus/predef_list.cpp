// The predefined filter menu's set-up, its links to the panel and the month menu, the list shown for a
// column's kind, and the per-column marks.
#include <string>
#include <string_view>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "menus/menu_rows.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/message_box.h"

namespace vandrelmark {

namespace {

// The list of a kind as a filter on the rows' `datatype`; empty for a kind the table does not know.
std::string_view ListFilter(const ColumnKind* kind) {
    if (kind == nullptr) return {};
    switch (kind->kind_class) {
        case KindClass::Text:
            return R"(datatype in ("Char","All"))";
        case KindClass::Number:
        case KindClass::Decimal:
            return R"(datatype in ("Num","All"))";
        case KindClass::Date:
        case KindClass::DateTime:
            return R"(datatype in ("Date","All"))";
        case KindClass::Time:
            return R"(datatype in ("Time","All"))";
    }
    return {};
}

// What an unknown kind leaves: no row at all, so that no row of another column's list can act.
constexpr std::string_view kNoRows = "1 = 0";

}  // namespace

using P = u_vandrelmark_predeffilters;

int P::of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw,
                     const rt::ui::Ref<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t ai_maxcol) {
    menu_rows::Initialize(*this, a_dw, a_vandrelmark_checkbox, ai_maxcol);
    return 0;
}

int P::of_setdropdown(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_dropdown) {
    return menu_rows::KeepLink(iu_vandrelmark_dropdown, a_vandrelmark_dropdown);
}

int P::of_setmonthopts(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_monthopts) {
    return menu_rows::KeepLink(iu_vandrelmark_monthopts, a_vandrelmark_monthopts);
}

int P::of_setlist(const NString& as_coltype, const NString& as_colname, const NString& as_title,
                  int32_t ai_colnum) {
    is_coltype = as_coltype;
    is_colname = as_colname;
    is_title = as_title;
    ii_colnum = ai_colnum;

    rt::dw::DataWindow& list = dw_1->engine();
    const std::string_view filter = ListFilter(FindColumnKindIgnoringCase(is_coltype));
    int result = 0;
    if (filter.empty()) {
        rt::ui::MessageBox("Error", UnknownKindText(is_coltype.IsNull() ? std::string() : *is_coltype));
        list.SetFilter(kNoRows);
        result = -1;
    } else {
        list.SetFilter(filter);
    }
    list.Filter();
    list.Sort();
    menu_rows::SizeToRows(*this, *dw_1);
    of_restorestate();
    // The month menu always learns the column, so that its marks follow the column the panel shows.
    if (auto* months = iu_vandrelmark_monthopts.get()) {
        months->of_setlist(is_coltype, is_colname, is_title, ii_colnum);
    }
    return result;
}

int P::of_flagrow(const NInt& ai_row) {
    return menu_rows::FlagRow(*this, ai_row);
}

int P::of_restorestate() {
    menu_rows::ShowOnlyMark(dw_1->engine(), ii_selectedrow[ii_colnum]);
    return 0;
}

}  // namespace vandrelmark
