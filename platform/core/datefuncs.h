// The runtime's date and time functions on the nullable types: parts of a date or time, relative dates and
// times, differences, and building dates, times and datetimes from parts or text.
//
// Every function answers null when an argument is null, when the parts do not make a real date or time,
// and when a result falls outside the range of dates (0001-01-01 to 9999-12-31) or of a day's times.
//
// The runtime's Date(), Time() and DateTime() share their names with the types, so they are called here:
//   Date(text), Date(datetime)      DateOf             Date(year, month, day)       MakeDate
//   Time(text), Time(datetime)      TimeOf             Time(hour, minute, second)   MakeTime
//   DateTime(text)                  DateTimeOf         DateTime(date {, time})      MakeDateTime
// Today() and Now() are in clock.h.
//
//   RelativeDate(*Date::Make(2024, 2, 28), 2);   // 2024-03-01
//   DayNumber(*Date::Make(2024, 6, 2));          // 1, a Sunday
//   DaysAfter(*Date::Make(2024, 1, 1), *Date::Make(2025, 1, 1));   // 366
#pragma once

#include "platform/core/datetime.h"
#include "platform/core/nullable.h"

namespace rt {

// ---- Parts ---------------------------------------------------------------------------------------------

NInt Year(const NDate& d);
NInt Month(const NDate& d);  // 1 to 12
NInt Day(const NDate& d);    // 1 to 31
// 1 for Sunday through 7 for Saturday, whatever the locale.
NInt DayNumber(const NDate& d);
// "Sunday" to "Saturday".
NString DayName(const NDate& d);
NInt Year(const NDateTime& dt);
NInt Month(const NDateTime& dt);
NInt Day(const NDateTime& dt);
NInt DayNumber(const NDateTime& dt);

NInt Hour(const NTime& t);    // 0 to 23
NInt Minute(const NTime& t);  // 0 to 59
NInt Second(const NTime& t);  // 0 to 59
NInt Hour(const NDateTime& dt);
NInt Minute(const NDateTime& dt);
NInt Second(const NDateTime& dt);

// ---- Arithmetic ----------------------------------------------------------------------------------------

// The date `days` days after `d` (before it for a negative count).
NDate RelativeDate(const NDate& d, const NInt& days);
// The number of days from `from` to `to`: positive when `to` is later.
NInt DaysAfter(const NDate& from, const NDate& to);
// The time `seconds` seconds after `t` (before it for a negative count); null when the result passes
// midnight on either side (times do not wrap). Microseconds are kept.
NTime RelativeTime(const NTime& t, const NInt& seconds);
// The whole seconds from `from` to `to` (the second of each, microseconds ignored): positive when `to` is
// later.
NInt SecondsAfter(const NTime& from, const NTime& to);

// ---- Construction --------------------------------------------------------------------------------------

// The date of the parts; null unless they make a real day (2023-02-29 is null).
NDate MakeDate(const NInt& year, const NInt& month, const NInt& day);
// The time of the parts; null unless hour 0..23, minute and second 0..59, microsecond 0..999999.
NTime MakeTime(const NInt& hour, const NInt& minute, const NInt& second, const NInt& microsecond = 0);
// The datetime of a date and a time (midnight when the time is left out).
NDateTime MakeDateTime(const NDate& d, const NTime& t = Time());

// Readers of the default text forms (datetime.h ParseDate, ParseTime, ParseDateTime); null for a text
// that is not in its form, the empty text included. DateOf also takes a datetime text and keeps its date.
NDate DateOf(const NString& text);
NTime TimeOf(const NString& text);
NDateTime DateTimeOf(const NString& text);
// The date or time part of a datetime, and a date at midnight.
NDate DateOf(const NDateTime& dt);
NTime TimeOf(const NDateTime& dt);
NDateTime DateTimeOf(const NDate& d);

}  // namespace rt
