// The menus' texts: each row of both lists shows the language table's text for its key in the chosen
// column, whatever kind filter is shown later; keys, kinds and marks never change; a column the table does
// not have is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/menus/menus_host.h"
#include "texts/language_table.h"

namespace vandrelmark {
namespace {

using testing::ColumnTexts;
using ::testing::Each;
using testing::InLanguage;
using testing::MenusHost;

// The language table's text for each English text of rows 14 to 62, in `column`.
std::map<std::string, std::string> TableTexts(int column) {
    LanguageTexts english(kEnglishColumn);
    LanguageTexts chosen(column);
    std::map<std::string, std::string> texts;
    for (int row = 14; row <= 62; ++row)
        texts[english.Text(row)] = chosen.Text(row);
    return texts;
}

// Every row of `list` shows the text of its key.
void ExpectRowsInLanguage(const rt::dw::DataWindow& list, const std::map<std::string, std::string>& texts) {
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        const std::string key = *list.GetItemString(r, "filtertype");
        SCOPED_TRACE(key);
        ASSERT_EQ(texts.count(key), 1u) << "every key has its row in the table";
        EXPECT_EQ(list.GetItemString(r, "displaytext"), texts.at(key));
    }
}

TEST(MenuTextsTest, EveryRowOfBothListsInEachLanguageColumn) {
    for (int column = 2; column <= 7; ++column) {
        SCOPED_TRACE(column);
        MenusHost host(InLanguage(column));
        const auto texts = TableTexts(column);
        ASSERT_EQ(host.predef().dw_1->engine().RowCount(), 39) << "loaded while all 39 rows are there";
        ExpectRowsInLanguage(host.predef().dw_1->engine(), texts);
        ExpectRowsInLanguage(host.months().dw_1->engine(), texts);
    }
}

TEST(MenuTextsTest, EnglishShowsTheKeysAndChineseItsOwnTexts) {
    MenusHost english(InLanguage(2));
    EXPECT_EQ(ColumnTexts(english.predef().dw_1->engine(), "displaytext"),
              ColumnTexts(english.predef().dw_1->engine(), "filtertype"));
    EXPECT_EQ(ColumnTexts(english.months().dw_1->engine(), "displaytext"),
              ColumnTexts(english.months().dw_1->engine(), "filtertype"));

    MenusHost chinese(InLanguage(3));
    const rt::dw::DataWindow& p = chinese.predef().dw_1->engine();
    struct Case {
        int64_t row;
        const char* text;
    };
    // Rows of the stored order: 5 and 6 are "Greater Than..." of the number and the time list; 12, 20 and
    // 21 the three "Between..." rows.
    const Case cases[] = {{1, "等于..."},  {5, "大于..."},  {6, "大于..."},           {12, "介于..."},
                          {20, "介于..."}, {21, "介于..."}, {37, "本年度截止到现在"}, {39, "自定义筛选..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(p.GetItemString(c.row, "displaytext"), c.text);
    }
    EXPECT_EQ(chinese.months().dw_1->engine().GetItemString(1, "displaytext"), "第一季度");
    EXPECT_EQ(chinese.predef().is_today, "今天");
    EXPECT_EQ(chinese.months().is_december, "十二月");
}

TEST(MenuTextsTest, TheFifthFurtherLanguageIsEmptyButForLessThan) {
    MenusHost host(InLanguage(7));
    const rt::dw::DataWindow& p = host.predef().dw_1->engine();
    for (int64_t r = 1; r <= p.RowCount(); ++r) {
        const std::string key = *p.GetItemString(r, "filtertype");
        SCOPED_TRACE(key);
        // A null cell of the table is loaded as an empty text.
        EXPECT_EQ(p.GetItemString(r, "displaytext"), key == "Less Than..." ? "Less Than ..." : "");
    }
    EXPECT_THAT(ColumnTexts(host.months().dw_1->engine(), "displaytext"), Each(std::string()));
    EXPECT_EQ(host.predef().is_aboveaverage, "");
}

TEST(MenuTextsTest, TextsOutliveTheKindFilterAndKeysStayEnglish) {
    MenusHost host(InLanguage(3));
    u_vandrelmark_predeffilters& m = host.predef();
    m.of_setlist("decim", "salary", "Salary", 10);
    m.of_setlist("date", "hired", "Hired", 6);
    const rt::dw::DataWindow& list = m.dw_1->engine();
    ExpectRowsInLanguage(list, TableTexts(3));
    EXPECT_EQ(list.GetItemString(22, "filtertype"), "All Dates in the Period...");
    EXPECT_EQ(list.GetItemString(22, "datatype"), "Date");
    EXPECT_EQ(list.AttributeAt("p_arrow", "visible", 22), "1") << "the arrow follows the key, not the text";
    EXPECT_EQ(list.GetItemNumber(22, "sortorder"), 22.0);
}

TEST(MenuTextsTest, AColumnTheTableDoesNotHaveIsRefused) {
    for (const rt::NInt& column : {rt::NInt(1), rt::NInt(8), rt::NInt(-2), rt::NInt::Null()}) {
        SCOPED_TRACE(column.IsNull() ? -99 : *column);
        MenusHost host(InLanguage(3));
        EXPECT_EQ(host.predef().of_setlanguage(column), -1);
        EXPECT_EQ(host.months().of_setlanguage(column), -1);
        ExpectRowsInLanguage(host.predef().dw_1->engine(), TableTexts(3));
        ExpectRowsInLanguage(host.months().dw_1->engine(), TableTexts(3));
        EXPECT_EQ(host.predef().is_today, "今天") << "the texts stay as they were";
    }
}

TEST(MenuTextsTest, LoadingAgainGivesTheSameTexts) {
    MenusHost host(InLanguage(3));
    EXPECT_EQ(host.predef().of_setlanguage(3), 0);
    EXPECT_EQ(host.months().of_setlanguage(3), 0);
    ExpectRowsInLanguage(host.predef().dw_1->engine(), TableTexts(3));
    EXPECT_EQ(host.predef().of_setlanguage(2), 0);
    ExpectRowsInLanguage(host.predef().dw_1->engine(), TableTexts(2));
}

}  // namespace
}  // namespace vandrelmark
