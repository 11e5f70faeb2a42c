// OK: the check states of the value list become the column's filter (the shorter of the in-list of the
// checked values and the negated in-list of the others), handed to the service; then the command rows,
// the check mark and the value store follow the new filter.
#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "filterlogic/conditions.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pointer.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using D = u_vandrelmark_dropdown;

rt::NString D::FilteredField() const {
    if (iu_vandrelmark_checkbox) {
        const rt::NString& lookup = iu_vandrelmark_checkbox->is_lookup[ii_colnum];
        if (!lookup.IsNull()) return lookup;
    }
    return is_colname;
}

int D::HandOverFilter(const NString& previous) {
    if (!iu_vandrelmark_checkbox) return 0;
    if (iu_vandrelmark_checkbox->of_buildfilter(is_columnfilter, ii_colnum) == 0) return 0;
    is_columnfilter = previous;  // the service kept the column's previous filter
    return -1;
}

long D::cb_ok_clicked() {
    rt::ui::SetPointer(rt::ui::PointerShape::HourGlass);
    const NString previous = is_columnfilter;
    const NString field = FilteredField();
    NString filter = "";
    if (!cbx_1->Checked) {
        const ColumnKind* kind = FindColumnKind(is_coltype.IsNull() ? "" : *is_coltype);
        if (kind == nullptr) {
            rt::ui::MessageBox("Error", UnknownKindText(is_coltype.IsNull() ? "" : *is_coltype));
            return -1;
        }
        rt::dw::DataWindow& list = dw_vandrelmark->engine();
        list.SetRedraw(false);
        list.SetFilter("check = \"1\"");
        list.Filter();
        const int64_t checked = list.RowCount();
        const int64_t unchecked = list.FilteredCount();
        const bool negate = unchecked < checked;
        if (negate) {
            list.SetFilter("check <> \"1\" or isnull(check)");
            list.Filter();
        }
        list.Sort();
        std::vector<NString> items;
        for (int64_t r = 1; r <= list.RowCount(); ++r)
            items.push_back(list.GetItemString(r, "Item"));
        filter = ValueListFilter(field.IsNull() ? "" : *field, *kind, items, negate,
                                 is_blank.IsNull() ? "" : *is_blank);
        list.SetFilter("");
        list.Filter();
        list.Sort();
        list.SetRedraw(true);
    }
    is_columnfilter = filter;

    of_close();
    const rt::ui::Ref<u_vandrelmark_dropdown> self(this);
    const rt::ui::Ref<rt::ui::DataWindowControl> host = idw_dw;  // kept: the panel may go with the hook
    const bool applied = HandOverFilter(previous) == 0;
    // The host's hook after the filter may have put the panel away; the filter stands.
    if (applied && IsValid(self)) {
        if (iu_vandrelmark_predeffilters) iu_vandrelmark_predeffilters->of_flagrow(0);
        if (iu_vandrelmark_monthopts) iu_vandrelmark_monthopts->of_flagrow(0);
        rt::dw::DataWindow& rows = dw_buttons->engine();
        const bool filtered = !is_columnfilter->empty();
        rows.SetItem(rows.RowCount() - 1, "Active", rt::Value::Long(filtered ? 1 : 0));
        p_1->Visible = filtered;
        rows.SetItem(rows.RowCount(), "Selected", rt::Value::Long(0));
        of_savestate();
        if (std::shared_ptr<rt::dw::DataStore> store = ids_vandrelmark[ii_colnum]) {
            store->Reset();
            rt::dw::DataWindow& list = dw_vandrelmark->engine();
            if (list.RowCount() > 0) {
                list.RowsCopy(1, list.RowCount(), rt::dw::Buffer::Primary, *store, 1,
                              rt::dw::Buffer::Primary);
            }
        }
    }
    FocusHost(host);
    return 0;
}

}  // namespace vandrelmark
