// Reading the language table as the loaders do: the column a language number selects, texts by row, null
// cells as empty texts, and a table or column that is not there.
#include "texts/language_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/dw/registry.h"

namespace vandrelmark {
namespace {

TEST(LanguageTableTest, LanguageNumbersSelectColumnsTwoToSeven) {
    const struct {
        rt::NInt number;
        std::optional<int> column;
    } cases[] = {
        {0, 2}, {1, 3}, {5, 7}, {-1, std::nullopt}, {6, std::nullopt}, {rt::NInt::Null(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.number);
        EXPECT_EQ(LanguageColumn(c.number), c.column);
    }
}

// Each row name stands for the row of its English text: the first and the last name of every run, and the
// table ends with the last name.
TEST(LanguageTableTest, RowNamesReadTheirEnglishTexts) {
    const struct {
        TextRow row;
        const char* english;
    } cases[] = {
        {TextRow::Header, "English"},
        {TextRow::Equals, "equals"},
        {TextRow::DoesNotContain, "does not contain"},
        {TextRow::AboveAverage, "Above Average"},
        {TextRow::Yesterday, "Yesterday"},
        {TextRow::Quarter1, "Quarter 1"},
        {TextRow::December, "December"},
        {TextRow::Blank, "(Blank)"},
        {TextRow::ShowingAll, "(Showing All)"},
        {TextRow::Filter, "Filter"},
        {TextRow::ShowRowsWhere, "Show rows where:"},
        {TextRow::SortZToA, "Sort Z to A"},
        {TextRow::UseQuestionMark, "Use \"?\" to represent any single character"},
        {TextRow::YouHaveMadeChanges,
         "You have made changes to the original Sort Order and/or Filtered Rows on Display."},
    };
    const LanguageTexts texts(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(texts.Text(c.row), c.english);
    }
    EXPECT_EQ(texts.RowCount(), static_cast<int>(kLastTextRow));
}

TEST(LanguageTableTest, TextsByRowInOneColumn) {
    const struct {
        int column, row;
        const char* text;
    } cases[] = {
        {2, 1, "English"},
        {2, 66, "(Showing All)"},
        {2, 76, "Filter"},
        {2, 98, "You have made changes to the original Sort Order and/or Filtered Rows on Display."},
        {3, 67, "与(&A)"},
        {4, 66, ""},
        {7, 34, "Less Than ..."},
        {7, 66, ""},  // null
        {2, 99, ""},  // no such row
        {2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
        LanguageTexts texts(c.column);
        ASSERT_TRUE(texts.ok());
        EXPECT_EQ(texts.Text(c.row), c.text);
    }
}

TEST(LanguageTableTest, AColumnOutsideTheLanguagesReadsNothing) {
    for (int column : {1, 8, 0, -2}) {
        SCOPED_TRACE(column);
        LanguageTexts texts(column);
        EXPECT_FALSE(texts.ok());
        EXPECT_EQ(texts.Text(66), "");
    }
}

// The registry in force wins; without one the add-on's own table is read.
TEST(LanguageTableTest, TheRegistrysTableOrTheAddOnsOwn) {
    EXPECT_EQ(LanguageTexts(2).Text(TextRow::ShowingAll), "(Showing All)");
    auto registry = std::make_shared<rt::dw::ObjectRegistry>();
    ASSERT_FALSE(registry->Register(kLanguageTable, R"srd(
table(column=(type=number name=sortkey) column=(type=char(150) name=english))
data(1,"One",))srd"));
    rt::dw::ScopedRegistry scope(registry);
    EXPECT_EQ(LanguageTexts(2).Text(1), "One");
    EXPECT_FALSE(LanguageTexts(3).ok()) << "the table has no such column";
}

}  // namespace
}  // namespace vandrelmark
