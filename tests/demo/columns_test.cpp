// Column kinds inferred from CSV cells, names for the columns, and cells read without loss.
#include "demo/columns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vandrelmark::demo {
namespace {

using ::testing::ElementsAre;

// Runs InferColumn over whole columns, since one cell can change the kind of all the rest:
// "2147483648" is one past the 32-bit maximum and gives decimal(0), and "two" beside "1" gives
// char(3).
TEST(InferColumn, TakesTheNarrowestKindEveryCellFits) {
    struct Case {
        const char* label;
        std::vector<std::string_view> cells;
        ColumnKind kind;
        // The expected ColumnType text, which also checks the size the kind leaves out: 1.5, 2.25
        // and 3 need two fraction digits, so decimal(2); "007" is the longest cell of its column,
        // so char(3).
        std::string type;
    };
    // Text length is counted in bytes: "\xC3\x85se" shows three letters but takes four bytes,
    // hence char(4). A column with no filled cell still gets length 1, not 0.
    const Case cases[] = {
        {"whole numbers", {"1", "-20", "300"}, ColumnKind::Long, "long"},
        {"32-bit edge", {"2147483647", "-2147483648"}, ColumnKind::Long, "long"},
        {"past 32 bits: decimal", {"2147483648"}, ColumnKind::Decimal, "decimal(0)"},
        {"decimals keep their longest fraction", {"1.5", "2.25", "3"}, ColumnKind::Decimal, "decimal(2)"},
        {"empty cells do not count", {"", "7", ""}, ColumnKind::Long, "long"},
        {"leading zeros are codes", {"007", "12"}, ColumnKind::Text, "char(3)"},
        {"a plus sign is text", {"+5"}, ColumnKind::Text, "char(2)"},
        {"exponent is text", {"1e5"}, ColumnKind::Text, "char(3)"},
        {"too many fraction digits is text", {"0.1234567890123456789"}, ColumnKind::Text, "char(21)"},
        {"dates", {"2024-02-29", "1999-12-31"}, ColumnKind::Date, "date"},
        {"an impossible date is text", {"2023-02-29"}, ColumnKind::Text, "char(10)"},
        {"a short date form is text", {"2024-2-9"}, ColumnKind::Text, "char(8)"},
        {"datetimes",
         {"2024-01-02 03:04:05", "2024-01-02T03:04:05.123456"},
         ColumnKind::DateTime,
         "datetime"},
        {"dates and datetimes mixed: text", {"2024-01-02", "2024-01-02 03:04"}, ColumnKind::Text, "char(16)"},
        {"times", {"08:30", "23:59:59", "00:00:00:5"}, ColumnKind::Time, "time"},
        {"hour 24 is text", {"24:00"}, ColumnKind::Text, "char(5)"},
        {"seven fraction digits is text", {"10:00:00.1234567"}, ColumnKind::Text, "char(16)"},
        {"mixed numbers and words", {"1", "two"}, ColumnKind::Text, "char(3)"},
        {"all empty: text", {"", ""}, ColumnKind::Text, "char(1)"},
        {"no cells: text", {}, ColumnKind::Text, "char(1)"},
        {"length counts as the runtime does", {"\xC3\x85se", "ab"}, ColumnKind::Text, "char(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const DemoColumn column = InferColumn("Title", "title", c.cells);
        EXPECT_EQ(column.kind, c.kind);
        EXPECT_EQ(ColumnType(column), c.type);
        EXPECT_EQ(column.title, "Title");
        EXPECT_EQ(column.name, "title");
    }
}

// Names depend on the whole list and its order, so each expectation passes a full header row. An
// earlier column keeps its name and a later one that clashes takes a number.
TEST(ColumnNames, MakesDistinctIdentifiers) {
    // The empty header takes its position, the fourth, and "2nd" gets a prefix because it starts
    // with a digit. "Amount" in lower case meets the earlier "amount" and becomes amount_2.
    EXPECT_THAT(ColumnNames({"Order Id", "amount", "Amount", "", "2nd", "a-b-", "  x  ", "\xC3\x85r"}),
                ElementsAre("order_id", "amount", "amount_2", "column_4", "c_2nd", "a_b", "x", "r"));
    EXPECT_THAT(ColumnNames({"a_t", "a"}), ElementsAre("a_t", "a_2"))
        << "column a's header text a_t would clash with the column a_t";
    // The same clash in the other order: here a comes first and keeps its name, so a_t is the one
    // that moves.
    EXPECT_THAT(ColumnNames({"a", "a_t"}), ElementsAre("a", "a_t_2"));
    // "and" takes c_and through its prefix, so "C And", which would come to the same name, gets
    // c_and_2. "android" and "true value" merely contain a kept word and need no prefix.
    EXPECT_THAT(ColumnNames({"and", "C And", "Datawindow", "android", "true value"}),
                ElementsAre("c_and", "c_and_2", "c_datawindow", "android", "true_value"))
        << "a word the expression language or Modify keeps is prefixed, and the prefixed name stays unique";
}

// Tells three outcomes apart: no value at all for a refused cell, a null Value for an empty cell,
// and a filled Value otherwise.
TEST(CellValue, ReadsCellsOfEachKindAndRefusesOthers) {
    using rt::Value;
    struct Case {
        const char* label;
        ColumnKind kind;
        const char* text;
        std::optional<std::string> expected;  // the value's default text form; "null"; nullopt: refused
    };
    // Expected texts are in the runtime's form, not the cell's: 12.50 comes back as 12.5, and the
    // fraction .25 as six digits, 250000. The 26-digit decimal would lose digits if it passed
    // through a double.
    const Case cases[] = {
        {"long", ColumnKind::Long, "-12", "-12"},
        {"empty long is null", ColumnKind::Long, "", "null"},
        {"long refuses a fraction", ColumnKind::Long, "1.5", std::nullopt},
        {"decimal", ColumnKind::Decimal, "12.50", "12.5"},
        {"decimal keeps every digit", ColumnKind::Decimal, "12345678901234567890.123456",
         "12345678901234567890.123456"},
        {"date", ColumnKind::Date, "2024-03-01", "2024-03-01"},
        {"date refuses a time", ColumnKind::Date, "2024-03-01 10:00", std::nullopt},
        {"datetime", ColumnKind::DateTime, "2024-03-01 10:20:30", "2024-03-01 10:20:30:000000"},
        {"time with fraction", ColumnKind::Time, "10:20:30.25", "10:20:30:250000"},
        {"text", ColumnKind::Text, "a,b", "a,b"},
        {"empty text is null", ColumnKind::Text, "", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<Value> v = CellValue(c.kind, c.text);
        // A refused cell ends its case here, because there is no value to read below.
        if (!c.expected) {
            EXPECT_FALSE(v.has_value());
            continue;
        }
        // An ASSERT, as the next line dereferences v; a failure leaves the whole test, so later
        // cases do not run.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->is_null() ? std::string("null") : rt::ToText(*v), *c.expected);
    }
}

}  // namespace
}  // namespace vandrelmark::demo
