// SetSort and Sort: criteria forms and refusals, typed order, nulls first, the text order, the order of
// reals (-0 and NaN), stability, and the order of rows in the filter buffer kept through a sort.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "platform/core/strings.h"
#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

constexpr const char* kMixed = R"srd(
table(column=(type=char(20) name=s) column=(type=long name=n) column=(type=date name=d)
 column=(type=decimal(2) name=p) column=(type=number name=x) column=(type=long name=id))
data("b",10,"2024-03-01",1.5,2.5,1,
 "B",9,"2023-12-31",null,-1,2,
 null,10,null,0.25,null,3,
 "a",null,"2024-03-01",10,0,4,
 "",2,"2024-01-15",-3,1e300,5,
 "b",10,"2024-03-01",1.5,2.5,6,
 "ä",1,"2024-01-01",2,3,7,))srd";

class SortTest : public DataWindowTest {
  protected:
    void SetUp() override { ASSERT_FALSE(registry_->Register("d_mixed", kMixed)); }
    // The ids in row order.
    static std::string Ids(const DataWindow& dw) {
        std::string out;
        for (int64_t r = 1; r <= dw.RowCount(); ++r) {
            if (!out.empty()) out += ',';
            out += std::to_string(static_cast<int>(*dw.GetItemNumber(r, "id")));
        }
        return out;
    }
};

