// The condition expressions of a custom filter request: the exact texts for every operator key and kind,
// wildcards, blank values, Match Case and escapes; the requests that are refused; and each filter applied
// to a host table, where the rows it keeps must be the rows whose values the value-list filter keeps in the
// column's value store.
#include "filterlogic/conditions.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "tests/filterlogic/filter_rows.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::FillHost;
using testing::KeptIds;
using testing::KeptItems;

const NString kNull = NString::Null();
// This text plays two parts that must agree: ValueText writes it into the store for a blank value,
// and the builder receives it as the blank text that its list filters compare with.
constexpr const char* kBlank = "(Blank)";

// What the value list holds for each host row of `column`: its value text, or the blank text.
std::string ValueText(const rt::dw::DataWindow& host, int64_t row, const std::string& column,
                      KindClass kind) {
    switch (kind) {
        case KindClass::Text: {
            NString s = host.GetItemString(row, column);
            // Null, empty and blank-only texts all fall together into the one blank entry. Other
            // texts are returned untrimmed, because the filters compare the stored text as it is.
            if (s.IsNull() || rt::text::Trim(*s).empty()) return kBlank;
            return *s;
        }
        case KindClass::Number:
        case KindClass::Decimal: {
            // The decimal is read first and the double only when that gives null, so a value
            // counts as blank when both reads give null. The result of FromDouble is dereferenced
            // unchecked, so a host double must be one that a decimal can hold.
            rt::NDec d = host.GetItemDecimal(row, column);
            if (d.IsNull()) {
                rt::NDouble n = host.GetItemNumber(row, column);
                if (n.IsNull()) return kBlank;
                return rt::Decimal::FromDouble(*n)->ToString();
            }
            return d->ToString();
        }
        case KindClass::Date: {
            rt::NDate d = host.GetItemDate(row, column);
            return d.IsNull() ? kBlank : d->ToString();
        }
        case KindClass::DateTime: {
            rt::NDateTime d = host.GetItemDateTime(row, column);
            return d.IsNull() ? kBlank : d->ToString();
        }
        case KindClass::Time: {
            rt::NTime t = host.GetItemTime(row, column);
            return t.IsNull() ? kBlank : t->ToString();
        }
    }
    // Each case above returns, so this line is reached only by a kind class outside the listed
    // ones.
    return kBlank;
}

// A value store of `column`'s distinct values, with typed copies, as the value list fills it.
void FillStore(rt::dw::DataWindow& store, const rt::dw::DataWindow& host, const std::string& column,
               const ColumnKind& kind) {
    store.SetDefinition(testing::Def("d_store", testing::kStoreTable));
    std::set<std::string> seen;
    for (int64_t r = 1; r <= host.RowCount(); ++r) {
        std::string text = ValueText(host, r, column, kind.kind_class);
        // Distinctness goes by value text, not by typed value, so null, "" and blanks in the host
        // leave a single "(Blank)" row in the store.
        if (!seen.insert(text).second) continue;
        // Row 0 appends, and the returned number is the new row that both SetItem calls below must
        // use.
        int64_t row = store.InsertRow(0);
        store.SetItem(row, "item", rt::Value::String(text));
        // The blank entry gets no typed copy, which is what lets a list filter such as
        // isnull(numericItem) find it. Text kinds need none either, since their list filters test
        // Item itself.
        if (text == kBlank || kind.is_text()) continue;
        rt::Value typed = *host.GetItem(r, column);
        // A fatal assertion needs a function that returns void, and it leaves only this function.
        // The caller carries on with a partly filled store, so a failure here may bring a second
        // one in the comparison of the kept values.
        ASSERT_EQ(store.SetItem(row, std::string(kind.list_column), typed), 1) << text;
    }
}

// The values of the host rows that the column filter keeps (ids equal row numbers), and the items that the
// value-list filter keeps in a store filled from the same column.
struct ValuesKept {
    // Both sets hold value texts as ValueText writes them, never row ids, because the store has
    // one row for each distinct value while the host may repeat it.
    std::set<std::string> by_column, by_list;
};
ValuesKept KeptBothWays(rt::dw::DataWindow& host, const std::string& column, const ColumnKind& kind,
                        const ConditionFilters& filters) {
    ValuesKept out;
    rt::dw::DataStore store;
    FillStore(store, host, column, kind);
    // Commas at both ends let each id be found as a whole: with "10,11" kept, the search for ",1,"
    // in ",10,11," fails as it should. An empty result becomes ",,", in which no row is found.
    const std::string kept = "," + KeptIds(host, filters.column_filter) + ",";
    // Rows are read by number after the filter has been applied, so the loop relies on the host
    // having all its rows back in id order.
    for (int64_t row = 1; row <= host.RowCount(); ++row) {
        if (kept.find("," + std::to_string(row) + ",") != std::string::npos)
            out.by_column.insert(ValueText(host, row, column, kind.kind_class));
    }
    out.by_list = KeptItems(store, filters.list_filter);
    return out;
}

