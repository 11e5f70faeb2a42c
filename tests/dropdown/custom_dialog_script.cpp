// The scripted user of the custom filter dialog.
#include "tests/dropdown/custom_dialog_script.h"

#include <gtest/gtest.h>

#include "platform/core/value.h"

namespace vandrelmark::testing {
namespace {

std::string Text(const rt::NString& s) {
    return s.IsNull() ? "null" : *s;
}

// Chooses the row of `list` whose key is `key` ("" the empty first row) and puts its key into `cell`, as
// picking it from the cell's drop-down does.
void Choose(rt::ui::DataWindowControl& cell, rt::dw::DataWindow* list, const std::string& key) {
    ASSERT_NE(list, nullptr);
    int64_t row = 1;
    if (!key.empty()) {
        row = list->Find("filtertype = '" + key + "'", 1, list->RowCount());
        ASSERT_GT(row, 0) << key;
    }
    list->SetRow(row);
    list->ScrollToRow(row);
    const rt::NString chosen = list->GetItemString(row, "filtertype");
    cell.engine().SetItem(
        1, "item", chosen.IsNull() ? rt::Value::Null(rt::ValueType::String) : rt::Value::String(*chosen));
}

// Types `text` into a value cell; OK accepts it.
void Type(rt::ui::DataWindowControl& cell, const std::string& text) {
    cell.engine().SetColumn("item");
    cell.engine().SetText(text);
}

}  // namespace

std::string Shown(w_vandrelmark_custom& w) {
    auto cell = [](rt::ui::DataWindowControl* c) { return Text(c->engine().GetItemString(1, "item")); };
    return cell(w.dw_filter1) + "|" + cell(w.dw_parm1) + "|" + cell(w.dw_filter2) + "|" + cell(w.dw_parm2) +
           "|" + (w.rb_and->Checked ? "And" : "Or") + "|" + (w.cbx_matchcase->Checked ? "M" : "-");
}

void ScriptDialog(rt::ui::testing::ScriptedHost& host, const DialogInput& input, DialogSeen* seen) {
    host.driver().Then([input, seen](rt::ui::Window& window) {
        auto* w = dynamic_cast<w_vandrelmark_custom*>(&window);
        ASSERT_NE(w, nullptr) << "the custom filter dialog is open";
        if (seen) {
            ++seen->openings;
            seen->opened = w->is_openparms;
            seen->shown = Shown(*w);
        }
        if (input.op1) Choose(*w->dw_filter1, w->filter_child1, *input.op1);
        if (input.value1) Type(*w->dw_parm1, *input.value1);
        if (input.op2) Choose(*w->dw_filter2, w->filter_child2, *input.op2);
        if (input.value2) Type(*w->dw_parm2, *input.value2);
        if (input.and_join) {
            w->rb_and->Checked = *input.and_join;
            w->rb_or->Checked = !*input.and_join;
        }
        if (input.match_case) w->cbx_matchcase->Checked = *input.match_case;
        if (input.press == Press::Ok) w->cb_ok->clicked();
        if (input.press == Press::Cancel) w->cb_cancel->clicked();
    });
}

}  // namespace vandrelmark::testing
