// The quarter and month menu at work: a chosen quarter or month becomes the panel's month filter, marked
// when applied, after which the panel closes; the keys wrap through the sixteen rows and Left goes back
// to the predefined menu; the menu places itself beside the predefined menu whenever its list takes the
// focus, and hides itself when the focus leaves for anything but the panel.
#include <string>
#include <string_view>

#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/menu_rows.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/focus.h"

namespace vandrelmark {

namespace {

// The month filter's two arguments for each row's key in lower case.
struct Period {
    std::string_view key;
    const char* filter1;
    const char* parm1;
};
constexpr Period kPeriods[] = {
    {"quarter 1", "In", "(01,02,03)"}, {"quarter 2", "In", "(04,05,06)"}, {"quarter 3", "In", "(07,08,09)"},
    {"quarter 4", "In", "(10,11,12)"}, {"january", "Equals", "01"},       {"february", "Equals", "02"},
    {"march", "Equals", "03"},         {"april", "Equals", "04"},         {"may", "Equals", "05"},
    {"june", "Equals", "06"},          {"july", "Equals", "07"},          {"august", "Equals", "08"},
    {"september", "Equals", "09"},     {"october", "Equals", "10"},       {"november", "Equals", "11"},
    {"december", "Equals", "12"},
};

const Period* FindPeriod(const rt::NString& filtertype) {
    if (filtertype.IsNull()) return nullptr;
    const std::string key = rt::text::Lower(*filtertype);
    for (const Period& p : kPeriods) {
        if (key == p.key) return &p;
    }
    return nullptr;
}

}  // namespace

using M = u_vandrelmark_monthopts;
using rt::ui::KeyCode;

int M::of_position() {
    u_vandrelmark_predeffilters* predef = iu_vandrelmark_predeffilters.get();
    if (!predef) return -1;
    // Level with the top of the predefined menu's last row, one row below "All Dates in the Period...".
    const int64_t rows = predef->dw_1->engine().RowCount();
    const int32_t top = static_cast<int32_t>((rows - 1) * menu_rows::kRowHeight + 4);
    menu_rows::PlaceBeside(*this, *predef, top);
    return 0;
}

long M::dw_1_clicked(int32_t, int32_t, int64_t row, DwObject) {
    // Only a row applies: a click in the blank space under "December" does nothing.
    const int64_t li_row = menu_rows::ExistingRow(dw_1->engine(), row);
    if (li_row == 0) return 0;
    const Period* period = FindPeriod(dw_1->engine().GetItemString(li_row, "filtertype"));
    u_vandrelmark_dropdown* panel = iu_vandrelmark_dropdown.get();
    if (!period || !panel) return 0;
    const rt::ui::Ref<rt::ui::DataWindowControl> host = idw_dw;
    const int li_return = panel->of_monthfilter(period->filter1, period->parm1);
    // The host's hook after the filter may have switched the service off meanwhile.
    if (IsDestroyed()) {
        FocusHost(host);
        return 0;
    }
    if (li_return == 0) of_flagrow(static_cast<int32_t>(li_row));
    if ((panel = iu_vandrelmark_dropdown.get())) {
        panel->of_close();
        panel->of_savestate();
    }
    FocusHost(idw_dw);
    return 0;
}

void M::dw_1_getfocus() {
    of_position();
}

void M::dw_1_losefocus() {
    rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    u_vandrelmark_dropdown* panel = iu_vandrelmark_dropdown.get();
    if (focus && panel && focus->GetParent() == panel) {
        panel->ue_checkfocus();
        return;
    }
    // Also when the focus went back to the predefined menu, which the panel then keeps open.
    Visible = false;
    if (panel) panel->ue_checkfocus();
}

long M::dw_1_ue_dwnkey(KeyCode key, uint32_t) {
    rt::dw::DataWindow& list = dw_1->engine();
    switch (key) {
        case KeyCode::Left:
            if (u_vandrelmark_predeffilters* predef = iu_vandrelmark_predeffilters.get()) {
                predef->dw_1->SetFocus();
                predef->dw_1->engine().SetRow(predef->dw_1->engine().RowCount() - 1);
            }
            Visible = false;
            return 1;
        case KeyCode::Enter:
            menu_rows::ChooseRow(*this, list.GetRow());
            return 1;
        default:
            return menu_rows::WrapRows(list, key) ? 1 : 0;
    }
}

long M::dw_1_ue_mousemove(int32_t, int32_t, int64_t row, DwObject) {
    // At every move, whatever keys are held.
    menu_rows::FollowPointer(dw_1->engine(), row);
    return 0;
}

void M::dw_1_ue_setrow(int64_t row) {
    dw_1->engine().SetRow(row);
}

}  // namespace vandrelmark