// The empty second operator and value make this a single condition, so the joining word has no
// effect. The wildcard setting keeps its default, under which * and ? act as wildcards.
ConditionRequest One(const char* op, NString value, bool match_case = false) {
    return {NString(op), std::move(value), NString(""), NString(""), NString("And"), match_case};
}
// The joining word comes in as a plain C string, so a request with a null one has to be written
// out field by field, as the last row of kExpressions does.
ConditionRequest Two(const char* op1, NString v1, const char* join, const char* op2, NString v2,
                     bool match_case = false) {
    return {NString(op1), std::move(v1), NString(op2), std::move(v2), NString(join), match_case};
}

// One request with all that follows from it: both filter texts, the host rows kept, and how the
// blank entry fares in the list.
struct ExpressionCase {
    const char* label;
    ConditionRequest request;
    const char* column;
    // The key given to FindColumnKind. It chooses the typed list column and the way the value is
    // read, and it need not match the host column's declared type: "real" is used on a number
    // column further down.
    const char* kind;
    // Compared character for character, parentheses included. The column filter has one more outer
    // pair than the list filter, around both conditions together. In the raw strings the first
    // parenthesis after R"x belongs to the delimiter and not to the expected text.
    const char* column_filter;
    const char* list_filter;
    // Ids in ascending order, joined by commas without blanks; an empty string means that no row
    // is kept.
    const char* kept;  // host ids the column filter keeps
    // Where the value list's blank entry stands apart from the host rows it stands for: a test on the
    // blank text itself, or on an empty text that the list holds as the blank entry.
    enum { Same, BlankAlsoKept, BlankNotKept } blank = Same;
};

