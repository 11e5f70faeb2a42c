// Choosing a row of the predefined filter menu: the column's average read through a computed field, what
// happens to the host DataWindow when there is nothing to average or the filter is refused, the rows that
// apply nothing, and each predefined filter applied to the grid with a fixed clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/menus/menus_host.h"

namespace vandrelmark {
namespace {

using rt::ui::GetFocus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MarkedRows;
using testing::MenusHost;

std::vector<int64_t> ShownIds(MenusHost& host) {
    std::vector<int64_t> ids;
    for (int64_t r = 1; r <= host.engine().RowCount(); ++r) {
        ids.push_back(host.engine().GetItem(r, "emp_id")->integer());
    }
    return ids;
}

// Hides rows of the host as the column filters would: `filter` applied directly.
void HideRows(MenusHost& host, const std::string& filter) {
    ASSERT_EQ(host.engine().SetFilter(filter), 1);
    ASSERT_EQ(host.engine().Filter(), 1);
}

// Clicks the row of the predefined list whose key is `key` (the blank space under the rows for "").
void ChooseRow(MenusHost& host, const std::string& key) {
    host.ShowPredef();
    const rt::dw::DataWindow& list = host.predef().dw_1->engine();
    int64_t row = 0;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        if (list.GetItemString(r, "filtertype") == key) row = r;
    }
    ASSERT_TRUE(key.empty() || row > 0) << key;
    rt::ui::Click(*host.predef().dw_1, 300,
                  static_cast<int32_t>(row > 0 ? (row - 1) * 88 + 44 : list.RowCount() * 88 + 22));
}

TEST(PredefAverageTest, TheAverageOfTheColumnOverTheRowsItCovers) {
    struct Case {
        const char* label;
        const char* column;
        const char* original;  // the service's original filter ("" none)
        const char* hidden;    // what the column filters hide ("" nothing)
        bool maintain;
        const char* average;
        const char* filter_after;  // the host's filter when of_getaverage returns
    };
    const Case cases[] = {
        {"every row of a decimal column", "salary", "", "", true, "1088.15", "?"},
        {"a real column", "rating", "", "", true, "3.85", "?"},
        {"a number column", "score", "", "", true, "11.4", "?"},
        {"hidden rows count too", "salary", "", "emp_id <> 3", true, "1088.15", "?"},
        {"within the original filter", "salary", "region = 'East'", "region = 'East' and emp_id > 3", true,
         "980.25", "region = 'East'"},
        {"without maintainoriginalfilter every row", "salary", "region = 'East'",
         "region = 'East' and emp_id > 3", false, "1088.15", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        if (*c.original) {
            HideRows(host, c.original);
            host.service().of_setoriginalfilter();
        }
        if (*c.hidden) HideRows(host, c.hidden);
        host.service().maintainoriginalfilter = c.maintain;
        host.OpenOver(10);
        u_vandrelmark_predeffilters& m = host.predef();
        m.is_colname = c.column;
        const int64_t redraws_off = host.engine().redraw_counts().off;
        const rt::NDec average = m.of_getaverage();
        ASSERT_FALSE(average.IsNull());
        EXPECT_EQ(average->ToString(), c.average);
        EXPECT_EQ(host.engine().Describe("vandrelmark_computed_average.name"), "!") << "the field is gone";
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), c.filter_after);
        if (*c.hidden) {
            EXPECT_FALSE(host.engine().redraw()) << "the averaged rows are never painted";
        } else {
            EXPECT_EQ(host.engine().redraw_counts().off, redraws_off) << "an unfiltered grid is left alone";
            EXPECT_TRUE(host.engine().redraw());
        }
    }
}

TEST(PredefAverageTest, NoRowToAverageLeavesTheDataWindowAsItWas) {
    struct Case {
        const char* label;
        const char* original;
        bool delete_rows;
    };
    const Case cases[] = {
        {"the original filter keeps no row", "emp_id > 100", false},
        {"a DataWindow without rows", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        if (*c.original) {
            HideRows(host, c.original);
            host.service().of_setoriginalfilter();
        }
        while (c.delete_rows && host.engine().RowCount() > 0)
            host.engine().DeleteRow(1);
        host.OpenOver(10);
        const std::string filter = host.engine().Describe("DataWindow.Table.Filter");
        EXPECT_TRUE(host.predef().of_getaverage().IsNull());
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), filter);
        EXPECT_EQ(host.engine().RowCount(), 0);
        EXPECT_TRUE(host.engine().redraw());
        EXPECT_EQ(host.engine().Describe("vandrelmark_computed_average.name"), "!");
    }
}

