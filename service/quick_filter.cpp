// The quick filter: one column filtered on one value by program, through the panel's own filter
// building, with the panel left closed and its state saved.
#include <string>

#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/message_box.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NString;

int n_cst_vandrelmark::of_quickfilter(const NString& as_colname, const rt::Value& aa_item) {
    u_vandrelmark_dropdown* panel = Panel();
    u_vandrelmark_predeffilters* predef = PredefFilters();
    u_vandrelmark_monthopts* months = MonthOpts();
    // The panel and its menus exist only while the service is on.
    if (!ib_switchedon || !panel || !predef || !months) return -1;
    const NString ls_item = rt::String(aa_item);
    if (ls_item.IsNull()) return -1;

    int32_t n = 0;
    const NString wanted = rt::Lower(as_colname);
    for (int32_t i = 1; i <= ii_maxcol && n == 0; ++i) {
        if (wanted == rt::Lower(is_colname[i])) n = i;
    }
    if (n == 0) {
        rt::ui::MessageBox("Error", "Invalid Column Name passed in to QuickFilter");
        return -1;
    }

    panel->ii_colnum = n;
    predef->ii_colnum = n;
    months->ii_colnum = n;
    panel->is_colname = as_colname;
    panel->is_title = is_title[n];
    panel->is_coltype = is_coltype[n];
    panel->is_columnfilter = is_columnfilter[n];

    // A column shown through a display-value field keeps the field's texts in its store, as the panel's
    // opening fills it.
    panel->of_getvalues(is_lookup[n].IsNull() ? as_colname : is_lookup[n]);
    // The cell's value is matched exactly: a "*" or "?" in it is no wildcard.
    const int applied = panel->of_customfilter(ConditionRequest{
        .operator1 = "equals", .value1 = ls_item, .join = "and", .wildcards = Wildcards::No});
    // The filter building may have opened the custom filter dialog, and the host's hook after the filter
    // may have put the objects away; they are looked up again.
    if (applied == 0) {
        if (u_vandrelmark_predeffilters* p = PredefFilters()) p->of_flagrow(1);
        if (u_vandrelmark_monthopts* m = MonthOpts()) m->of_flagrow(0);
    }
    if ((panel = Panel())) {
        // Re-targeted to column n, the panel cannot stay open for another column; the keyboard does not
        // stay on its hidden controls.
        panel->of_close();
        if (applied == 0) panel->of_savestate();
    }
    FocusHostFromHidden(idw_dw);
    return applied == 0 ? 0 : -1;
}

}  // namespace vandrelmark
