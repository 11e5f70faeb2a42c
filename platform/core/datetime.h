// Calendar values of the runtime: Date, Time and DateTime.
//
// Dates run from 0001-01-01 to 9999-12-31 in the proleptic Gregorian calendar; times from 00:00:00 to
// 23:59:59.999999 with microseconds. Every value that exists is valid: construction goes through Make,
// which refuses day 31 of April or 25 o'clock. A default value is the runtime's initial one: 1900-01-01
// and 00:00:00.
//
//   auto d = Date::Make(2024, 2, 29);   // a leap day
//   d->AddDays(1)->ToString();          // "2024-03-01"
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

class Date {
  public:
    static constexpr int kMinYear = 1;
    static constexpr int kMaxYear = 9999;

    constexpr Date() = default;  // 1900-01-01
    static std::optional<Date> Make(int year, int month, int day);
    // Days counted from 0001-01-01 (day 0); nullopt outside the range of dates.
    static std::optional<Date> FromSerial(int64_t serial);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int64_t Serial() const;
    // 1 for Sunday through 7 for Saturday.
    int DayNumber() const;
    // The date n days later (earlier for negative n); nullopt outside the range of dates.
    std::optional<Date> AddDays(int64_t n) const;

    // "yyyy-mm-dd".
    std::string ToString() const;

    friend auto operator<=>(const Date&, const Date&) = default;

  private:
    constexpr Date(int16_t y, int8_t m, int8_t d) : year_(y), month_(m), day_(d) {}
    int16_t year_ = 1900;
    int8_t month_ = 1;
    int8_t day_ = 1;
};

class Time {
  public:
    static constexpr int64_t kMicrosPerDay = 86'400'000'000;

    constexpr Time() = default;  // 00:00:00
    static std::optional<Time> Make(int hour, int minute, int second, int microsecond = 0);
    static std::optional<Time> FromMicros(int64_t micros_since_midnight);

    int hour() const { return static_cast<int>(micros_ / 3'600'000'000); }
    int minute() const { return static_cast<int>(micros_ / 60'000'000 % 60); }
    int second() const { return static_cast<int>(micros_ / 1'000'000 % 60); }
    int microsecond() const { return static_cast<int>(micros_ % 1'000'000); }
    int64_t micros() const { return micros_; }

    // "hh:mm:ss:ffffff".
    std::string ToString() const;

    friend auto operator<=>(const Time&, const Time&) = default;

  private:
    int64_t micros_ = 0;
};

class DateTime {
  public:
    constexpr DateTime() = default;  // 1900-01-01 00:00:00
    constexpr DateTime(Date d, Time t) : date_(d), time_(t) {}

    Date date() const { return date_; }
    Time time() const { return time_; }

    // "yyyy-mm-dd hh:mm:ss:ffffff".
    std::string ToString() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

  private:
    Date date_;
    Time time_;
};

// Readers of the default text forms. Blanks around the text are ignored; nothing else may follow.
//   date:     "yyyy-mm-dd" (also "/" as separator; month and day of one or two digits)
//   time:     "hh:mm", "hh:mm:ss", "hh:mm:ss:f..." or "hh:mm:ss.f..." (one to six fraction digits)
//   datetime: a date, then optionally a blank or "T" and a time; a date alone is midnight
std::optional<Date> ParseDate(std::string_view text);
std::optional<Time> ParseTime(std::string_view text);
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace rt
