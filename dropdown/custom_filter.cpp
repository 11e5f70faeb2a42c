// The custom filter request: one or two conditions on the open column, from a caller's arguments or from
// the custom filter dialog, built into the column's filter, with the header button's tooltip naming them.
// Each column keeps its last request (or the dialog's last answer) so that the dialog re-opens with it.
#include <memory>
#include <string>

#include "dialogs/dialog_classes.h"
#include "dialogs/s_vandrelmark_parms.h"
#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/conditions.h"
#include "platform/core/strings.h"
#include "platform/ui/context.h"
#include "platform/ui/message_box.h"
#include "platform/ui/response.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using D = u_vandrelmark_dropdown;

namespace {

bool EmptyOrNull(const rt::NString& s) {
    return s.IsNull() || s->empty();
}

// True when `a` and `b` observe the same live value store.
bool SameStore(const std::weak_ptr<rt::dw::DataStore>& a, const std::weak_ptr<rt::dw::DataStore>& b) {
    const std::shared_ptr<rt::dw::DataStore> sa = a.lock();
    return sa && sa == b.lock();
}

}  // namespace

bool D::OpenCustomDialog(int32_t column, const s_vandrelmark_parms& open) {
    rt::ui::Context& runtime = rt::ui::Runtime();
    rt::ui::Ref<u_vandrelmark_dropdown> self(this);
    const rt::ui::Ref<rt::ui::DataWindowControl> host = idw_dw;
    runtime.message().PowerObjectParm.reset();
    rt::ui::Ref<rt::ui::Window> dialog;
    const int opened = rt::ui::OpenWithParm(dialog, open, kCustomFilterClassName);
    FocusHost(host);
    // The dialog's modal loop runs the host's events; the panel may have gone with the service meanwhile.
    if (!IsValid(self)) return false;

    const s_vandrelmark_parms* answer = runtime.message().ObjectParm<s_vandrelmark_parms>();
    // A dialog that closed without answering (it could not open, or was closed by force) leaves the record
    // it was opened with in the Message object; the dialog's answers never carry the value store.
    const bool answered = opened == 1 && answer && !SameStore(answer->parm7, open.parm7);
    if (answered) {
        is_returnparms.Set(column, *answer);
    } else if (s_vandrelmark_parms* record = is_returnparms.Slot(column)) {
        record->parm8 = "CANCEL";  // as a Cancel: the record keeps the conditions it was opened with
    }
    return true;
}

int D::of_customfilter(const NString& as_filter1, const NString& as_parm1, const NString& as_filter2,
                       const NString& as_parm2, const NString& as_andor, Wildcards wildcards) {
    if (!HasColumn(ii_colnum)) return -1;
    // Like an event script: what the service or the dialog destroys stays readable until this returns.
    rt::ui::DispatchScope dispatch(context());
    const int32_t n = ii_colnum;

    // The column's return record: made afresh from a request that brings conditions, begun empty for a
    // column that has none yet, else kept (the last request or the dialog's last answer).
    const bool brings_conditions = !EmptyOrNull(as_filter1);
    const bool first_for_column = n > is_returnparms.UpperBound();
    if (brings_conditions || first_for_column) {
        s_vandrelmark_parms& r = *is_returnparms.Slot(n);
        r.parm1 = brings_conditions ? as_filter1 : NString("");
        r.parm2 = brings_conditions ? as_parm1 : NString("");
        r.parm3 = brings_conditions ? as_filter2 : NString("");
        r.parm4 = brings_conditions ? as_parm2 : NString("");
        r.parm5 = brings_conditions ? as_andor : NString("");
        if (brings_conditions) r.parm8 = "";
        r.parm9 = false;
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

    // Only a first value that is exactly empty asks the user; a null one asks nothing.
    if (!as_parm1.IsNull() && as_parm1->empty()) {
        const s_vandrelmark_parms open = is_openparms[n];
        if (!OpenCustomDialog(n, open)) return -1;
        // A request that the host made while the dialog was open has set the panel to another column.
        if (ii_colnum != n) return -1;
        wildcards = Wildcards::Yes;  // typed by the user
    }

    if (rt::Upper(is_returnparms[n].parm8) == "CANCEL") return -1;

    const s_vandrelmark_parms& r = is_returnparms[n];
    const bool lb_matchcase = r.parm9;
    // A column shown through a display-value field is filtered on that field's texts.
    const NString field = FilteredField();
    const bool display_field = iu_vandrelmark_checkbox && !iu_vandrelmark_checkbox->is_lookup[n].IsNull();
    const std::string kind = display_field ? "char" : (is_coltype.IsNull() ? "" : *is_coltype);
    const ConditionRequest request{r.parm1, r.parm2, r.parm3, r.parm4, r.parm5, lb_matchcase, wildcards};
    const ConditionResult built =
        BuildConditions(request, {field.IsNull() ? "" : *field, kind, is_blank.IsNull() ? "" : *is_blank});
    switch (built.refusal) {
        case ConditionRefusal::UnknownKind:
            rt::ui::MessageBox("Error", UnknownConditionKindText(kind));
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
    if (lb_matchcase) ls_powertiptext = ls_powertiptext + "\r\n" + is_matchingcase;

    return ApplyConditionFilter(built.filters.column_filter, built.filters.list_filter, ls_powertiptext);
}

}  // namespace vandrelmark