// Without match case both sides are lowered: "begins with" and "Ber" give LOWER(String(city)) Like
// "ber%", while match case leaves city = "Berlin" as typed. The text operators go through String()
// so that they work on numbers and dates too. Typed values are read and written anew, so 2024/1/5
// becomes date("2024-01-05"). Row 5 holds the nulls: a plain comparison drops it, but a negated
// one keeps it, which is why "does not equal" lists 5.
const ExpressionCase kExpressions[] = {
    // The worked examples.
    {"begins with, lowered", One("begins with", "Ber"), "city", "char(",
     R"x((((LOWER(String(city)) Like "ber%"))))x", R"x(((LOWER(String(Item)) Like "ber%")))x", "1,2,4"},
    {"decimal comma", One("is greater than", "1,5"), "price", "decim", "(((price > 1.5)))",
     "((numericItem > 1.5))", "3,4,8,9,10,11"},
    {"date blank under equals is a null test", One("equals", kBlank), "order_date", "date",
     "(((isnull(order_date))))", "((isnull(dateitem)))", "5"},
    {"two conditions, match case, ? wildcard", Two("equals", "Berlin", "or", "contains", "er?i", true),
     "city", "char(", R"x((((city = "Berlin")) or ((String(city) Like "%er_i%"))))x",
     R"x(((Item = "Berlin")) or ((String(Item) Like "%er_i%")))x", "1,4"},
    {"equals with * becomes Like", One("equals", "B*"), "city", "char(",
     R"x((((LOWER(String(city)) Like "b%"))))x", R"x(((LOWER(String(Item)) Like "b%")))x", "1,2,4"},
    {"long column: text form, then a comparison", Two("contains", "5", "and", "is greater than", "10"), "qty",
     "long", R"x((((LOWER(String(qty)) Like "%5%")) and ((qty > 10))))x",
     R"x(((LOWER(String(numericItem)) Like "%5%")) and ((numericItem > 10)))x", "3,4,9,10"},

    // Every operator key, on a text column, match case off and on.
    {"equals lowered", One("Equals", "berlin"), "city", "char(", R"x((((LOWER(city) = "berlin"))))x",
     R"x(((LOWER(Item) = "berlin")))x", "1,4"},
    {"equals with match case", One("equals", "Berlin", true), "city", "char(", R"x((((city = "Berlin"))))x",
     R"x(((Item = "Berlin")))x", "1"},
    {"does not equal", One("does not equal", "berlin"), "city", "char(",
     R"x(((Not (LOWER(city) = "berlin"))))x", R"x((Not (LOWER(Item) = "berlin")))x", "2,3,5,6,7,8,9,10,11"},
    {"is greater than or equal to", One("is greater than or equal to", "O", true), "city", "char(",
     R"x((((city >= "O"))))x", R"x(((Item >= "O")))x", "3,8,10"},
    {"is less than", One("is less than", "b", true), "city", "char(", R"x((((city < "b"))))x",
     R"x(((Item < "b")))x", "6,7,9"},
    {"is less than or equal to", One("Is Less Than Or Equal To", "bergen"), "city", "char(",
     R"x((((LOWER(city) <= "bergen"))))x", R"x(((LOWER(Item) <= "bergen")))x", "2,6,7,9"},
    {"does not begin with", One("does not begin with", "b"), "city", "char(",
     R"x(((Not (LOWER(String(city)) Like "b%"))))x", R"x((Not (LOWER(String(Item)) Like "b%")))x",
     "3,5,6,7,8,9,10,11"},
    {"ends with", One("ends with", "N"), "city", "char(", R"x((((LOWER(String(city)) Like "%n"))))x",
     R"x(((LOWER(String(Item)) Like "%n")))x", "1,2,4,10,11"},
    {"does not end with", One("does not end with", "n", true), "city", "char(",
     R"x(((Not (String(city) Like "%n"))))x", R"x((Not (String(Item) Like "%n")))x", "3,5,6,7,8,9"},
    {"does not contain", One("does not contain", "ER"), "city", "char(",
     R"x(((Not (LOWER(String(city)) Like "%er%"))))x", R"x((Not (LOWER(String(Item)) Like "%er%")))x",
     "3,5,6,7,8,9,10,11"},
    {"like from a caller", One("like", "o%"), "city", "char(", R"x((((LOWER(String(city)) Like "o%"))))x",
     R"x(((LOWER(String(Item)) Like "o%")))x", "3,10"},

    // Wildcards.
    {"several * under begins with", One("begins with", "*"), "city", "char(",
     R"x((((LOWER(String(city)) Like "%%"))))x", R"x(((LOWER(String(Item)) Like "%%")))x",
     "1,2,3,4,6,7,8,9,10,11"},
    {"* under does not equal gives Not Like", One("does not equal", "b*"), "city", "char(",
     R"x(((Not (LOWER(String(city)) Like "b%"))))x", R"x((Not (LOWER(String(Item)) Like "b%")))x",
     "3,5,6,7,8,9,10,11"},
    {"* under is greater than stays literal", One("is greater than", "jo*n", true), "city", "char(",
     R"x((((city > "jo*n"))))x", R"x(((Item > "jo*n")))x", "3,8,10"},
    {"* and ? together", One("equals", "?er*"), "city", "char(", R"x((((LOWER(String(city)) Like "_er%"))))x",
     R"x(((LOWER(String(Item)) Like "_er%")))x", "1,2,4"},

    // Blank values.
    {"text blank under equals", One("equals", kBlank), "city", "char(",
     R"x(((( isnull(city) or trim(city) = "" or LOWER(city) = ""))))x",
     R"x((( isnull(Item) or string(Item) = "(Blank)" or LOWER(Item) = "")))x", "5,6,7"},
    {"text blank under does not equal", One("does not equal", kBlank), "city", "char(",
     R"x(((Not ( isnull(city) or trim(city) = "" or LOWER(city) = ""))))x",
     R"x((Not ( isnull(Item) or string(Item) = "(Blank)" or LOWER(Item) = "")))x", "1,2,3,4,8,9,10,11"},
    {"text blank under is greater than has no blank test", One("is greater than", kBlank, true), "city",
     "char(", R"x((((city > ""))))x", R"x(((Item > "")))x", "1,2,3,4,7,8,9,10,11",
     ExpressionCase::BlankAlsoKept},
    {"text blank under begins with", One("begins with", kBlank), "city", "char(",
     R"x(((( isnull(city) or trim(city) = "" or LOWER(String(city)) Like ""))))x",
     R"x((( isnull(Item) or string(Item) = "(Blank)" or LOWER(String(Item)) Like "")))x", "5,6,7"},
    {"number blank under does not equal", One("does not equal", kBlank), "qty", "long",
     "((Not (isnull(qty))))", "(Not (isnull(numericItem)))", "1,2,3,4,6,7,8,9,10,11"},
    {"time blank under equals", One("equals", kBlank), "at", "time", "(((isnull(at))))",
     "((isnull(TimeItem)))", "5"},
    {"empty value under contains", One("contains", ""), "city", "char(",
     R"x((((LOWER(String(city)) Like ""))))x", R"x(((LOWER(String(Item)) Like "")))x", "6",
     ExpressionCase::BlankNotKept},

    // Escapes.
    {"double quotes in a value", One("equals", "say \"hi\"", true), "city", "char(",
     R"x((((city = "say ~"hi~""))))x", R"x(((Item = "say ~"hi~"")))x", "8"},
    {"a tilde in a value", One("equals", "a~b", true), "city", "char(", R"x((((city = "a~~b"))))x",
     R"x(((Item = "a~~b")))x", "9"},
    {"an apostrophe in a value", One("begins with", "o'b"), "city", "char(",
     R"x((((LOWER(String(city)) Like "o'b%"))))x", R"x(((LOWER(String(Item)) Like "o'b%")))x", "10"},

    // Kinds.
    {"number written canonically", One("is less than or equal to", " 07.50 "), "qty", "int",
     "(((qty <= 7.5)))", "((numericItem <= 7.5))", "1,6,7,8"},
    {"number equals", One("equals", "-3"), "qty", "ulong", "(((qty = -3)))", "((numericItem = -3))", "7"},
    {"real comma under a text operator", One("begins with", "1,"), "price", "real",
     R"x((((LOWER(String(price)) Like "1.%"))))x", R"x(((LOWER(String(numericItem)) Like "1.%")))x", "1"},
    {"date comparison", One("is greater than or equal to", "2024-11-30"), "order_date", "date",
     R"x((((order_date >= date("2024-11-30")))))x", R"x(((dateitem >= date("2024-11-30"))))x", "10,11"},
    {"date written canonically", One("is less than", "2024/1/5"), "order_date", "date",
     R"x((((order_date < date("2024-01-05")))))x", R"x(((dateitem < date("2024-01-05"))))x", "4"},
    {"date under a text operator", One("begins with", "2024-0"), "order_date", "date",
     R"x((((LOWER(String(order_date)) Like "2024-0%"))))x", R"x(((LOWER(String(dateitem)) Like "2024-0%")))x",
     "1,2,3,6,7,8"},
    {"datetime from a date alone", One("is less than", "2024-01-05"), "stamp", "datet",
     R"x((((stamp < datetime("2024-01-05 00:00:00:000000")))))x",
     R"x(((datetimeItem < datetime("2024-01-05 00:00:00:000000"))))x", "4"},
    {"timestamp between",
     Two("is greater than or equal to", "2024-04-10", "And", "is less than", "2024-06-15"), "stamp", "times",
     R"x((((stamp >= datetime("2024-04-10 00:00:00:000000"))) And ((stamp < datetime("2024-06-15 00:00:00:000000")))))x",
     R"x(((DateTimeItem >= datetime("2024-04-10 00:00:00:000000"))) And ((DateTimeItem < datetime("2024-06-15 00:00:00:000000"))))x",
     "2,3"},
    {"time", One("is greater than", "17:45"), "at", "time", R"x((((at > time("17:45:00:000000")))))x",
     R"x(((TimeItem > time("17:45:00:000000"))))x", "3,11"},
    {"a display-value field is text", One("equals", "Oslo"), "city", "char",
     R"x((((LOWER(city) = "oslo"))))x", R"x(((LOWER(Item) = "oslo")))x", "3"},

    // The second condition and the joining word.
    {"a second key without a value is dropped", Two("equals", "Oslo", "or", "equals", ""), "city", "char(",
     R"x((((LOWER(city) = "oslo"))))x", R"x(((LOWER(Item) = "oslo")))x", "3"},
    {"a null second value is dropped", Two("equals", "Oslo", "or", "equals", kNull), "city", "char(",
     R"x((((LOWER(city) = "oslo"))))x", R"x(((LOWER(Item) = "oslo")))x", "3"},
    {"an empty second key is dropped", Two("equals", "Oslo", "or", "", "Bergen"), "city", "char(",
     R"x((((LOWER(city) = "oslo"))))x", R"x(((LOWER(Item) = "oslo")))x", "3"},
    {"joining word as given", Two("equals", "Oslo", "OR", "equals", "Bergen"), "city", "char(",
     R"x((((LOWER(city) = "oslo")) OR ((LOWER(city) = "bergen"))))x",
     R"x(((LOWER(Item) = "oslo")) OR ((LOWER(Item) = "bergen")))x", "2,3"},
    {"an unknown joining word joins with or", Two("equals", "Oslo", "xor 1=1", "equals", "Bergen"), "city",
     "char(", R"x((((LOWER(city) = "oslo")) or ((LOWER(city) = "bergen"))))x",
     R"x(((LOWER(Item) = "oslo")) or ((LOWER(Item) = "bergen")))x", "2,3"},
    {"a null joining word joins with or",
     {NString("equals"), NString("Oslo"), NString("equals"), NString("Bergen"), kNull, false},
     "city",
     "char(",
     R"x((((LOWER(city) = "oslo")) or ((LOWER(city) = "bergen"))))x",
     R"x(((LOWER(Item) = "oslo")) or ((LOWER(Item) = "bergen")))x",
     "2,3"},
};

