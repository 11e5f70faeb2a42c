// Bad and extreme input: any text compiles or is refused with an error, never crashes, overflows the stack
// or takes time beyond its size; very long expressions, very long in-lists and hostile patterns behave.
#include <gtest/gtest.h>

#include <random>

#include "tests/expr/expr_test_util.h"

namespace rt::expr {
namespace {
using namespace testing;

// Joins n copies of a piece; zero copies give an empty string. The full size is reserved first
// because the tests build texts of a megabyte and more, which would otherwise be reallocated
// repeatedly.
std::string Repeat(std::string_view s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

// Each case nests through a different construct: parentheses, prefix operators, calls, in-lists,
// powers and ifs. Ninety levels of parentheses must still work, while the very deep texts must
// come back as an error and not exhaust the stack.
TEST(Nesting, IsCappedWithAClearError) {
    MemoryTable t = KindsTable();
    // With qty at 1, the case that compiles evaluates to the 1 checked at the end of the loop.
    t.AddRow({S("x"), L(1)});
    struct Case {
        const char* label;
        std::string text;
        bool compiles;
    } cases[] = {
        {"90 parentheses", Repeat("(", 90) + "qty" + Repeat(")", 90), true},
        {"a million parentheses", Repeat("(", 1000000) + "qty" + Repeat(")", 1000000), false},
        {"parentheses never closed", Repeat("(", 1000000), false},
        {"a long run of not", Repeat("not ", 200000) + "true", false},
        {"a long run of minus", Repeat("-", 200000) + "1", false},
        {"a long run of minus before a name", Repeat("- ", 200000) + "qty", false},
        {"nested calls", Repeat("lower(", 100000) + "city" + Repeat(")", 100000), false},
        {"nested in-lists", Repeat("qty in (", 100000) + "1" + Repeat(")", 100000), false},
        {"a tower of powers", Repeat("2^", 100000) + "2", false},
        {"nested ifs", Repeat("if(true,", 50000) + "1" + Repeat(",0)", 50000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = Compile(c.text, t);
        EXPECT_EQ(static_cast<bool>(r), c.compiles) << (r ? "" : r.error().message);
        // Unclosed parentheses only have to be refused; the wording of that error is left open.
        // The exception is found by its label, so changing the label in the table means changing
        // it here too.
        if (!r && !c.compiles && std::string(c.label) != "parentheses never closed") {
            EXPECT_NE(r.error().message.find("nested too deeply"), std::string::npos) << r.error().message;
        }
        if (r) {
            EXPECT_EQ(r->Evaluate(t, 1), L(1));
        }
    }
}

TEST(Size, AMegabyteExpressionCompilesAndEvaluates) {
    MemoryTable t = KindsTable();
    t.AddRow({S("x"), L(1)});
    t.AddRow({S("needle"), L(2)});
    // Long runs of one operator are lists, not towers, so a long expression is not a deep one.
    std::string ors = Repeat("city = 'x12345' or ", 55000) + "city = 'needle'";
    // The text has 170001 terms, so at row 2, where qty is 2, the sum is 340002.
    std::string sums = Repeat("qty + ", 170000) + "qty";
    std::string ands = Repeat("not isnull(city) and ", 50000) + "qty > 1";
    // These guards keep the test at its intended scale: shortening a repeated piece or lowering a
    // count fails here instead of quietly testing a smaller text.
    ASSERT_GT(ors.size(), 1000000u);
    ASSERT_GT(sums.size(), 1000000u);
    ASSERT_GT(ands.size(), 1000000u);
    // Only the last term can be true, and only for row 2, so the right answer depends on reaching
    // the end of the list.
    EXPECT_EQ(Passing(ors, t), (std::vector<int64_t>{2}));
    EXPECT_EQ(EvalAt(sums, t, 2), D("340002"));
    EXPECT_EQ(Passing(ands, t), (std::vector<int64_t>{2}));
    // A megabyte of one text.
    std::string big(1 << 20, 'a');
    EXPECT_EQ(EvalAt("len('" + big + "')", t, 1), L(1 << 20));
    // A megabyte of comparisons chained without parentheses is refused, not stacked.
    auto chained = Compile(Repeat("qty = ", 200000) + "1", t);
    // Unlike the runs of or, and, and plus above, a chain of = is not accepted as a flat list.
    EXPECT_FALSE(chained);
}

TEST(Size, TenThousandItemInList) {
    MemoryTable t = KindsTable();
    // The multiples of 997 run from 0 to 18943, so some lie inside the list of 0 to 9999 and some
    // beyond it. The last inside is 9970, for i = 10, which makes rows 1 to 11 the expected ones.
    for (int i = 0; i < 20; ++i)
        t.AddRow({S("c" + std::to_string(i * 997)), L(i * 997)});
    std::string texts = "city in (", numbers = "qty in (";
    for (int i = 0; i < 10000; ++i) {
        texts += (i ? ", '" : "'") + std::string("c") + std::to_string(i) + "'";
        numbers += (i ? ", " : "") + std::to_string(i);
    }
    texts += ")";
    numbers += ")";
    std::vector<int64_t> expected;
    for (int i = 0; i < 20; ++i) {
        if (i * 997 < 10000) expected.push_back(i + 1);
    }
    EXPECT_EQ(Passing(texts, t), expected);
    EXPECT_EQ(Passing(numbers, t), expected);
    // No city is null, so the negation selects exactly the other 9 rows.
    EXPECT_EQ(Passing("not (" + texts + ")", t).size(), 20 - expected.size());
}

// The tilde is the escape character in quoted texts: ~~ stands for one tilde and ~" for a quote
// that does not end the text.
TEST(Texts, AValueEndingInATilde) {
    MemoryTable t = KindsTable();
    t.AddRow({S("abc~")});
    t.AddRow({S("abc")});
    EXPECT_EQ(Passing(R"(city = "abc~~")", t), (std::vector<int64_t>{1}));
    EXPECT_EQ(Passing(R"(city in ("abc~~", "x~"y"))", t), (std::vector<int64_t>{1}));
    EXPECT_EQ(Passing("city like '%~~'", t), (std::vector<int64_t>{1}));
    auto unescaped = Compile(R"(city = "abc~")", t);
    ASSERT_FALSE(unescaped);
    // In "abc~" the tilde takes the closing quote, so the text never ends. The error points at the
    // opening quote, offset 7 counting from 0.
    EXPECT_EQ(unescaped.error().position, 7u);
}

// An underscore takes one whole character however many bytes it has, so 'Zürich' fits Z_rich but
// not Z__rich. A percent sign may match nothing, yet a%_c still needs a character between a and c,
// which 'ac' lacks.
TEST(Patterns, LikeMatchesCharactersNotBytes) {
    MemoryTable t({{"s", ValueType::String}});
    // Both text and pattern are literals, so the row only gives the expression somewhere to be
    // evaluated.
    t.AddRow({});
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"é", "_", true},
        {"éa", "_a", true},
        {"aé", "a_", true},
        {"ab", "_", false},
        {"", "%", true},
        {"", "", true},
        {"x", "", false},
        {"abcabc", "%bc%bc", true},
        {"abc", "%b%c%", true},
        {"aXbXc", "a%b%c", true},
        {"ac", "a%_c", false},
        {"abc", "a%_c", true},
        {"abc", "abc", true},
        {"abcd", "abc", false},
        {"abc", "%", true},
        {"a%b", "a%b", true},
        {"Zürich", "Z_rich", true},
        {"Zürich", "Z__rich", false},
        {"ab", "a%%b", true},
        {"aaa", "a_a", true},
        {"abab", "%ab", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " like " + c.pattern);
        // The strings go between single quotes unescaped, so a case holding a quote or a tilde
        // would need its escape written in the table.
        EXPECT_EQ(EvalAt(std::string("'") + c.text + "' like '" + c.pattern + "'", t, 1), B(c.match));
    }
}

// The value is 20000 times 'a', and the patterns offer a huge number of ways to split it. No time
// is measured; a matcher that tried every split would show as a run that does not finish. The
// 19999 underscores fail because like must cover the whole text, one character more.
TEST(Patterns, HostilePatternsStayLinear) {
    MemoryTable t({{"s", ValueType::String}});
    t.AddRow({S(std::string(20000, 'a'))});
    EXPECT_EQ(Passing("s like '" + Repeat("%a", 200) + "%b'", t), std::vector<int64_t>{});
    EXPECT_EQ(Passing("s like '" + Repeat("%a", 200) + "%'", t), std::vector<int64_t>{1});
    EXPECT_EQ(Passing("s like '" + Repeat("_", 19999) + "'", t), std::vector<int64_t>{});
    EXPECT_EQ(Passing("match(s, '" + Repeat("a*", 300) + "b')", t), std::vector<int64_t>{});
    EXPECT_EQ(Passing("match(s, '^" + Repeat("a?", 300) + Repeat("a", 300) + "')", t),
              std::vector<int64_t>{1});
}

// Random token soup: whatever compiles must evaluate and filter without trouble.
TEST(RandomInput, EveryTextCompilesOrIsRefused) {
    MemoryTable t = KindsTable();
    t.AddRow({S("Oslo"), L(3), D("1.5"), F(0.5), Dt("2024-01-01"), DtTm("2024-01-01 10:00:00"),
              Tm("10:00:00"), B(true), I(1)});
    t.AddRow({});
    // The pieces include unbalanced quotes, a lone tilde and an unfinished character class, so
    // that errors can arise in scanning, parsing and pattern handling. Parentheses are listed
    // twice, which doubles their odds.
    const char* pieces[] = {"city",    "qty",     "price",    "ratio",    "order_date",
                            "stamp",   "at",      "flag",     "code",     "(",
                            ")",       "(",       ")",        ",",        "+",
                            "-",       "*",       "/",        "^",        "=",
                            "<>",      "<",       ">=",       " and ",    " or ",
                            " not ",   " like ",  " in ",     "'a%'",     "\"x~\"\"",
                            "1",       "08",      "2.5",      "1e3",      "[-1]",
                            "if(",     "isnull(", "string(",  "left(",    "mid(",
                            "date(",   "avg(",    " for all", "getrow()", "lookupdisplay(",
                            "~",       "'",       "\"",       "match(",   "'[a-'",
                            "today()", "rgb(",    "sum("};
    // The seed is fixed and the numbers are taken straight from the generator, whose sequence the
    // C++ standard defines, so each run tries the same texts. Changing the pieces changes them
    // all.
    std::mt19937 rng(12345);
    int compiled = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int n = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < n; ++k)
            text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
        auto r = Compile(text, t);
        if (!r) {
            // A position equal to the size is allowed, since an error may lie at the very end of
            // the text.
            EXPECT_LE(r.error().position, text.size()) << text;
            EXPECT_FALSE(r.error().message.empty()) << text;
            continue;
        }
        ++compiled;
        // Row 1 has values, row 2 is all null, and rows 0 and 3 do not exist. In every case the
        // value must have the type announced at compile time, even when it is null.
        for (int64_t row : {0, 1, 2, 3}) {
            Value v = r->Evaluate(t, row);
            EXPECT_EQ(v.type(), r->ResultType()) << text;
            (void)r->IsTrue(t, row);
        }
        std::vector<int64_t> passed;
        r->Select(t, {1, 2, 0, 9}, passed);
    }
    // Guards against an empty success: if nearly every text were refused, the evaluation checks
    // above would hardly run.
    EXPECT_GT(compiled, 100);
}

}  // namespace
}  // namespace rt::expr
