// The command rows' click: sort the host DataWindow by the panel's column either way (after the original
// sort when groups are kept), or clear the column's filter. The rows are addressed by position: the last
// opens the typed-filter menu (nothing on a click), the next-to-last clears, rows 1 and 2 sort.
#include <string>
#include <string_view>
#include <vector>

#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/modify_quoting.h"
#include "filterlogic/sort_items.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

namespace {

// The items of a sort string without the empty ones and without those that sort on the panel's column in
// any of the forms `own` lists, followed by `column` (the one sorted on) in `direction` (" A" or " D").
std::string GroupedSort(std::string_view original, const std::vector<std::string>& own,
                        std::string_view column, std::string_view direction) {
    std::string out;
    for (const SortItem& item : ReadSortItems(original)) {
        if (SortsOnAny(item, own)) continue;
        out.append(item.text);
        out += ',';
    }
    out.append(column);
    out.append(direction);
    return out;
}

}  // namespace

long u_vandrelmark_dropdown::dw_buttons_clicked(int32_t, int32_t, int64_t row, DwObject) {
    if (row < 1) return 0;
    rt::dw::DataWindow& rows = dw_buttons->engine();
    const rt::NDouble active = rows.GetItemNumber(row, "Active");
    if (active.IsNull() || *active != 1) return 0;
    rt::ui::DataWindowControl* dw = idw_dw.get();
    n_cst_vandrelmark* service = iu_vandrelmark_checkbox.get();
    if (!dw) return 0;

    const std::string own_name = is_colname.IsNull() ? std::string() : *is_colname;
    std::string column = own_name;
    // The column's own item in a sort: its name, and for a column shown through a display-value field the
    // field's name and the expression the field stands for (which switching off writes in its place).
    std::vector<std::string> own = {own_name};
    if (service && !service->is_lookup[ii_colnum].IsNull()) {
        column = *service->is_lookup[ii_colnum];
        own.push_back(column);
        own.push_back(DisplayExpression(own_name));
    }

    const int64_t count = rows.RowCount();
    if (row == count) return 0;  // the typed-filters row opens its menu by hover or key only
    if (row == count - 1) {
        // Clear the column's filter. Only once the service has taken the clearing do the tooltip, the
        // pictures, the row marks, the menus and the saved state say unfiltered.
        const NString previous = is_columnfilter;
        is_columnfilter = "";
        const rt::ui::Ref<u_vandrelmark_dropdown> self(this);
        const rt::ui::Ref<rt::ui::DataWindowControl> host = idw_dw;
        const bool cleared = HandOverFilter(previous) == 0;
        // The service raises the host's hook, which may put the panel away for good.
        if (!rt::ui::IsValid(self)) {
            FocusHost(host);
            return 1;
        }
        if (cleared) {
            const std::string tip = is_defaulttiptext.IsNull() ? std::string() : *is_defaulttiptext;
            if (rt::ui::DataWindowControl* host = idw_dw.get()) {
                host->engine().Modify("b_vandrelmark" + std::to_string(ii_colnum) + ".ToolTip.Tip='" +
                                      EscapeForSingleQuotes(tip) + "'");
            }
            if (service) service->of_setbuttonpics();
            rows.SetItem(count - 1, "Active", 0.0);
            rows.SetItem(count, "Selected", 0.0);
            p_1->Visible = false;
            ClearMenuMarks();
            cbx_1->Checked = true;
        }
        of_close();
        if (cleared) of_savestate();
    } else if (row == 1 || row == 2) {
        const std::string direction = row == 1 ? " A" : " D";
        if (service && service->maintaingroups) {
            dw->SetRedraw(false);
            dw->engine().SetSort(GroupedSort(service->is_originalsort, own, column, direction));
            dw->engine().Sort();
            dw->engine().GroupCalc();
            dw->SetRedraw(true);
        } else {
            dw->engine().SetSort(column + direction);
            dw->engine().Sort();
        }
        if (service) service->of_setbuttonpics();
        of_close();
    } else {
        return 0;
    }
    // The keyboard goes back to the host, and the closed panel keeps row 1 current.
    FocusHost(idw_dw);
    return 1;
}

}  // namespace vandrelmark
