// The month and quarter filters and the in-list of checked values, as texts and applied to a host table.
#include <gtest/gtest.h>

#include "filterlogic/conditions.h"
#include "tests/filterlogic/filter_rows.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::FillHost;
using testing::KeptIds;

// One call makes two filters: one for the host's column and one for the value list's column of the
// same kind, dateitem or a spelling of datetimeitem. The first is compared as text and applied to
// the host; the second is compared as text only, so the capitals in datetimeItem and DateTimeItem
// count. The key is matched in any case, and the month text goes in as written, "03" as well as
// "1".
TEST(MonthFilters, QuartersAndMonths) {
    struct Case {
        const char* label;
        NString key, months;
        const char* column;
        const char* kind;
        const char* column_filter;
        const char* list_filter;
        const char* kept;
    } cases[] = {
        {"quarter 2 on a date", "In", "(04,05,06)", "order_date", "date",
         "((month(order_date) in (04,05,06)))", "(month(dateitem) in (04,05,06))", "2,3,7"},
        {"quarter 4 on a date", "in", "(10,11,12)", "order_date", "date",
         "((month(order_date) in (10,11,12)))", "(month(dateitem) in (10,11,12))", "4,9,10,11"},
        {"march on a datetime", "Equals", "03", "stamp", "datet", "((month(stamp) = 03))",
         "(month(datetimeItem) = 03)", ""},
        {"february on a timestamp", "EQUALS", "02", "stamp", "times", "((month(stamp) = 02))",
         "(month(DateTimeItem) = 02)", "6"},
        {"a one-digit month", "equals", "1", "order_date", "date", "((month(order_date) = 1))",
         "(month(dateitem) = 1)", "1"},
    };
    rt::dw::DataStore host;
    FillHost(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto f = BuildMonthFilters(c.key, c.months, c.column, *FindColumnKind(c.kind));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->column_filter, c.column_filter);
        EXPECT_EQ(f->list_filter, c.list_filter);
        // Only the month decides, not the year: quarter 4 keeps row 4 of December 2023 beside rows
        // 9, 10 and 11 of 2024. Row 5 has no dates and is kept by none of these filters. No stamp
        // lies in March, so that row expects an empty list.
        EXPECT_EQ(KeptIds(host, f->column_filter), c.kept);
    }
}

// The month text enters the filter without quotes, so its form is checked first: one or two digits
// from 1 to 12 under equals, a bracketed list without blanks or a trailing comma under in.
// Otherwise "03) or (1=1" would close the bracket early and turn the condition into one that holds
// for every row. A refusal is an empty result, not an empty filter.
TEST(MonthFilters, RefusedKeysAndMonthTexts) {
    struct Case {
        const char* label;
        NString key, months;
    } cases[] = {
        {"unknown key", "between", "03"},
        {"null key", NString::Null(), "03"},
        {"null months", "equals", NString::Null()},
        {"month 13", "equals", "13"},
        {"month 0", "equals", "00"},
        {"a list under equals", "equals", "(01,02)"},
        {"a single month under in", "in", "03"},
        {"an empty list", "in", "()"},
        {"a blank in the list", "in", "(01, 02)"},
        {"a trailing comma", "in", "(01,02,)"},
        {"three digits", "equals", "003"},
        {"an expression", "equals", "03) or (1=1"},
        {"empty", "equals", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The column and its kind are the ones accepted in the test above, so a refusal here comes
        // from the key or the month text.
        EXPECT_FALSE(BuildMonthFilters(c.key, c.months, "order_date", *FindColumnKind("date")));
    }
}

// The last argument names the blank entry. Wherever it stands among the items, it leaves the
// in-list and becomes a test for null or blank text in front of it. Text is quoted and escaped,
// dates and times are wrapped in their conversion functions, and numbers go in bare. A decimal
// comma therefore has to become a point: "0,75" left alone would be read as the two items 0 and
// 75.
TEST(ValueListFilters, InListsOfTheChosenValues) {
    using Items = std::vector<NString>;
    struct Case {
        const char* label;
        Items items;
        bool negate;
        const char* column;
        const char* kind;
        const char* filter;
        const char* kept;
    } cases[] = {
        {"one unchecked value, negated",
         {"Oslo"},
         true,
         "city",
         "char(",
         R"x((Not (city in ("Oslo"))))x",
         "1,2,4,5,6,7,8,9,10,11"},
        {"the blank entry and two values",
         {"(Blank)", "5", "7"},
         false,
         "qty",
         "long",
         R"x((((isnull(qty) or trim(string(qty)) = ""  or qty in (5,7)))))x",
         "1,5,8"},
        {"decimal commas", {"0,75", "1,5"}, false, "price", "decim", "((price in (0.75,1.5)))", "1,2"},
        {"blank and a decimal comma",
         {"(Blank)", "1,5"},
         false,
         "price",
         "decim",
         R"x((((isnull(price) or trim(string(price)) = ""  or price in (1.5)))))x",
         "1,5"},
        {"the blank entry alone",
         {"(Blank)"},
         false,
         "city",
         "char(",
         R"x((((isnull(city) or trim(string(city)) = "" ))))x",
         "5,6,7"},
        {"the blank entry alone, negated",
         {"(Blank)"},
         true,
         "city",
         "char(",
         R"x((Not ((isnull(city) or trim(string(city)) = "" ))))x",
         "1,2,3,4,8,9,10,11"},
        {"the blank entry after other values",
         {"Bergen", "Berlin", "(Blank)"},
         false,
         "city",
         "char(",
         R"x((((isnull(city) or trim(string(city)) = ""  or city in ("Bergen","Berlin")))))x",
         "1,2,5,6,7"},
        {"quotes and tildes",
         {"say \"hi\"", "a~b"},
         false,
         "city",
         "char(",
         R"x(((city in ("say ~"hi~"","a~~b"))))x",
         "8,9"},
        {"commas stay in text", {"a,b"}, false, "city", "char(", R"x(((city in ("a,b"))))x", ""},
        {"dates",
         {"2024-01-05", "2024-11-30"},
         false,
         "order_date",
         "date",
         R"x(((order_date in (date("2024-01-05"),date("2024-11-30")))))x",
         "1,10"},
        {"datetimes",
         {"2024-01-05 10:00:00:000000"},
         false,
         "stamp",
         "times",
         R"x(((stamp in (datetime("2024-01-05 10:00:00:000000")))))x",
         "1"},
        {"times",
         {"06:00:00:000000", "23:59:59:000000"},
         true,
         "at",
         "time",
         R"x((Not (at in (time("06:00:00:000000"),time("23:59:59:000000")))))x",
         "1,2,4,5,6,8,9,10,11"},
        {"null items are left out",
         {NString::Null(), "Oslo"},
         false,
         "city",
         "char(",
         R"x(((city in ("Oslo"))))x",
         "3"},
        {"no items", {}, false, "city", "char(", "", "1,2,3,4,5,6,7,8,9,10,11"},
    };
    rt::dw::DataStore host;
    FillHost(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string f = ValueListFilter(c.column, *FindColumnKind(c.kind), c.items, c.negate, "(Blank)");
        EXPECT_EQ(f, c.filter);
        // With the blank entry, 5 and 7 on qty, rows 1 and 8 match by value and row 5 by its null.
        // The negated lists also keep row 5, so a null counts as not in the list. "Berlin" finds
        // row 1 but not "berlin" in row 4. No items give an empty filter, which keeps all eleven
        // rows.
        EXPECT_EQ(KeptIds(host, f), c.kept);
    }
}

}  // namespace
}  // namespace vandrelmark
