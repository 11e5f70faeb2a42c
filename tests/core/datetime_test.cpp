// Dates and times: validation, serial arithmetic across boundaries, day numbers and the text forms.
#include "platform/core/datetime.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// The years 1900 and 2000 separate the full leap-year rule from a plain division by four. Zero is
// refused for year, month and day alike, and the year must lie within 1 to 9999.
TEST(DateTest, Validation) {
    struct Case {
        int y, m, d;
        bool ok;
    } cases[] = {
        {2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2024, 4, 31, false}, {2024, 13, 1, false}, {2024, 0, 1, false},  {2024, 1, 0, false},
        {0, 1, 1, false},     {1, 1, 1, true},      {9999, 12, 31, true}, {10000, 1, 1, false},
    };
    for (const auto& c : cases) {
        // The rows carry no label, so the parts themselves are put into the failure message.
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(Date::Make(c.y, c.m, c.d).has_value(), c.ok);
    }
}

// Worked example: from 0001-01-01, 31 days lead to February 1 and 9 more to February 10, hence 40.
// The step from 0999 to 1000 also checks that years print with four digits.
TEST(DateTest, AddDaysAcrossBoundaries) {
    struct Case {
        const char* from;
        int64_t days;
        const char* to;  // nullptr: out of range
    } cases[] = {
        {"2024-01-31", 1, "2024-02-01"},    {"2024-02-28", 1, "2024-02-29"},
        {"2023-02-28", 1, "2023-03-01"},    {"2024-12-31", 1, "2025-01-01"},
        {"2024-03-01", -1, "2024-02-29"},   {"2000-01-01", 366, "2001-01-01"},
        {"2024-01-01", -365, "2023-01-01"}, {"0001-01-01", -1, nullptr},
        {"9999-12-31", 1, nullptr},         {"0001-01-01", 40, "0001-02-10"},
        {"9999-12-30", 1, "9999-12-31"},    {"0999-12-31", 1, "1000-01-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The parsed date is dereferenced unchecked, so each starting text in the table must be a
        // valid date.
        auto d = ParseDate(c.from)->AddDays(c.days);
        if (!c.to) {
            EXPECT_FALSE(d.has_value());
        } else {
            // ASSERT stops the test here, since the next line reads through d.
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(d->ToString(), c.to);
        }
    }
}

TEST(DateTest, DayNumberIsOneOnSunday) {
    EXPECT_EQ(ParseDate("2024-06-02")->DayNumber(), 1);  // a Sunday
    EXPECT_EQ(ParseDate("2024-06-08")->DayNumber(), 7);
    EXPECT_EQ(ParseDate("1900-01-01")->DayNumber(), 2);  // a Monday
}

// The date and time may be joined by a space or a T, and the fraction may follow a colon or a
// point. Fraction digits count from the left, so .5 is 500000 microseconds, not 5. More than six
// digits, or stray text after the date, refuse the whole input.
TEST(DateTimeTest, ParseDefaultForms) {
    struct Case {
        const char* in;
        const char* out;  // ToString of the datetime read, nullptr: refused
    } cases[] = {
        {"2024-03-05", "2024-03-05 00:00:00:000000"},
        {"2024-03-05 13:04:05", "2024-03-05 13:04:05:000000"},
        {"2024-03-05 13:04:05:123456", "2024-03-05 13:04:05:123456"},
        {"2024-03-05 13:04:05.5", "2024-03-05 13:04:05:500000"},
        {"2024-3-5 1:04", "2024-03-05 01:04:00:000000"},
        {"2024-03-05T13:04:05", "2024-03-05 13:04:05:000000"},
        {"2024-02-30", nullptr},
        {"2024-03-05 24:00:00", nullptr},
        {"2024-03-05 13:04:05:1234567", nullptr},
        {"2024-03-05 x", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        auto dt = ParseDateTime(c.in);
        if (!c.out) {
            EXPECT_FALSE(dt.has_value());
        } else {
            ASSERT_TRUE(dt.has_value());
            EXPECT_EQ(dt->ToString(), c.out);
        }
    }
    EXPECT_EQ(ParseTime("23:59:59:999999")->ToString(), "23:59:59:999999");
    EXPECT_FALSE(ParseTime("23:60").has_value());
    // ParseDate wants a date and nothing after it, so even a well-formed time makes it refuse.
    EXPECT_FALSE(ParseDate("2024-03-05 10:00").has_value());
}

}  // namespace
}  // namespace rt