// Builds each case over `host` (ids equal row numbers): the exact filters, the rows the column filter
// keeps, and the value-list filter keeping exactly the values of those rows in a store of the column.
void CheckExpressions(rt::dw::DataWindow& host, const std::vector<ExpressionCase>& cases) {
    for (const ExpressionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The column name goes into the column filter only; the list filter names the store's own
        // column for the kind, such as Item or numericItem.
        ConditionResult r = BuildConditions(c.request, {c.column, FindColumnKind(c.kind), kBlank});
        // A refused request would leave empty filters, and each check below would then fail for
        // the wrong reason. The assertion ends the whole loop, so the cases after a refused one
        // are not run.
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.filters.column_filter, c.column_filter);
        EXPECT_EQ(r.filters.list_filter, c.list_filter);
        EXPECT_EQ(r.filters.second, HasSecondCondition(c.request));
        // The text alone does not prove that the expression parses or selects rightly, so it is
        // also evaluated on real rows.
        EXPECT_EQ(KeptIds(host, r.filters.column_filter), c.kept);

        // The kind pointer may be dereferenced here because an unknown kind has already been
        // refused and stopped by the assertion above.
        ValuesKept both = KeptBothWays(host, c.column, *FindColumnKind(c.kind), r.filters);
        // In the store the blank entry is the visible text "(Blank)", which passes Item > "" like
        // any other text. It is therefore expected whichever host rows were kept, and inserting it
        // into a set that already has it changes nothing.
        if (c.blank == ExpressionCase::BlankAlsoKept) both.by_column.insert(kBlank);
        // For an empty value under "contains", Like "" keeps host row 6, whose text is empty and
        // so reads as the blank entry. The list holds "(Blank)" for it, which does not match Like
        // "", so the entry is taken out of the expectation.
        if (c.blank == ExpressionCase::BlankNotKept) both.by_column.erase(kBlank);
        // Comparing sets makes the order of the store's rows and repeated host values irrelevant.
        EXPECT_EQ(both.by_list, both.by_column);
    }
}

