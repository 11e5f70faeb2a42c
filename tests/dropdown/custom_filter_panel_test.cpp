// The custom filter request on a switched-on service: a column shown through a display-value field, a
// two-digit column's tooltip, the predefined menu's rows reaching the filter through the request, and a
// panel that goes away while the dialog is open.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogs/dialog_classes.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/dropdown/custom_dialog_script.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::DialogSeen;
using testing::PanelHost;
using testing::Press;
using testing::ScriptDialog;

std::string Text(const NString& s) {
    return s.IsNull() ? "null" : *s;
}

// The add-on's grid, switched on, with the dialogs registered. Its rows by emp_id: dept 1 R, 2 null, 3 S,
// 4 D, 5 S, 6 R (Research, Sales, Support); grade 1 S, 2 null, 3 J, 4 S, 5 J, 6 S (Junior, Senior); score
// 1 12, 2 null, 3 17, 4 8, 5 17, 6 3.
class SwitchedOnHost : public PanelHost {
  public:
    SwitchedOnHost() {
        EXPECT_TRUE(RegisterDialogs(runtime().classes()));
        SwitchOn();
    }

    // The emp_ids of the rows the grid shows, in ascending order.
    std::string ShownIds() {
        std::set<int64_t> ids;
        for (int64_t r = 1; r <= engine().RowCount(); ++r)
            ids.insert(engine().GetItem(r, "emp_id")->integer());
        std::string out;
        for (int64_t id : ids)
            out += (out.empty() ? "" : ",") + std::to_string(id);
        return out;
    }
    std::string Tooltip(int32_t number) {
        return engine().Describe("b_vandrelmark" + std::to_string(number) + ".ToolTip.Tip");
    }

    // Clicks the row of the predefined menu whose key is `key`, the menu shown as the panel shows it.
    void ChoosePredefined(const std::string& key) {
        predef().dw_1->SetFocus();
        predef().Visible = true;
        const rt::dw::DataWindow& list = predef().dw_1->engine();
        const int64_t row = list.Find("lower(filtertype) = '" + key + "'", 1, list.RowCount());
        ASSERT_GT(row, 0) << key;
        rt::ui::Click(*predef().dw_1, 300, static_cast<int32_t>((row - 1) * 88 + 44));
    }
    int64_t PredefinedMark(int32_t number) { return predef().ii_selectedrow[number]; }
    int64_t PredefinedRow(const std::string& key) {
        const rt::dw::DataWindow& list = predef().dw_1->engine();
        return list.Find("lower(filtertype) = '" + key + "'", 1, list.RowCount());
    }
};

TEST(CustomFilterSwitchedOn, DisplayValueColumnsFilterTheirShownTexts) {
    struct Case {
        const char* label;
        int32_t number;
        NString filter1, parm1, filter2, parm2;
        const char* shown;
    } cases[] = {
        {"a drop-down DataWindow's display value", 4, "Equals", "sales", "", "", "3,5"},
        {"text operators on the display value", 4, "Begins With", "S", "", "", "3,4,5"},
        {"the blank value", 4, "Equals", "(Blank)", "", "", "2"},
        {
            "a code table's display value",
            5,
            "Equals",
            "Senior",
            "Equals",
            "Junior",
            "1,3,4,5,6",
        },
        {"the stored code does not match", 5, "Equals", "S", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SwitchedOnHost host;
        ASSERT_EQ(host.OpenOver(c.number), 0);
        u_vandrelmark_dropdown& p = host.panel();
        EXPECT_EQ(p.of_customfilter(c.filter1, c.parm1, c.filter2, c.parm2, "or"), 0);
        EXPECT_EQ(host.ShownIds(), c.shown);
        const NString field = host.service().is_lookup[c.number];
        ASSERT_FALSE(field.IsNull());
        EXPECT_NE(Text(p.is_columnfilter).find(*field), std::string::npos)
            << "the display-value field is tested";
        EXPECT_TRUE(host.message_boxes().calls().empty());
    }
}

TEST(CustomFilterSwitchedOn, ATwoDigitColumnsTooltip) {
    SwitchedOnHost host;
    ASSERT_EQ(host.OpenOver(12), 0);
    EXPECT_EQ(host.panel().of_customfilter("Is Greater Than", "12", "", "", "And"), 0);
    EXPECT_EQ(host.ShownIds(), "3,5");
    EXPECT_EQ(host.Tooltip(12), " 12");
    EXPECT_NE(host.Tooltip(1), " 12");
}

TEST(CustomFilterSwitchedOn, PredefinedRowsReachTheFilterThroughTheRequest) {
    SwitchedOnHost host;
    DialogSeen seen;

    // "Begins With..." opens the dialog with its operator; OK applies it and the menu marks the row.
    ASSERT_EQ(host.OpenOver(2), 0);
    ScriptDialog(host, {.value1 = "c"}, &seen);
    host.ChoosePredefined("begins with...");
    EXPECT_EQ(seen.shown, "begins with||||And|-");
    EXPECT_EQ(host.ShownIds(), "3");
    EXPECT_EQ(host.Tooltip(2), "begins with c");
    EXPECT_EQ(host.PredefinedMark(2), host.PredefinedRow("begins with..."));
    EXPECT_FALSE(host.panel().Visible);
    EXPECT_EQ(rt::ui::GetFocus(), &host.dw());

    // "Custom Filter..." offers that answer; Cancel changes neither the filter nor the mark.
    ASSERT_EQ(host.OpenOver(2), 0);
    ScriptDialog(host, {.value1 = "x", .press = Press::Cancel}, &seen);
    host.ChoosePredefined("custom filter...");
    EXPECT_EQ(seen.shown, "begins with|c|||And|-");
    EXPECT_EQ(host.ShownIds(), "3");
    EXPECT_EQ(host.Tooltip(2), "begins with c");
    EXPECT_EQ(host.PredefinedMark(2), host.PredefinedRow("begins with..."));
    EXPECT_FALSE(host.panel().Visible);

    // A row that brings its value applies at once; the tooltip shows the average.
    ASSERT_EQ(host.OpenOver(10), 0);
    host.ChoosePredefined("above average");
    EXPECT_EQ(seen.openings, 2);
    EXPECT_EQ(host.ShownIds(), "3") << "salary above 1088.15, with the name filter still on";
    EXPECT_EQ(host.Tooltip(10), " 1088.15");
    EXPECT_EQ(host.PredefinedMark(10), host.PredefinedRow("above average"));
}

TEST(CustomFilterSwitchedOn, APanelClosedWhileTheDialogIsOpenAppliesNothing) {
    SwitchedOnHost host;
    ASSERT_EQ(host.OpenOver(2), 0);
    host.driver().Then([&host](rt::ui::Window&) { host.window().CloseUserObject(&host.panel()); });
    ScriptDialog(host, {.op1 = "equals", .value1 = "Carol"});
    rt::ui::Ref<u_vandrelmark_dropdown> panel(&host.panel());
    EXPECT_EQ(host.panel().of_customfilter("", "", "", "", ""), -1);
    EXPECT_FALSE(rt::ui::IsValid(panel));
    EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6");
}

}  // namespace
}  // namespace vandrelmark
