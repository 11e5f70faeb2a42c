// Re-checking a column's value store after a custom, predefined, quick or month filter, so that the next
// opening of the panel shows the same choice as the filter.
#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

void u_vandrelmark_dropdown::of_recheckstore() {
    std::shared_ptr<rt::dw::DataStore> store = ids_vandrelmark[ii_colnum];
    if (!store) return;
    const int64_t rows = store->RowCount();
    for (int64_t r = 1; r <= rows; ++r)
        store->SetItem(r, "check", rt::Value::String("0"));
    // A filter the store refuses keeps every row unchecked rather than applying whatever filter it held.
    const bool accepted = store->SetFilter(is_ddfilter.IsNull() ? "" : *is_ddfilter) == 1;
    int64_t passed = 0;
    if (accepted) {
        store->Filter();
        passed = store->RowCount();
        for (int64_t r = 1; r <= passed; ++r)
            store->SetItem(r, "check", rt::Value::String("1"));
    }
    store->SetFilter("");
    store->Filter();
    store->Sort();
    cbx_1->Checked = passed >= rows;
}

}  // namespace vandrelmark