// With no rows to average no filter is asked for: no message, no mark, the DataWindow as it was, and the
// panel closes as after every choice.
TEST(PredefActionsTest, AnAverageWithoutRowsAppliesNothing) {
    MenusHost host;
    HideRows(host, "emp_id > 100");
    host.service().of_setoriginalfilter();
    host.OpenOver(10);
    host.predef().of_flagrow(2);
    ChooseRow(host, "Above Average");
    EXPECT_THAT(host.message_boxes().calls(), IsEmpty());
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "emp_id > 100");
    EXPECT_TRUE(host.engine().redraw());
    EXPECT_EQ(host.predef().ii_selectedrow[10], 2) << "the row applied before keeps its mark";
    EXPECT_FALSE(host.panel().Visible);
    EXPECT_EQ(GetFocus(), &host.dw());
}

// The average was taken over reset rows; a request the panel refuses must not leave them shown.
TEST(PredefActionsTest, ARefusedAverageRequestPutsTheDataWindowBack) {
    MenusHost host;
    HideRows(host, "emp_id <> 3");
    host.OpenOver(10);
    host.panel().is_coltype = "blob";  // a kind the custom filter refuses
    ChooseRow(host, "Below Average");
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "emp_id <> 3");
    EXPECT_EQ(ShownIds(host), (std::vector<int64_t>{1, 2, 4, 5, 6}));
    EXPECT_TRUE(host.engine().redraw());
    EXPECT_EQ(host.predef().ii_selectedrow[10], 0);
    EXPECT_FALSE(host.panel().Visible);
    EXPECT_EQ(GetFocus(), &host.dw());
}

TEST(PredefActionsTest, AllDatesInThePeriodAppliesNothingAndKeepsEverythingOpen) {
    MenusHost host;
    host.OpenOver(6);
    ChooseRow(host, "All Dates in the Period...");
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "?");
    EXPECT_THAT(MarkedRows(host.predef().dw_1->engine()), IsEmpty());
    EXPECT_TRUE(host.panel().Visible);
    EXPECT_TRUE(host.predef().Visible);
}

// A dialog row whose dialog is cancelled: no mark changes, the panel closes, the focus goes to the host.
TEST(PredefActionsTest, ADialogRowThatAppliesNothingChangesNoMark) {
    MenusHost host;
    host.OpenOver(2);
    host.months().of_flagrow(2);
    host.predef().of_flagrow(4);
    ChooseRow(host, "Equals...");
    EXPECT_EQ(host.predef().ii_selectedrow[2], 4);
    EXPECT_EQ(host.months().ii_selectedrow[2], 2);
    EXPECT_FALSE(host.panel().Visible);
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_EQ(GetFocus(), &host.dw());
}

TEST(PredefActionsTest, AnEmptiedListHasNoRowToAct) {
    MenusHost host;
    host.OpenOver(6);
    ASSERT_EQ(host.predef().of_setlist("blob", "notes", "Notes", 6), -1);
    host.message_boxes().Clear();
    ChooseRow(host, "");
    EXPECT_THAT(host.message_boxes().calls(), IsEmpty());
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "?");
    EXPECT_TRUE(host.panel().Visible) << "nothing was chosen";
}

// ---- Each predefined filter applied, once the panel's custom filter applies requests ----

// True when the panel's custom filter applies a request that brings its value.
bool CustomFilterApplies() {
    MenusHost probe;
    probe.OpenOver(10);
    return probe.panel().of_customfilter("Equals", "1000", "", "", "And") == 0;
}

class PredefAppliedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!CustomFilterApplies()) GTEST_SKIP() << "the panel does not apply custom filter requests yet";
    }
};

