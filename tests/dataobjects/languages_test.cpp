// The language table as the embedded definition holds it: its columns, every English text, the texts
// given for the further languages, and the rules every Simplified Chinese text keeps.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dataobjects/dataobjects.h"
#include "platform/dw/definition.h"

namespace vandrelmark {
namespace {

using rt::Value;
using rt::ValueType;

// Parses the definition d_vandrelmark_languages anew for each test and reads its cells by row and
// column numbers that count from 1. SetUp keeps the parsed result in def_, Cell indexes into it,
// and Text turns a cell into an optional string, so that null, empty and filled texts compare in
// one step. The first test pins the columns, the sort entry and the row count; the others use
// fixed row and column numbers that mean something only while that layout holds. CountedLength
// supplies the length used by the rules for the Chinese column.
class LanguageTableTest : public ::testing::Test {
  protected:
    // The assertions here are fatal, and gtest skips a test body after a fatal failure in SetUp,
    // so no test reaches an empty def_.
    void SetUp() override {
        auto text = EmbeddedDefinition("d_vandrelmark_languages");
        ASSERT_TRUE(text);
        rt::dw::LoadResult r = rt::dw::LoadDefinition("d_vandrelmark_languages", *text);
        // The streamed message is evaluated only when the assertion fails, so error is
        // dereferenced only if no definition came back.
        ASSERT_TRUE(r.definition) << r.error->ToString();
        def_ = r.definition;
    }

    // The cell at row `row` and column `column`, both counted from 1 as the loaders address them.
    const Value& Cell(int row, int column) const {
        // at() checks the range: row 0 wraps to a huge size_t and throws like a row past the end,
        // instead of reading stray memory. Cell(1, 2) reads index 0, then index 1.
        return def_->rows.at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(column - 1));
    }

    // The same cell as a text: nullopt for a null, so that a failure shows the texts.
    std::optional<std::string> Text(int row, int column) const {
        // The type is checked before the null test, so a null cell must be typed as String too.
        // The check is an EXPECT because gtest's ASSERT macros need a function returning void.
        const Value& v = Cell(row, column);
        EXPECT_EQ(v.type(), ValueType::String);
        if (v.is_null()) return std::nullopt;
        return v.str();
    }

    // Const, so a test can read the table but not change it through this pointer.
    std::shared_ptr<const rt::dw::Definition> def_;
};

// Characters as the runtime counts them: ASCII 1, any other character 2.
int CountedLength(std::string_view s) {
    // Expects UTF-8. "与(&A)" has 7 bytes: the first character takes three and counts 2, the four
    // ASCII ones count 1 each, giving 6.
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // pass the ASCII test below.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            n += 1;
        } else if ((c & 0xC0) != 0x80) {
            n += 2;  // the lead byte of a multi-byte character
        }
    }
    return n;
}

TEST_F(LanguageTableTest, SevenColumnsAndNinetyEightRowsInKeyOrder) {
    struct Col {
        const char* name;
        const char* dbname;
        const char* coltype;
    };
    // The position in this list fixes the column numbers used by the other tests: english is 2,
    // lang1 is 3 and lang5 is 7.
    const Col expected[] = {
        {"sortkey", "sortkey", "number"}, {"english", "English", "char(150)"},
        {"lang1", "Lang1", "char(150)"},  {"lang2", "Lang2", "char(150)"},
        {"lang3", "Lang3", "char(150)"},  {"lang4", "Lang4", "char(150)"},
        {"lang5", "Lang5", "char(150)"},
    };
    // Fatal, because the loop indexes columns by the expected count.
    ASSERT_EQ(def_->columns.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(def_->columns[i].name, expected[i].name);
        EXPECT_EQ(def_->columns[i].dbname, expected[i].dbname);
        EXPECT_EQ(def_->columns[i].coltype, expected[i].coltype);
    }
    ASSERT_TRUE(def_->table.Find("sort"));
    // The sort entry only names the key; the row loop below checks that the stored rows already
    // stand in that order.
    EXPECT_EQ(def_->table.Find("sort")->raw, "sortkey A");
    EXPECT_FALSE(def_->table.Find("filter"));

    // Must stop the test on a mismatch, since the loop uses unchecked indexing up to row 98.
    ASSERT_EQ(def_->rows.size(), 98u);
    for (int row = 1; row <= 98; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(def_->rows[static_cast<size_t>(row - 1)].size(), 7u);
        // Key equals row number, so the keys run from 1 to 98 without gaps or duplicates, and a
        // row can be looked up by its key.
        EXPECT_EQ(Cell(row, 1).AsDouble(), row);
    }
}

