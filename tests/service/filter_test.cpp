// The combined filter: column filters stored and joined in column order with the original filter and the
// keep-new-rows clause, applied to the rows, re-sorted, and a filter the DataWindow refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {
namespace {

using Ids = std::vector<int64_t>;

// Of the six rows, kA alone lets 2 to 6 through and kB lets 3, 4 and 5 through. A comparison with
// null is not true, so row 2 fails kB.
constexpr const char* kA = "(emp_id > 1)";  // column 1
constexpr const char* kB = "(status = 1)";  // column 3
// Written without parentheses, unlike the column filters, so the expected texts show when the
// service adds them: joined to others it is wrapped, on its own it is left bare.
constexpr const char* kO = "salary > 900";  // the original filter

// The rows: emp_id 1 status 2 salary 1000; 2 nulls; 3 1 1200.5; 4 1 990.25; 5 1 1500; 6 2 750.
enum class Given { None, A, AAndB };

// Each level of joining wraps what it joins. One column filter followed by the new-rows clause
// therefore gives "((emp_id > 1)) OR ...", its own pair inside the added one. The clause is added
// only to an existing filter: the last case has nothing to join, since the original is not
// maintained, and ends with no filter at all.
TEST_F(AttachedServiceTest, JoinsTheColumnFiltersWithTheOriginalAndTheNewRows) {
    const struct {
        Given columns;
        bool maintain;
        bool original;
        bool keepnewrows;
        const char* filter;
        Ids rows;
    } cases[] = {
        {Given::AAndB, true, false, false, "(emp_id > 1) AND (status = 1)", {3, 4, 5}},
        {Given::AAndB, true, true, false, "((emp_id > 1) AND (status = 1)) AND (salary > 900)", {3, 4, 5}},
        {Given::None, true, true, false, "salary > 900", {1, 3, 4, 5}},
        {Given::None,
         true,
         true,
         true,
         "(salary > 900) OR ( IsRowNew() AND NOT IsRowModified() )",
         {1, 3, 4, 5}},
        {Given::AAndB, false, true, false, "(emp_id > 1) AND (status = 1)", {3, 4, 5}},
        {Given::A,
         false,
         false,
         true,
         "((emp_id > 1)) OR ( IsRowNew() AND NOT IsRowModified() )",
         {2, 3, 4, 5, 6}},
        {Given::None, false, true, true, "?", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // The original filter is taken from what the DataWindow holds when of_setoriginalfilter
        // runs, so SetFilter has to come first. Setting it for every case also replaces the
        // combined filter left by the case before.
        ASSERT_EQ(dw().SetFilter(c.original ? kO : ""), 1);
        ASSERT_EQ(service_->of_setoriginalfilter(), 0);
        ASSERT_EQ(service_->of_getcolumns(), 0);  // every column filter emptied
        service_->maintainoriginalfilter = c.maintain;
        service_->keepnewrows = c.keepnewrows;
        // With no column filters the call passes number 0, which stores nothing but still rebuilds
        // and applies the combined filter from the two switches.
        EXPECT_EQ(
            service_->of_buildfilter(c.columns == Given::None ? "" : kA, c.columns == Given::None ? 0 : 1),
            0);
        if (c.columns == Given::AAndB) {
            // Column 1's filter is still stored from the call before, so this second call yields
            // the joined text of both.
            EXPECT_EQ(service_->of_buildfilter(kB, 3), 0);
        }
        // Describe answers "?" for a property without a value, which here means no filter.
        EXPECT_EQ(Describe("DataWindow.Table.Filter"), c.filter);
        EXPECT_EQ(ShownIds(), c.rows) << "sorted again by emp_id A";
    }
}

TEST_F(AttachedServiceTest, NewRowsNotYetModifiedStayVisible) {
    service_->keepnewrows = true;
    // InsertRow(0) appends an empty row. Its null emp_id fails "emp_id > 4", so only the new-rows
    // clause can keep it in view.
    dw().InsertRow(0);
    ASSERT_EQ(service_->of_buildfilter("(emp_id > 4)", 1), 0);
    EXPECT_EQ(ShownIds(), (Ids{-1, 5, 6})) << "the new row's null emp_id sorts first";
    // Changing the switch does nothing by itself. The next of_buildfilter call reads it, even when
    // the column filter is the same as before.
    service_->keepnewrows = false;
    ASSERT_EQ(service_->of_buildfilter("(emp_id > 4)", 1), 0);
    EXPECT_EQ(ShownIds(), (Ids{5, 6}));
}

// The steps build on each other, because every stored filter stays until its own column gets
// another text. Column 6 is set before column 2, yet column 2 comes first in the result: the order
// follows the column numbers, not the calls.
TEST_F(AttachedServiceTest, ColumnFiltersComeAndGo) {
    const struct {
        const char* label;
        const char* column_filter;
        int32_t column;
        const char* filter;
    } steps[] = {
        {"column 6 first", "(hired > date('2019-06-01'))", 6, "(hired > date('2019-06-01'))"},
        {"column 2 joins in column order", "(emp_name <> 'Bob')", 2,
         "(emp_name <> 'Bob') AND (hired > date('2019-06-01'))"},
        {"a second filter for a column replaces its first", "(emp_name <> 'Erin')", 2,
         "(emp_name <> 'Erin') AND (hired > date('2019-06-01'))"},
        {"number 0 stores nothing", "(emp_id = 1)", 0,
         "(emp_name <> 'Erin') AND (hired > date('2019-06-01'))"},
        {"a negative number neither", "(emp_id = 1)", -3,
         "(emp_name <> 'Erin') AND (hired > date('2019-06-01'))"},
        {"above the listed columns: stored, not joined", "(emp_id = 1)", 20,
         "(emp_name <> 'Erin') AND (hired > date('2019-06-01'))"},
        {"cleared", "", 6, "(emp_name <> 'Erin')"},
        {"all cleared: every row", "", 2, "?"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(service_->of_buildfilter(s.column_filter, s.column), 0);
        EXPECT_EQ(Describe("DataWindow.Table.Filter"), s.filter);
    }
    // The text for column 20 is kept although it never reached the DataWindow: only the 14 listed
    // columns are joined. That is why all six rows show again while a filter is still stored.
    EXPECT_EQ(service_->columnfilters()[20], "(emp_id = 1)");
    EXPECT_EQ(dw().RowCount(), 6);
    // With a null number the text passed along is ignored, so the filter stays empty.
    EXPECT_EQ(service_->of_buildfilter("(emp_id = 1)", rt::NInt::Null()), 0) << "a null number: a refresh";
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "?");
}

TEST_F(AttachedServiceTest, ANumberPastTheLastPossibleColumnIsRefused) {
    EXPECT_EQ(service_->of_buildfilter("(emp_id = 1)", kMaxColumnNumber + 1), -1);
    // A filter stored above the listed columns makes the array grow, so an upper bound still at 14
    // shows that the refused number stored nothing. The limit itself is accepted.
    EXPECT_EQ(service_->columnfilters().UpperBound(), 14);
    EXPECT_EQ(service_->of_buildfilter("(emp_id = 1)", kMaxColumnNumber), 0);
}

TEST_F(AttachedServiceTest, SortsAgainOnlyWhenTheDataWindowHasCriteria) {
    // The rows stand as they were added: 3 1 2 4 5 6.
    ASSERT_EQ(dw().SetSort(""), 1);
    ASSERT_EQ(service_->of_buildfilter("(emp_id <> 2)", 1), 0);
    EXPECT_EQ(ShownIds(), (Ids{3, 1, 4, 5, 6}));
    ASSERT_EQ(dw().SetSort("salary D"), 1);
    ASSERT_EQ(service_->of_buildfilter("(emp_id <> 2)", 1), 0);
    // By salary descending: 1500, 1200.5, 1000, 990.25, 750. SetSort only sets the criteria; the
    // rows move when of_buildfilter sorts them.
    EXPECT_EQ(ShownIds(), (Ids{5, 3, 1, 4, 6}));
}

TEST_F(AttachedServiceTest, AppliesBetweenRedrawOffAndOnThenTellsTheHost) {
    int calls = 0;
    // The handler runs inside of_buildfilter, and the 1 it returns does not change that call's
    // result of 0.
    service_->ue_postfilter.Bind([&] {
        ++calls;
        EXPECT_TRUE(host_.dw().redraw()) << "after the redraw is on again";
        EXPECT_EQ(Describe("DataWindow.Table.Filter"), "(emp_id > 1)");
        return 1L;
    });
    // The counts are compared as differences, so redraw switching done while the fixture was set
    // up does not matter. Each call adds one off and one on.
    const rt::dw::RedrawCounts before = dw().redraw_counts();
    EXPECT_EQ(service_->of_buildfilter(kA, 1), 0);
    EXPECT_EQ(service_->of_buildfilter(kA, 1), 0) << "also when nothing changed";
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dw().redraw_counts().off, before.off + 2);
    EXPECT_EQ(dw().redraw_counts().on, before.on + 2);
}

TEST_F(AttachedServiceTest, AFilterTheDataWindowRefusesPutsThePreviousBack) {
    ASSERT_EQ(CreateButtons(), "");
    ASSERT_EQ(service_->of_buildfilter(kA, 1), 0);
    ASSERT_EQ(service_->of_buildfilter(kB, 3), 0);
    int calls = 0;
    // Bound after the two filters that succeed, so that the count covers only the refused ones.
    service_->ue_postfilter.Bind([&] { return long(++calls); });
    // The two cases differ in what must come back: an empty text for column 2, the earlier filter
    // for column 3.
    const struct {
        const char* label;
        int32_t column;
        const char* previous;
    } cases[] = {
        {"an unfiltered column", 2, ""},
        {"a filtered column", 3, kB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        host_.message_boxes().Clear();
        // The expression breaks off after the equals sign, so the DataWindow cannot parse it. The
        // stored text, the combined filter, the rows and the pictures must then all be as before.
        EXPECT_EQ(service_->of_buildfilter("(emp_name = ", c.column), -1);
        EXPECT_EQ(service_->columnfilters()[c.column], c.previous);
        EXPECT_EQ(Describe("DataWindow.Table.Filter"), "(emp_id > 1) AND (status = 1)");
        EXPECT_EQ(ShownIds(), (Ids{3, 4, 5}));
        EXPECT_EQ(Describe("b_vandrelmark3.filename"), "VL_Filtered_VL6.bmp");
        EXPECT_EQ(Describe("b_vandrelmark2.filename"), "VL_DownArrow_VL6.bmp");
        EXPECT_TRUE(host_.dw().redraw());
        ASSERT_EQ(host_.message_boxes().calls().size(), 1u);
        EXPECT_EQ(host_.message_boxes().calls()[0].title, "Error");
        EXPECT_EQ(host_.message_boxes().calls()[0].text, "The filter could not be applied");
    }
    EXPECT_EQ(calls, 0) << "nothing was applied";
}

// of_filter takes a complete expression and answers 1 on success, where of_buildfilter answers 0.
// A refused or null text leaves the filter in force and its rows as they were.
TEST_F(AttachedServiceTest, ApplyingAWholeFilter) {
    EXPECT_EQ(service_->of_filter("emp_id < 3"), 1);
    EXPECT_EQ(ShownIds(), (Ids{1, 2}));
    EXPECT_EQ(service_->of_filter("emp_id <"), -1);
    EXPECT_EQ(service_->of_filter(rt::NString::Null()), -1);
    EXPECT_EQ(ShownIds(), (Ids{1, 2}));
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "emp_id < 3");
}

TEST_F(ServiceTest, FilteringNeedsADataWindow) {
    EXPECT_EQ(service_->of_buildfilter("(emp_id = 1)", 1), -1);
    // The failed call must leave no trace in the store: the entry still reads null, not the text
    // that was passed.
    EXPECT_TRUE(rt::IsNull(service_->columnfilters()[1]));
    EXPECT_EQ(service_->of_filter("emp_id = 1"), -1);
}

}  // namespace
}  // namespace vandrelmark::testing
