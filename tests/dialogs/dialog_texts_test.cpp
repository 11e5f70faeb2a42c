// The dialogs' texts: each loader reads its fixed rows of the language column it is given and puts them on
// the title, the controls and (in the custom filter dialog) the operator lists; a null cell is loaded as
// "", and a column the table does not have changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dw/datawindow.h"
#include "tests/dialogs/dialog_fixture.h"

namespace vandrelmark::testing {
namespace {

using rt::NString;

// Holds the texts both dialogs show against the cells of the language table. Shown flattens an
// open dialog into one list of strings and Expected builds the same list from table rows, so a
// single comparison covers title, controls and operator lists. The two must keep the same order,
// and a text added to one needs its row in the other. Literal words are compared as well, because
// table and dialog could agree on a wrong cell. The keys stand in the order of list rows 2 to 13,
// so key i belongs to row i + 2.
const char* const kOperatorKeys[] = {
    "equals",       "does not equal",           "is greater than", "is greater than or equal to",
    "is less than", "is less than or equal to", "begins with",     "does not begin with",
    "ends with",    "does not end with",        "contains",        "does not contain"};

class DialogTextsTest : public DialogTest {
  protected:
    // The language table's text at `row` in `column`, as a loader takes it: a null cell as "".
    std::string Table(int row, int column) const {
        // A store of its own is created on each call, so the expected text never passes through
        // the dialog under test.
        rt::dw::DataStore table("d_vandrelmark_languages");
        const NString text = table.GetItemString(row, column);
        return text.IsNull() ? "" : *text;
    }

