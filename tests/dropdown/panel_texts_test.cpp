// The panel's texts from the language table: the texts per language column, the four captions, the
// missing texts of the last column loaded as empty, and columns outside the table refused.
#include <gtest/gtest.h>

#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using testing::PanelHost;

// Text columns run from 2 to 7. The cases take a full one, one with translated texts, an empty one
// and the last, where a text that is absent must arrive as an empty string and not as null.
TEST(PanelTextsTest, TextsAndCaptionsPerLanguageColumn) {
    struct Case {
        const char* label;
        int32_t column;
        const char *blank, *selectall, *and_word, *cancel, *ok, *sortatoz, *textfilters, *clear, *tip;
    };
    // The null pointers in the Chinese case mark texts that are not compared. In the last column
    // OK is the one text listed that has a value.
    const Case cases[] = {
        {"English", 2, "(Blank)", "(Select All)", "And", "Cancel", "OK", "Sort A to Z", "Text Filters",
         "Clear Filter From", "Click and drag to change size of dropdown"},
        {"Simplified Chinese keeps the accelerator of And", 3, "(空白)", "(全选)", "与(&A)", "取消", "确定",
         "从 A 到 Z 排序", "文本筛选", nullptr, nullptr},
        {"an empty column", 4, "", "", "", "", "", "", "", "", ""},
        {"the last column: its missing texts load as empty, OK stays", 7, "", "", "", "", "OK", "", "", "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new panel for each case keeps texts of an earlier language from hiding one that failed
        // to load.
        PanelHost host;
        u_vandrelmark_dropdown& p = host.OpenPanel();
        ASSERT_EQ(p.of_setlanguage(c.column), 0);
        EXPECT_EQ(p.ii_lang, c.column);
        EXPECT_EQ(p.is_blank, c.blank);
        EXPECT_EQ(p.is_selectall, c.selectall);
        EXPECT_EQ(p.is_and, c.and_word);
        EXPECT_EQ(p.is_cancel, c.cancel);
        EXPECT_EQ(p.is_ok, c.ok);
        EXPECT_EQ(p.is_sortatoz, c.sortatoz);
        EXPECT_EQ(p.is_textfilters, c.textfilters);
        // The clear text decides for the tip as well, so a case has to give both or neither.
        if (c.clear) {
            EXPECT_EQ(p.is_clearfilterfrom, c.clear);
            EXPECT_EQ(p.is_clickanddragtochangesizeofdropdown, c.tip);
        }
        // The captions are overwritten even by empty texts: the design's "&OK" becomes "OK" in
        // English and blank in column 4.
        EXPECT_EQ(p.cb_ok->Text.get(), c.ok);
        EXPECT_EQ(p.cb_cancel->Text.get(), c.cancel);
        EXPECT_EQ(p.cbx_1->Text.get(), c.selectall);
        // Compared with the loaded text and not with the case's tip, which may be a null pointer.
        EXPECT_EQ(p.p_resizer->PowerTipText.get(), *p.is_clickanddragtochangesizeofdropdown);
        // A sample that includes texts no case lists. Null and empty are different values for
        // NString, and the equality checks above cover only the listed ones.
        for (const rt::NString* text : {&p.is_blank, &p.is_matchingcase, &p.is_or, &p.is_timefilters}) {
            EXPECT_FALSE(text->IsNull()) << "no text is left null";
        }
    }
}

// Pairs each text variable with its English wording. A variable loaded from the wrong table row
// would show as a mismatch under the wording it should have.
TEST(PanelTextsTest, EveryLoadedTextInEnglish) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    ASSERT_EQ(p.of_setlanguage(2), 0);
    const std::pair<const rt::NString*, const char*> texts[] = {
        {&p.is_blank, "(Blank)"},
        {&p.is_matchingcase, "(Matching Case)"},
        {&p.is_selectall, "(Select All)"},
        {&p.is_and, "And"},
        {&p.is_cancel, "Cancel"},
        {&p.is_clearfilterfrom, "Clear Filter From"},
        {&p.is_clickanddragtochangesizeofdropdown, "Click and drag to change size of dropdown"},
        {&p.is_datefilters, "Date Filters"},
        {&p.is_numberfilters, "Number Filters"},
        {&p.is_ok, "OK"},
        {&p.is_or, "Or"},
        {&p.is_sortatoz, "Sort A to Z"},
        {&p.is_sortearliesttolatest, "Sort Earliest to Latest"},
        {&p.is_sortlargesttosmallest, "Sort Largest to Smallest"},
        {&p.is_sortlatesttoearliest, "Sort Latest to Earliest"},
        {&p.is_sortnewesttooldest, "Sort Newest to Oldest"},
        {&p.is_sortoldesttonewest, "Sort Oldest to Newest"},
        {&p.is_sortsmallesttolargest, "Sort Smallest to Largest"},
        {&p.is_sortztoa, "Sort Z to A"},
        {&p.is_textfilters, "Text Filters"},
        {&p.is_timefilters, "Time Filters"},
    };
    for (const auto& [text, english] : texts) {
        SCOPED_TRACE(english);
        EXPECT_EQ(*text, english);
    }
    // The variable exists on the panel but keeps its empty starting value after loading.
    EXPECT_EQ(p.is_january, "") << "texts the panel does not show are not loaded";
}

// The first language is column 3, so any caption or text left over from it would differ from the
// English expected here.
TEST(PanelTextsTest, ASecondCallReplacesTheTexts) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    ASSERT_EQ(p.of_setlanguage(3), 0);
    ASSERT_EQ(p.of_setlanguage(2), 0);
    EXPECT_EQ(p.ii_lang, 2);
    EXPECT_EQ(p.is_or, "Or");
    EXPECT_EQ(p.cb_ok->Text.get(), "OK");
}

// 1 and 8 lie directly on either side of the accepted columns 2 to 7. English is loaded first so
// that a refused call has something to leave unchanged, ii_lang included.
TEST(PanelTextsTest, AColumnOutsideTheTableChangesNothing) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    ASSERT_EQ(p.of_setlanguage(2), 0);
    for (const rt::NInt& column : {rt::NInt(1), rt::NInt(8), rt::NInt(-2), rt::NInt::Null()}) {
        // A null column cannot be turned into a number for the trace, so it gets a word of its
        // own.
        SCOPED_TRACE(column.IsNull() ? std::string("null") : std::to_string(*column));
        EXPECT_EQ(p.of_setlanguage(column), -1);
        EXPECT_EQ(p.ii_lang, 2);
        EXPECT_EQ(p.is_blank, "(Blank)");
        EXPECT_EQ(p.cb_ok->Text.get(), "OK");
    }
}

}  // namespace
}  // namespace vandrelmark
