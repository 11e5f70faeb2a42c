// The custom filter request: requests that bring their values, presets that open the dialog, the dialog's
// answer kept per column and offered again, Match Case, refusals that change nothing, and the header
// button's tooltip; every filter checked on the grid's rows and on the column's value store.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/dialog_classes.h"
#include "filterlogic/conditions.h"
#include "platform/ui/focus.h"
#include "platform/ui/window.h"
#include "tests/dropdown/custom_dialog_script.h"
#include "tests/dropdown/filterbuild_host.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::DialogInput;
using testing::DialogSeen;
using testing::FilterBuildHost;
using testing::Press;
using testing::ScriptDialog;

// Null and empty text stay apart here: a null gives "null", an empty text "". A comparison with ""
// therefore also proves that the value is not null.
std::string Text(const NString& s) {
    return s.IsNull() ? "null" : *s;
}

// The filter-building host with the dialogs registered, a service attached and six rows:
//   id city     qty price order_date
//   1  Berlin   5   1.5   2024-01-05
//   2  berlin   10  0.75  2024-04-10
//   3  Oslo     15  2.25  2024-05-01
//   4  O'Brien  25  3     2023-12-31
//   5  (nulls)
//   6  ""       12  10    2024-07-01
class CustomFilterHost : public FilterBuildHost {
  public:
    // With `register_dialogs` false the dialog classes stay unknown to the runtime, so a request
    // that needs the dialog cannot open it. The check is an EXPECT because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    explicit CustomFilterHost(bool register_dialogs = true) {
        if (register_dialogs) {
            EXPECT_TRUE(RegisterDialogs(runtime().classes()));
        }
        AttachService();
        // The cities of rows 1 and 2 differ only in case, which lets Match Case show on the grid.
        // Row 5 gives only its id and leaves the rest null, while row 6 has an empty city: the two
        // kinds of blank that the tests expect to be filtered as one.
        AddRows({{"1", "Berlin", "5", "1.5", "2024-01-05"},
                 {"2", "berlin", "10", "0.75", "2024-04-10"},
                 {"3", "Oslo", "15", "2.25", "2024-05-01"},
                 {"4", "O'Brien", "25", "3", "2023-12-31"},
                 {"5"},
                 {"6", "", "12", "10", "2024-07-01"}});
    }

    // The panel set to column `number` and its list filled, as an opening does.
    u_vandrelmark_dropdown& Open(int32_t number, const std::string& column) {
        // The column is set first, since the list is then filled for it. The returned reference
        // points to the host's own panel and must not outlive the host.
        SetColumn(number, column);
        panel().of_getvalues(column);
        return panel();
    }

    // The items of column `number`'s value store that are checked, in the store's order.
    std::string CheckedItems(int32_t number) {
        // Gathers the checked items into one comma-separated text, "" when none is checked. The
        // order is the store's and not that of the texts: prices above 1.5 come out as
        // "2.25,3,10".
        std::string out;
        rt::dw::DataStore& s = store(number);
        for (int64_t r = 1; r <= s.RowCount(); ++r) {
            if (s.GetItemString(r, "check") != "1") continue;
            if (!out.empty()) out += ",";
            out += Text(s.GetItemString(r, "item"));
        }
        return out;
    }

    // Everything a custom filter request may change for column `number`.
    std::string State(int32_t number) {
        // One text holds the filter as the panel, the service and the DataWindow each keep it,
        // together with the rows, tooltip, marks and store items, so a single comparison before
        // and after a request finds a change in any of them. The records in `is_returnparms` and
        // `is_openparms` are left out on purpose: a cancelled dialog does rewrite its record, and
        // tests check that separately.
        u_vandrelmark_dropdown& p = panel();
        return "filter=" + Text(p.is_columnfilter) + " list=" + Text(p.is_ddfilter) +
               " service=" + Text(service().columnfilters()[number]) +
               " dw=" + engine().Describe("DataWindow.Table.Filter") + " shown=" + ShownIds() +
               " tip=" + Tooltip(number) + " marks=" + Marks() + " all=" + (p.cbx_1->Checked ? "1" : "0") +
               " store=" + StoreItems(number, true);
    }

    // Dereferences the panel's pointer, so a service must be attached first; the host's
    // constructor does that.
    n_cst_vandrelmark& service() { return *panel().iu_vandrelmark_checkbox; }
};