TEST(Conditions, ExpressionsAndTheRowsTheyKeep) {
    rt::dw::DataStore host;
    FillHost(host);
    CheckExpressions(host, std::vector<ExpressionCase>(std::begin(kExpressions), std::end(kExpressions)));
}

// A host for the typed values that Like and the number reading used to take for something else.
constexpr const char* kTypedTable = R"srd(
table(column=(type=long name=id) column=(type=char(20) name=txt) column=(type=decimal(2) name=amt)
 column=(type=number name=num) column=(type=long name=qty) sort="id A")
data(1,"100%",1000,1000,1000, 2,"1000",1,1,1, 3,"a_b",1000.5,1000.5,2000, 4,"axb",1000000,1000000,3,
 5,"A_B",12.5,12.5,12, 6,"_",0,0,0, 7,null,null,null,null, 8,"",0.75,0.75,7, 9,"^$.[]+\_(x)",2,2,2,)
)srd";

// Each call builds its own host, so no filter or row state passes from one test to the next. Ids
// again equal row numbers. Row 7 is null in each column but the id, row 8 has an empty text, and
// row 9 holds characters with a meaning in Match patterns.
void CheckTypedCases(const std::vector<ExpressionCase>& cases) {
    rt::dw::DataStore host;
    host.SetDefinition(testing::Def("d_typed", kTypedTable));
    CheckExpressions(host, cases);
}

