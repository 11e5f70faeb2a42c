// SetFilter, Filter and Find; computed fields and attribute expressions; and the value-list recipes that
// the drop-down panel runs on a DataStore: collecting distinct values, re-checking, counting checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/dw/fixtures.h"

namespace rt::dw {
namespace {

using testing::DataWindowTest;

constexpr const char* kSeq = R"srd(
table(column=(type=long name=id) column=(type=char(20) name=city))
data(1,"Oslo", 2,"Bergen", 3,"Oslo", 4,"Rome", 5,"Bergen", 6,"Oslo",))srd";

class FilterTest : public DataWindowTest {
  protected:
    void SetUp() override {
        ASSERT_FALSE(registry_->Register("d_seq", kSeq));
        ASSERT_EQ(seq_.SetDataObject("d_seq"), 1);
    }
    static std::string Ids(const DataWindow& dw, Buffer b = Buffer::Primary) {
        std::string out;
        for (int64_t r = 1;; ++r) {
            NDouble v = dw.GetItemNumber(r, "id", b);
            if (!dw.GetItem(r, "id", b)) break;
            if (!out.empty()) out += ',';
            out += IsNull(v) ? "null" : std::to_string(static_cast<int>(*v));
        }
        return out;
    }
    DataStore seq_;
};

TEST_F(FilterTest, SetFilterKeepsTheTextAndRefusesBadExpressions) {
    const char* exact = "city = \"say ~\"hi~\"\" or city = 'a~~b'";
    ASSERT_EQ(seq_.SetFilter(exact), 1);
    EXPECT_EQ(seq_.Describe("DataWindow.Table.Filter"), exact);  // as set, no escaping added
    for (const char* bad : {"city = ", "nosuch = 1", "city in (", "(((", "id + 'x' > 1 and"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(seq_.SetFilter(bad), -1);
        EXPECT_EQ(seq_.Describe("DataWindow.Table.Filter"), exact);  // the previous filter stays
    }
    EXPECT_EQ(seq_.SetFilter(""), 1);
    EXPECT_EQ(seq_.Describe("DataWindow.Table.Filter"), "?");
    EXPECT_EQ(seq_.Modify("DataWindow.Table.Filter='id >'"),
              "line 1, column 1: the filter \"id >\" is not valid");
    EXPECT_EQ(seq_.Modify("DataWindow.Table.Filter='id > 2'"), "");
    EXPECT_EQ(seq_.Describe("DataWindow.Table.Filter"), "id > 2");
}

TEST_F(FilterTest, FilterMovesRowsBetweenBuffers) {
    struct Case {
        const char* filter;
        const char* shown;
        const char* hidden;
    } cases[] = {
        {"city = 'Oslo'", "1,3,6", "2,4,5"},
        {"city <> 'Oslo'", "2,4,5", "1,3,6"},
        {"id > 2 and city = 'Bergen'", "5", "1,2,3,4,6"},
        {"isnull(city)", "", "1,2,3,4,5,6"},
        {"city in ('Rome','Bergen') or id = 1", "1,2,4,5", "3,6"},
        {"", "1,2,3,4,5,6", ""},
        {"   ", "1,2,3,4,5,6", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        DataStore dw("d_seq");
        ASSERT_EQ(dw.SetFilter(c.filter), 1);
        ASSERT_EQ(dw.Filter(), 1);
        EXPECT_EQ(Ids(dw), c.shown);
        EXPECT_EQ(Ids(dw, Buffer::Filter), c.hidden);
        EXPECT_EQ(dw.RowCount() + dw.FilteredCount(), 6);
    }
}

// A row that comes back from the filter buffer returns to its place among its neighbours, also after the
// visible rows were sorted, deleted or added to.
TEST_F(FilterTest, RowsComeBackInTheirPlaces) {
    ASSERT_EQ(seq_.SetFilter("city <> 'Bergen'"), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    EXPECT_EQ(Ids(seq_), "1,3,4,6");
    ASSERT_EQ(seq_.SetFilter(""), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    EXPECT_EQ(Ids(seq_), "1,2,3,4,5,6");

    ASSERT_EQ(seq_.SetFilter("city <> 'Bergen'"), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    ASSERT_EQ(seq_.SetSort("id D"), 1);
    ASSERT_EQ(seq_.Sort(), 1);
    EXPECT_EQ(Ids(seq_), "6,4,3,1");
    int64_t r = seq_.InsertRow(2);  // between 6 and 4
    seq_.SetItem(r, "id", 7.0);
    seq_.SetItem(r, "city", "Bergen");
    ASSERT_EQ(seq_.DeleteRow(4), 1);  // 3 goes to the delete buffer
    ASSERT_EQ(seq_.SetFilter(""), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    // 2 and 5 keep the places the sort left free around them: 2 after the first, 5 before the last; the
    // new row stands before the hidden row it was inserted next to.
    EXPECT_EQ(Ids(seq_), "6,7,2,4,5,1");
    EXPECT_EQ(Ids(seq_, Buffer::Delete), "3");

    // Filtering again keeps the same order.
    ASSERT_EQ(seq_.SetFilter("city = 'Bergen'"), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    EXPECT_EQ(Ids(seq_), "7,2,5");
}

// New rows stand right after the row before them, ahead of the rows hidden after it: rows inserted one by
// one at one place, and a block copied in that is larger than any room left between two neighbours.
TEST_F(FilterTest, ManyRowsInsertedBetweenHiddenRows) {
    ASSERT_EQ(seq_.SetFilter("city <> 'Bergen'"), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    for (int i = 0; i < 40; ++i)
        seq_.SetItem(seq_.InsertRow(2), "id", 100.0 + i);  // each before the one inserted last
    DataStore block("d_seq");
    block.Reset();
    for (int i = 0; i < 70000; ++i)
        block.SetItem(block.InsertRow(0), "id", 1000.0 + i);
    ASSERT_EQ(block.RowsCopy(1, block.RowCount(), Buffer::Primary, seq_, seq_.RowCount(), Buffer::Primary),
              1);
    ASSERT_EQ(seq_.SetFilter(""), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    std::string expected = "1";
    for (int i = 39; i >= 0; --i)
        expected += "," + std::to_string(100 + i);
    expected += ",2,3,4";
    for (int i = 0; i < 70000; ++i)
        expected += "," + std::to_string(1000 + i);
    expected += ",5,6";
    EXPECT_EQ(Ids(seq_), expected);
}

// The order of the rows of both buffers taken together holds through any mix of steps: rows inserted
// anywhere, deleted, filtered, sorted, copied into the filter buffer and discarded from it, checked against
// a list of the rows in that order after each step.
TEST_F(FilterTest, RowsKeepTheirPlacesThroughAnyMixOfSteps) {
    struct Row {
        int id;
        bool shown;
    };
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        DataStore dw("d_seq");
        std::vector<Row> all;  // the model: both buffers in their one order
        for (int id = 1; id <= 6; ++id)
            all.push_back({id, true});
        int next_id = 7;
        auto shown_count = [&] {
            return static_cast<int64_t>(
                std::count_if(all.begin(), all.end(), [](const Row& r) { return r.shown; }));
        };
        // The place in `all` of shown row `row` (from 1).
        auto place_of = [&](int64_t row) {
            size_t i = 0;
            for (int64_t seen = 0; i < all.size(); ++i) {
                if (all[i].shown && ++seen == row) break;
            }
            return i;
        };
        std::string steps;  // what was done, for a failure's message
        for (int step = 0; step < 120; ++step) {
            const uint32_t what = rng() % 7;
            steps += " " + std::to_string(what);
            if (what <= 1) {
                const int64_t n = shown_count();
                const int64_t before = static_cast<int64_t>(rng() % (n + 2)) - 1;  // -1 stands for 0, the end
                const int64_t at = before <= 0 || before > n ? 0 : before;
                const int64_t r = dw.InsertRow(at);
                ASSERT_GT(r, 0);
                dw.SetItem(r, "id", static_cast<double>(next_id));
                const size_t place = at == 0 ? all.size() : at == 1 ? 0 : place_of(at - 1) + 1;
                all.insert(all.begin() + static_cast<std::ptrdiff_t>(place), {next_id++, true});
            } else if (what == 2 && shown_count() > 0) {
                const int64_t row = 1 + static_cast<int64_t>(rng() % shown_count());
                ASSERT_EQ(dw.DeleteRow(row), 1);
                all.erase(all.begin() + static_cast<std::ptrdiff_t>(place_of(row)));
            } else if (what == 3) {
                const int cut = static_cast<int>(rng() % static_cast<uint32_t>(next_id + 1));
                const bool below = rng() % 2 == 0;
                const std::string filter =
                    rng() % 5 == 0 ? "" : (below ? "id < " : "id >= ") + std::to_string(cut);
                ASSERT_EQ(dw.SetFilter(filter), 1);
                ASSERT_EQ(dw.Filter(), 1);
                for (Row& r : all)
                    r.shown = filter.empty() || (below ? r.id < cut : r.id >= cut);
            } else if (what == 4) {
                const bool descending = rng() % 2 == 0;
                ASSERT_EQ(dw.SetSort(descending ? "id D" : "id A"), 1);
                ASSERT_EQ(dw.Sort(), 1);
                std::vector<int> ids;
                for (const Row& r : all) {
                    if (r.shown) ids.push_back(r.id);
                }
                std::stable_sort(ids.begin(), ids.end(),
                                 [&](int a, int b) { return descending ? a > b : a < b; });
                size_t k = 0;
                for (Row& r : all) {
                    if (r.shown) r.id = ids[k++];
                }
            } else if (what == 5 && dw.FilteredCount() > 0) {
                const int64_t first = 1 + static_cast<int64_t>(rng() % dw.FilteredCount());
                const int64_t last = std::min(dw.FilteredCount(), first + static_cast<int64_t>(rng() % 3));
                ASSERT_EQ(dw.RowsDiscard(first, last, Buffer::Filter), 1);
                int64_t hidden = 0;
                all.erase(std::remove_if(all.begin(), all.end(),
                                         [&](const Row& r) {
                                             if (r.shown) return false;
                                             ++hidden;
                                             return hidden >= first && hidden <= last;
                                         }),
                          all.end());
            } else if (what == 6 && shown_count() > 0) {
                const int64_t row = 1 + static_cast<int64_t>(rng() % shown_count());
                ASSERT_EQ(dw.RowsCopy(row, row, Buffer::Primary, dw, 1, Buffer::Filter), 1);
                all.push_back({all[place_of(row)].id, false});
            }
            std::string shown, hidden;
            for (const Row& r : all)
                (r.shown ? shown : hidden) +=
                    ((r.shown ? shown : hidden).empty() ? "" : ",") + std::to_string(r.id);
            ASSERT_EQ(Ids(dw), shown) << "after steps" << steps;
            ASSERT_EQ(Ids(dw, Buffer::Filter), hidden) << "after steps" << steps;
        }
    }
}

TEST_F(FilterTest, FilterWithoutAValidExpressionChangesNothing) {
    DataStore buttons("d_vandrelmark_ddbuttons");
    EXPECT_EQ(buttons.Filter(), 1);  // the object's own filter, " datatype in ('all','date')"
    EXPECT_EQ(buttons.RowCount(), 4);
    ASSERT_EQ(buttons.Modify("DataWindow.Table.Filter='datatype = ~'x~''"), "");
    ASSERT_EQ(buttons.Filter(), 1);
    EXPECT_EQ(buttons.RowCount(), 0);
    EXPECT_EQ(buttons.FilteredCount(), 4);
}

TEST_F(FilterTest, Find) {
    struct Case {
        const char* expr;
        int64_t start, end, found;
    } cases[] = {
        {"city = 'Oslo'", 1, 6, 1},   {"city = 'Oslo'", 2, 6, 3},
        {"city = 'Oslo'", 4, 99, 6},                                // a last row past the end is accepted
        {"city = 'Oslo'", 6, 1, 6},                                 // backward
        {"city = 'Oslo'", 5, 1, 3},   {"city = 'Oslo'", 99, 1, 6},  // backward from past the end
        {"city = 'Bergen'", 6, 5, 5}, {"city = 'Paris'", 1, 6, 0},
        {"city = 'Oslo'", 4, 5, 0},   {"city = 'Oslo'", 0, 1, 1},
        {"city =", 1, 6, -1},  // negative for an invalid expression
        {"nosuch = 1", 1, 6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr + std::string(" ") + std::to_string(c.start) + ".." + std::to_string(c.end));
        EXPECT_EQ(seq_.Find(c.expr, c.start, c.end), c.found);
    }
    DataStore empty("d_seq");
    empty.Reset();
    EXPECT_EQ(empty.Find("id = 1", 1, 1), 0);
    EXPECT_EQ(empty.Find("id =", 1, 1), -1);
}

TEST_F(FilterTest, FindAcrossManyRowsAndOverAllRows) {
    seq_.Reset();
    for (int i = 1; i <= 300; ++i) {
        int64_t r = seq_.InsertRow(0);
        seq_.SetItem(r, "id", static_cast<double>(i));
    }
    struct Case {
        const char* expr;
        int64_t start, end, found;
    } cases[] = {
        {"id = 150", 1, 300, 150},
        {"id = 70", 300, 1, 70},
        {"id = 300", 1, 999, 300},
        {"id = 1", 999, 1, 1},
        {"id = 0", 1, 300, 0},
        {"id > avg(id for all)", 300, 1, 300},
        {"id > avg(id for all)", 1, 300, 151},
        {"id < avg(id for all)", 300, 1, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr + std::string(" ") + std::to_string(c.start) + ".." + std::to_string(c.end));
        EXPECT_EQ(seq_.Find(c.expr, c.start, c.end), c.found);
    }
}

TEST_F(FilterTest, RowStatusInExpressions) {
    seq_.SetItem(2, "city", "Berlin");
    int64_t fresh = seq_.InsertRow(0);
    int64_t typed = seq_.InsertRow(0);
    seq_.SetItem(typed, "id", 9.0);
    ASSERT_EQ(seq_.SetFilter("(city = 'Rome') OR ( IsRowNew() AND NOT IsRowModified() )"), 1);
    ASSERT_EQ(seq_.Filter(), 1);
    EXPECT_EQ(seq_.RowCount(), 2);  // Rome and the new row nobody typed into
    EXPECT_EQ(Ids(seq_), "4,null");
    EXPECT_EQ(seq_.Find("IsRowModified()", 1, 9), 0);
    (void)fresh;
}

TEST_F(FilterTest, ComputedFields) {
    DataStore host("d_host");
    EXPECT_EQ(host.GetItemString(1, "c1"), "Active");
    EXPECT_EQ(host.GetItemString(2, "C1"), "Retired");
    EXPECT_TRUE(IsNull(host.GetItemString(3, "c1")));
    EXPECT_EQ(host.Describe("c1.coltype").substr(0, 5), "char(");
    host.SetItem(1, "status", 2.0);
    EXPECT_EQ(host.GetItemString(1, "c1"), "Retired");  // the expression shows the new value
    EXPECT_EQ(host.Modify("create compute(band=detail expression='salary * 2' name=c2)"), "");
    EXPECT_EQ(host.GetItemDecimal(1, "c2"), *Decimal::Parse("2401"));
    EXPECT_EQ(host.Describe("c2.coltype"), "decimal");
    ASSERT_EQ(host.SetSort("c1 A, emp_id D"), 1);
    ASSERT_EQ(host.Sort(), 1);
    EXPECT_EQ(host.GetItemNumber(1, "emp_id"), 2.0);  // null first
    EXPECT_EQ(host.GetItemNumber(2, "emp_id"), 3.0);
    EXPECT_EQ(host.Find("c1 = 'Retired'", 1, 3), 2);
    ASSERT_EQ(host.SetFilter("c1 = 'Retired'"), 1);
    ASSERT_EQ(host.Filter(), 1);
    EXPECT_EQ(host.RowCount(), 2);
    EXPECT_EQ(host.Modify("destroy c2"), "");
    EXPECT_EQ(host.GetItem(1, "c2"), std::nullopt);
    EXPECT_EQ(host.SetSort("c2 A"), -1);

    // lookupdisplay through a drop-down child's display column.
    ASSERT_EQ(host.Modify("create compute(expression='lookupdisplay(dept)' name=c4)"), "");
    EXPECT_EQ(host.Find("c4 = 'Sales'", 1, 3), host.Find("dept = 'S'", 1, 3));
    EXPECT_GT(host.Find("c4 = 'Sales'", 1, 3), 0);

    // The average field the predefined menu makes for one read.
    DataStore all("d_host");
    ASSERT_EQ(
        all.Modify("create compute(band=foreground alignment=\"0\" expression=\"avg(salary  for all )\" "
                   "name=vandrelmark_computed_average visible=\"0\" )"),
        "");
    EXPECT_EQ(all.GetItemDecimal(1, "vandrelmark_computed_average"), *Decimal::Parse("1100.25"));
    // A long chain of fields, each reading the next, compiles as far as it can and never runs deep.
    std::string chain;
    for (int i = 0; i < 2000; ++i) {
        chain += " create compute(expression='k" + std::to_string(i + 1) + " + 1' name=k" +
                 std::to_string(i) + ")";
    }
    chain += " create compute(expression='1' name=k2000)";
    ASSERT_EQ(all.Modify(chain), "");
    EXPECT_EQ(all.GetItemNumber(1, "k1990"), 11.0);
    EXPECT_TRUE(all.GetItem(1, "k0").has_value());
    // A field that reads itself ends in a null, not in a loop.
    ASSERT_EQ(all.Modify("create compute(expression='c3 + 1' name=c3)"), "");
    EXPECT_TRUE(all.GetItem(1, "c3").has_value());
}

TEST_F(FilterTest, AttributesAtARow) {
    DataStore buttons("d_vandrelmark_ddbuttons");
    buttons.SetRow(2);
    EXPECT_EQ(buttons.AttributeAt("rr_1", "visible", 2), "1");
    EXPECT_EQ(buttons.AttributeAt("rr_1", "visible", 1), "0");
    EXPECT_EQ(buttons.AttributeAt("rr_1", "visible", 9), "0");            // no such row: the default
    EXPECT_EQ(buttons.AttributeAt("buttonname", "color", 1), "0");        // active: rgb(0,0,0)
    EXPECT_EQ(buttons.AttributeAt("buttonname", "color", 3), "8421504");  // inactive: rgb(128,128,128)
    EXPECT_EQ(buttons.AttributeAt("p_arrow", "visible", 4), "1");
    EXPECT_EQ(buttons.AttributeAt("p_arrow", "visible", 3), "0");
    EXPECT_EQ(buttons.AttributeAt("pic", "visible", 4), "0");  // the last row shows its picture when selected
    buttons.SetItem(4, "selected", 1.0);
    EXPECT_EQ(buttons.AttributeAt("pic", "visible", 4), "1");
    EXPECT_EQ(buttons.AttributeAt("l_1", "visible", 2), "1");
    EXPECT_EQ(buttons.AttributeAt("l_1", "visible", 1), "0");
    ASSERT_EQ(buttons.SetProperty("rr_1.Visible", false), 1);
    EXPECT_EQ(buttons.AttributeAt("rr_1", "visible", 2), "0");
    ASSERT_EQ(buttons.SetProperty("rr_1.Visible", std::string_view("0\tif(getrow()=currentrow(),1,0)")), 1);
    EXPECT_EQ(buttons.AttributeAt("rr_1", "visible", 2), "1");
    ASSERT_EQ(buttons.Modify("rr_1.visible='0~tbogus('"), "");  // kept; a bad expression shows the default
    EXPECT_EQ(buttons.AttributeAt("rr_1", "visible", 2), "0");
}

// The panel's collecting of a column's distinct values into its value store, and the list filled from it.
class RecipeTest : public FilterTest {
  protected:
    // Adds every shown value of `column` to `store` and runs the duplicate removal, as the panel does.
    void Collect(DataWindow& host, const char* column, DataStore& store, bool* blank_found) {
        for (int64_t r = 1; r <= host.RowCount(); ++r) {
            NString v = host.GetItemString(r, column);
            if (IsNull(v) || Trimmed(*v).empty()) {
                *blank_found = true;
                continue;
            }
            int64_t row = store.InsertRow(0);
            store.SetItem(row, "Item", *v);
        }
        ASSERT_EQ(store.SetSort("item"), 1);
        ASSERT_EQ(store.Sort(), 1);
        ASSERT_EQ(store.SetFilter("getrow()=1 or Item <> Item[-1]"), 1);
        ASSERT_EQ(store.Filter(), 1);
        if (store.FilteredCount() > 0) {
            ASSERT_EQ(store.RowsDiscard(1, store.FilteredCount(), Buffer::Filter), 1);
        }
        if (*blank_found &&
            (store.RowCount() == 0 || store.Find("Item = '(Blank)'", 1, store.RowCount()) == 0)) {
            store.InsertRow(1);
            store.SetItem(1, "Item", "(Blank)");
        }
    }
    static std::string_view Trimmed(std::string_view s) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        return s;
    }
    static std::string Items(const DataWindow& dw) {
        std::string out;
        for (int64_t r = 1; r <= dw.RowCount(); ++r) {
            out += (r > 1 ? "," : "") + dw.GetItemString(r, "item").value() + "=" +
                   dw.GetItemString(r, "check").value();
        }
        return out;
    }
};

TEST_F(RecipeTest, DistinctValuesWithTheBlankEntry) {
    seq_.InsertRow(0);                               // a null city
    seq_.SetItem(seq_.InsertRow(0), "city", "   ");  // blanks only
    DataStore store("d_values"), list("d_values");
    bool blank = false;
    Collect(seq_, "city", store, &blank);
    EXPECT_TRUE(blank);
    EXPECT_EQ(Items(store), "(Blank)=1,Bergen=1,Oslo=1,Rome=1");
    EXPECT_EQ(store.FilteredCount(), 0);
    EXPECT_EQ(store.Describe("DataWindow.Table.Filter"), "getrow()=1 or Item <> Item[-1]");
    ASSERT_EQ(store.RowsCopy(1, store.RowCount(), Buffer::Primary, list, 1, Buffer::Primary), 1);
    ASSERT_EQ(list.SetSort("item"), 1);
    ASSERT_EQ(list.Sort(), 1);
    EXPECT_EQ(Items(list), "(Blank)=1,Bergen=1,Oslo=1,Rome=1");
}

TEST_F(RecipeTest, AKeptStoreKeepsItsRowsAndCheckStates) {
    DataStore store("d_values");
    bool blank = false;
    Collect(seq_, "city", store, &blank);
    store.SetItem(store.Find("item = 'Oslo'", 1, store.RowCount()), "check", "0");
    int64_t gone = store.InsertRow(0);  // a value no shown row has any more
    store.SetItem(gone, "item", "Athens");
    store.SetItem(gone, "check", "0");
    seq_.SetItem(seq_.InsertRow(0), "city", "Paris");
    Collect(seq_, "city", store, &blank);
    // Stored rows stand before the new ones when the stable sort brings equal texts together, so the
    // stored Oslo, unchecked, survives; Paris comes in checked.
    EXPECT_EQ(Items(store), "Athens=0,Bergen=1,Oslo=0,Paris=1,Rome=1");
}

TEST_F(RecipeTest, RecheckCountAndFindUnchecked) {
    DataStore store("d_values");
    bool blank = false;
    Collect(seq_, "city", store, &blank);
    // Re-check: every row "0", then "1" for the rows the conditions keep, then no filter and sorted again.
    int64_t rows = store.RowCount();
    for (int64_t r = 1; r <= rows; ++r)
        store.SetItem(r, "check", "0");
    ASSERT_EQ(store.SetFilter("item like 'B%' or item = 'Rome'"), 1);
    ASSERT_EQ(store.Filter(), 1);
    int64_t kept = store.RowCount();
    for (int64_t r = 1; r <= kept; ++r)
        store.SetItem(r, "check", "1");
    ASSERT_EQ(store.SetFilter(""), 1);
    ASSERT_EQ(store.Filter(), 1);
    ASSERT_EQ(store.Sort(), 1);
    EXPECT_EQ(Items(store), "Bergen=1,Oslo=0,Rome=1");
    // OK's counting: checked rows stay, the others go to the filter buffer.
    ASSERT_EQ(store.SetFilter("check = \"1\""), 1);
    ASSERT_EQ(store.Filter(), 1);
    EXPECT_EQ(store.RowCount(), 2);
    EXPECT_EQ(store.FilteredCount(), 1);
    ASSERT_EQ(store.SetFilter(""), 1);
    ASSERT_EQ(store.Filter(), 1);
    // "(Select All)" follows the list: any row unchecked or null, searched to one past the last row.
    EXPECT_EQ(store.Find("check = '0' or isnull(check)", 1, store.RowCount() + 1), 2);
    store.SetItem(2, "check", Value::Null(ValueType::String));
    EXPECT_EQ(store.Find("check = '0' or isnull(check)", 1, store.RowCount() + 1), 2);
    store.SetItem(2, "check", "1");
    EXPECT_EQ(store.Find("check = '0' or isnull(check)", 1, store.RowCount() + 1), 0);
}

}  // namespace
}  // namespace rt::dw
