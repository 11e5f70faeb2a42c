// The combined filter: each column's filter stored, all of them joined with the original filter and the
// keep-new-rows clause, and the result applied to the DataWindow.
#include <string>

#include "platform/core/strings.h"
#include "platform/ui/message_box.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NInt;
using rt::NString;

// Stores one column's filter, rebuilds the combined expression from all stored filters and hands
// it to of_filter, undoing both the store and the DataWindow's filter if it is refused. Redraw is
// off from applying to refreshing the pictures and is resumed on either outcome before the message
// box or ue_postfilter runs.
int n_cst_vandrelmark::of_buildfilter(const NString& as_columnfilter, const NInt& ai_columnnumber) {
    rt::dw::DataWindow* dw = Engine();
    if (!dw || ai_columnnumber > kMaxColumnNumber) return -1;
    const bool store = ai_columnnumber > 0;
    const NString previous = store ? is_columnfilter[*ai_columnnumber] : NString::Null();
    if (store) is_columnfilter.Set(*ai_columnnumber, as_columnfilter);

    std::string ls_masterfilter;
    for (int32_t n = 1; n <= ii_maxcol; ++n) {
        const NString& f = is_columnfilter[n];
        // The negated comparison skips null filters as well as empty ones. Filters are joined
        // without added parentheses, so one containing OR must bring its own.
        if (!(rt::Len(f) > 0)) continue;
        if (!ls_masterfilter.empty()) ls_masterfilter += " AND ";
        ls_masterfilter += *f;
    }
    // The parentheses stop an OR on either side from binding wrongly: (a = 1) with the original b
    // = 2 OR c = 3 gives ((a = 1)) AND (b = 2 OR c = 3).
    if (maintainoriginalfilter && !is_originalfilter.empty()) {
        ls_masterfilter = ls_masterfilter.empty()
                              ? is_originalfilter
                              : "(" + ls_masterfilter + ") AND (" + is_originalfilter + ")";
    }
    if (!ls_masterfilter.empty() && keepnewrows) {
        ls_masterfilter = "(" + ls_masterfilter + ") OR ( IsRowNew() AND NOT IsRowModified() )";
    }

    std::string in_force = dw->Describe("DataWindow.Table.Filter");
    if (in_force == "?") in_force.clear();
    idw_dw->SetRedraw(false);
    const int applied = of_filter(NString(ls_masterfilter));
    if (applied != 1) {
        // The DataWindow keeps what was in force; so does the service.
        if (store) is_columnfilter.Set(*ai_columnnumber, previous);
        of_filter(NString(in_force));
    }
    of_setbuttonpics();
    idw_dw->SetRedraw(true);
    if (applied != 1) {
        rt::ui::MessageBox("Error", "The filter could not be applied");
        return -1;
    }
    ue_postfilter();
    return 0;
}

int n_cst_vandrelmark::of_filter(const NString& as_filter) {
    rt::dw::DataWindow* dw = Engine();
    // A refused expression returns before Filter and Sort, so the rows stay as they are. Sort
    // follows Filter because rows that filtering brings back need not arrive in sort order.
    if (!dw || as_filter.IsNull() || dw->SetFilter(*as_filter) != 1) return -1;
    dw->Filter();
    const std::string sort = dw->Describe("DataWindow.Table.Sort");
    if (sort != "?") dw->Sort();
    return 1;
}

}  // namespace vandrelmark