    // What the custom filter dialog shows, in a fixed order: title, the eight controls, then the
    // display texts of the twelve operators in list 1 and in list 2.
    static std::vector<std::string> Shown(w_vandrelmark_custom& w) {
        // The order here answers to the first row list in Expected: 72 is the title, 79 OK, 69
        // Cancel, 77 the match-case box, 84 the "show rows" line, 96 and 95 the two hints, 67 And,
        // 80 Or.
        std::vector<std::string> out = {w.Title,
                                        w.cb_ok->Text,
                                        w.cb_cancel->Text,
                                        w.cbx_matchcase->Text,
                                        w.st_showrows->Text,
                                        w.st_usequestionmark->Text,
                                        w.st_useasterisk->Text,
                                        w.rb_and->Text,
                                        w.rb_or->Text};
        for (rt::dw::DataWindow* list : {w.filter_child1, w.filter_child2}) {
            // One blank row and twelve operators. A wrong count would shift the reads by row
            // number below.
            EXPECT_EQ(list->RowCount(), 13);
            EXPECT_TRUE(list->GetItemString(1, "filtertype").IsNull()) << "the blank row stays blank";
            EXPECT_TRUE(list->GetItemString(1, "displaytext").IsNull());
            // List rows count from 1 and row 1 is the blank one, so i = 0 reads row 2 ("equals")
            // and i = 11 reads row 13 ("does not contain").
            for (int i = 0; i < 12; ++i) {
                EXPECT_EQ(*list->GetItemString(i + 2, "filtertype"), kOperatorKeys[i]) << "keys never change";
                // Show puts a value in quotes and writes a null as a bare word, so an empty
                // display text and a null one do not compare equal. Expected adds the same quotes.
                out.push_back(Show(list->GetItemString(i + 2, "displaytext")));
            }
        }
        return out;
    }
    // The same from the language table: the rows each text is loaded from.
    std::vector<std::string> Expected(int column) const {
        std::vector<std::string> out;
        for (int row : {72, 79, 69, 77, 84, 96, 95, 67, 80})
            out.push_back(Table(row, column));
        // Both lists are loaded from the same table rows, and table row numbers 2 to 13 are also
        // the list's row numbers, so the twelve texts are expected twice.
        for (int list = 0; list < 2; ++list) {
            for (int row = 2; row <= 13; ++row)
                out.push_back("\"" + Table(row, column) + "\"");
        }
        return out;
    }
};

TEST_F(DialogTextsTest, TheCustomFilterDialogShowsTheTextsOfItsLanguageColumn) {
    struct Case {
        const char* label;
        int column;
        // Literal words, which would catch a row number that is wrong both in the dialog and in
        // Expected.
        std::vector<std::string> spot;  // title, OK, Cancel, Match Case, And, Or, the blank text
    };
    const Case cases[] = {
        {"English", kEnglish, {"Custom Filter", "OK", "Cancel", "Match Case", "And", "Or", "(Blank)"}},
        {"Simplified Chinese",
         kChinese,
         {"自定义筛选", "确定", "取消", "区分大小写", "与(&A)", "或(&O)", "(空白)"}},
        {"empty texts", kEmptyTexts, {"", "", "", "", "", "", ""}},
        {"null texts are loaded empty", kMostlyNull, {"", "OK", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        s_vandrelmark_parms open = Record();
        // Record asks for English; parm14 is the field that carries the language column into the
        // dialog.
        open.parm14 = c.column;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            EXPECT_EQ(Shown(w), Expected(c.column));
            // is_blank is a field and not a control's text, so Shown leaves it out and it is
            // checked only here.
            EXPECT_EQ(
                (std::vector<std::string>{w.Title, w.cb_ok->Text, w.cb_cancel->Text, w.cbx_matchcase->Text,
                                          w.rb_and->Text, w.rb_or->Text, w.is_blank}),
                c.spot);
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(DialogTextsTest, TheHintsInEnglishAndChinese) {
    for (int column : {kEnglish, kChinese}) {
        SCOPED_TRACE(column);
        s_vandrelmark_parms open = Record();
        open.parm14 = column;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            if (column == kEnglish) {
                // The quotes around the question mark are in the table's text but not in the
                // design text, so this line also tells a loaded English dialog from one that kept
                // its design.
                EXPECT_EQ(w.st_usequestionmark->Text, "Use \"?\" to represent any single character");
                EXPECT_EQ(w.st_useasterisk->Text, "Use * to represent any series of characters");
                EXPECT_EQ(w.st_showrows->Text, "Show rows where:");
            } else {
                EXPECT_EQ(w.st_usequestionmark->Text, "用 ? 代表单个字符");
                for (const std::string& text : Shown(w)) {
                    // An ampersand marks an access key, and in Chinese just the two radio buttons
                    // carry one. An entry is recognised by its text: "与(&A)" equals rb_and's and
                    // must have the mark, "确定" equals neither and must not.
                    const bool marked = text == w.rb_and->Text.get() || text == w.rb_or->Text.get();
                    EXPECT_EQ(text.find('&') != std::string::npos, marked) << text;
                }
            }
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(DialogTextsTest, AColumnTheTableDoesNotHaveKeepsTheCustomFilterDialogsDesignTexts) {
    // 1 and 8 lie just outside the lowest and highest columns the fixture names, 2 and 7; 0 and -5
    // lie further out.
    for (int column : {0, 1, 8, -5}) {
        SCOPED_TRACE(column);
        s_vandrelmark_parms open = Record();
        open.parm14 = column;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            // Opening the dialog does not show the loader's result, so it is called again here.
            // The texts are compared after this second refusal, which must leave them alone too.
            EXPECT_EQ(w.of_setlanguage(column), -1);
            std::vector<std::string> design = {"Custom Filter",
                                               "OK",
                                               "Cancel",
                                               "Match Case",
                                               "Show rows where:",
                                               "Use ? to represent any single character",
                                               "Use * to represent any series of characters",
                                               "And",
                                               "Or"};
            // In the design each operator's display text is its own key, so the expected texts
            // come from the key table, once for each list.
            for (int list = 0; list < 2; ++list) {
                for (const char* key : kOperatorKeys)
                    design.push_back("\"" + std::string(key) + "\"");
            }
            EXPECT_EQ(Shown(w), design);
            // The blank text has no design value: it stays empty until a load succeeds, where
            // English would give "(Blank)".
            EXPECT_EQ(w.is_blank, "");
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(DialogTextsTest, EachOpeningLoadsTheColumnItIsGiven) {
    // English comes back after Chinese and after the empty texts, so a text kept from an earlier
    // opening would show. The empty column follows English to prove that an empty cell overwrites
    // too.
    for (int column : {kChinese, kEnglish, kEmptyTexts, kEnglish}) {
        SCOPED_TRACE(column);
        s_vandrelmark_parms open = Record();
        open.parm14 = column;
        RunCustom(open, [&](w_vandrelmark_custom& w) {
            EXPECT_EQ(Shown(w), Expected(column));
            w.cb_cancel->clicked();
        });
        // The prompt takes the column as its plain number instead of in a record. Row 83 holds its
        // title.
        RunPrompt(column, [&](w_vandrelmark_prompt_to_restore& w) {
            EXPECT_EQ(w.Title, Table(83, column));
            w.cb_cancel->clicked();
        });
    }
}

TEST_F(DialogTextsTest, TheRestorePromptShowsTheTextsOfItsLanguageColumn) {
    struct Case {
        const char* label;
        int column;
        std::vector<std::string> spot;  // title, OK, Cancel
    };
    const Case cases[] = {
        {"English", kEnglish, {"Restore Original?", "OK", "Cancel"}},
        {"Simplified Chinese", kChinese, {"恢复原始设置？", "确定", "取消"}},
        {"empty texts", kEmptyTexts, {"", "", ""}},
        {"null texts are loaded empty", kMostlyNull, {"", "OK", ""}},
        {"a column that is not one", 9, {"Restore Original?", "OK", "Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunPrompt(c.column, [&](w_vandrelmark_prompt_to_restore& w) {
            // The order matches rows 83, 98, 97, 82, 81, 79 and 69 below; st_1 comes from row 98
            // and st_2 from row 97.
            const std::vector<std::string> shown = {w.Title,          w.st_1->Text,       w.st_2->Text,
                                                    w.cbx_sort->Text, w.cbx_filter->Text, w.cb_ok->Text,
                                                    w.cb_cancel->Text};
            std::vector<std::string> expected;
            // Table cannot supply texts for a column that does not exist, so the design texts are
            // written out for this case.
            if (c.column == 9) {
                expected = {
                    "Restore Original?",
                    "You have made changes to the original Sort Order and/or Filtered Rows on Display.",
                    "Would you like to restore the original definitions, or keep the current Sort and "
                    "Filter definitions?",
                    "Restore Original Sort Order",
                    "Restore Original Filter Definition",
                    "OK",
                    "Cancel"};
            } else {
                for (int row : {83, 98, 97, 82, 81, 79, 69})
                    expected.push_back(Table(row, c.column));
            }
            EXPECT_EQ(shown, expected);
            EXPECT_EQ((std::vector<std::string>{w.Title, w.cb_ok->Text, w.cb_cancel->Text}), c.spot);
            w.cb_cancel->clicked();
        });
    }
}

}  // namespace
}  // namespace vandrelmark::testing