// Like reads % and _ as wildcards, so a value that contains either is tested with Match instead.
// "Begins with" then anchors the pattern with ^, "ends with" with $, and equals with a wildcard
// uses both. For "a_b" the pattern ^a_b keeps rows 3 and 5; Like "a_b%" would also have kept "axb"
// in row 4.
TEST(Conditions, TypedPercentAndUnderscoreMatchThemselves) {
    // The user's own wildcards are translated as well: "?_*" becomes ^._.*$, which needs a
    // character before the underscore and so leaves out row 6 with its lone "_". Characters
    // special to Match get a backslash, while parentheses and the underscore go in unchanged.
    // Equals without a wildcard, the orderings and the key "like" do not switch to Match; "like"
    // with "a_b" therefore still keeps row 4.
    CheckTypedCases({
        {"contains _", One("contains", "_"), "txt", "char(", R"x((((Match(LOWER(String(txt)), "_")))))x",
         R"x(((Match(LOWER(String(Item)), "_"))))x", "3,5,6,9"},
        {"does not contain _", One("does not contain", "_"), "txt", "char(",
         R"x(((Not (Match(LOWER(String(txt)), "_")))))x", R"x((Not (Match(LOWER(String(Item)), "_"))))x",
         "1,2,4,7,8"},
        {"contains 100%", One("contains", "100%"), "txt", "char(",
         R"x((((Match(LOWER(String(txt)), "100%")))))x", R"x(((Match(LOWER(String(Item)), "100%"))))x", "1"},
        {"begins with a_b", One("begins with", "a_b"), "txt", "char(",
         R"x((((Match(LOWER(String(txt)), "^a_b")))))x", R"x(((Match(LOWER(String(Item)), "^a_b"))))x",
         "3,5"},
        {"begins with a_b, match case", One("begins with", "a_b", true), "txt", "char(",
         R"x((((Match(String(txt), "^a_b")))))x", R"x(((Match(String(Item), "^a_b"))))x", "3"},
        {"does not begin with a_", One("does not begin with", "a_"), "txt", "char(",
         R"x(((Not (Match(LOWER(String(txt)), "^a_")))))x", R"x((Not (Match(LOWER(String(Item)), "^a_"))))x",
         "1,2,4,6,7,8,9"},
        {"ends with %", One("ends with", "%"), "txt", "char(", R"x((((Match(LOWER(String(txt)), "%$")))))x",
         R"x(((Match(LOWER(String(Item)), "%$"))))x", "1"},
        {"does not end with _b", One("does not end with", "_b"), "txt", "char(",
         R"x(((Not (Match(LOWER(String(txt)), "_b$")))))x", R"x((Not (Match(LOWER(String(Item)), "_b$"))))x",
         "1,2,4,6,7,8,9"},
        {"the user's wildcards beside them", One("equals", "?_*"), "txt", "char(",
         R"x((((Match(LOWER(String(txt)), "^._.*$")))))x", R"x(((Match(LOWER(String(Item)), "^._.*$"))))x",
         "3,5"},
        {"does not equal with a wildcard", One("does not equal", "*%"), "txt", "char(",
         R"x(((Not (Match(LOWER(String(txt)), "^.*%$")))))x",
         R"x((Not (Match(LOWER(String(Item)), "^.*%$"))))x", "2,3,4,5,6,7,8,9"},
        {"the pattern's own characters stand for themselves", One("contains", "^$.[]+\\_(x)"), "txt", "char(",
         R"x((((Match(LOWER(String(txt)), "\^\$\.\[\]\+\\_(x)")))))x",
         R"x(((Match(LOWER(String(Item)), "\^\$\.\[\]\+\\_(x)"))))x", "9"},
        {"equals without a wildcard compares as before", One("equals", "a_b"), "txt", "char(",
         R"x((((LOWER(txt) = "a_b"))))x", R"x(((LOWER(Item) = "a_b")))x", "3,5"},
        {"an ordering compares as before", One("is greater than", "a_", true), "txt", "char(",
         R"x((((txt > "a_"))))x", R"x(((Item > "a_")))x", "3,4,5"},
        {"the key like from a caller is a Like pattern", One("like", "a_b"), "txt", "char(",
         R"x((((LOWER(String(txt)) Like "a_b"))))x", R"x(((LOWER(String(Item)) Like "a_b")))x", "3,4,5"},
        {"a number column as text", One("contains", "_"), "qty", "long",
         R"x((((Match(LOWER(String(qty)), "_")))))x", R"x(((Match(LOWER(String(numericItem)), "_"))))x", ""},
    });
}

TEST(Conditions, ValuesTakenWithoutWildcards) {
    // Takes the request by value, so the caller's copy keeps its setting and only the returned one
    // has wildcards turned off.
    auto exact = [](ConditionRequest r) {
        r.wildcards = Wildcards::No;
        return r;
    };
    // With wildcards off, * and ? no longer turn equals into a pattern test. "Does not equal" with
    // "*" thus excludes only a text that is exactly "*", and all nine rows stay, the null one
    // included. Under "contains" the star is escaped, giving \*_ instead of .*_.
    CheckTypedCases({
        {"equals stays equals", exact(One("equals", "a*b?")), "txt", "char(",
         R"x((((LOWER(txt) = "a*b?"))))x", R"x(((LOWER(Item) = "a*b?")))x", ""},
        {"does not equal stays a negated equals", exact(One("does not equal", "*")), "txt", "char(",
         R"x(((Not (LOWER(txt) = "*"))))x", R"x((Not (LOWER(Item) = "*")))x", "1,2,3,4,5,6,7,8,9"},
        {"a text operator matches them as characters", exact(One("contains", "*_")), "txt", "char(",
         R"x((((Match(LOWER(String(txt)), "\*_")))))x", R"x(((Match(LOWER(String(Item)), "\*_"))))x", ""},
    });
    // With wildcards on, this same value would make the reported operator "Equals". The lower-case
    // "equals" shows that the switch to a pattern did not happen.
    ConditionResult r = BuildConditions(exact(One("equals", "a*")), {"txt", FindColumnKind("char("), kBlank});
    EXPECT_EQ(*r.filters.operator1, "equals") << "the key is kept";
}