// A driver step that fails the test if a dialog opens.
void NoDialog(CustomFilterHost& host) {
    // The step fails the test only if a window runs it. When no dialog opens it stays unused, so
    // it belongs after the steps of the dialogs a test does expect.
    host.driver().Then([](rt::ui::Window&) { ADD_FAILURE() << "a dialog opened"; });
}

// Each case gets a new host, so no filter or record carries over from one to the next. A request
// that brings its first value must be applied at once, and its result must agree on the grid, in
// the tooltip, in the value store and in the column's records.
TEST(CustomFilter, RequestsWithValuesApplyWithoutTheDialog) {
    struct Case {
        const char* label;
        int32_t number;
        const char* column;
        // The five arguments of of_customfilter in their order. An empty second value or a null
        // second operator drops the second condition, even when the other half of the pair is
        // given.
        NString filter1, parm1, filter2, parm2, andor;
        // The ids left on the grid. For example, at least 10 And less than 25 keeps the quantities
        // 10, 15 and 12, rows 2, 3 and 6; 25 fails the second condition and the null in row 5
        // fails both.
        const char* shown;
        // A request with values shows no operator in the tooltip, but the blank before each value
        // remains. So 10 and 25 joined by And read " 10 And  25", with two blanks after the And.
        // The join word is written as "Or" even when the request says "or".
        const char* tip;
        const char* checked;    // the store's checked values afterwards
        // Held apart from `filter1` because the record may differ from the request: "equals" with
        // the wildcard value "b*" is kept as "Equals".
        const char* operator1;  // the record's first operator afterwards
    } cases[] = {
        {"one value", 2, "city", "Equals", "Oslo", "", "", "and", "3", " Oslo", "Oslo", "Equals"},
        {"And: both conditions", 3, "qty", "Is Greater Than or equal to", "10", "Is Less Than", "25", "And",
         "2,3,6", " 10 And  25", "10,12,15", "Is Greater Than or equal to"},
        {"Or: either condition", 3, "qty", "Is Less Than", "6", "Is Greater Than", "20", "or", "1,4",
         " 6 Or  20", "5,25", "Is Less Than"},
        {"the blank value: nulls and empty texts", 2, "city", "Equals", "(Blank)", "", "", "And", "5,6",
         " (Blank)", "(Blank)", "Equals"},
        {"a wildcard makes a match; the operator is kept as Equals", 2, "city", "equals", "b*", "", "", "and",
         "1,2", " b*", "Berlin,berlin", "Equals"},
        {"a wildcard under does not equal leaves only the matches out", 2, "city", "Does Not Equal", "?slo",
         "", "", "and", "1,2,4,5,6", " ?slo", "(Blank),Berlin,berlin,O'Brien", "Does Not Equal"},
        {"a decimal comma", 4, "price", "Is Greater Than", "1,5", "", "", "And", "3,4,6", " 1,5", "2.25,3,10",
         "Is Greater Than"},
        {"a second condition without a value is left out", 2, "city", "Begins With", "o", "Equals", "", "or",
         "3,4", " o", "O'Brien,Oslo", "Begins With"},
        {"a null second operator leaves one condition", 2, "city", "Equals", "Oslo", NString::Null(), "x",
         "or", "3", " Oslo", "Oslo", "Equals"},
        {"a date", 5, "order_date", "Is Less Than", "2024-01-05", "", "", "And", "4", " 2024-01-05",
         "2023-12-31", "Is Less Than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomFilterHost host;
        u_vandrelmark_dropdown& p = host.Open(c.number, c.column);
        p.p_1->Visible = true;
        // Queued before the request, because a dialog would open and be answered inside the
        // of_customfilter call.
        NoDialog(host);
        EXPECT_EQ(p.of_customfilter(c.filter1, c.parm1, c.filter2, c.parm2, c.andor), 0);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_EQ(host.Tooltip(c.number), c.tip);
        EXPECT_EQ(host.CheckedItems(c.number), c.checked);
        EXPECT_EQ(host.Marks(), "1 1 0");
        // The service keeps its own filter text per column, indexed by the column number, and it
        // must match the panel's after a successful request.
        EXPECT_EQ(Text(host.service().columnfilters()[c.number]), Text(p.is_columnfilter));
        EXPECT_TRUE(host.message_boxes().calls().empty());

        // The record keeps the value and the join word as the request gave them: "1,5" keeps its
        // decimal comma and "or" its small letter. `parm8` stays empty because no dialog button
        // was pressed, and `parm9`, the Match Case choice, is off.
        const s_vandrelmark_parms& r = p.is_returnparms[c.number];
        EXPECT_EQ(Text(r.parm1), c.operator1);
        EXPECT_EQ(Text(r.parm2), Text(c.parm1));
        EXPECT_EQ(Text(r.parm5), Text(c.andor));
        EXPECT_EQ(Text(r.parm8), "");
        EXPECT_FALSE(r.parm9);
        EXPECT_EQ(Text(r.parm10), Text(p.is_coltype));
        // The opening record is filled even though no dialog opens. `parm7` has to be locked
        // before it can be compared with the column's value store, and `parm14` is the panel's
        // language, 2 unless of_setlanguage changes it.
        const s_vandrelmark_parms& o = p.is_openparms[c.number];
        EXPECT_EQ(Text(o.parm6), std::string(c.column) + " title");
        EXPECT_EQ(o.parm7.lock(), p.ids_vandrelmark[c.number]);
        EXPECT_EQ(Text(o.parm11), Text(p.is_colformat));
        EXPECT_EQ(o.parm14, 2);
    }
}

// A preset is an operator with an empty value, and that is what opens the dialog; a null value is
// refused without one. The cases cover both ways out: an OK applies the answer, while a Cancel or
// a close without a button leaves the column as it was.
TEST(CustomFilter, PresetsOpenTheDialogPrefilled) {
    struct Case {
        const char* label;
        NString filter1, filter2, andor;
        DialogInput input;
        // The operator appears as its lower-case key, so "Begins With" opens as "begins
        // with||||And|-": one operator, three empty cells, And, and Match Case off. An empty join
        // word opens as Or.
        const char* shown_at_opening;
        int result;
        // Match Case is off in these cases, so letter case does not count: from "b" up to "c"
        // takes Berlin and berlin, and "contains l" takes those two and Oslo.
        const char* shown;  // the grid's rows afterwards
        const char* tip;
    } cases[] = {
        {"a preset, then OK",
         "Begins With",
         "",
         "And",
         {.value1 = "ber"},
         "begins with||||And|-",
         0,
         "1,2",
         "begins with ber"},
        {"two presets joined with And",
         "Is Greater Than Or Equal To",
         "Is Less Than Or Equal To",
         "And",
         {.value1 = "b", .value2 = "c"},
         "is greater than or equal to||is less than or equal to||And|-",
         0,
         "1,2",
         "is greater than or equal to b And is less than or equal to c"},
        {"five empty texts: nothing chosen, Or",
         "",
         "",
         "",
         {.op1 = "contains", .value1 = "l"},
         "||||Or|-",
         0,
         "1,2,3",
         "contains l"},
        {"a preset, then Cancel",
         "Equals",
         "",
         "And",
         {.value1 = "Oslo", .press = Press::Cancel},
         "equals||||And|-",
         -1,
         "1,2,3,4,5,6",
         "(Showing All)"},
        {"a close that no button started counts as Cancel",
         "Equals",
         "",
         "And",
         {.press = Press::Nothing},
         "equals||||And|-",
         -1,
         "1,2,3,4,5,6",
         "(Showing All)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomFilterHost host;
        u_vandrelmark_dropdown& p = host.Open(2, "city");
        // Gives the tooltip a known text, so the cancelled cases can prove that it was left alone.
        // This comes before the snapshot below, which includes the tooltip.
        host.engine().Modify("b_vandrelmark2.ToolTip.Tip='(Showing All)'");
        const std::string before = host.State(2);
        DialogSeen seen;
        ScriptDialog(host, c.input, &seen);
        EXPECT_EQ(p.of_customfilter(c.filter1, "", c.filter2, "", c.andor), c.result);
        // The step counts its own runs, so this also proves that the dialog opened at all and that
        // the values in `seen` come from it.
        EXPECT_EQ(seen.openings, 1);
        EXPECT_EQ(seen.shown, c.shown_at_opening);
        EXPECT_EQ(Text(seen.opened.parm6), "city title");
        EXPECT_EQ(seen.opened.parm7.lock(), p.ids_vandrelmark[2]);
        EXPECT_EQ(Text(seen.opened.parm10), "char(");
        EXPECT_EQ(seen.opened.parm14, 2);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_EQ(host.Tooltip(2), c.tip);
        EXPECT_EQ(rt::ui::GetFocus(), &host.dw()) << "the focus is back on the grid";
        const s_vandrelmark_parms& r = p.is_returnparms[2];
        // `parm8` tells how the dialog ended. After a Cancel the typed "Oslo" is lost and the
        // record has the request's own "Equals", not the lower-case key the dialog showed.
        if (c.result == 0) {
            EXPECT_EQ(Text(r.parm8), "OK");
            EXPECT_EQ(host.Marks(), "1 1 0");
        } else {
            EXPECT_EQ(host.State(2), before) << "a cancelled dialog changes nothing";
            EXPECT_EQ(Text(r.parm8), "CANCEL");
            EXPECT_EQ(Text(r.parm1), Text(c.filter1)) << "the record holds what the dialog was opened with";
        }
    }
}

// The requests share one host and build on each other, so their order matters: each dialog shows
// the record that the request before it left behind.
TEST(CustomFilter, TheDialogReopensWithTheColumnsLastAnswer) {
    CustomFilterHost host;
    u_vandrelmark_dropdown& p = host.Open(2, "city");
    DialogSeen seen;

    // "Custom Filter..." on a column never filtered: an empty dialog; the user sets two conditions.
    ScriptDialog(host,
                 {.op1 = "begins with",
                  .value1 = "B",
                  .op2 = "equals",
                  .value2 = "Oslo",
                  .and_join = false,
                  .match_case = true},
                 &seen);
    EXPECT_EQ(p.of_customfilter("", "", "", "", ""), 0);
    EXPECT_EQ(seen.shown, "||||Or|-");
    EXPECT_EQ(host.ShownIds(), "1,3") << "Match Case leaves berlin out";
    EXPECT_EQ(host.Tooltip(2), "begins with B Or equals Oslo\r\n(Matching Case)");
    // The state after the first OK is what every later Cancel must leave in place, even where the
    // record itself has changed.
    const std::string applied = host.State(2);

    // Again: the dialog offers that answer; Cancel keeps everything as it is.
    ScriptDialog(host, {.op1 = "contains", .value1 = "x", .press = Press::Cancel}, &seen);
    // Both operators are empty, so the kept record decides what is offered: the dialog shows Or
    // although this request says And.
    EXPECT_EQ(p.of_customfilter("", "", "", "", "And"), -1);
    EXPECT_EQ(seen.shown, "begins with|B|equals|Oslo|Or|M");
    EXPECT_EQ(host.State(2), applied);

    // After the Cancel the record echoes what the dialog was opened with, so it is offered once more.
    ScriptDialog(host, {}, &seen);
    // The empty input changes nothing and presses OK, the default. The "contains x" typed before
    // the Cancel is gone, and the first answer is applied again.
    EXPECT_EQ(p.of_customfilter("", "", "", "", "And"), 0);
    EXPECT_EQ(seen.shown, "begins with|B|equals|Oslo|Or|M");
    EXPECT_EQ(host.ShownIds(), "1,3");

    // A preset replaces the record: its operator, no values, And, and Match Case off.
    ScriptDialog(host, {.press = Press::Cancel}, &seen);
    EXPECT_EQ(p.of_customfilter("Equals", "", "", "", "And"), -1);
    EXPECT_EQ(seen.shown, "equals||||And|-");
    EXPECT_EQ(host.State(2), applied);

    // A request that brings its value is applied after that Cancel.
    NoDialog(host);
    // Rows 1 and 2 both match "berlin", so the Match Case of the first answer does not carry over
    // to a request that brings its own value.
    EXPECT_EQ(p.of_customfilter("Equals", "berlin", "", "", "And"), 0);
    EXPECT_EQ(host.ShownIds(), "1,2");
    // All four scripted dialogs count into the same `seen`; the last request adds none.
    EXPECT_EQ(seen.openings, 4);
}

// Both cases give the same operator and value and differ only in the box. The value store must
// follow the case rule too, as Berlin and berlin are separate items there.
TEST(CustomFilter, MatchCase) {
    struct Case {
        const char* label;
        bool match_case;
        const char* shown;
        const char* tip;
        const char* checked;
    } cases[] = {
        {"off: any case", false, "1,2", "equals Berlin", "Berlin,berlin"},
        {"on: the case given", true, "1", "equals Berlin\r\n(Matching Case)", "Berlin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomFilterHost host;
        u_vandrelmark_dropdown& p = host.Open(2, "city");
        ScriptDialog(host, {.op1 = "equals", .value1 = "Berlin", .match_case = c.match_case});
        EXPECT_EQ(p.of_customfilter("", "", "", "", ""), 0);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_EQ(host.Tooltip(2), c.tip);
        EXPECT_EQ(host.CheckedItems(2), c.checked);
        EXPECT_EQ(p.is_returnparms[2].parm9, c.match_case);
    }
}

// One request runs both steps: the refused OK leaves the dialog open, so the second step meets the
// same window and cancels it. Without that second step nothing scripted would end the dialog.
TEST(CustomFilter, OkWithoutAFirstOperatorKeepsTheDialogOpen) {
    CustomFilterHost host;
    u_vandrelmark_dropdown& p = host.Open(2, "city");
    const std::string before = host.State(2);
    DialogSeen seen;
    // The empty first row of the operator list, then OK: refused; the user then cancels.
    ScriptDialog(host, {.op1 = "", .value1 = "Oslo"}, &seen);
    ScriptDialog(host, {.press = Press::Cancel});
    EXPECT_EQ(p.of_customfilter("Equals", "", "", "", "And"), -1);
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
    EXPECT_EQ(host.message_boxes().calls()[0].text,
              "Error in Filter Options, you must specify a Filter type");
    EXPECT_EQ(host.State(2), before);
    // The record reports the button that closed the dialog, not the OK that was refused before it.
    EXPECT_EQ(Text(p.is_returnparms[2].parm8), "CANCEL");
}

// The column already carries a filter when the refused request arrives, so a refusal that cleared
// the filter would show up just as one that applied a new filter would.
TEST(CustomFilter, RefusalsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* label;
        int32_t number;
        const char* column;
        const char* earlier;  // the value of the column's earlier "Is Greater Than" filter
        NString filter1, parm1;
        const char* message;
        // Set only after the earlier filter has been applied, so that just the refused request
        // meets it. A null pointer keeps the panel's own value.
        const char* coltype = nullptr;  // the panel's kind, when not the column's own
        // A name the DataWindow does not know gets past the value checks and fails only when the
        // filter is applied. The DataWindow's filter, the service's entry and the marks must still
        // end up as before.
        const char* colname = nullptr;  // the panel's column name, when not the column's own
        // Given when the bad value comes from the dialog's answer, as with "soon" for a date; the
        // request's own value is then empty. Without it, no dialog may open.
        std::optional<DialogInput> dialog = std::nullopt;
    } cases[] = {
        {"an unknown column kind", 2, "city", "a", "Equals", "Oslo",
         "blob column type for ls_ColType not recognized", "blob"},
        {"a number kind given a text", 3, "qty", "1", "Equals", "abc",
         "Error in Filter Options, the value is not valid for this column"},
        {"an unknown operator", 2, "city", "a", "Approximately", "Oslo",
         "Error in Filter Options, the value is not valid for this column"},
        {"a null value opens no dialog", 2, "city", "a", "Equals", NString::Null(),
         "Error in Filter Options, the value is not valid for this column"},
        {"the blank value under an ordering on a number", 3, "qty", "1", "Is Greater Than", "(Blank)",
         "Error in Filter Options, the value is not valid for this column"},
        {"a dialog answer a date cannot be", 5, "order_date", "2020-01-01", "Equals", "",
         "Error in Filter Options, the value is not valid for this column", nullptr, nullptr,
         DialogInput{.value1 = "soon"}},
        {"a filter the DataWindow refuses", 2, "city", "a", "Equals", "Oslo",
         "The filter could not be applied", nullptr, "no_such_column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomFilterHost host;
        u_vandrelmark_dropdown& p = host.Open(c.number, c.column);
        // The column carries an earlier filter, applied with its marks and tooltip.
        ASSERT_EQ(p.of_customfilter("Is Greater Than", c.earlier, "", "", "And"), 0);
        if (c.coltype) p.is_coltype = c.coltype;
        if (c.colname) p.is_colname = c.colname;
        const std::string before = host.State(c.number);
        if (c.dialog) {
            ScriptDialog(host, *c.dialog);
        } else {
            NoDialog(host);
        }
        EXPECT_EQ(p.of_customfilter(c.filter1, c.parm1, "", "", "And"), -1);
        // An ASSERT, because the lines below read the first call and there must be one. It ends
        // the whole test, so later cases do not run after it fails.
        ASSERT_EQ(host.message_boxes().calls().size(), 1u);
        EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
        EXPECT_EQ(host.message_boxes().calls()[0].text, c.message);
        EXPECT_EQ(host.State(c.number), before);
    }
}

TEST(CustomFilter, ADialogThatGivesNoAnswerChangesNothing) {
    struct Case {
        const char* label;
        bool register_dialogs;
    } cases[] = {
        {"the dialog cannot be opened", false},
        {"the dialog is closed by force", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomFilterHost host(c.register_dialogs);
        u_vandrelmark_dropdown& p = host.Open(2, "city");
        if (c.register_dialogs) {
            // The column's last answer was OK: a dialog that does not answer must not pass for it.
            ScriptDialog(host, {.op1 = "equals", .value1 = "Oslo"});
            ASSERT_EQ(p.of_customfilter("", "", "", "", ""), 0);
            // The forced close presses neither button, so the dialog writes no answer of its own.
            host.driver().Then([](rt::ui::Window& w) { rt::ui::ForceClose(w); });
        }
        const std::string before = host.State(2);
        EXPECT_EQ(p.of_customfilter("", "", "", "", ""), -1);
        EXPECT_EQ(host.State(2), before);
        // In the second case the request before this one ended with "OK" in this field. It must
        // read "CANCEL" now, or the old answer could be taken for a new one.
        EXPECT_EQ(Text(p.is_returnparms[2].parm8), "CANCEL");
        EXPECT_TRUE(host.message_boxes().calls().empty());
    }
}

// The first step leaves the dialog open and only moves the panel to column 3; the second then
// answers OK. On return the panel's column is no longer the one the request began with, so neither
// column 2 nor column 3 may get a filter.
TEST(CustomFilter, AnAnswerForAColumnThePanelNoLongerShowsIsNotApplied) {
    CustomFilterHost host;
    u_vandrelmark_dropdown& p = host.Open(2, "city");
    // While the dialog is open the host points the panel at another column, as its quick filter does.
    host.driver().Then([&p](rt::ui::Window&) { p.ii_colnum = 3; });
    ScriptDialog(host, {.op1 = "equals", .value1 = "Oslo"});
    EXPECT_EQ(p.of_customfilter("", "", "", "", ""), -1);
    EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6");
    EXPECT_EQ(Text(host.service().columnfilters()[2]), "");
    EXPECT_EQ(Text(host.service().columnfilters()[3]), "");
}

TEST(CustomFilter, NoColumnNoRequest) {
    CustomFilterHost host;
    u_vandrelmark_dropdown& p = host.Open(2, "city");
    // Column numbers start at 1, so 0 and -1 lie below the range, and 10 must be refused just as
    // they are. The refusal comes before any record is made: `is_returnparms` stays empty
    // throughout.
    for (int32_t n : {0, -1, 10}) {
        SCOPED_TRACE(n);
        p.ii_colnum = n;
        NoDialog(host);
        EXPECT_EQ(p.of_customfilter("Equals", "Oslo", "", "", "And"), -1);
        EXPECT_EQ(p.is_returnparms.UpperBound(), 0);
        EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6");
    }
}

TEST(CustomFilter, TooltipCutAndEscaped) {
    // With the blank that stands before a value, 149 letters make exactly 150 bytes, the longest
    // tooltip left whole. One more letter makes 151: the cut keeps the blank and the 149 letters
    // and adds "...", which does not count towards the 150.
    const std::string a149(149, 'a');
    struct Case {
        const char* label;
        NString filter1, parm1, filter2, parm2;
        std::string tip;
    } cases[] = {
        {"150 bytes stay whole", "Equals", a149, "", "", " " + a149},
        {"151 bytes are cut to 150 and ...", "Equals", a149 + "b", "", "", " " + a149 + "..."},
        {"quotes, apostrophes and tildes read back as given", "Equals", "say \"hi\" O'Brien a~b", "", "",
         " say \"hi\" O'Brien a~b"},
        {"wildcards and the blank text as typed", "Equals", "jo*n", "Equals", "(Blank)",
         " jo*n And  (Blank)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CustomFilterHost host;
        u_vandrelmark_dropdown& p = host.Open(2, "city");
        // No row holds the long texts, yet the request succeeds: a filter that matches nothing is
        // still applied.
        EXPECT_EQ(p.of_customfilter(c.filter1, c.parm1, c.filter2, c.parm2, "And"), 0);
        EXPECT_EQ(host.Tooltip(2), c.tip);
    }
}

// The language is set before the list is filled again, because the opening filled it with the
// blank entry of the former language. The script still names operators by their English keys; only
// the shown texts change.
TEST(CustomFilter, TooltipInChinese) {
    CustomFilterHost host;
    u_vandrelmark_dropdown& p = host.Open(2, "city");
    ASSERT_EQ(p.of_setlanguage(3), 0);
    host.panel().of_getvalues("city");  // the list's blank entry in this language

    DialogSeen seen;
    ScriptDialog(host,
                 {.op1 = "begins with", .value1 = "b", .op2 = "contains", .value2 = "sl", .and_join = false},
                 &seen);
    EXPECT_EQ(p.of_customfilter("", "", "", "", ""), 0);
    EXPECT_EQ(seen.opened.parm14, 3) << "the dialog opens in the panel's language";
    // The join word appears with its "(&O)" as it stands.
    EXPECT_EQ(host.Tooltip(2), "开头是 b 或(&O) 包含 sl");
    // Rows 1 and 2 begin with b and row 3, Oslo, contains "sl".
    EXPECT_EQ(host.ShownIds(), "1,2,3");

    // The second operator list put back on its empty row leaves one condition.
    ScriptDialog(host, {.op1 = "equals", .value1 = "(空白)", .op2 = "", .match_case = true});
    // The script clears only the second operator, not the "sl" beside it, so a value without an
    // operator must add no condition.
    EXPECT_EQ(p.of_customfilter("", "", "", "", ""), 0);
    EXPECT_EQ(host.Tooltip(2), "等于 (空白)\r\n(区分大小写)");
    EXPECT_EQ(host.ShownIds(), "5,6") << "the blank entry of the language";
    EXPECT_EQ(host.CheckedItems(2), "(空白)");

    // Each of these characters counts 2: the cut keeps 74 of them after the blank, never half of one.
    std::string wide, kept;
    // The 80 characters count 160, and 161 with the blank, so the text is cut. 74 of them and the
    // blank make 149; a 75th would make 151, past the limit of 150. The count is not the byte
    // length, as each character takes three bytes in UTF-8.
    for (int i = 0; i < 80; ++i) {
        wide += "柏";
        if (i < 74) kept += "柏";
    }
    EXPECT_EQ(p.of_customfilter("Equals", wide, "", "", "And"), 0);
    EXPECT_EQ(host.Tooltip(2), " " + kept + "...");
}

}  // namespace
}  // namespace vandrelmark
