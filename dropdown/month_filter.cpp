// A quarter or a month chosen in the month menu becomes the column's filter; and the tail that every
// filter made of conditions shares: the hand-over to the service, the re-check of the value store, the
// command-row marks, the header button's tooltip and the column's saved state.
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/conditions.h"
#include "filterlogic/filter_text.h"
#include "platform/ui/context.h"
#include "platform/ui/message_box.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using D = u_vandrelmark_dropdown;

int D::ApplyConditionFilter(const NString& column_filter, const NString& list_filter, const NString& tip) {
    const NString previous = is_columnfilter;
    const NString previous_list = is_ddfilter;
    is_columnfilter = column_filter;
    is_ddfilter = list_filter;
    const rt::ui::Ref<u_vandrelmark_dropdown> self(this);
    if (HandOverFilter(previous) != 0) {
        is_ddfilter = previous_list;
        return -1;
    }
    // The host's hook after the filter may have put the panel away: the filter stands, with nothing left
    // to mark.
    if (!IsValid(self)) return 0;
    of_recheckstore();
    rt::dw::DataWindow& rows = dw_buttons->engine();
    rows.SetItem(rows.RowCount() - 1, "Active", rt::Value::Long(1));
    rows.SetItem(rows.RowCount(), "Selected", rt::Value::Long(1));
    p_1->Visible = false;
    const NString command = TooltipCommand(ii_colnum, CutTooltip(tip));
    if (!command.IsNull() && IsValid(idw_dw)) idw_dw->engine().Modify(*command);
    // The column's saved state says filtered from now on, whoever asked: a host's own request leaves the
    // panel as it was, and Cancel or the next opening would otherwise bring back the state from before.
    of_savestate();
    return 0;
}

int D::of_monthfilter(const NString& as_filter1, const NString& as_parm1) {
    // Like an event script: what the host's hook destroys stays readable until this returns.
    rt::ui::DispatchScope dispatch(context());
    const std::string kind_key = is_coltype.IsNull() ? "" : *is_coltype;
    const ColumnKind* kind = FindColumnKind(kind_key);
    if (kind == nullptr) {
        rt::ui::MessageBox("Error", UnknownKindText(kind_key));
        return -1;
    }
    auto filters = BuildMonthFilters(as_filter1, as_parm1, is_colname.IsNull() ? "" : *is_colname, *kind);
    if (!filters) {
        rt::ui::MessageBox("Error", std::string(kInvalidValueText));
        return -1;
    }
    return ApplyConditionFilter(filters->column_filter, filters->list_filter, as_filter1 + " " + as_parm1);
}

}  // namespace vandrelmark