// A comma can group thousands or mark the fraction. "1,000" reads as 1000 and "1,000.5" as 1000.5,
// while "12,5" reads as 12.5. "0,500" reads as 0.5 although three digits follow its comma.
TEST(Conditions, TypedNumbersReadAsTheGridShowsThem) {
    // The kind decides the precision: 1e-18 under "decim" is written out in full digits, while
    // 1e-19 and 1e38 pass under "numbe" and "real" and keep their exponent. Thresholds just above
    // zero leave out row 6, which holds 0, and row 7, which is null. Under a text operator the
    // grouping is removed first, so "1,000" becomes "1000%".
    CheckTypedCases({
        {"thousands", One("equals", "1,000"), "amt", "decim", "(((amt = 1000)))", "((numericItem = 1000))",
         "1"},
        {"thousands, negated", One("does not equal", "1,000"), "amt", "decim", "((Not (amt = 1000)))",
         "(Not (numericItem = 1000))", "2,3,4,5,6,7,8,9"},
        {"thousands and a fraction", One("equals", "1,000.5"), "amt", "decim", "(((amt = 1000.5)))",
         "((numericItem = 1000.5))", "3"},
        {"millions", One("equals", " 1,000,000 "), "num", "numbe", "(((num = 1000000)))",
         "((numericItem = 1000000))", "4"},
        {"a negative grouped number", One("is greater than", "-1,000"), "num", "numbe", "(((num > -1000)))",
         "((numericItem > -1000))", "1,2,3,4,5,6,8,9"},
        {"an integer kind", One("equals", "1,000"), "qty", "long", "(((qty = 1000)))",
         "((numericItem = 1000))", "1"},
        {"a decimal comma", One("is greater than", "12,5"), "amt", "decim", "(((amt > 12.5)))",
         "((numericItem > 12.5))", "1,3,4"},
        {"a comma before other than three digits", One("is less than", "0,500"), "num", "numbe",
         "(((num < 0.5)))", "((numericItem < 0.5))", "6"},
        {"the smallest fraction a decimal keeps", One("is greater than", "1e-18"), "amt", "decim",
         "(((amt > 0.000000000000000001)))", "((numericItem > 0.000000000000000001))", "1,2,3,4,5,8,9"},
        {"a number column reads a double, a fraction beyond a decimal's", One("is greater than", "1e-19"),
         "num", "numbe", "(((num > 1e-19)))", "((numericItem > 1e-19))", "1,2,3,4,5,8,9"},
        {"and digits beyond a decimal's", One("is less than", "1e38"), "num", "real", "(((num < 1e+38)))",
         "((numericItem < 1e+38))", "1,2,3,4,5,6,8,9"},
        {"thousands under a text operator", One("begins with", "1,000"), "qty", "long",
         R"x((((LOWER(String(qty)) Like "1000%"))))x", R"x(((LOWER(String(numericItem)) Like "1000%")))x",
         "1"},
    });
    // What a column's type cannot hold is refused, never rounded to another value.
    struct Refused {
        const char* label;
        const char* value;
        const char* kind;
    } refused[] = {
        {"below a decimal's smallest fraction", "1e-300", "decim"},
        {"below it in an integer kind too", "1e-19", "long"},
        {"too many fraction digits", "0.12345678901234567891", "decim"},
        {"beyond 38 digits", "1e38", "decim"},
        {"beyond the doubles", "1e309", "numbe"},
        {"so small a double reads zero", "1e-400", "real"},
        {"no number", "1e", "real"},
        {"a grouping not in threes", "1,00,000", "decim"},
        {"a decimal comma in an integer kind", "12,5", "long"},
    };
    // Several of these values pass under another kind in the cases above: "1e38" is refused as a
    // decimal but accepted as a real, and "12,5" is refused for a long but accepted as a decimal.
    // The refusal depends on value and kind together.
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.label);
        // No host takes part, so the column name is only a filler and the kind alone decides how
        // the value is read.
        EXPECT_EQ(BuildConditions(One("equals", c.value), {"num", FindColumnKind(c.kind), kBlank}).refusal,
                  ConditionRefusal::InvalidValue);
    }
}

// The result also reports an operator for each condition, and it can differ from the key in the
// request. A pattern under equals, or the key "like", is reported as "Equals" with a capital;
// otherwise the key returns in the caller's own spelling.
TEST(Conditions, OperatorFieldsAfterTheBuilding) {
    struct Case {
        const char* label;
        ConditionRequest request;
        NString operator1, operator2;
    } cases[] = {
        {"a wildcard under equals leaves Equals", Two("EQUALS", "B*", "or", "equals", "x?"), "Equals",
         "Equals"},
        {"like leaves Equals", One("like", "b%"), "Equals", ""},
        {"a wildcard under does not equal keeps the key", One("does not equal", "b*"), "does not equal", ""},
        {"no wildcard keeps the key", One("Is Greater Than", "b*"), "Is Greater Than", ""},
        {"a dropped second condition keeps its key", Two("equals", "a", "or", "like", ""), "equals", "like"},
    };
    // The two operators are settled separately. In the last case the second value is empty, so
    // that condition is never built and its key stays "like" instead of turning into "Equals".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ConditionResult r = BuildConditions(c.request, {"city", FindColumnKind("char("), kBlank});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(*r.filters.operator1, *c.operator1);
        EXPECT_EQ(*r.filters.operator2, *c.operator2);
    }
}