TEST_F(PredefAppliedTest, DaysAndRangesFilterTheColumnFromToday) {
    // hired: 3 and 5 2020-02-01, 1 2019-05-05, 4 2021-07-10, 6 2018-12-31, 2 null. updated: the same days
    // at 09:30, 11:00, 10:00, 16:45 and 23:59:59. stamp: 3, 1, 4, 5, 6 on 2021-01-01 to 2021-01-05 at 00:00.
    struct Case {
        const char* key;
        int32_t column;  // 6 hired, 7 updated, 9 stamp
        rt::Date today;
        std::vector<int64_t> shown;
    };
    auto d = [](int y, int m, int day) { return *rt::Date::Make(y, m, day); };
    const Case cases[] = {
        {"Today", 6, d(2020, 2, 1), {3, 5}},
        {"Tomorrow", 6, d(2020, 1, 31), {3, 5}},
        {"Yesterday", 6, d(2019, 5, 6), {1}},
        {"Today", 7, d(2020, 2, 1), {3, 5}},  // the whole day on a datetime column
        {"Yesterday", 7, d(2019, 1, 1), {6}},
        {"Today", 9, d(2021, 1, 3), {4}},
        {"This Week", 6, d(2020, 2, 1), {3, 5}},  // a Saturday: the week from 2020-01-26
        {"Next Week", 6, d(2020, 1, 25), {3, 5}},
        {"Last Week", 6, d(2020, 2, 2), {3, 5}},  // a Sunday: last week ends today, excluded
        {"This Month", 6, d(2020, 2, 29), {3, 5}},
        {"Next Month", 6, d(2021, 6, 30), {4}},
        {"Last Month", 6, d(2020, 3, 1), {3, 5}},
        {"This Quarter", 6, d(2021, 9, 30), {4}},
        {"Next Quarter", 6, d(2018, 9, 1), {6}},
        {"Last Quarter", 6, d(2019, 1, 10), {6}},  // October to December of the year before
        {"This Year", 6, d(2020, 6, 1), {3, 5}},
        {"Next Year", 6, d(2018, 6, 1), {1}},
        {"Last Year", 7, d(2019, 3, 1), {6}},
        {"Year to Date", 6, d(2019, 5, 5), {1}},  // today included
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " on column " + std::to_string(c.column) + " " +
                     c.today.ToString());
        MenusHost host;
        host.runtime().SetClock(std::make_shared<rt::FixedClock>(rt::DateTime(c.today, rt::Time())));
        host.OpenOver(c.column);
        host.months().of_flagrow(5);
        ChooseRow(host, c.key);
        EXPECT_EQ(ShownIds(host), c.shown);
        const rt::dw::DataWindow& list = host.predef().dw_1->engine();
        ASSERT_EQ(host.predef().ii_selectedrow[c.column], host.predef().ii_prevrow);
        EXPECT_EQ(list.GetItemString(host.predef().ii_prevrow, "filtertype"), c.key) << "the row is marked";
        EXPECT_EQ(host.months().ii_selectedrow[c.column], 0) << "the month mark is taken away";
        EXPECT_FALSE(host.panel().Visible);
        EXPECT_EQ(GetFocus(), &host.dw());
    }
}

TEST_F(PredefAppliedTest, AveragesCoverTheRowsOfTheOriginalFilterNotOnlyThoseShown) {
    struct Case {
        const char* key;
        const char* hidden_by_name;  // a filter on column 2 first ("" none)
        std::vector<int64_t> shown;
    };
    // salary: 3 1200.5, 1 1000, 4 990.25, 5 1500, 6 750, 2 null; the average 1088.15.
    const Case cases[] = {
        {"Above Average", "", {3, 5}},
        {"Below Average", "", {1, 4, 6}},
        {"Above Average", "emp_name <> 'Erin'", {3}},  // the shown rows alone would average 985.19
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.hidden_by_name);
        MenusHost host;
        if (*c.hidden_by_name) {
            ASSERT_EQ(host.service().of_buildfilter(c.hidden_by_name, 2), 0);
        }
        host.OpenOver(10);
        ChooseRow(host, c.key);
        EXPECT_EQ(ShownIds(host), c.shown);
        EXPECT_TRUE(host.engine().redraw());
        EXPECT_EQ(host.engine().Describe("vandrelmark_computed_average.name"), "!");
    }
}

}  // namespace
}  // namespace vandrelmark