TEST_F(LanguageTableTest, EveryEnglishText) {
    struct Case {
        int row;
        const char* text;
    };
    // Starts at row 2 because row 1 holds the language names, which the next test checks. Spelling
    // and case count: rows 3, 24 and 74 are three separate variants of "does not equal".
    const Case cases[] = {
        {2, "equals"},
        {3, "does not equal"},
        {4, "is greater than"},
        {5, "is greater than or equal to"},
        {6, "is less than"},
        {7, "is less than or equal to"},
        {8, "begins with"},
        {9, "does not begin with"},
        {10, "ends with"},
        {11, "does not end with"},
        {12, "contains"},
        {13, "does not contain"},
        {14, "Above Average"},
        {15, "After..."},
        {16, "All Dates in the Period..."},
        {17, "Before..."},
        {18, "Begins With..."},
        {19, "Below Average"},
        {20, "Between..."},
        {21, "Contains..."},
        {22, "Custom Filter..."},
        {23, "Does Not Contain..."},
        {24, "Does Not Equal..."},
        {25, "Ends With..."},
        {26, "Equals..."},
        {27, "Greater Than Or Equal To..."},
        {28, "Greater Than..."},
        {29, "Last Month"},
        {30, "Last Quarter"},
        {31, "Last Week"},
        {32, "Last Year"},
        {33, "Less Than Or Equal To..."},
        {34, "Less Than..."},
        {35, "Next Month"},
        {36, "Next Quarter"},
        {37, "Next Week"},
        {38, "Next Year"},
        {39, "This Month"},
        {40, "This Quarter"},
        {41, "This Week"},
        {42, "This Year"},
        {43, "Today"},
        {44, "Tomorrow"},
        {45, "Year to Date"},
        {46, "Yesterday"},
        {47, "Quarter 1"},
        {48, "Quarter 2"},
        {49, "Quarter 3"},
        {50, "Quarter 4"},
        {51, "January"},
        {52, "February"},
        {53, "March"},
        {54, "April"},
        {55, "May"},
        {56, "June"},
        {57, "July"},
        {58, "August"},
        {59, "September"},
        {60, "October"},
        {61, "November"},
        {62, "December"},
        {63, "(Blank)"},
        {64, "(Matching Case)"},
        {65, "(Select All)"},
        {66, "(Showing All)"},
        {67, "And"},
        {68, "Average is"},
        {69, "Cancel"},
        {70, "Clear Filter From"},
        {71, "Click and drag to change size of dropdown"},
        {72, "Custom Filter"},
        {73, "Date Filters"},
        {74, "Does not equal"},
        {75, "Equals"},
        {76, "Filter"},
        {77, "Match Case"},
        {78, "Number Filters"},
        {79, "OK"},
        {80, "Or"},
        {81, "Restore Original Filter Definition"},
        {82, "Restore Original Sort Order"},
        {83, "Restore Original?"},
        {84, "Show rows where:"},
        {85, "Sort A to Z"},
        {86, "Sort Earliest to Latest"},
        {87, "Sort Largest to Smallest"},
        {88, "Sort Latest to Earliest"},
        {89, "Sort Newest to Oldest"},
        {90, "Sort Oldest to Newest"},
        {91, "Sort Smallest to Largest"},
        {92, "Sort Z to A"},
        {93, "Text Filters"},
        {94, "Time Filters"},
        {95, "Use * to represent any series of characters"},
        {96, "Use \"?\" to represent any single character"},
        {97,
         "Would you like to restore the original definitions, or keep the current Sort and Filter "
         "definitions?"},
        {98, "You have made changes to the original Sort Order and/or Filtered Rows on Display."},
    };
    // Rows 2 to 98 make 97 entries, so a line dropped from the list is noticed.
    ASSERT_EQ(std::size(cases), 97u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // An empty optional never equals a text, so a null cell shows up as an ordinary mismatch.
        EXPECT_EQ(Text(c.row, 2), c.text);
    }
}