// A kind that FindColumnKind does not know gives UnknownKind; all other failures here give
// InvalidValue, including an unknown, empty or null operator. Number, date and time values must
// read as a whole, so "1 or 1=1" or a date with a tail is refused and never copied into the
// expression.
TEST(Conditions, RefusedRequests) {
    struct Case {
        const char* label;
        ConditionRequest request;
        const char* kind;
        ConditionRefusal refusal;
    } cases[] = {
        {"unknown kind", One("equals", "x"), "blob", ConditionRefusal::UnknownKind},
        {"empty kind", One("equals", "x"), "", ConditionRefusal::UnknownKind},
        {"kind keys are exact", One("equals", "x"), "Char(", ConditionRefusal::UnknownKind},
        {"a number that does not read", One("equals", "abc"), "long", ConditionRefusal::InvalidValue},
        {"a comma in an integer kind", One("is greater than", "1,5"), "long", ConditionRefusal::InvalidValue},
        {"an expression as a number", One("equals", "1 or 1=1"), "decim", ConditionRefusal::InvalidValue},
        {"an empty number", One("equals", ""), "numbe", ConditionRefusal::InvalidValue},
        {"a wildcard under an ordering on a number", One("is less than", "1*"), "long",
         ConditionRefusal::InvalidValue},
        {"no such day", One("equals", "2024-02-30"), "date", ConditionRefusal::InvalidValue},
        {"a date with a tail", One("equals", "2024-01-05\") or (1=1"), "date",
         ConditionRefusal::InvalidValue},
        {"no such time", One("is less than", "25:00"), "time", ConditionRefusal::InvalidValue},
        {"a datetime that does not read", One("equals", "yesterday"), "datet",
         ConditionRefusal::InvalidValue},
        {"blank under an ordering on a number", One("is greater than", kBlank), "long",
         ConditionRefusal::InvalidValue},
        {"blank under a text operator on a date", One("begins with", kBlank), "date",
         ConditionRefusal::InvalidValue},
        {"unknown operator", One("approximately", "x"), "char(", ConditionRefusal::InvalidValue},
        {"empty operator", One("", "x"), "char(", ConditionRefusal::InvalidValue},
        {"null operator",
         {kNull, NString("x"), NString(""), NString(""), NString("and"), false},
         "char(",
         ConditionRefusal::InvalidValue},
        {"null value", One("equals", kNull), "char(", ConditionRefusal::InvalidValue},
        {"second operator unknown", Two("equals", "a", "and", "near", "b"), "char(",
         ConditionRefusal::InvalidValue},
        {"second value does not read", Two("equals", "1", "and", "equals", "x"), "int",
         ConditionRefusal::InvalidValue},
    };
    // "(Blank)" is a null test for numbers and dates only under equals and does not equal. Under
    // an ordering or a text operator it is read as an ordinary value, which fails for these kinds,
    // whereas a text column accepts it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ConditionResult r = BuildConditions(c.request, {"col", FindColumnKind(c.kind), kBlank});
        EXPECT_EQ(r.refusal, c.refusal);
        // Both filters must be empty even when the first condition was fine: "equals 1 and equals
        // x" on an int column may not leave the half for 1 behind.
        EXPECT_EQ(r.filters.column_filter, "");
        EXPECT_EQ(r.filters.list_filter, "");
    }
}

// The blank text is data handed to the builder, not a constant in it, so recognising a blank value
// and finding the blank entry must both follow the text that is passed in.
TEST(Conditions, BlankTextOfAnotherLanguage) {
    // The blank entry is matched by the translated text, escaped like any value.
    ConditionResult r =
        BuildConditions(One("equals", "(Leer \"x\")"), {"city", FindColumnKind("char("), "(Leer \"x\")"});
    ASSERT_TRUE(r.ok());
    // The inner quotes are written as ~" so that they do not end the string literal inside the
    // filter. The entry is compared through string(Item) without LOWER, so the case of the blank
    // text counts there.
    EXPECT_EQ(r.filters.list_filter,
              R"x((( isnull(Item) or string(Item) = "(Leer ~"x~")" or LOWER(Item) = "")))x");
    ConditionResult english =
        BuildConditions(One("equals", kBlank), {"city", FindColumnKind("char("), "(Leer \"x\")"});
    ASSERT_TRUE(english.ok());
    // When the blank text is another one, "(Blank)" is a value like any other: it is lowered and
    // compared, with no null or trim test around it.
    EXPECT_EQ(english.filters.column_filter, R"x((((LOWER(city) = "(blank)"))))x");
}

}  // namespace
}  // namespace vandrelmark
