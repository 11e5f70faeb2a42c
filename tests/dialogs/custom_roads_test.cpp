// The custom filter dialog's roads as a person takes them, by injected clicks, keys and typed text only:
// from the predefined menu's "..." rows and from "Custom Filter...", an operator picked from its list with
// the mouse and with the keys, values typed or picked from the value list, Match Case, a second condition
// joined by Or, OK by Enter and by a click, Esc and Cancel; and what the grid then gets and shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/dialogs/road_host.h"
#include "tests/support/user_actions.h"

namespace vandrelmark::testing {
namespace {

using rt::ui::GetFocus;
using rt::ui::KeyCode;
using rt::ui::PressKey;
using rt::ui::testing::ClickArrow;
using rt::ui::testing::ClickListRow;
using rt::ui::testing::PickWithKeys;
using rt::ui::testing::TypeInto;

// What an operator cell shows.
std::string Shows(rt::ui::DataWindowControl& cell) {
    // Reads row 1's text as the cell displays it, so an operator cell with nothing picked gives an
    // empty string.
    return cell.engine().DisplayText(1, "item");
}

// Each case gets a new RoadHost, so no filter or column choice carries over to the next. The
// dialog step is handed over before the menu row is chosen, and by the time ChooseMenuRow returns
// the step has run and the dialog's answer has reached the grid.
TEST(CustomRoads, EveryPresetOfEveryKindFiltersWhatIsTypedAfterIt) {
    struct Case {
        const char* column;
        // Must match the menu row's text including the three dots, since ChooseMenuRow gets this
        // string as it stands.
        const char* row;        // the predefined menu's row
        const char* operator1;  // what the dialog's operator cells show when it opens
        // Empty for a preset with one condition. The "Between..." rows fill it, turning the range
        // into two comparisons that include both ends: amounts from 7 to 50 keep row 7, whose
        // amount is exactly 50.
        const char* operator2;
        // At least one value is required, because front() and values[0] are read without a check.
        // A second is needed just where operator2 is set.
        std::vector<const char*> values;  // typed into the first and second value cells
        // The comma in "25,5" is a decimal one: the case keeps row 7, whose amount is 50, which a
        // reading as 255 would drop.
        const char* shown;                // the ids the grid shows after Enter
    } cases[] = {
        // Row 8's amount, day and time are null: "does not equal" keeps it.
        {"name", "Equals...", "equals", "", {"bob"}, "7,8"},
        {"name", "Equals...", "equals", "", {"北京"}, "5"},
        {"name", "Equals...", "equals", "", {"say \"hi\""}, "6"},
        {"name", "Equals...", "equals", "", {"What?"}, "4"},
        {"name", "Does Not Equal...", "does not equal", "", {"bob"}, "1,2,3,4,5,6"},
        {"name", "Begins With...", "begins with", "", {"s"}, "3,6"},
        {"name", "Begins With...", "begins with", "", {"Star*L"}, "3"},
        {"name", "Ends With...", "ends with", "", {"N"}, "1,2"},
        {"name", "Contains...", "contains", "", {"~"}, "2"},
        {"name", "Contains...", "contains", "", {"'"}, "1"},
        {"name", "Contains...", "contains", "", {"\""}, "6"},
        {"name", "Contains...", "contains", "", {"*"}, "1,2,3,4,5,6,7,8"},
        {"name", "Does Not Contain...", "does not contain", "", {"o"}, "3,4,5,6"},
        {"amount", "Equals...", "equals", "", {"50"}, "7"},
        {"amount", "Does Not Equal...", "does not equal", "", {"50"}, "1,2,3,4,5,6,8"},
        {"amount", "Greater Than...", "is greater than", "", {"25,5"}, "3,6,7"},
        {"amount", "Greater Than Or Equal To...", "is greater than or equal to", "", {"1000"}, "6"},
        {"amount", "Less Than...", "is less than", "", {"10"}, "4,5"},
        {"amount", "Less Than Or Equal To...", "is less than or equal to", "", {"10"}, "1,4,5"},
        {"amount",
         "Between...",
         "is greater than or equal to",
         "is less than or equal to",
         {"7", "50"},
         "1,2,4,7"},
        {"day", "Equals...", "equals", "", {"2024-03-15"}, "3"},
        {"day", "Does Not Equal...", "does not equal", "", {"2024-03-15"}, "1,2,4,5,6,7,8"},
        {"day", "Before...", "is less than", "", {"2024-03-15"}, "1,2"},
        {"day", "After...", "is greater than", "", {"2024-06-01"}, "6,7"},
        {"day",
         "Between...",
         "is greater than or equal to",
         "is less than or equal to",
         {"2024-02-10", "2024-04-20"},
         "2,3,4"},
        {"at", "Equals...", "equals", "", {"12:00"}, "3"},
        {"at", "Does Not Equal...", "does not equal", "", {"00:00"}, "1,2,3,4,5,7,8"},
        {"at", "Greater Than...", "is greater than", "", {"17:00"}, "4,5"},
        {"at", "Greater Than Or Equal To...", "is greater than or equal to", "", {"23:00"}, "5"},
        {"at", "Less Than...", "is less than", "", {"08:00"}, "6"},
        {"at", "Less Than Or Equal To...", "is less than or equal to", "", {"08:00"}, "1,6"},
        {"at",
         "Between...",
         "is greater than or equal to",
         "is less than or equal to",
         {"09:00", "12:00"},
         "2,3,7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.row + " " + c.values.front());
        RoadHost host;
        host.OpenMenu(c.column);
        // Declared outside the step so that the texts outlive the dialog. They must be read before
        // anything is typed, while the cells still show what the preset put there.
        std::string shown1, shown2;
        host.InDialog([&](w_vandrelmark_custom& w) {
            shown1 = Shows(*w.dw_filter1);
            shown2 = Shows(*w.dw_filter2);
            TypeInto(*w.dw_parm1, c.values[0]);
            // One-value presets leave the second cell untouched, so just the first condition has a
            // value when Enter is pressed.
            if (c.values.size() > 1) TypeInto(*w.dw_parm2, c.values[1]);
            PressKey(KeyCode::Enter);
        });
        host.ChooseMenuRow(c.row);
        EXPECT_EQ(shown1, c.operator1);
        EXPECT_EQ(shown2, c.operator2);
        EXPECT_EQ(host.ShownIds(), c.shown) << host.Filter();
        EXPECT_FALSE(host.Filter().empty());
    }
}

// Compares the filter's text rather than the rows it keeps, so a change in escaping shows up even
// where the same rows would still match.
TEST(CustomRoads, TheFilterCarriesTypedQuotesTildesAndWildcardsAsTheUserMeantThem) {
    struct Case {
        const char* typed;
        // Values are lowered along with the column, as Match Case is off. Inside the double-quoted
        // literal a tilde is doubled and a double quote gets a tilde before it, while an
        // apostrophe stays as it is. A typed star becomes % and turns the equality into Like:
        // Star* gives "star%".
        const char* filter;
    } cases[] = {
        {"O'Brien", "(((LOWER(name) = \"o'brien\")))"},
        {"Tilde~Town", "(((LOWER(name) = \"tilde~~town\")))"},
        {"say \"hi\"", "(((LOWER(name) = \"say ~\"hi~\"\")))"},
        {"Star*", "(((LOWER(String(name)) Like \"star%\")))"},
        {"北京", "(((LOWER(name) = \"北京\")))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RoadHost host;
        host.OpenMenu("name");
        host.InDialog([&](w_vandrelmark_custom& w) {
            TypeInto(*w.dw_parm1, c.typed);
            PressKey(KeyCode::Enter);
        });
        host.ChooseMenuRow("Equals...");
        EXPECT_EQ(host.Filter(), c.filter);
    }
}

TEST(CustomRoads, AnOperatorPickedWithTheMouseAndOkClicked) {
    RoadHost host;
    host.OpenMenu("name");
    host.InDialog([](w_vandrelmark_custom& w) {
        EXPECT_EQ(Shows(*w.dw_filter1), "") << "Custom Filter... opens without an operator";
        ClickArrow(*w.dw_filter1);
        // The count is read while the list is open, after the arrow click and before a row is
        // picked. It covers the empty row and the twelve operators.
        EXPECT_EQ(w.dw_filter1->DropDown().rows_shown, 13) << "all thirteen operator rows show";
        ClickListRow(*w.dw_filter1, "contains");
        EXPECT_EQ(Shows(*w.dw_filter1), "contains");
        // A lone tilde is the escape character of filter text, so finding row 2 alone shows that
        // it was matched as a literal character.
        TypeInto(*w.dw_parm1, "~");
        rt::ui::Click(*w.cb_ok);
    });
    host.ChooseMenuRow("Custom Filter...");
    EXPECT_EQ(host.ShownIds(), "2");
}

TEST(CustomRoads, AnOperatorPickedWithTheKeysThenTabToTheValueAndEnter) {
    RoadHost host;
    host.OpenMenu("name");
    host.InDialog([](w_vandrelmark_custom& w) {
        // A failed ASSERT returns from this step only, not from the test around it.
        ASSERT_EQ(GetFocus(), w.dw_filter1) << "the first operator has the focus";
        PickWithKeys(*w.dw_filter1, "ends with");
        // Validity is tested before is_open(), so a window that has already been destroyed is not
        // asked for its state.
        EXPECT_TRUE(rt::ui::IsValid(rt::ui::Ref<w_vandrelmark_custom>(&w)) && w.is_open())
            << "Enter in the list picks and leaves the dialog open";
        PressKey(KeyCode::Tab);
        EXPECT_EQ(GetFocus(), w.dw_parm1);
        // TypeText names no control: the letter goes wherever the focus is, which is why the focus
        // is checked first. Typing lower-case n still finds rows 1 and 2, as the comparison
        // ignores case.
        rt::ui::TypeText("n");
        PressKey(KeyCode::Enter);
    });
    host.ChooseMenuRow("Custom Filter...");
    EXPECT_EQ(host.ShownIds(), "1,2");
}

// No cell is clicked at first: the arrow keys reach the first operator cell because it has the
// focus when the dialog opens.
TEST(CustomRoads, TheClosedOperatorListStepsWithTheArrowsAndF4DropsIt) {
    RoadHost host;
    host.OpenMenu("amount");
    host.InDialog([](w_vandrelmark_custom& w) {
        PressKey(KeyCode::Down);  // from the empty row: "equals", "does not equal", "is greater than"
        PressKey(KeyCode::Down);
        PressKey(KeyCode::Down);
        EXPECT_EQ(Shows(*w.dw_filter1), "is greater than");
        PressKey(KeyCode::F4);
        EXPECT_TRUE(w.dw_filter1->DropDown().open);
        // With the list dropped, Down moves one row on from "is greater than", and the Enter after
        // it picks that row. The dialog stays open, so a second Enter, pressed after the value is
        // typed, is what confirms it.
        PressKey(KeyCode::Down);
        PressKey(KeyCode::Enter);
        EXPECT_EQ(Shows(*w.dw_filter1), "is greater than or equal to");
        TypeInto(*w.dw_parm1, "100");
        PressKey(KeyCode::Enter);
    });
    host.ChooseMenuRow("Custom Filter...");
    // Row 6 has an amount of at least 1000 and passes the limit of 100; row 7, with 50, does not.
    EXPECT_EQ(host.ShownIds(), "3,6");
}

// The expected rows are those that typing the same name gives, so a picked value must end up in
// the filter just as a typed one does.
TEST(CustomRoads, AValuePickedFromTheValueList) {
    struct Case {
        const char* label;
        bool by_keys;
        const char* value;
        const char* shown;
    } cases[] = {
        {"with the mouse", false, "北京", "5"},
        {"with the keys", true, "Tilde~Town", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RoadHost host;
        host.OpenMenu("name");
        host.InDialog([&](w_vandrelmark_custom& w) {
            if (c.by_keys) {
                // Tab moves from the operator, already set by the preset, to its value cell. The
                // check that follows keeps the pick from going to another list.
                PressKey(KeyCode::Tab);
                ASSERT_EQ(GetFocus(), w.dw_parm1);
                PickWithKeys(*w.dw_parm1, c.value);
            } else {
                ClickArrow(*w.dw_parm1);
                ClickListRow(*w.dw_parm1, c.value);
            }
            // The list must be closed before Enter is pressed, or the key would pick a list row
            // instead of confirming the dialog.
            EXPECT_FALSE(w.dw_parm1->DropDown().open);
            EXPECT_EQ(w.dw_parm1->GetText(), c.value);
            PressKey(KeyCode::Enter);
        });
        host.ChooseMenuRow("Equals...");
        EXPECT_EQ(host.ShownIds(), c.shown);
    }
}

// Rows 7 and 8 both equal "bob" when case is ignored, but only row 8 starts with a capital B.
// Typing "B" therefore tells the two modes apart.
TEST(CustomRoads, MatchCaseComparesLetterCase) {
    for (bool match_case : {false, true}) {
        SCOPED_TRACE(match_case ? "Match Case" : "any case");
        RoadHost host;
        host.OpenMenu("name");
        host.InDialog([&](w_vandrelmark_custom& w) {
            TypeInto(*w.dw_parm1, "B");
            // One click is enough because the box starts unchecked, which the pass without a click
            // confirms.
            if (match_case) rt::ui::Click(*w.cbx_matchcase);
            EXPECT_EQ(w.cbx_matchcase->Checked.get(), match_case);
            rt::ui::Click(*w.cb_ok);
        });
        host.ChooseMenuRow("Begins With...");
        EXPECT_EQ(host.ShownIds(), match_case ? "8" : "7,8");
    }
}

// "equals bob" gives rows 7 and 8, and "begins with st" gives row 3. The expected 3,7,8 is their
// union; joined by And, no name could meet both.
TEST(CustomRoads, ASecondConditionJoinedByOr) {
    RoadHost host;
    host.OpenMenu("name");
    host.InDialog([](w_vandrelmark_custom& w) {
        ClickArrow(*w.dw_filter1);
        ClickListRow(*w.dw_filter1, "equals");
        TypeInto(*w.dw_parm1, "bob");
        ClickArrow(*w.dw_filter2);
        // The list is already open from the arrow click, so this also covers picking by keys in a
        // list opened with the mouse.
        PickWithKeys(*w.dw_filter2, "begins with");
        TypeInto(*w.dw_parm2, "st");
        rt::ui::Click(*w.rb_or);
        EXPECT_TRUE(w.rb_or->Checked);
        // Clicking one radio button has to clear the other, so that exactly one way of joining is
        // chosen.
        EXPECT_FALSE(w.rb_and->Checked);
        rt::ui::Click(*w.cb_ok);
    });
    host.ChooseMenuRow("Custom Filter...");
    EXPECT_EQ(host.ShownIds(), "3,7,8");
}

TEST(CustomRoads, EscAndCancelLeaveTheGridAsItWas) {
    struct Case {
        const char* label;
        // Each function must end with the dialog closed, since the checks after ChooseMenuRow look
        // at the grid once the dialog is gone.
        std::function<void(w_vandrelmark_custom&)> leave;
    } cases[] = {
        {"Esc", [](w_vandrelmark_custom&) { PressKey(KeyCode::Escape); }},
        {"Cancel clicked", [](w_vandrelmark_custom& w) { rt::ui::Click(*w.cb_cancel); }},
        {"Esc in the open list closes only the list",
         [](w_vandrelmark_custom& w) {
             ClickArrow(*w.dw_filter1);
             // The first Esc belongs to the open list and must leave both the window and the
             // preset operator alone. Only the second one, with the list closed, cancels the
             // dialog.
             PressKey(KeyCode::Escape);
             EXPECT_FALSE(w.dw_filter1->DropDown().open);
             EXPECT_TRUE(w.is_open());
             EXPECT_EQ(Shows(*w.dw_filter1), "begins with") << "unchanged";
             PressKey(KeyCode::Escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RoadHost host;
        host.OpenMenu("name");
        host.InDialog([&](w_vandrelmark_custom& w) {
            // No name begins with "zzz", so a filter applied by mistake would empty the grid and
            // could not pass for the untouched one.
            TypeInto(*w.dw_parm1, "zzz");
            c.leave(w);
        });
        host.ChooseMenuRow("Begins With...");
        EXPECT_EQ(host.Filter(), "?") << "no filter";
        EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6,7,8");
        // Leaving must be silent even though a value was typed.
        EXPECT_EQ(host.message_boxes().calls().size(), 0u);
    }
}

}  // namespace
}  // namespace vandrelmark::testing
