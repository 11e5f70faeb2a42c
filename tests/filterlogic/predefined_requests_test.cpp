// The request each predefined row makes: the operator presets, the relative days (whole days on datetime
// and timestamp columns), the calendar ranges seen from fixed days across week, month, quarter and year
// boundaries, and the average rows.
#include "filterlogic/predefined_requests.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrelmark {
namespace {

// The result of Make is dereferenced without a check, so the arguments must form a real calendar
// day.
rt::Date D(int y, int m, int d) {
    return *rt::Date::Make(y, m, d);
}

// A range includes its start and excludes its end, which is the first day after the period. The
// last quarter seen from 2024-02-10 starts on 2023-10-01 and ends on 2024-01-01. Year to date
// therefore ends on the day after today. The next month is counted from the month, not from the
// day: from 2024-01-31 it is February, although there is no 31st in it.
TEST(PredefinedRequestsTest, RangesAreCalendarPeriodsAcrossTheirBoundaries) {
    struct Case {
        const char* key;
        rt::Date today;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        // Weeks run from Sunday to the next Sunday.
        {"this week", D(2024, 6, 2), "2024-06-02", "2024-06-09"},  // today a Sunday
        {"next week", D(2024, 6, 2), "2024-06-09", "2024-06-16"},
        {"last week", D(2024, 6, 2), "2024-05-26", "2024-06-02"},
        {"this week", D(2024, 6, 8), "2024-06-02", "2024-06-09"},  // a Saturday
        {"this week", D(2024, 1, 3), "2023-12-31", "2024-01-07"},  // across the new year
        {"next week", D(2023, 12, 28), "2023-12-31", "2024-01-07"},
        {"last week", D(2024, 1, 2), "2023-12-24", "2023-12-31"},
        // Months.
        {"this month", D(2024, 1, 31), "2024-01-01", "2024-02-01"},
        {"next month", D(2024, 1, 31), "2024-02-01", "2024-03-01"},
        {"this month", D(2024, 3, 1), "2024-03-01", "2024-04-01"},  // the 1st starts this month
        {"next month", D(2024, 3, 1), "2024-04-01", "2024-05-01"},
        {"last month", D(2024, 3, 1), "2024-02-01", "2024-03-01"},  // ends today, excluded
        {"last month", D(2024, 3, 31), "2024-02-01", "2024-03-01"},
        {"last month", D(2023, 3, 10), "2023-02-01", "2023-03-01"},  // a February of 28 days
        {"last month", D(2024, 1, 15), "2023-12-01", "2024-01-01"},
        {"next month", D(2023, 12, 15), "2024-01-01", "2024-02-01"},
        {"next month", D(2024, 2, 29), "2024-03-01", "2024-04-01"},
        {"this month", D(2023, 2, 28), "2023-02-01", "2023-03-01"},
        // Quarters.
        {"this quarter", D(2024, 5, 15), "2024-04-01", "2024-07-01"},
        {"next quarter", D(2024, 5, 15), "2024-07-01", "2024-10-01"},
        {"last quarter", D(2024, 5, 15), "2024-01-01", "2024-04-01"},
        {"last quarter", D(2024, 2, 10), "2023-10-01", "2024-01-01"},   // January to March
        {"next quarter", D(2024, 11, 20), "2025-01-01", "2025-04-01"},  // October to December
        {"this quarter", D(2024, 10, 1), "2024-10-01", "2025-01-01"},
        {"next quarter", D(2024, 1, 1), "2024-04-01", "2024-07-01"},
        {"this quarter", D(2024, 1, 1), "2024-01-01", "2024-04-01"},  // a leap first quarter
        {"this quarter", D(2023, 3, 31), "2023-01-01", "2023-04-01"},
        {"last quarter", D(2024, 7, 1), "2024-04-01", "2024-07-01"},
        {"next quarter", D(2024, 9, 30), "2024-10-01", "2025-01-01"},
        // Years.
        {"this year", D(2024, 7, 4), "2024-01-01", "2025-01-01"},  // a leap year
        {"next year", D(2024, 7, 4), "2025-01-01", "2026-01-01"},
        {"last year", D(2024, 7, 4), "2023-01-01", "2024-01-01"},
        {"last year", D(2025, 3, 1), "2024-01-01", "2025-01-01"},  // the year before was a leap year
        {"this year", D(2024, 1, 1), "2024-01-01", "2025-01-01"},
        {"last year", D(2024, 1, 1), "2023-01-01", "2024-01-01"},
        {"next year", D(2024, 12, 31), "2025-01-01", "2026-01-01"},
        {"year to date", D(2024, 1, 1), "2024-01-01", "2024-01-02"},  // today included
        {"year to date", D(2024, 12, 31), "2024-01-01", "2025-01-01"},
        {"year to date", D(2023, 6, 15), "2023-01-01", "2023-06-16"},
    };
    for (const Case& c : cases) {
        // The same key comes back with several days, so the trace needs both to tell the cases
        // apart.
        SCOPED_TRACE(std::string(c.key) + " on " + c.today.ToString());
        auto range = RelativeRange(c.key, c.today);
        // Two different failures are ruled out before the dates are read: no range at all, for a
        // key that names none, and a null start or end, for a period that leaves the supported
        // dates.
        ASSERT_TRUE(range.has_value());
        ASSERT_FALSE(range->start.IsNull());
        ASSERT_FALSE(range->end.IsNull());
        EXPECT_EQ(range->start->ToString(), c.start);
        EXPECT_EQ(range->end->ToString(), c.end);
    }
}

// A key that names no range gives no value, while a known key whose dates cannot be formed gives a
// range with null ends. The next year after 9999 would start in year 10000. 0001-01-03 is a
// Wednesday, so the Sunday of its own week already lies before 0001-01-01, and that of the week
// before even more so.
TEST(PredefinedRequestsTest, RangesAtTheEdgesOfTheDates) {
    EXPECT_FALSE(RelativeRange("today", D(2024, 1, 1)).has_value()) << "a single day is no range";
    EXPECT_FALSE(RelativeRange("Next Week", D(2024, 1, 1)).has_value()) << "keys arrive lowered";
    auto next = RelativeRange("next year", D(9999, 6, 1));
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(next->start.IsNull()) << "no year after 9999";
    EXPECT_TRUE(next->end.IsNull());
    auto last = RelativeRange("last week", D(1, 1, 3));
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->start.IsNull()) << "no Sunday before 0001-01-01 in reach";
}

