// The written forms of the language: literals and their escapes, names in any case, precedence, relative
// rows and aggregate forms; and the errors with their positions.
#include <gtest/gtest.h>

#include "tests/expr/expr_test_util.h"

namespace rt::expr {
namespace {
using namespace testing;

// Checks how expression text is read, from both sides: accepted texts are compiled, evaluated at a
// row and compared by value, and refused texts must give an error at a given position with a given
// piece of message. ExpectValues serves most of the accepted forms, while the tests in Errors call
// Compile directly to reach its error. The two tests of name replacement need no table, as they
// turn one text into another through a callback.
struct ValueCase {
    const char* label;
    std::string text;
    Value expected;
};

// The label and text in the trace identify the failing case, since the cases share one assertion;
// a mismatch does not stop the ones after it.
void ExpectValues(const MemoryTable& t, int64_t row, const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.text);
        Value got = EvalAt(c.text, t, row);
        EXPECT_EQ(got, c.expected) << "got " << Show(got) << ", expected " << Show(c.expected);
    }
}

TEST(Literals, TextsNumbersAndTheirEscapes) {
    MemoryTable t = KindsTable();
    // Literals read no field, so a row of nulls is enough to evaluate at.
    t.AddRow({});
    // The spelling of a number decides its kind: whole numbers within 32 bits are longs, a point
    // or a larger value such as 4294967296 makes a decimal, and an exponent makes a double. Raw
    // string literals hand the tildes over untouched, while the case with raw tab and newline uses
    // C++ escapes so that the expression holds the real characters.
    ExpectValues(t, 1,
                 {
                     {"double quotes", R"("Oslo")", S("Oslo")},
                     {"single quotes", "'Oslo'", S("Oslo")},
                     {"empty text", R"("")", S("")},
                     {"tilde double quote", R"("say ~"hi~"")", S("say \"hi\"")},
                     {"tilde single quote", R"('it~'s')", S("it's")},
                     {"other quote needs no tilde", R"("it's")", S("it's")},
                     {"tilde tilde", R"("a~~b")", S("a~b")},
                     {"tilde tilde at the end", R"("abc~~")", S("abc~")},
                     {"tab, newline, return", R"("a~tb~nc~rd")", S("a\tb\nc\rd")},
                     {"raw tab, newline and return", "\"a\tb\nc\rd\"", S("a\tb\nc\rd")},
                     {"tilde before another character drops the tilde", R"("~x")", S("x")},
                     {"utf-8 kept", R"("Zürich")", S("Zürich")},
                     {"integer", "42", L(42)},
                     {"leading zeros are decimal", "08", L(8)},
                     {"leading zeros are decimal 09", "09", L(9)},
                     {"negative integer", "-5", L(-5)},
                     {"fraction is decimal", "12.5", D("12.5")},
                     {"fraction with leading point", ".5", D("0.5")},
                     {"long fraction stays exact", "197.000016", D("197.000016")},
                     {"beyond 32 bits is decimal", "4294967296", D("4294967296")},
                     {"exponent is double", "1e3", F(1000)},
                     {"signed exponent", "2.5E-2", F(0.025)},
                     {"shortest double form reads back", "1e+300", F(1e300)},
                     {"true in any case", "TRUE", B(true)},
                     {"false", "false", B(false)},
                 });
}

TEST(Names, ResolveInAnyCaseAndFunctionsTakeABlankBeforeTheParenthesis) {
    MemoryTable t = KindsTable();
    t.AddRow({S("Oslo"), L(3)});
    // Missing values in the row are null, so these cases use city and qty alone. sum answers a
    // decimal although qty is a long, while count answers a long.
    ExpectValues(t, 1,
                 {
                     {"lower", "city", S("Oslo")},
                     {"upper", "CITY", S("Oslo")},
                     {"mixed", "CiTy", S("Oslo")},
                     {"function in any case", "LOWER(city)", S("oslo")},
                     {"blank before the parenthesis", "IF (qty = 3, 'y', 'n')", S("y")},
                     {"blanks inside", "if( qty = 3 , 1 , 0 )", L(1)},
                     {"keywords in any case", "qty > 1 AND Not (qty > 5) oR qty = 9", B(true)},
                     {"aggregate with for all", "sum( qty  for all )", D("3")},
                     {"aggregate FOR ALL in capitals", "count(qty FOR ALL)", L(1)},
                 });
}

TEST(Names, ReplacedWhereTheyStandAsNamesOnly) {
    // The callback receives the name as it is written, which is why both spellings are compared
    // here. Answering nullopt leaves the name as it stands.
    const auto city_to_town = [](std::string_view name) -> std::optional<std::string> {
        if (name == "city" || name == "CITY") return "lookupdisplay(town)";
        return std::nullopt;
    };
    // Names are found as whole tokens, so city2, xcity and quoted texts stay unchanged; the
    // escaped quote in 'city~'s' does not end its text early. The input need not be a complete
    // expression, and its blanks are kept. A text without a closing quote cannot be split into
    // tokens and gives nullopt, while an empty input gives an empty text.
    const struct {
        const char* text;
        std::optional<std::string> replaced;
    } cases[] = {
        {"city = 'Oslo'", "lookupdisplay(town) = 'Oslo'"},
        {"CITY in (\"city\", 'city~'s') or city2 = 1",
         "lookupdisplay(town) in (\"city\", 'city~'s') or city2 = 1"},
        {"  city  A , qty D", "  lookupdisplay(town)  A , qty D"},
        {"xcity > 1 and city_t <> ''", "xcity > 1 and city_t <> ''"},
        {"", ""},
        {"city = 'open", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceNames(c.text, city_to_town), c.replaced);
    }
}

TEST(Names, AFieldsRowOffsetIsReplacedWithIt) {
    // city at a row offset becomes the text town shows at that row; elsewhere the offset is left alone.
    const auto city_at_row = [](std::string_view name, int64_t offset) -> std::optional<std::string> {
        // Declining a name keeps its offset too, as with qty[-1] below.
        if (name != "city") return std::nullopt;
        return offset == 0 ? "(lookupdisplay(town))" : "lookupdisplay(town[" + std::to_string(offset) + "])";
    };
    // A whole offset is consumed together with its name and passed on as a number, so '[ +2 ]'
    // comes back as [2]. When the bracket holds no whole number or is not closed, the name is
    // replaced as if it had offset 0 and the rest of the text stays.
    const struct {
        const char* text;
        std::optional<std::string> replaced;
    } cases[] = {
        {"city[-1] <> city", "lookupdisplay(town[-1]) <> (lookupdisplay(town))"},
        {"city [ +2 ] = 'x'", "lookupdisplay(town[2]) = 'x'"},
        {"city[0] = qty[-1]", "(lookupdisplay(town)) = qty[-1]"},
        {"'city[-1]' = city", "'city[-1]' = (lookupdisplay(town))"},
        {"city[1.5]", "(lookupdisplay(town))[1.5]"},
        {"city[", "(lookupdisplay(town))["},
        {"", ""},
        {"city = 'open", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceFieldReferences(c.text, city_at_row), c.replaced);
    }
}

TEST(Precedence, NotBeforeAndBeforeOr) {
    MemoryTable t = KindsTable();
    t.AddRow({});
    // The operands are chosen so that another grouping gives another answer: 'true or true and
    // false' would be false if or came first, 10 - 4 - 3 would be 9 from the right, and 2 ^ 3 ^ 2
    // is 2 ^ 9 = 512 where grouping from the left gives 64. Arithmetic on whole literals gives
    // decimals, so 7 / 2 is 3.5.
    ExpectValues(t, 1,
                 {
                     {"and before or", "true or true and false", B(true)},
                     {"and before or, left", "false and true or true", B(true)},
                     {"not before and", "not false and false", B(false)},
                     {"not before or", "not true or true", B(true)},
                     {"not over a comparison", "not 1 = 2", B(true)},
                     {"parentheses", "(true or true) and false", B(false)},
                     {"multiplication before addition", "2 + 3 * 4", D("14")},
                     {"division", "7 / 2", D("3.5")},
                     {"left to right", "10 - 4 - 3", D("3")},
                     {"power before multiplication", "2 * 3 ^ 2", D("18")},
                     {"power before unary minus", "-2 ^ 2", D("-4")},
                     {"power right to left", "2 ^ 3 ^ 2", D("512")},
                     {"negative exponent", "2 ^ -1", D("0.5")},
                     {"comparison after arithmetic", "1 + 1 = 2", B(true)},
                     {"text joined with +", "'a' + 'b' + 'c'", S("abc")},
                 });
}

TEST(RelativeRows, ReadNeighbouringRowsAndNullBeyondTheEnds) {
    MemoryTable t = KindsTable();
    t.AddRow({S("a")});
    t.AddRow({S("b")});
    t.AddRow({S("c")});
    // The offset is added to the row evaluated: city[-5] at row 3 asks for row -2, which does not
    // exist and reads as a null text.
    struct Case {
        const char* text;
        int64_t row;
        Value expected;
    } cases[] = {
        {"city[-1]", 2, S("a")},
        {"city[1]", 2, S("c")},
        {"city[0]", 2, S("b")},
        {"city[-1]", 1, N(ValueType::String)},
        {"city[1]", 3, N(ValueType::String)},
        {"city[+1]", 1, S("b")},
        {"city[-5]", 3, N(ValueType::String)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at row " + std::to_string(c.row));
        EXPECT_EQ(EvalAt(c.text, t, c.row), c.expected);
    }
}

struct ErrorCase {
    const char* label;
    std::string text;
    // Counted from 0 in the text as written, leading blanks included.
    size_t position;
    const char* message;  // a part of the message
};

TEST(Errors, ReportWhereAndWhy) {
    MemoryTable t = KindsTable();
    // The position points at what has to change. An unclosed quote or parenthesis is reported
    // where it opens, a missing operand at the end of the text, a wrong number of arguments at the
    // function name, and a wrong argument at that argument. Operands that do not go together are
    // reported at the operator, so 'city > 5' gives 5. In "abc~" the tilde escapes the last quote,
    // which leaves the text open.
    const ErrorCase cases[] = {
        {"empty", "", 0, "empty"},
        {"only blanks", "   ", 0, "empty"},
        {"unknown name", "qty > 1 and cty = 'x'", 12, "unknown name 'cty'"},
        {"unknown function", "frobnicate(qty)", 0, "unknown function 'frobnicate'"},
        {"function without parentheses", "getrow = 1", 0, "'getrow' is a function"},
        {"too few arguments", "left(city)", 0, "left() takes 2 arguments, not 1"},
        {"too many arguments", "trim(city, 1)", 0, "trim() takes 1 argument, not 2"},
        {"arguments to a row function", "getrow(1)", 0, "takes no arguments"},
        {"unterminated text", "city = 'Oslo", 7, "no closing quote"},
        {"value ending in a tilde", R"(city = "abc~")", 7, "no closing quote"},
        {"tilde at the very end", "city = 'abc~", 7, "no closing quote"},
        {"unclosed parenthesis", "(qty > 1", 0, "has no closing ')'"},
        {"stray closing parenthesis", "qty > 1)", 7, "unexpected ')'"},
        {"missing operand", "qty >", 5, "ends too early"},
        {"two values side by side", "city \"Oslo\"", 5, "unexpected '\"Oslo\"'"},
        {"bad character", "qty @ 1", 4, "unexpected character '@'"},
        {"control byte", std::string("qty\x01"), 3, "unexpected character (byte 1)"},
        {"number into a name", "12abc", 0, "runs into a name"},
        {"empty in-list", "qty in ()", 8, "list after 'in' is empty"},
        {"in without list", "qty in 5", 7, "expected '('"},
        {"for without all", "sum(qty for group 1)", 8, "only 'for all'"},
        {"for all on a plain function", "trim(city for all)", 0, "'for all' belongs only"},
        {"text compared with number", "city > 5", 5, "cannot compare a text with a number"},
        {"date compared with text", "order_date = '2024-01-01'", 11, "cannot compare a date with a text"},
        {"date compared with datetime", "order_date = stamp", 11, "cannot compare a date with a datetime"},
        {"boolean ordering", "flag < true", 5, "only be compared with = and <>"},
        {"and over a number", "qty and flag", 0, "'and' needs true or false"},
        {"or over a text", "flag or city", 8, "'or' needs true or false"},
        {"not over a number", "not qty", 0, "'not' needs true or false"},
        {"like over a number", "qty like '5%'", 0, "'like' needs a text"},
        {"like with a number pattern", "city like 5", 10, "text pattern"},
        {"in-list item of another kind", "qty in (1, 'two')", 11, "cannot compare a number with a text"},
        {"text minus text", "city - 'a'", 5, "not subtracted"},
        {"text plus number", "city + 1", 5, "cannot join a text and a number"},
        {"number plus text", "qty + city", 4, "'+' needs numbers"},
        {"minus over a text", "-city", 0, "'-' needs a number"},
        {"argument type", "left(qty, 2)", 5, "first argument of left() must be a text"},
        {"second argument type", "left(city, 'x')", 11, "second argument of left() must be a number"},
        {"if with two kinds", "if(flag, 1, 'one')", 12, "must be of one kind"},
        {"if condition not boolean", "if(qty, 1, 2)", 3, "must be a condition"},
        {"lookupdisplay of an expression", "lookupdisplay(qty + 1)", 14, "needs the name of a column"},
        {"malformed match pattern", "match(city, '[a-')", 12, "not valid"},
        {"row offset not whole", "city[1.5]", 5, "whole number"},
        {"row offset missing bracket", "city[1", 6, "expected ']'"},
        {"reserved word as operand", "qty = and", 6, "unexpected 'and'"},
        {"chained comparison", "qty = 1 = 2", 8, "unexpected '='"},
        {"number out of range", "1" + std::string(40, '0'), 0, "out of range"},
        {"double out of range", "1e999", 0, "out of range"},
        {"date with two arguments", "date(2024, 1)", 0, "takes 1 or 3 arguments"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.text);
        auto r = Compile(c.text, t);
        // An error can be read only from a failed result, so a text that compiles ends the test
        // here and the cases after it do not run.
        ASSERT_FALSE(r) << "compiled";
        EXPECT_EQ(r.error().position, c.position) << r.error().message;
        // Matching a part of the message leaves the wording around it free to change.
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().message;
    }
}

TEST(Errors, AnOperandLeftOutBetweenColumnAndValueIsRefused) {
    // A condition built with an empty operator text puts nothing between the column and the value.
    MemoryTable t = KindsTable();
    // The outer parentheses belong to the raw string literal, so the expression is (((city
    // "ber"))). Three parentheses, four letters and a blank put the stray text at position 8.
    auto r = Compile(R"((((city "ber"))))", t);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().position, 8u);
}

}  // namespace
}  // namespace rt::expr