TEST_F(SortTest, Orders) {
    struct Case {
        const char* criteria;
        const char* ids;
    } cases[] = {
        {"s A", "3,5,4,2,1,6,7"},       // null, "", a, B, b, b (stable), ä: case-folded, then bytes
        {"s", "3,5,4,2,1,6,7"},         // a bare name sorts ascending
        {"s D", "7,1,6,2,4,5,3"},       // descending keeps equal rows in order, nulls last
        {"n A", "4,7,5,2,1,3,6"},       // numbers in numeric order: 9 before 10
        {"n A, s D", "4,7,5,2,1,6,3"},  // ties on n broken by s descending
        {"d a", "3,2,7,5,1,4,6"},
        {"p A", "2,5,3,1,6,7,4"},  // decimals exactly: -3 < 0.25 < 1.5 < 2 < 10
        {"x D", "5,7,1,6,4,2,3"},
        {"#2 A,#6 D", "4,7,5,2,6,3,1"},
        {"  n  a  ,  id  d  ", "4,7,5,2,6,3,1"},
        {"S A", "3,5,4,2,1,6,7"},  // names in any case
        {"", "1,2,3,4,5,6,7"},     // no criteria: the order stays
        // Expressions over the fields, with or without a direction.
        {"n * -1 A", "4,1,3,6,2,5,7"},
        {"len(s) D, id", "7,1,2,4,6,5,3"},
        {"if(s = \",\", 1, 2) A, id D", "7,6,5,4,3,2,1"},  // a comma inside a text or parentheses
        {"n + 0 d,s", "3,1,6,2,5,7,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        DataStore dw("d_mixed");
        ASSERT_EQ(dw.SetSort(c.criteria), 1);
        ASSERT_EQ(dw.Sort(), 1);
        EXPECT_EQ(Ids(dw), c.ids);
        EXPECT_EQ(dw.Describe("DataWindow.Table.Sort"), *c.criteria ? c.criteria : "?");
    }
}

TEST_F(SortTest, BadCriteriaKeepThePrevious) {
    DataStore dw("d_mixed");
    ASSERT_EQ(dw.SetSort("n D"), 1);
    for (const char* bad : {"nosuch A", "n X", "n A B", "n A,, zz", "#9 A", "#0", "n Ascending", "n * A",
                            "len(s D", "s D D", "nosuch(s) A"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(dw.SetSort(bad), -1);
        EXPECT_EQ(dw.Describe("DataWindow.Table.Sort"), "n D");
    }
    EXPECT_EQ(dw.SetSort("n A,,id D"), 1);  // an empty item between commas is skipped
}

TEST_F(SortTest, SortUsesTheObjectsCriteriaWhenNoneWasSet) {
    DataStore buttons("d_vandrelmark_ddbuttons");
    buttons.SetItem(1, "sortorder", 9.0);
    ASSERT_EQ(buttons.Sort(), 1);
    EXPECT_EQ(buttons.GetItemString(4, "buttonname"), "Sort Ascending");
}

TEST_F(SortTest, ManyRowsStayStable) {
    DataStore dw("d_mixed");
    dw.Reset();
    for (int i = 0; i < 5000; ++i) {
        int64_t r = dw.InsertRow(0);
        dw.SetItem(r, "n", static_cast<double>(i % 7));
        dw.SetItem(r, "id", static_cast<double>(i));
        dw.SetItem(r, "s",
                   std::string(i % 3 == 0   ? "Key"
                               : i % 3 == 1 ? "key"
                                            : "KEY") +
                       std::to_string(i % 5));
    }
    ASSERT_EQ(dw.SetSort("s A, n D"), 1);
    ASSERT_EQ(dw.Sort(), 1);
    for (int64_t r = 2; r <= dw.RowCount(); ++r) {
        std::string a = *dw.GetItemString(r - 1, "s"), b = *dw.GetItemString(r, "s");
        double na = *dw.GetItemNumber(r - 1, "n"), nb = *dw.GetItemNumber(r, "n");
        double ia = *dw.GetItemNumber(r - 1, "id"), ib = *dw.GetItemNumber(r, "id");
        ASSERT_LE(CompareText(a, b), 0) << r;
        if (a == b) {
            ASSERT_GE(na, nb) << r;
            if (na == nb) {
                ASSERT_LT(ia, ib) << r;  // stable
            }
        }
    }
}

// Texts of mixed case, letters beyond ASCII, prefixes of one another, blanks and nulls, sorted either way and
// under a second key, come out as a stable sort by CompareText (nulls first) puts them.
TEST_F(SortTest, TextsInTheOneOrder) {
    const std::vector<std::string> pieces = {"a", "A", "b", "é", "É", "ß", "Ω",
                                             "ω", "ж", "Ж", " ", "",  "z", "Zz"};
    std::mt19937 rng(7);
    DataStore dw("d_mixed");
    dw.Reset();
    struct Row {
        std::optional<std::string> s;
        int n, id;
    };
    std::vector<Row> rows;
    for (int i = 0; i < 3000; ++i) {
        Row row{std::nullopt, static_cast<int>(rng() % 3), i};
        if (rng() % 10 != 0) {
            std::string text;
            for (size_t k = rng() % 12; k > 0; --k)
                text += pieces[rng() % pieces.size()];
            row.s = text;
        }
        rows.push_back(row);
        const int64_t r = dw.InsertRow(0);
        if (row.s) dw.SetItem(r, "s", *row.s);
        dw.SetItem(r, "n", static_cast<double>(row.n));
        dw.SetItem(r, "id", static_cast<double>(i));
    }
    auto text_order = [](const Row& a, const Row& b) {
        if (!a.s || !b.s) return a.s ? 1 : (b.s ? -1 : 0);
        return CompareText(*a.s, *b.s);
    };
    struct Case {
        const char* criteria;
        std::function<bool(const Row&, const Row&)> before;
    } cases[] = {
        {"s A", [&](const Row& a, const Row& b) { return text_order(a, b) < 0; }},
        {"s D", [&](const Row& a, const Row& b) { return text_order(a, b) > 0; }},
        {"n A, s D",
         [&](const Row& a, const Row& b) { return a.n != b.n ? a.n < b.n : text_order(a, b) > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        std::vector<Row> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), c.before);
        std::string want;
        for (const Row& r : expected)
            want += (want.empty() ? "" : ",") + std::to_string(r.id);
        // From the order of insertion each time.
        ASSERT_EQ(dw.SetSort("id A"), 1);
        ASSERT_EQ(dw.Sort(), 1);
        ASSERT_EQ(dw.SetSort(c.criteria), 1);
        ASSERT_EQ(dw.Sort(), 1);
        EXPECT_EQ(Ids(dw), want);
        ASSERT_EQ(dw.Sort(), 1);  // sorted again: nothing moves
        EXPECT_EQ(Ids(dw), want);
    }
}

constexpr const char* kReals = R"srd(
table(column=(type=number name=x) column=(type=long name=id))
compute(band=detail expression="x * 1" x="0" y="0" height="0" width="0" name=c ))srd";

// -0 is equal to 0 (equal rows keep their order) and every NaN comes after every number, +infinity too;
// descending is the reverse. The same for the column, for an expression over it and for a computed field
// (whose values are never NaN or infinite: those are null), and the early exit for rows already in order
// agrees with it.
TEST_F(SortTest, RealsInOneTotalOrder) {
    ASSERT_FALSE(registry_->Register("d_reals", kReals));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<std::optional<double>> xs;  // the rows' values, ids 1..n
        const char* ascending;
        const char* descending;
        bool finite = true;
    } cases[] = {
        {{0.0, -0.0, 1.0, 0.5}, "1,2,4,3", "3,4,1,2"},
        {{1.0, 0.0, -0.0}, "2,3,1", "1,2,3"},
        {{-0.0, 0.0, 1.0}, "1,2,3", "3,1,2"},
        {{-0.0, std::nullopt, 0.0, -0.0, 0.0}, "2,1,3,4,5", "1,3,4,5,2"},
        {{2.0, nan, 1.0, 3.0}, "3,1,4,2", "2,4,1,3", false},
        {{nan, 1.0, nan, -nan, 0.0}, "5,2,1,3,4", "1,3,4,2,5", false},  // every NaN alike, whatever its sign
        {{inf, nan, -inf, std::nullopt, -0.0}, "4,3,5,1,2", "2,1,5,3,4", false},
        {{nan, nan}, "1,2", "1,2", false},
    };
    for (const char* field : {"x", "x * 1", "c"}) {
        for (const Case& c : cases) {
            if (!c.finite && std::string_view(field) != "x") continue;
            for (bool descending : {false, true}) {
                const std::string criteria = std::string(field) + (descending ? " D" : " A");
                SCOPED_TRACE(criteria + " over case " + std::to_string(&c - cases));
                DataStore dw("d_reals");
                for (size_t i = 0; i < c.xs.size(); ++i) {
                    const int64_t r = dw.InsertRow(0);
                    if (c.xs[i]) dw.SetItem(r, "x", *c.xs[i]);
                    dw.SetItem(r, "id", static_cast<double>(i + 1));
                }
                ASSERT_EQ(dw.SetSort(criteria), 1);
                ASSERT_EQ(dw.Sort(), 1);
                EXPECT_EQ(Ids(dw), descending ? c.descending : c.ascending);
                ASSERT_EQ(dw.Sort(), 1);  // sorted again: nothing moves
                EXPECT_EQ(Ids(dw), descending ? c.descending : c.ascending);
            }
        }
    }
}

// Ties on a real broken by a second key: -0 and 0 tie, and so do two NaNs.
TEST_F(SortTest, RealTiesGoToTheNextKey) {
    ASSERT_FALSE(registry_->Register("d_reals", kReals));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    DataStore dw("d_reals");
    for (double x : {0.0, nan, -0.0, -nan, 0.0, 1.0}) {
        const int64_t r = dw.InsertRow(0);
        dw.SetItem(r, "x", x);
        dw.SetItem(r, "id", static_cast<double>(dw.RowCount()));
    }
    ASSERT_EQ(dw.SetSort("x A, id D"), 1);
    ASSERT_EQ(dw.Sort(), 1);
    EXPECT_EQ(Ids(dw), "5,3,1,6,4,2");
    ASSERT_EQ(dw.SetSort("x D, id A"), 1);
    ASSERT_EQ(dw.Sort(), 1);
    EXPECT_EQ(Ids(dw), "2,4,6,1,3,5");
}

}  // namespace
}  // namespace rt::dw