// These rows only fill in operators and leave both values empty for the dialog. "Before..." and
// "Less Than..." share one operator, as do "After..." and "Greater Than...". "Between..." is the
// one row that sets both operators, and it includes both limits. An unknown key ends in the same
// empty request as "Custom Filter...".
TEST(PredefinedRequestsTest, OperatorRowsOpenTheDialogWithTheirPresets) {
    struct Case {
        const char* key;
        const char* filter1;
        const char* filter2;
    };
    const Case cases[] = {
        {"Equals...", "Equals", ""},
        {"Does Not Equal...", "Does Not Equal", ""},
        {"Begins With...", "Begins With", ""},
        {"Ends With...", "Ends with", ""},
        {"Contains...", "Contains", ""},
        {"Does Not Contain...", "Does Not Contain", ""},
        {"Less Than...", "Is Less Than", ""},
        {"Before...", "Is Less Than", ""},
        {"Greater Than...", "Is Greater Than", ""},
        {"After...", "Is Greater Than", ""},
        {"Less Than Or Equal To...", "Is Less Than Or Equal To", ""},
        {"Greater Than Or Equal To...", "Is Greater Than Or Equal To", ""},
        {"Between...", "Is Greater Than Or Equal To", "Is Less Than Or Equal To"},
        {"EQUALS...", "Equals", ""},
        {"Custom Filter...", "", ""},
        {"a key of no row", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The kind and the day stay the same for all cases, so the differences between the
        // requests come from the key alone.
        const RowChoice choice = ChooseRow(c.key, FindColumnKind("decim"), D(2024, 6, 5));
        EXPECT_EQ(choice.action, RowAction::Dialog);
        EXPECT_EQ(choice.request, (ConditionRequest{c.filter1, "", c.filter2, "", "And"}));
    }
    const RowChoice null_key = ChooseRow(rt::NString::Null(), FindColumnKind("date"), D(2024, 6, 5));
    EXPECT_EQ(null_key.action, RowAction::Dialog) << "a null key acts as Custom Filter...";
    EXPECT_EQ(null_key.request, ConditionRequest{});
}

// A datetime equal to a day would match midnight only, so on datetime and timestamp columns a day
// becomes two conditions: from the day on, and before the next one. Today is a leap day, which
// puts tomorrow at 2024-03-01 and yesterday at 2024-02-28. Periods use the same pair on date
// columns too: year to date stops before 2024-03-01 and so still includes 2024-02-29.
TEST(PredefinedRequestsTest, DaysAreOneDayOnDatesAndTheWholeDayOnDatetimes) {
    struct Case {
        const char* key;
        const char* kind;
        ConditionRequest request;
    };
    // This operator is spelled with a small "or equal to" here, unlike the preset of the
    // "Between..." row. The expected texts keep the spelling that belongs to their rows.
    const char* ge = "Is Greater Than or equal to";
    const char* lt = "Is Less Than";
    const Case cases[] = {
        {"Today", "date", {"Equals", "2024-02-29", "", "", "And"}},
        {"Tomorrow", "date", {"Equals", "2024-03-01", "", "", "And"}},
        {"Yesterday", "date", {"Equals", "2024-02-28", "", "", "And"}},
        {"Today", "datet", {ge, "2024-02-29", lt, "2024-03-01", "And"}},
        {"Tomorrow", "datet", {ge, "2024-03-01", lt, "2024-03-02", "And"}},
        {"Yesterday", "times", {ge, "2024-02-28", lt, "2024-02-29", "And"}},
        {"Today", "DATET", {ge, "2024-02-29", lt, "2024-03-01", "And"}},
        {"Next Month", "datet", {ge, "2024-03-01", lt, "2024-04-01", "And"}},
        {"Year to Date", "date", {ge, "2024-01-01", lt, "2024-03-01", "And"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " on " + c.kind);
        // The keys come in the mixed case of the rows and still find their ranges, although
        // RelativeRange itself takes lowered keys only. The kind is looked up ignoring case as
        // well, so "DATET" gives the same request as "datet".
        const RowChoice choice = ChooseRow(c.key, FindColumnKindIgnoringCase(c.kind), D(2024, 2, 29));
        // Apply marks a request that already holds its values, in contrast to the Dialog rows,
        // whose values are still empty.
        EXPECT_EQ(choice.action, RowAction::Apply);
        EXPECT_EQ(choice.request, c.request);
    }
}

// An average row works in two steps. ChooseRow knows only the key, the kind and the day, so it
// answers with an action; AverageRequest then takes that action together with the column's average
// and makes the condition. The action picks the operator: above gives "Is Greater Than", below
// gives "Is Less Than", so a value equal to the average passes neither.
TEST(PredefinedRequestsTest, AveragesWaitForTheirValueAndThePeriodRowAsksNothing) {
    EXPECT_EQ(ChooseRow("Above Average", FindColumnKind("decim"), D(2024, 1, 1)).action,
              RowAction::AboveAverage);
    EXPECT_EQ(ChooseRow("below average", FindColumnKind("real"), D(2024, 1, 1)).action,
              RowAction::BelowAverage);
    EXPECT_EQ(ChooseRow("All Dates in the Period...", FindColumnKind("date"), D(2024, 1, 1)).action,
              RowAction::Period);
    // The average becomes text with a decimal point and no added zeros: 1088.15 stays "1088.15",
    // and 17 gives "17".
    EXPECT_EQ(AverageRequest(RowAction::AboveAverage, rt::NDec(*rt::Decimal::Parse("1088.15"))),
              (ConditionRequest{"Is Greater Than", "1088.15", "", "", "And"}));
    EXPECT_EQ(AverageRequest(RowAction::BelowAverage, rt::NDec(rt::Decimal(17))),
              (ConditionRequest{"Is Less Than", "17", "", "", "And"}));
    const ConditionRequest none = AverageRequest(RowAction::AboveAverage, rt::NDec::Null());
    EXPECT_TRUE(none.value1.IsNull()) << "a null average is passed as null, never as empty";
}

}  // namespace
}  // namespace vandrelmark
