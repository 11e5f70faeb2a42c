// Select must answer exactly what IsTrue answers row by row, in the order of the candidates, whether the
// source offers typed columns or not, and whether row numbers and slots agree or not.
#include <gtest/gtest.h>

#include <random>

#include "tests/expr/expr_test_util.h"

namespace rt::expr {
namespace {
using namespace testing;

// Several thousand rows (more than one batch) with nulls in every column.
MemoryTable Mixed(uint32_t seed) {
    // The same seed gives the same rows within one build. The tests count on this when they build
    // several tables from Mixed(7) and expect one answer from them.
    MemoryTable t = KindsTable();
    std::mt19937 rng(seed);
    // pick(8) below indexes this list, so the two must change together. The empty and the blank
    // entry matter to trim(city) = '', the two spellings of Oslo to exact equality.
    const char* cities[] = {"Oslo", "oslo", "Bergen", "Berlin", "", "   ", "Zürich", "say \"hi\""};
    for (int i = 0; i < 5000; ++i) {
        // Draws a number from 0 to n - 1; n is the divisor, so it must be above zero.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
        // About one value in nine becomes a null that keeps its column's type. The value has been
        // drawn by then, so a null uses up as many draws as a value.
        auto maybe = [&](Value v, ValueType t) { return pick(9) == 0 ? N(t) : v; };
        // qty runs from -10 to 29, code from 0 to 4, and ratio in eighths from 0 to 12.375, which
        // a double holds exactly. Days stop at 28, so every month has them and the result of
        // Date::Make can be dereferenced.
        t.AddRow(
            {maybe(S(cities[pick(8)]), ValueType::String), maybe(L(pick(40) - 10), ValueType::Long),
             maybe(D(std::to_string(pick(3000)) + "." + std::to_string(pick(100))), ValueType::Decimal),
             maybe(F(pick(100) / 8.0), ValueType::Double),
             maybe(Value::FromDate(*Date::Make(2023 + pick(3), 1 + pick(12), 1 + pick(28))), ValueType::Date),
             maybe(
                 DtTm("2024-01-0" + std::to_string(1 + pick(9)) + " 1" + std::to_string(pick(10)) + ":00:00"),
                 ValueType::DateTime),
             maybe(Tm("0" + std::to_string(pick(10)) + ":30:00"), ValueType::Time),
             maybe(B(pick(2) == 0), ValueType::Boolean), maybe(I(pick(5)), ValueType::Integer)},
            static_cast<RowStatus>(pick(4)));
    }
    // Gives getrow() = currentrow() a row to find.
    t.SetCurrentRow(17);
    return t;
}

// Row limits here are tied to the 5000 rows of Mixed: getrow() > 4990 or getrow() <= 2 holds for
// ten rows at the end and two at the start. The last entry, qty, is no condition; OneByOne counts
// a value that is not Boolean as not true, so Select must pass no row for it.
const char* const kExpressions[] = {
    "city = 'Oslo'",
    "city <> 'Oslo'",
    "city < 'oslo'",
    "city >= 'Bergen'",
    "'Oslo' = city",
    "qty > 5",
    "5 < qty",
    "qty <= 9.5",
    "qty = 3.0",
    "qty <> 1e0",
    "price > 1500.5",
    "price >= 100",
    "price < ratio * 100",
    "ratio = 0.125",
    "ratio > 3",
    "ratio >= 2.5e0",
    "order_date >= date('2024-01-01') and order_date < date('2024-04-01')",
    "order_date <> date('2023-05-05')",
    "stamp > datetime('2024-01-05 12:00:00')",
    "at = time('03:30:00')",
    "flag",
    "flag = false",
    "not flag",
    "code = 2",
    "city in ('Oslo', 'Bergen', 'Zürich')",
    "city not in ('Oslo', '')",
    "qty in (1, 2, 3.0, 4.5)",
    "price in (10.5, 20, 2999.99)",
    "ratio in (0.125, 1, 12.375)",
    "order_date in (date('2024-02-02'), date('2023-12-12'))",
    "city in ('Oslo', city)",
    "LOWER(String(city)) Like '%sl%'",
    "city like 'B%'",
    "city like '_slo'",
    "not (city like '%e%')",
    "String(qty) like '%1%'",
    "isnull(city)",
    "isnull(qty) or qty > 20",
    "isnull(city) or trim(city) = ''",
    "(city = 'Oslo' or qty > 20) and not isnull(price)",
    "city = 'Oslo' or city = 'Bergen' or qty < 0 or flag",
    "qty > avg(qty for all)",
    "getrow() = currentrow()",
    "getrow() < 100 or getrow() > rowcount() - 100",
    "city <> city[-1]",
    "city = city[1]",
    "getrow()=1 or city <> city[-1]",
    "getrow() > 4990 or getrow() <= 2",
    "getrow() <> 3000",
    "IsRowNew() AND NOT IsRowModified()",
    "if(flag, qty > 3, qty < 3)",
    "month(order_date) in (04,05,06)",
    "len(city) > 4",
    "true",
    "false",
    "qty",
};

// The rows whose value is true, row by row through Evaluate (EvaluateMany keeps the aggregates of one
// call, so the reference costs no more than the Select it checks); a sample also through IsTrue.
std::vector<int64_t> OneByOne(const CompiledExpression& e, const MemoryTable& t,
                              const std::vector<int64_t>& rows) {
    std::vector<Value> values;
    e.EvaluateMany(t, rows, values);
    std::vector<int64_t> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Type first, null second, so boolean() is read only from a Boolean that has a value.
        const bool truth =
            values[i].type() == ValueType::Boolean && !values[i].is_null() && values[i].boolean();
        // Positions 0, 211, 422 and so on, 24 checks for 5000 rows. EXPECT and not ASSERT, which
        // cannot stand in a function that returns a value.
        if (i % 211 == 0) {
            EXPECT_EQ(e.IsTrue(t, rows[i]), truth) << "row " << rows[i];
        }
        if (truth) out.push_back(rows[i]);
    }
    return out;
}

TEST(Select, AgreesWithIsTrueWithAndWithoutTypedColumns) {
    MemoryTable typed = Mixed(7);
    MemoryTable plain = Mixed(7);
    plain.SetTypedStorage(false);
    MemoryTable reversed = Mixed(7);
    reversed.ReverseRows();
    for (const char* text : kExpressions) {
        SCOPED_TRACE(text);
        auto e = Compile(text, typed);
        ASSERT_TRUE(e) << e.error().message << " at " << e.error().position;
        // One reference serves both tables, as they hold equal rows and differ only in storage.
        std::vector<int64_t> expected = OneByOne(*e, plain, plain.AllRows());
        for (const MemoryTable* t : {&typed, &plain}) {
            std::vector<int64_t> got;
            e->Select(*t, t->AllRows(), got);
            EXPECT_EQ(got, expected);
        }
        // Reversing gives the values other row numbers, so city[-1] and the getrow() limits meet
        // other rows and the reference is computed anew.
        std::vector<int64_t> got;
        e->Select(reversed, reversed.AllRows(), got);
        EXPECT_EQ(got, OneByOne(*e, reversed, reversed.AllRows()));
    }
}

// A condition over one text or date field is answered once per value; conditions that read more than
// that field's item at the row are answered row by row. Texts hold "" beside null, dates the initial date
// beside null and dates thousands of years apart, and the dates are so many that answering them once each
// gives up half way.
TEST(Select, AConditionOverOneFieldAgreesWithIsTrue) {
    MemoryTable t = KindsTable();
    std::mt19937 rng(5);
    const char* cities[] = {"Oslo", "oslo", "OSLO", "", "  ", "Bergen", "Zürich", "zürich", "Ab", "xab"};
    for (int i = 0; i < 40000; ++i) {
        const uint32_t k = rng() % 12;
        const Value day = k == 0   ? N(ValueType::Date)
                          : k == 1 ? Value::FromDate(Date())
                          : k == 3 ? Value::FromDate(*Date::Make(1 + static_cast<int>(rng() % 3), 3, 1))
                          : k == 4 ? Value::FromDate(*Date::Make(9999, 1 + static_cast<int>(rng() % 12),
                                                                 31 - static_cast<int>(rng() % 3)))
                                   : Value::FromDate(*Date::FromSerial(730000 + rng() % 11000));
        t.AddRow({k == 2 ? N(ValueType::String) : S(cities[rng() % 10]), L(static_cast<int32_t>(rng() % 4)),
                  N(ValueType::Decimal), N(ValueType::Double), day},
                 static_cast<RowStatus>(rng() % 4));
    }
    const char* const conditions[] = {
        "LOWER(String(city)) Like '%ab%'",
        "isnull(lower(city))",
        "lower(city) = ''",
        "upper(city) = 'OSLO' or trim(city) = ''",
        "lower(city) + string(qty) like '%o1'",
        "if(isrownew(), lower(city), 'oslo') = 'oslo'",
        "lower(city) <> lower(city[-1])",
        "if(getrow() > 20000, lower(city), '') = 'oslo'",
        "month(order_date) = 3",
        "month(order_date) in (04,05,06) or isnull(order_date)",
        "year(order_date) = 1900",
        "isnull(relativedate(order_date, 1))",
        "month(order_date) + qty = 5",
    };
    for (const char* text : conditions) {
        SCOPED_TRACE(text);
        auto e = Compile(text, t);
        ASSERT_TRUE(e) << e.error().message;
        std::vector<int64_t> got;
        e->Select(t, t.AllRows(), got);
        EXPECT_EQ(got, OneByOne(*e, t, t.AllRows()));
    }
}

TEST(Select, KeepsTheOrderOfTheCandidatesAndAppends) {
    MemoryTable t = Mixed(11);
    std::vector<int64_t> candidates = t.AllRows();
    std::shuffle(candidates.begin(), candidates.end(), std::mt19937(3));
    candidates.push_back(candidates.front());  // a row twice
    candidates.push_back(0);                   // rows that do not exist
    candidates.push_back(t.RowCount() + 1);
    candidates.push_back(-5);
    for (const char* text : kExpressions) {
        SCOPED_TRACE(text);
        auto e = Compile(text, t);
        ASSERT_TRUE(e);
        // The -42 is already there, so a Select that cleared its output would fail.
        std::vector<int64_t> got{-42};
        e->Select(t, candidates, got);
        std::vector<int64_t> expected{-42};
        for (int64_t r : OneByOne(*e, t, candidates))
            expected.push_back(r);
        EXPECT_EQ(got, expected);
    }
}

TEST(Select, NoCandidatesAndNoRows) {
    MemoryTable empty = KindsTable();
    // Without rows qty reads as null and its comparison is false, so isnull(city) alone decides.
    auto e = Compile("qty > avg(qty for all) or isnull(city)", empty);
    ASSERT_TRUE(e);
    std::vector<int64_t> got;
    e->Select(empty, {}, got);
    EXPECT_TRUE(got.empty());
    e->Select(empty, {1, 2}, got);  // rows that do not exist read as nulls
    EXPECT_EQ(got, (std::vector<int64_t>{1, 2}));
}

TEST(Select, OneCompiledExpressionServesSeveralSources) {
    MemoryTable a = Mixed(1), b = Mixed(2);
    auto e = Compile("qty > avg(qty for all) and city like '%s%'", a);
    ASSERT_TRUE(e);
    // The second visit to a shows whether the average of b, or anything else kept from it, leaks
    // into a later call.
    for (const MemoryTable* t : {&a, &b, &a}) {
        std::vector<int64_t> got;
        e->Select(*t, t->AllRows(), got);
        EXPECT_EQ(got, OneByOne(*e, *t, t->AllRows()));
    }
}

}  // namespace
}  // namespace rt::expr
