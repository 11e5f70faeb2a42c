// Date and time functions: relative dates across month, year and leap-year boundaries and the ends of the
// range, differences, day numbers, parts, relative times, and validated construction.
#include "platform/core/datefuncs.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/strings.h"

namespace rt {
namespace {

// Make's result is dereferenced unchecked, so pass real calendar days only. Impossible dates are
// tested through MakeDate, which answers them with null.
NDate D(int y, int m, int d) {
    return NDate(*Date::Make(y, m, d));
}
// The same precondition holds for times. The last argument is in microseconds, so 500000 is half a
// second.
NTime T(int h, int m, int s, int us = 0) {
    return NTime(*Time::Make(h, m, s, us));
}

// The date's text, or "null".
std::string Text(const NDate& d) {
    // The null test has to come first, because d-> on a null has no date to read. The word "null"
    // cannot be mistaken for a date's text, so one string column can express both outcomes.
    return IsNull(d) ? "null" : d->ToString();
}
std::string Text(const NTime& t) {
    return IsNull(t) ? "null" : t->ToString();
}

// Leap days follow the Gregorian rule: 1900 has none, being divisible by 100 but not by 400, while
// 2000 has one. Results outside 0001-01-01 to 9999-12-31 are null, and the INT32 extremes show
// that a huge count neither wraps round nor lands on a wrong date.
TEST(DateFuncsTest, RelativeDateAcrossBoundaries) {
    struct Case {
        const char* label;
        NDate from;
        NInt days;
        const char* want;
    } cases[] = {
        {"end of a month", D(2024, 1, 31), 1, "2024-02-01"},
        {"into a leap day", D(2024, 2, 28), 1, "2024-02-29"},
        {"past a leap day", D(2024, 2, 29), 1, "2024-03-01"},
        {"no leap day in 2023", D(2023, 2, 28), 1, "2023-03-01"},
        {"no leap day in 1900", D(1900, 2, 28), 1, "1900-03-01"},
        {"a leap day in 2000", D(2000, 2, 28), 1, "2000-02-29"},
        {"end of a year", D(2024, 12, 31), 1, "2025-01-01"},
        {"back into a leap day", D(2024, 3, 1), -1, "2024-02-29"},
        {"back into the previous year", D(2024, 1, 1), -1, "2023-12-31"},
        {"a leap year ahead", D(2024, 1, 1), 366, "2025-01-01"},
        {"a common year ahead", D(2023, 1, 1), 365, "2024-01-01"},
        {"a week ahead across months", D(2024, 4, 28), 7, "2024-05-05"},
        {"zero days", D(2024, 5, 5), 0, "2024-05-05"},
        {"the last day", D(9999, 12, 30), 1, "9999-12-31"},
        {"past the last day", D(9999, 12, 31), 1, "null"},
        {"before the first day", D(1, 1, 1), -1, "null"},
        {"largest count", D(2024, 5, 5), INT32_MAX, "null"},
        {"smallest count", D(2024, 5, 5), INT32_MIN, "null"},
        {"null date", NDate::Null(), 1, "null"},
        {"null count", D(2024, 5, 5), NInt::Null(), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Comparing texts lets valid and null results share one check, and a failure prints a
        // readable date.
        EXPECT_EQ(Text(RelativeDate(c.from, c.days)), c.want);
    }
}

// The result counts from the first date to the second, so it is negative when the second is
// earlier. For the whole range, 9999 years of 365 days plus 2424 leap days make 3652059 days, and
// the distance from the first to the last is one less, 3652058.
TEST(DateFuncsTest, DaysAfter) {
    struct Case {
        const char* label;
        NDate from, to;
        NInt want;
    } cases[] = {
        {"a leap year", D(2024, 1, 1), D(2025, 1, 1), 366},
        {"a common year", D(2023, 1, 1), D(2024, 1, 1), 365},
        {"backwards", D(2025, 1, 1), D(2024, 1, 1), -366},
        {"the same day", D(2024, 3, 5), D(2024, 3, 5), 0},
        {"across February of a leap year", D(2024, 2, 1), D(2024, 3, 1), 29},
        {"the whole range", D(1, 1, 1), D(9999, 12, 31), 3652058},
        {"null", NDate::Null(), D(2024, 1, 1), NInt::Null()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const NInt got = DaysAfter(c.from, c.to);
        // ASSERT rather than EXPECT, because the dereferences below need both sides to be
        // non-null. A mismatch ends the whole test, so later rows are not tried.
        ASSERT_EQ(IsNull(got), IsNull(c.want));
        if (!IsNull(got)) {
            EXPECT_EQ(*got, *c.want);
        }
    }
}

// Numbers run from 1 on Sunday to 7 on Saturday, so Tuesday 2024-03-05 gives 3. The first and last
// days of the range are included to catch an offset that only holds for recent years.
TEST(DateFuncsTest, DayNumberIsOneOnSunday) {
    struct Case {
        NDate d;
        int number;
        const char* name;
    } cases[] = {
        {D(2024, 6, 2), 1, "Sunday"},    {D(2024, 6, 8), 7, "Saturday"}, {D(2024, 3, 5), 3, "Tuesday"},
        {D(2000, 1, 1), 7, "Saturday"},  {D(1, 1, 1), 2, "Monday"},      {D(9999, 12, 31), 6, "Friday"},
        {D(2024, 2, 29), 5, "Thursday"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d->ToString());
        EXPECT_EQ(*DayNumber(c.d), c.number);
        EXPECT_EQ(*DayName(c.d), c.name);
        // The datetime overload must agree with the date overload; midnight is used as the time of
        // day.
        EXPECT_EQ(*DayNumber(NDateTime(DateTime(*c.d, Time()))), c.number);
    }
    EXPECT_TRUE(IsNull(DayNumber(NDate::Null())));
    EXPECT_TRUE(IsNull(DayName(NDate::Null())));
}

// Hour 14, minute 7 and second 9 all differ, as do year, month and day, so a function that
// returned a neighbouring part would fail.
TEST(DateFuncsTest, Parts) {
    const NDate d = D(2024, 3, 5);
    // The 5 microseconds must not disturb the parts: Second still gives 9.
    const NDateTime dt(DateTime(*d, *Time::Make(14, 7, 9, 5)));
    EXPECT_EQ(*Year(d), 2024);
    EXPECT_EQ(*Month(d), 3);
    EXPECT_EQ(*Day(d), 5);
    EXPECT_EQ(*Year(dt), 2024);
    EXPECT_EQ(*Month(dt), 3);
    EXPECT_EQ(*Day(dt), 5);
    EXPECT_EQ(*Hour(dt), 14);
    EXPECT_EQ(*Minute(dt), 7);
    EXPECT_EQ(*Second(dt), 9);
    EXPECT_EQ(*Hour(T(23, 59, 58)), 23);
    EXPECT_EQ(*Minute(T(23, 59, 58)), 59);
    EXPECT_EQ(*Second(T(23, 59, 58)), 58);
    // The list mixes date, time and datetime nulls so that overloads of each kind are covered.
    // Each has to pass the null on instead of reading a part from it.
    for (const NInt& n : {Year(NDate::Null()), Month(NDate::Null()), Day(NDateTime::Null()),
                          Hour(NTime::Null()), Minute(NDateTime::Null()), Second(NTime::Null())}) {
        EXPECT_TRUE(IsNull(n));
    }
}

// A relative time never rolls over into another day: one second past 23:59:59 is null, not
// 00:00:00. The largest step from midnight that still fits is 86399, which is 24 * 3600 - 1.
// Fractions survive the shift, as the first row shows.
TEST(DateFuncsTest, RelativeTimeAndSecondsAfter) {
    struct Case {
        const char* label;
        NTime t;
        NInt seconds;
        const char* want;
    } cases[] = {
        {"forward", T(10, 0, 0, 500000), 30, "10:00:30:500000"},
        {"backward across an hour", T(10, 0, 0), -1, "09:59:59:000000"},
        {"to the last second", T(0, 0, 0), 86399, "23:59:59:000000"},
        {"past midnight", T(23, 59, 59), 1, "null"},
        {"before midnight", T(0, 0, 0), -1, "null"},
        {"largest count", T(0, 0, 0), INT32_MAX, "null"},
        {"null", NTime::Null(), 1, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Text(RelativeTime(c.t, c.seconds)), c.want);
    }
    EXPECT_EQ(*SecondsAfter(T(10, 0, 0), T(10, 1, 30)), 90);
    EXPECT_EQ(*SecondsAfter(T(10, 1, 30), T(10, 0, 0)), -90);
    // The times are only 0.2 seconds apart, yet the answer is 1, because the fractions are dropped
    // from both before subtracting: 1 - 0 = 1.
    EXPECT_EQ(*SecondsAfter(T(10, 0, 0, 900000), T(10, 0, 1, 100000)), 1);  // whole seconds
    EXPECT_EQ(*SecondsAfter(T(0, 0, 0), T(23, 59, 59)), 86399);
    EXPECT_TRUE(IsNull(SecondsAfter(NTime::Null(), T(1, 0, 0))));
}

// Two ways of building are covered, from numeric parts and from text or a datetime. Both answer
// bad input with null and never adjust it, so February 30 does not become March 1.
TEST(DateFuncsTest, ConstructionIsValidated) {
    struct Case {
        const char* label;
        // The value is computed while the table is being built, so a crash in one of these calls
        // happens before any label is traced.
        NDate got;
        const char* want;
    } dates[] = {
        {"leap day", MakeDate(2024, 2, 29), "2024-02-29"},
        {"no leap day", MakeDate(2023, 2, 29), "null"},
        {"day 31 of April", MakeDate(2024, 4, 31), "null"},
        {"month 13", MakeDate(2024, 13, 1), "null"},
        {"year 0", MakeDate(0, 1, 1), "null"},
        {"year 10000", MakeDate(10000, 1, 1), "null"},
        {"negative day", MakeDate(2024, 1, -1), "null"},
        {"null part", MakeDate(2024, NInt::Null(), 1), "null"},
        {"text", DateOf("2024-03-05"), "2024-03-05"},
        {"text with slashes", DateOf("2024/3/5"), "2024-03-05"},
        {"datetime text keeps its date", DateOf("2024-03-05 10:00:00"), "2024-03-05"},
        {"not a real day", DateOf("2024-02-30"), "null"},
        {"empty text", DateOf(""), "null"},
        {"not a date", DateOf("tomorrow"), "null"},
        {"null text", DateOf(NString::Null()), "null"},
        {"date of a datetime", DateOf(NDateTime(DateTime(*Date::Make(2024, 3, 5), *Time::Make(1, 2, 3)))),
         "2024-03-05"},
    };
    for (const auto& c : dates) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Text(c.got), c.want);
    }
    // Times have their own table since the result type differs. Each part is tried just past its
    // limit, and text may leave out the seconds.
    struct TimeCase {
        const char* label;
        NTime got;
        const char* want;
    } times[] = {
        {"last microsecond", MakeTime(23, 59, 59, 999999), "23:59:59:999999"},
        {"hour 24", MakeTime(24, 0, 0), "null"},
        {"minute 60", MakeTime(1, 60, 0), "null"},
        {"negative second", MakeTime(1, 0, -1), "null"},
        {"a million microseconds", MakeTime(1, 0, 0, 1000000), "null"},
        {"text", TimeOf("14:07"), "14:07:00:000000"},
        {"text with a fraction", TimeOf("14:07:09.5"), "14:07:09:500000"},
        {"not a time", TimeOf("25:00"), "null"},
        {"null text", TimeOf(NString::Null()), "null"},
        {"time of a datetime", TimeOf(NDateTime(DateTime(Date(), *Time::Make(1, 2, 3)))), "01:02:03:000000"},
    };
    for (const auto& c : times) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Text(c.got), c.want);
    }
    // A date without a time becomes midnight, whether it comes from text, from a date or from
    // MakeDateTime with its second argument left out.
    EXPECT_EQ(DateTimeOf("2024-03-05")->ToString(), "2024-03-05 00:00:00:000000");
    EXPECT_EQ(DateTimeOf(D(2024, 3, 5))->ToString(), "2024-03-05 00:00:00:000000");
    EXPECT_EQ(MakeDateTime(D(2024, 3, 5), T(1, 2, 3))->ToString(), "2024-03-05 01:02:03:000000");
    EXPECT_EQ(MakeDateTime(D(2024, 3, 5))->ToString(), "2024-03-05 00:00:00:000000");
    // A valid date does not rescue an invalid time: the whole result is null.
    EXPECT_TRUE(IsNull(DateTimeOf("2024-03-05 25:00")));
    // An explicit null time is not the same as an omitted one. It makes the result null, where
    // omission means midnight.
    EXPECT_TRUE(IsNull(MakeDateTime(D(2024, 3, 5), NTime::Null())));
    EXPECT_TRUE(IsNull(DateTimeOf(NDate::Null())));
}

// A date written in its default form reads back as the same day (what a filter built from a value relies on).
TEST(DateFuncsTest, DefaultFormsReadBack) {
    // Both ends of the range and a leap day are tried. Year 1 also depends on the zero padding of
    // the year surviving the round trip.
    for (const NDate& d : {D(1, 1, 1), D(2024, 2, 29), D(9999, 12, 31)}) {
        SCOPED_TRACE(d->ToString());
        EXPECT_EQ(DateOf(String(d)), d);
    }
    // All six fraction digits are used, so a text form that cut or rounded the microseconds would
    // show up here.
    const NDateTime dt(DateTime(*Date::Make(2024, 3, 5), *Time::Make(14, 7, 9, 123456)));
    EXPECT_EQ(DateTimeOf(String(dt)), dt);
    const NTime t = T(23, 59, 59, 999999);
    EXPECT_EQ(TimeOf(String(t)), t);
}

}  // namespace
}  // namespace rt
