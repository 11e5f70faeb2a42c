// Button presses that the host hands on from its DataWindow: a header button opens the panel for its
// column or closes the panel while it shows; every press re-places the header buttons.
#include <algorithm>
#include <string>
#include <string_view>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

namespace {

// The column a header button's name carries: the digits after the prefix, as a number from 1 to
// `maxcol`; 0 for any other name.
int32_t PressedColumn(std::string_view name, int32_t maxcol) {
    if (name.substr(0, kButtonPrefix.size()) != kButtonPrefix) return 0;
    const std::string_view digits = name.substr(std::min(name.size(), kButtonPrefix.size()));
    if (digits.empty()) return 0;
    int64_t n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        if (n > maxcol) return 0;
    }
    return static_cast<int32_t>(n);
}

}  // namespace

void n_cst_vandrelmark::ue_buttonclicked_script(std::string dwotype, std::string dwoname) {
    const int32_t li_colnum = ib_switchedon && dwotype == "button" ? PressedColumn(dwoname, ii_maxcol) : 0;
    u_vandrelmark_dropdown* panel = Panel();
    if (li_colnum == 0 || !panel) {
        ue_positionbuttons();
        return;
    }
    if (panel->Visible) {
        panel->of_close();
        ue_positionbuttons();
        return;
    }
    ue_positionbuttons();
    // Looked up again: the objects that re-placing triggers scripts on may have been closed meanwhile.
    if (u_vandrelmark_dropdown* p = Panel()) {
        p->of_open(li_colnum, is_colname[li_colnum], is_title[li_colnum], is_coltype[li_colnum],
                   is_columnfilter[li_colnum]);
    }
}

}  // namespace vandrelmark
