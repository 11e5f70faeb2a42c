// The check list and "(Select All)": a click on a value toggles it and brings "(Select All)" into line;
// a click on "(Select All)" checks or unchecks every value at once.
#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

long u_vandrelmark_dropdown::cbx_1_clicked() {
    rt::dw::DataWindow& list = dw_vandrelmark->engine();
    const int64_t n = list.RowCount();
    const rt::Value v = rt::Value::String(cbx_1->Checked ? "1" : "0");
    for (int64_t r = 1; r <= n; ++r) {
        list.SetObjectData("check", r, v);
        list.SetObjectData("checkmonth", r, v);
        list.SetObjectData("checkyear", r, v);
    }
    return 0;
}

long u_vandrelmark_dropdown::dw_vandrelmark_clicked(int32_t, int32_t, int64_t row, DwObject) {
    if (row < 1) return 0;
    rt::dw::DataWindow& list = dw_vandrelmark->engine();
    const rt::NString check = list.GetItemString(row, "check");
    list.SetItem(row, "check", rt::Value::String(!check.IsNull() && *check == "1" ? "0" : "1"));
    list.SetRow(row);
    cbx_1->Checked = list.Find("check = '0' or isnull(check)", 1, list.RowCount() + 1) == 0;
    return 0;
}

void u_vandrelmark_dropdown::dw_vandrelmark_constructor() {
    dw_vandrelmark->SetRowFocusIndicator(rt::ui::RowFocusIndicator::FocusRect);
}

}  // namespace vandrelmark
