// The custom filter dialog's answer: every field for OK and for Cancel, a close that neither button
// started, OK without a first operator, the keys Enter and Esc, and a value typed but not yet accepted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/strings.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/response.h"
#include "tests/dialogs/dialog_fixture.h"

namespace vandrelmark::testing {
namespace {

using rt::NString;
using ::testing::ElementsAre;

// Every field of `actual` against `expected`; parm7 counts as equal when both refer to the same store or
// both to none.
void ExpectRecord(const s_vandrelmark_parms& actual, const s_vandrelmark_parms& expected) {
    // Member pointers let one loop compare the eleven NString fields, while parm7, parm9 and
    // parm14 have other types and are compared one by one below. A field added to the record needs
    // an entry here, or a difference in it goes unnoticed.
    const std::pair<const char*, NString s_vandrelmark_parms::*> texts[] = {
        {"parm1", &s_vandrelmark_parms::parm1},   {"parm2", &s_vandrelmark_parms::parm2},
        {"parm3", &s_vandrelmark_parms::parm3},   {"parm4", &s_vandrelmark_parms::parm4},
        {"parm5", &s_vandrelmark_parms::parm5},   {"parm6", &s_vandrelmark_parms::parm6},
        {"parm8", &s_vandrelmark_parms::parm8},   {"parm10", &s_vandrelmark_parms::parm10},
        {"parm11", &s_vandrelmark_parms::parm11}, {"parm12", &s_vandrelmark_parms::parm12},
        {"parm13", &s_vandrelmark_parms::parm13},
    };
    // Show puts a text in quotes, so an empty text appears as "". The field's name goes with each
    // failure, since the two texts alone would not tell which field differs.
    for (const auto& [name, field] : texts)
        EXPECT_EQ(Show(actual.*field), Show(expected.*field)) << name;
    // lock() gives null for a reference that was never set, was reset or has outlived its store,
    // so two such references compare equal.
    EXPECT_EQ(actual.parm7.lock(), expected.parm7.lock()) << "parm7";
    EXPECT_EQ(actual.parm9, expected.parm9) << "parm9";
    EXPECT_EQ(actual.parm14, expected.parm14) << "parm14";
}

// The record a dialog opened from `open` answers with for Cancel: the opening conditions, and nothing else
// but the word.
s_vandrelmark_parms CancelAnswer(const s_vandrelmark_parms& open) {
    // Fields not copied below (parm6, parm7, parm10 to parm14) stay as a new record has them.
    // ExpectRecord therefore also fails when Cancel hands one of them back from the opening
    // record.
    s_vandrelmark_parms e;
    e.parm1 = open.parm1;
    e.parm2 = open.parm2;
    e.parm3 = open.parm3;
    e.parm4 = open.parm4;
    e.parm5 = open.parm5;
    e.parm9 = open.parm9;
    e.parm8 = "CANCEL";
    return e;
}

class CustomAnswerTest : public DialogTest {
  protected:
    // GoogleTest builds a new fixture for each test, so each starts with these three rows, the
    // blank entry first.
    CustomAnswerTest() {
        AddValue("(Blank)");
        AddValue("Bergen");
        AddValue("Oslo");
    }
    // A column whose last answer was a complete one: every field the dialog reads, and those it does not.
    s_vandrelmark_parms Reopened() const {
        s_vandrelmark_parms open = Record();
        open.parm1 = "Begins With";
        open.parm2 = "O";
        open.parm3 = "does not equal";
        open.parm4 = "Oslo";
        open.parm5 = "AND";
        // parm8, parm12 and parm13 stand for leftovers of the earlier answer. Cancel must not
        // return them: CancelAnswer expects the word CANCEL and leaves both display texts at their
        // defaults, so a leftover that slips through makes the comparison fail.
        open.parm8 = "OK";
        open.parm9 = true;
        open.parm12 = "begins with";
        open.parm13 = "does not equal";
        return open;
    }
};

TEST_F(CustomAnswerTest, OkAnswersTheConditionsAsTheUserLeftThem) {
    // The three functions run in the order open, user, expected, with OK clicked after user. A
    // null one means no change and is tested before the call, because calling an empty
    // std::function throws.
    struct Case {
        const char* label;
        std::function<void(s_vandrelmark_parms&)> open;  // changes to Reopened()
        std::function<void(w_vandrelmark_custom&)> user;
        std::function<void(s_vandrelmark_parms&)> expected;  // changes to the answer left untouched
    };
    const Case cases[] = {
        {"untouched", nullptr, nullptr, nullptr},
        {"both operators chosen anew, Or, Match Case cleared", nullptr,
         [](w_vandrelmark_custom& w) {
             // The numbers are rows of the operator list: row 12 is "contains" and row 5 is "is
             // greater than or equal to", as the expected texts below show. Row 1 is the blank
             // one.
             ChooseOperator(*w.dw_filter1, *w.filter_child1, 12);
             ChooseOperator(*w.dw_filter2, *w.filter_child2, 5);
             Click(*w.rb_or);
             Click(*w.cbx_matchcase);
         },
         [](s_vandrelmark_parms& e) {
             // A chosen operator comes back twice, as key (parm1, parm3) and as display text
             // (parm12, parm13). In English the two are the same words.
             e.parm1 = "contains";
             e.parm12 = "contains";
             e.parm3 = "is greater than or equal to";
             e.parm13 = "is greater than or equal to";
             e.parm5 = "or";
             e.parm9 = false;
         }},
        {"the second operator list on its blank row", nullptr,
         [](w_vandrelmark_custom& w) { ChooseOperator(*w.dw_filter2, *w.filter_child2, 1); },
         [](s_vandrelmark_parms& e) {
             // Choosing the blank row gives null for both key and display text. An operator that
             // was empty from the start and left alone keeps its empty key instead, as the case
             // "opened without a second operator" shows.
             e.parm3 = NString::Null();
             e.parm13 = NString::Null();
         }},
        {"values typed, not yet accepted", nullptr,
         [](w_vandrelmark_custom& w) {
             // OK has to take over text still being edited in both value cells before it reads
             // them, or the answer would hold the opening values "O" and "Oslo". The spaces around
             // x must survive as well.
             Type(*w.dw_parm1, "Trond*");
             Type(*w.dw_parm2, " x ");
         },
         [](s_vandrelmark_parms& e) {
             e.parm2 = "Trond*";
             e.parm4 = " x ";
         }},
        {"a value picked from the store, the blank entry", nullptr,
         [](w_vandrelmark_custom& w) {
             // The blank entry is answered as its plain text, not turned into null or an empty
             // text.
             w.dw_parm1->engine().SetItem(1, "item", rt::Value::String("(Blank)"));
         },
         [](s_vandrelmark_parms& e) { e.parm2 = "(Blank)"; }},
        {"opened without a second operator",
         [](s_vandrelmark_parms& o) {
             o.parm3 = "";
             o.parm4 = "kept";
         },
         nullptr,
         [](s_vandrelmark_parms& e) {
             // The untouched key stays empty and the value "kept" is returned although no operator
             // goes with it. The display text is null, because the list stands on its blank row.
             e.parm3 = "";
             e.parm4 = "kept";
             e.parm13 = NString::Null();
         }},
        {"opened with or, And chosen", [](s_vandrelmark_parms& o) { o.parm5 = "Or"; },
         [](w_vandrelmark_custom& w) { Click(*w.rb_and); }, [](s_vandrelmark_parms& e) { e.parm5 = "and"; }},
        {"a number column keeps the opening Match Case", [](s_vandrelmark_parms& o) { o.parm10 = "numbe"; },
         nullptr, nullptr},
        {"Simplified Chinese: the keys stay English", [](s_vandrelmark_parms& o) { o.parm14 = kChinese; },
         nullptr,
         [](s_vandrelmark_parms& e) {
             // Just the display texts follow the language. parm1 and parm3 keep the English keys
             // set in the loop below, so a caller can compare them whatever the language.
             e.parm12 = "开头是";
             e.parm13 = "不等于";
         }},
        {"empty texts", [](s_vandrelmark_parms& o) { o.parm14 = kEmptyTexts; }, nullptr,
         [](s_vandrelmark_parms& e) {
             e.parm12 = "";
             e.parm13 = "";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        s_vandrelmark_parms open = Reopened();
        if (c.open) c.open(open);
        s_vandrelmark_parms expected;
        // Keys come back in lower case even when the user changes nothing: "Begins With" is
        // answered as "begins with".
        expected.parm1 = rt::Lower(open.parm1);
        expected.parm2 = open.parm2;
        expected.parm3 = rt::Lower(open.parm3);
        expected.parm4 = open.parm4;
        // The joining word is reduced to one of two: "AND" gives "and", and a word such as "Or"
        // gives "or".
        expected.parm5 = rt::Upper(open.parm5) == "AND" ? "and" : "or";
        expected.parm8 = "OK";
        expected.parm9 = open.parm9;
        expected.parm12 = "begins with";
        expected.parm13 = "does not equal";
        // The case's changes come last, because they overwrite the defaults set above. Fields set
        // in neither place, such as parm6 and parm10, are expected as in a new record, so OK does
        // not return them.
        if (c.expected) c.expected(expected);
        const s_vandrelmark_parms answer = RunCustom(open, [&](w_vandrelmark_custom& w) {
            if (c.user) c.user(w);
            w.cb_ok->clicked();
        });
        ExpectRecord(answer, expected);
        // With a first operator present, OK closes without showing a message.
        EXPECT_TRUE(host_.message_boxes().calls().empty());
    }
}

TEST_F(CustomAnswerTest, EveryWayOutButOkAnswersCancelWithTheOpeningConditions) {
    struct Case {
        const char* label;
        std::function<void(w_vandrelmark_custom&)> leave;
        bool refused_once;  // a close that no button started: refused, then the posted Cancel
    };
    const Case cases[] = {
        {"Cancel", [](w_vandrelmark_custom& w) { Click(*w.cb_cancel); }, false},
        {"Esc", [](w_vandrelmark_custom&) { rt::ui::PressKey(rt::ui::KeyCode::Escape); }, false},
        {"a close from elsewhere", [](w_vandrelmark_custom& w) { rt::ui::Close(w); }, true},
        {"the driver running dry", [](w_vandrelmark_custom&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // ElementsAre below matches the whole list of events, so those of the previous case must
        // be gone first.
        host_.trace().Clear();
        const s_vandrelmark_parms open = Reopened();
        const s_vandrelmark_parms answer = RunCustom(open, [&](w_vandrelmark_custom& w) {
            // What the user changed does not count.
            ChooseOperator(*w.dw_filter1, *w.filter_child1, 3);
            // One value is left as unaccepted typing and the next is written straight into its
            // cell, so Cancel has to ignore both kinds of change.
            Type(*w.dw_parm1, "typed");
            w.dw_parm2->engine().SetItem(1, "item", rt::Value::String("Bergen"));
            Click(*w.rb_or);
            Click(*w.cbx_matchcase);
            c.leave(w);
        });
        ExpectRecord(answer, CancelAnswer(open));
        // Choosing an operator, typing and SetItem add no event with these names. The two clicks
        // that open each expected list come from the changes to rb_or and cbx_matchcase above.
        const auto events = host_.trace().Only({"closequery", "clicked", "close"});
        if (c.refused_once) {
            // The first closequery has no close after it, which shows the refusal. The posted
            // Cancel then sets off a second closequery, and that one lets the window close.
            EXPECT_THAT(events, ElementsAre("rb_or.clicked", "cbx_matchcase.clicked",
                                            "w_vandrelmark_custom.closequery", "cb_cancel.clicked",
                                            "w_vandrelmark_custom.closequery", "w_vandrelmark_custom.close"));
        } else {
            EXPECT_THAT(events, ElementsAre("rb_or.clicked", "cbx_matchcase.clicked", "cb_cancel.clicked",
                                            "w_vandrelmark_custom.closequery", "w_vandrelmark_custom.close"));
        }
    }
}

TEST_F(CustomAnswerTest, EnterRunsOk) {
    s_vandrelmark_parms open = Record();
    open.parm1 = "equals";
    open.parm2 = "Oslo";
    const s_vandrelmark_parms answer = RunCustom(open, [](w_vandrelmark_custom& w) {
        // Focus is in the first operator cell, not on a button, so Enter has to reach OK from
        // inside a cell. A failed ASSERT leaves just this lambda; the checks after RunCustom still
        // run.
        ASSERT_EQ(rt::ui::GetFocus(), w.dw_filter1);
        rt::ui::PressKey(rt::ui::KeyCode::Enter);
    });
    EXPECT_EQ(Show(answer.parm8), "\"OK\"");
    EXPECT_EQ(Show(answer.parm1), "\"equals\"");
    EXPECT_EQ(Show(answer.parm2), "\"Oslo\"");
}

TEST_F(CustomAnswerTest, AndAndOrAreOneTabStopWhoseChoiceTheArrowsMove) {
    s_vandrelmark_parms open = Record();
    open.parm1 = "equals";
    open.parm2 = "Oslo";
    open.parm5 = "AND";
    const s_vandrelmark_parms answer = RunCustom(open, [](w_vandrelmark_custom& w) {
        // The click puts the focus on rb_or, the second of the pair, from where Down has to wrap
        // around to rb_and. The choice moves along with the focus.
        rt::ui::Click(*w.rb_or);
        ASSERT_TRUE(w.rb_or->Checked);
        rt::ui::PressKey(rt::ui::KeyCode::Down);
        EXPECT_EQ(rt::ui::GetFocus(), w.rb_and) << "Down wraps around to the first of the two";
        EXPECT_TRUE(w.rb_and->Checked);
        EXPECT_FALSE(w.rb_or->Checked);
        rt::ui::PressKey(rt::ui::KeyCode::Tab);
        EXPECT_EQ(rt::ui::GetFocus(), w.dw_filter2) << "Tab leaves the pair at once";
        // Back on rb_and, Right moves to rb_or without wrapping. The answer is then "or" although
        // the last radio button clicked was rb_and, so a choice made by arrow key counts like a
        // click.
        rt::ui::Click(*w.rb_and);
        rt::ui::PressKey(rt::ui::KeyCode::Right);
        EXPECT_EQ(rt::ui::GetFocus(), w.rb_or);
        rt::ui::Click(*w.cb_ok);
    });
    EXPECT_EQ(Show(answer.parm8), "\"OK\"");
    EXPECT_EQ(Show(answer.parm5), "\"or\"");
}

TEST_F(CustomAnswerTest, OkWithoutAFirstOperatorSaysSoAndTheDialogStaysOpen) {
    struct Case {
        const char* label;
        NString parm1;
        bool choose_blank_row;
    };
    const Case cases[] = {
        {"opened without one", "", false},
        {"opened with a null one", NString::Null(), false},
        {"the list's empty entry chosen", "contains", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case expects exactly one message, so those of the case before are cleared.
        host_.message_boxes().Clear();
        s_vandrelmark_parms open = Record();
        open.parm1 = c.parm1;
        open.parm2 = "x";
        open.parm3 = "ends with";
        open.parm5 = "and";
        bool still_open = false;
        const s_vandrelmark_parms answer = RunCustom(open, [&](w_vandrelmark_custom& w) {
            // The reference tells whether the window still exists after the click. IsValid stands
            // first in the condition below, so w is not touched if OK has closed it.
            rt::ui::Ref<w_vandrelmark_custom> self(&w);
            if (c.choose_blank_row) ChooseOperator(*w.dw_filter1, *w.filter_child1, 1);
            // The second operator is changed from "ends with" to "contains", which makes visible
            // below what the refused OK had already read and what Cancel puts back.
            ChooseOperator(*w.dw_filter2, *w.filter_child2, 12);
            Click(*w.cb_ok);
            still_open = rt::ui::IsValid(self) && w.is_open() && !w.ib_buttonpressed;
            EXPECT_EQ(Show(w.dw_parm1->engine().GetItemString(1, "item")), "\"x\"") << "nothing lost";
            EXPECT_EQ(rt::ui::ModalWindow(), &w);
            // The driver runs dry next: the close is refused and the posted Cancel answers.
        });
        EXPECT_TRUE(still_open);
        // An ASSERT, because calls()[0] below would be out of range if no message had been shown.
        ASSERT_EQ(host_.message_boxes().calls().size(), 1u);
        const rt::ui::MessageBoxRequest& box = host_.message_boxes().calls()[0];
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.text, "Error in Filter Options, you must specify a Filter type");
        EXPECT_EQ(box.icon, rt::ui::MessageIcon::Information);
        EXPECT_EQ(box.buttons, rt::ui::MessageButtons::OK);
        // The Cancel that followed answers the opening conditions, with the display texts the refused OK
        // read.
        s_vandrelmark_parms expected = CancelAnswer(open);
        // The refused OK leaves its display texts in the record: null for the first list on its
        // blank row, "contains" for the second. parm3 is still expected as "ends with", since
        // Cancel restores the opening key but not these two texts.
        expected.parm12 = NString::Null();
        expected.parm13 = "contains";
        ExpectRecord(answer, expected);
    }
}

}  // namespace
}  // namespace vandrelmark::testing