TEST_F(LanguageTableTest, TextsGivenForTheFurtherLanguages) {
    // Row 1 names each column's language.
    const char* names[] = {"English", "简体中文", "繁体中文", "日文", "韩文", "法文"};
    // Column 2 takes names[0] and column 7 takes names[5].
    for (int column = 2; column <= 7; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(Text(1, column), names[column - 2]);
    }

    struct Case {
        int row;
        int column;
        std::optional<std::string> text;  // nullopt: null
    };
    // Null and the empty string are different results here: in column 7, row 95 holds "" while row
    // 2 is null. Row 34 has a space before its dots, unlike the English text.
    const Case cases[] = {
        {63, 3, "(空白)"},
        {66, 3, "显示全部"},
        {67, 3, "与(&A)"},
        {80, 3, "或(&O)"},
        {96, 3, "用 ? 代表单个字符"},
        {34, 7, "Less Than ..."},
        {79, 7, "OK"},
        {95, 7, ""},
        {96, 7, ""},
        {2, 7, std::nullopt},
        {33, 7, std::nullopt},
        {98, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", column " + std::to_string(c.column));
        EXPECT_EQ(Text(c.row, c.column), c.text);
    }

    // Lang2 to Lang4 are empty strings, Lang5 null, in every row but the four above.
    for (int row = 2; row <= 98; ++row) {
        SCOPED_TRACE(row);
        for (int column = 4; column <= 6; ++column)
            EXPECT_EQ(Text(row, column), "");
        // The four rows skipped here have their column 7 text pinned in the cases above, so
        // between them the two loops cover that column from row 2 down.
        if (row != 34 && row != 79 && row != 95 && row != 96) {
            EXPECT_EQ(Text(row, 7), std::nullopt);
        }
    }
}

TEST_F(LanguageTableTest, EveryChineseTextIsPresentAndKeepsTheRules) {
    for (int row = 2; row <= 98; ++row) {
        SCOPED_TRACE(row);
        const std::optional<std::string> text = Text(row, 3);
        // Fatal, because front() and back() below are undefined on an empty string.
        ASSERT_TRUE(text && !text->empty());
        // Size in bytes and counted length agree for pure ASCII but differ by one for each
        // three-byte character: "(空白)" has 8 bytes and counts 6.
        const std::string& s = *text;
        // Translated, not left in English: some character beyond ASCII.
        EXPECT_NE(CountedLength(s), static_cast<int>(s.size()));
        // The accelerator marks of And and Or are the only ones.
        EXPECT_EQ(s.find('&') != std::string::npos, row == 67 || row == 80) << s;
        EXPECT_NE(s.front(), ' ') << s;
        EXPECT_NE(s.back(), ' ') << s;
        // A search byte by byte is enough for these ASCII marks, as no byte of a multi-byte UTF-8
        // character lies below 0x80.
        EXPECT_EQ(s.find_first_of("\"'~"), std::string::npos) << s;
        // Each curly quote takes three bytes, so it is searched as a whole string; find_first_of
        // would also match single bytes shared with other characters.
        for (const char* quote : {"“", "”", "‘", "’"})
            EXPECT_EQ(s.find(quote), std::string::npos) << s;
        // The lists' display columns: 30 for the operators and the months, 35 for the predefined filters.
        if (row <= 13 || (row >= 47 && row <= 62)) {
            // The limit is in counted units, so 30 leaves room for 15 Chinese characters.
            EXPECT_LE(CountedLength(s), 30) << s;
        }
        // 35 units hold 17 Chinese characters and one ASCII character. Rows from 63 on have no
        // length limit here.
        if (row >= 14 && row <= 46) {
            EXPECT_LE(CountedLength(s), 35) << s;
        }
    }
}

}  // namespace
}  // namespace vandrelmark
