// What choosing a row of the predefined filter menu does: one request to the panel's custom filter, the
// row's mark when the filter was applied, then the panel closed and the focus back on the host
// DataWindow. The average rows read the column's average from a computed field made for the purpose.
#include <string>

#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/predefined_requests.h"
#include "menus/menu_rows.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

namespace {

std::string CreateAverageField(const std::string& column) {
    return "create compute(band=foreground alignment=\"0\" expression=\"avg(" + column +
           "  for all )\" border=\"0\" color=\"255\" x=\"1\" y=\"1\" height=\"1\" width=\"1\" "
           "format=\"[GENERAL]\" html.valueishtml=\"0\" name=" +
           std::string(kAverageFieldName) +
           " visible=\"0\" font.face=\"Tahoma\" font.height=\"-10\" font.weight=\"400\" font.family=\"2\" "
           "font.pitch=\"2\" font.charset=\"0\" background.mode=\"2\" background.color=\"0\")";
}

}  // namespace

using P = u_vandrelmark_predeffilters;

rt::NDec P::of_getaverage() {
    AverageState state;
    return AverageOf(state);
}

rt::NDec P::AverageOf(AverageState& state) {
    rt::ui::DataWindowControl* host = idw_dw.get();
    if (!host || is_colname.IsNull()) return NDec::Null();
    rt::dw::DataWindow& dw = host->engine();
    dw.Modify(CreateAverageField(*is_colname));
    if (dw.FilteredCount() > 0) {
        // Every row of the original filter (or every row) counts, not only those the column filters show.
        state.reset = true;
        state.filter = dw.Describe("DataWindow.Table.Filter");
        if (state.filter == "?") state.filter.clear();
        host->SetRedraw(false);
        NString filter = "";
        n_cst_vandrelmark* service = iu_vandrelmark_checkbox.get();
        if (service && service->maintainoriginalfilter) {
            service->of_getoriginalfilter(filter);
        }
        dw.SetFilter(filter.IsNull() ? std::string_view() : std::string_view(*filter));
        dw.Filter();
    }
    const std::optional<rt::Value> value = dw.GetItem(1, kAverageFieldName);
    const NDec average = value ? rt::Dec(*value) : NDec::Null();
    dw.Modify("destroy " + std::string(kAverageFieldName));
    // Without an average no filter follows, so the DataWindow is put back here.
    if (average.IsNull()) PutBack(*host, state);
    return average;
}

void P::PutBack(rt::ui::DataWindowControl& host, const AverageState& state) {
    if (!state.reset) return;
    host.engine().SetFilter(state.filter);
    host.engine().Filter();
    host.SetRedraw(true);
}

long P::dw_1_clicked(int32_t, int32_t, int64_t row, DwObject) {
    rt::dw::DataWindow& list = dw_1->engine();
    // A click below the rows acts on the last row, "Custom Filter..."; an empty list has none to act on.
    const int64_t li_row = menu_rows::ExistingRow(list, row == 0 ? list.RowCount() : row);
    if (li_row == 0) return 0;
    const RowChoice choice = ChooseRow(list.GetItemString(li_row, "filtertype"),
                                       FindColumnKindIgnoringCase(is_coltype), rt::Today());
    if (choice.action == RowAction::Period) return 0;  // the row leads to the month menu; nothing applies
    u_vandrelmark_dropdown* panel = iu_vandrelmark_dropdown.get();
    if (!panel) return 0;
    // The host's hook after the filter may destroy this menu: where the keyboard goes is kept here.
    const rt::ui::Ref<rt::ui::DataWindowControl> host = idw_dw;

    int result = -1;
    if (choice.action == RowAction::AboveAverage || choice.action == RowAction::BelowAverage) {
        AverageState state;
        const NDec average = AverageOf(state);
        // Without rows to average no filter is asked for: the DataWindow is as it was and no row is marked.
        if (!average.IsNull()) {
            result = panel->of_customfilter(AverageRequest(choice.action, average));
            if (result != 0 && idw_dw) PutBack(*idw_dw, state);
        }
    } else {
        result = panel->of_customfilter(choice.request);
    }
    // The dialog, or the host's hook after the filter, may have switched the service off meanwhile.
    if (IsDestroyed()) {
        FocusHost(host);
        return 0;
    }
    if (result == 0) {
        of_flagrow(static_cast<int32_t>(li_row));
        if (auto* months = iu_vandrelmark_monthopts.get()) months->of_flagrow(0);
    }
    if ((panel = iu_vandrelmark_dropdown.get())) {
        panel->of_close();
        panel->of_savestate();
    }
    FocusHost(idw_dw);
    return 0;
}

}  // namespace vandrelmark
