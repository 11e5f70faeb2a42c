// The scripted user of the custom filter dialog.
#include "tests/dropdown/custom_dialog_script.h"

#include <gtest/gtest.h>

#include "platform/core/value.h"
#include "platform/ui/input.h"
#include "tests/support/user_actions.h"

namespace vandrelmark::testing {
namespace {

std::string Text(const rt::NString& s) {
    return s.IsNull() ? "null" : *s;
}

// Picks the row of an operator cell's list whose key is `key` ("" the empty first row) as a user does: a
// click on the cell drops the list, Home goes to its top, Down to the row, Enter picks it.
void Choose(rt::ui::DataWindowControl& cell, rt::dw::DataWindow* list, const std::string& key) {
    ASSERT_NE(list, nullptr);
    int64_t row = 1;
    if (!key.empty()) {
        row = list->Find("filtertype = '" + key + "'", 1, list->RowCount());
        ASSERT_GT(row, 0) << key;
    }
    rt::ui::Click(cell);
    ASSERT_TRUE(cell.DropDown().open) << "a click on the operator cell drops its list";
    rt::ui::PressKey(rt::ui::KeyCode::Home);
    for (int64_t r = 1; r < row; ++r)
        rt::ui::PressKey(rt::ui::KeyCode::Down);
    rt::ui::PressKey(rt::ui::KeyCode::Enter);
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
        if (input.value1) rt::ui::testing::TypeInto(*w->dw_parm1, *input.value1);
        if (input.op2) Choose(*w->dw_filter2, w->filter_child2, *input.op2);
        if (input.value2) rt::ui::testing::TypeInto(*w->dw_parm2, *input.value2);
        if (input.and_join) rt::ui::Click(*input.and_join ? *w->rb_and : *w->rb_or);
        if (input.match_case && w->cbx_matchcase->Checked != *input.match_case)
            rt::ui::Click(*w->cbx_matchcase);
        if (input.press == Press::Ok) rt::ui::Click(*w->cb_ok);
        if (input.press == Press::Cancel) rt::ui::Click(*w->cb_cancel);
    });
}

}  // namespace vandrelmark::testing
