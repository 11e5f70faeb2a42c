// The custom filter request: one or two conditions on the open column, from a caller's request or from
// the custom filter dialog, built into the column's filter, with the header button's tooltip naming them.
// Each column keeps its last request (or the dialog's last answer) so that the dialog re-opens with it.
#include <string>

#include "dialogs/s_vandrelmark_parms.h"
#include "dialogs/w_vandrelmark_custom.h"
#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/conditions.h"
#include "platform/core/strings.h"
#include "platform/ui/context.h"
#include "platform/ui/message_box.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using D = u_vandrelmark_dropdown;

std::optional<DialogAnswer> D::OpenCustomDialog(int32_t column, const s_vandrelmark_parms& open) {
    rt::ui::Ref<u_vandrelmark_dropdown> self(this);
    const rt::ui::Ref<rt::ui::DataWindowControl> host = idw_dw;
    const std::optional<s_vandrelmark_parms> answer = RunCustomFilterDialog(open);
    FocusHost(host);
    // The dialog's modal loop runs the host's events; the panel may have gone with the service meanwhile.
    if (!IsValid(self)) return std::nullopt;
    if (answer) {
        is_returnparms.Set(column, *answer);
    } else if (s_vandrelmark_parms* record = is_returnparms.Slot(column)) {
        record->parm8 = kAnswerCancel;  // as a Cancel: the record keeps the conditions it was opened with
    }
    return AnswerOf(is_returnparms[column]);
}

int D::of_customfilter(const NString& as_filter1, const NString& as_parm1, const NString& as_filter2,
                       const NString& as_parm2, const NString& as_andor) {
    return of_customfilter(ConditionRequest{as_filter1, as_parm1, as_filter2, as_parm2, as_andor});
}

int D::of_customfilter(const ConditionRequest& request) {
    if (!HasColumn(ii_colnum)) return -1;
    // Like an event script: what the service or the dialog destroys stays readable until this returns.
    rt::ui::DispatchScope dispatch(context());
    const int32_t n = ii_colnum;

    // The column's return record: made afresh from a request that brings conditions, begun empty for a
    // column that has none yet, else kept (the last request or the dialog's last answer).
    const bool brings_conditions = !request.operator1.empty();
    const bool first_for_column = n > is_returnparms.UpperBound();
    if (brings_conditions || first_for_column) {
        s_vandrelmark_parms& r = *is_returnparms.Slot(n);
        if (brings_conditions) {
            WriteConditions(request, r);
            r.parm8 = "";
        } else {
            r.parm1 = r.parm2 = r.parm3 = r.parm4 = r.parm5 = "";
            r.parm9 = false;
        }
        r.parm10 = is_coltype;
        r.parm12 = "";
        r.parm13 = "";
    }

    // The open record, rewritten in full at every request.
    {
        const s_vandrelmark_parms& r = is_returnparms[n];
        s_vandrelmark_parms open;
        open.parm1 = r.parm1;
        open.parm2 = r.parm2;
        open.parm3 = r.parm3;
        open.parm4 = r.parm4;
        open.parm5 = r.parm5;
        open.parm6 = is_title;
        open.parm7 = ids_vandrelmark[n];
        open.parm8 = r.parm8;
        open.parm9 = r.parm9;
        open.parm10 = is_coltype;
        open.parm11 = is_colformat;
        open.parm12 = r.parm12;
        open.parm13 = r.parm13;
        open.parm14 = ii_lang;
        is_openparms.Set(n, std::move(open));
    }

    // What is built: the request's own conditions, or else the column's record, read once: the user's
    // answer (only a first value that is exactly empty asks the user; a null one asks nothing), or the
    // conditions kept from before, unless their last answer was Cancel.
    ConditionRequest conditions = request;
    if (!request.value1.IsNull() && request.value1->empty()) {
        const s_vandrelmark_parms open = is_openparms[n];
        const std::optional<DialogAnswer> answer = OpenCustomDialog(n, open);
        // A request that the host made while the dialog was open has set the panel to another column.
        if (!answer || ii_colnum != n || *answer == DialogAnswer::Cancel) return -1;
        conditions = ConditionsOf(is_returnparms[n], Wildcards::Yes);  // typed by the user
    } else if (!brings_conditions) {
        if (AnswerOf(is_returnparms[n]) == DialogAnswer::Cancel) return -1;
        conditions = ConditionsOf(is_returnparms[n], request.wildcards);
    }

    // A column shown through a display-value field is filtered on that field's texts.
    const NString field = FilteredField();
    const bool display_field = iu_vandrelmark_checkbox && !iu_vandrelmark_checkbox->is_lookup[n].IsNull();
    const std::string kind_key = display_field ? "char" : (is_coltype.IsNull() ? "" : *is_coltype);
    const ConditionResult built = BuildConditions(
        conditions,
        {field.IsNull() ? "" : *field, FindColumnKind(kind_key), is_blank.IsNull() ? "" : *is_blank});
    switch (built.refusal) {
        case ConditionRefusal::UnknownKind:
            rt::ui::MessageBox("Error", UnknownConditionKindText(kind_key));
            return -1;
        case ConditionRefusal::InvalidValue:
            rt::ui::MessageBox("Error", std::string(kInvalidValueText));
            return -1;
        case ConditionRefusal::None:
            break;
    }

    // The operators as the building left them: an "equals" whose value holds a wildcard is kept as "Equals".
    {
        s_vandrelmark_parms& w = *is_returnparms.Slot(n);
        w.parm1 = built.filters.operator1;
        w.parm3 = built.filters.operator2;
    }

    // The tooltip names the operators by their display texts and shows the values as they were given.
    const s_vandrelmark_parms& done = is_returnparms[n];
    NString ls_powertiptext = done.parm12 + " " + done.parm2;
    if (built.filters.second) {
        const NString ls_andordisplay = JoinsWithAnd(done.parm5) ? is_and : is_or;
        ls_powertiptext = ls_powertiptext + " " + ls_andordisplay + " " + done.parm13 + " " + done.parm4;
    }
    if (conditions.match_case) ls_powertiptext = ls_powertiptext + "\r\n" + is_matchingcase;

    return ApplyConditionFilter(built.filters.column_filter, built.filters.list_filter, ls_powertiptext);
}

}  // namespace vandrelmark
