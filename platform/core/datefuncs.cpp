// Date and time functions on the nullable types, over the calendar arithmetic of datetime.h.
#include "platform/core/datefuncs.h"

#include <array>
#include <string_view>

namespace rt {
namespace {

// The order is fixed by Date::DayNumber(), which counts from 1 for Sunday: DayName subtracts 1 and
// indexes here.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// The null test comes before the dereference, so `part` runs only on a real date. The date part
// functions pass their reader in as a lambda and leave nulls to this.
template <class F>
NInt PartOf(const NDate& d, F part) {
    return d.IsNull() ? NInt::Null() : NInt(part(*d));
}

template <class F>
NInt PartOf(const NTime& t, F part) {
    return t.IsNull() ? NInt::Null() : NInt(part(*t));
}

// The datetime overloads below take one half of the value and call the date or time overload. A
// null datetime becomes a null half, so they need no test of their own.
NDate DatePart(const NDateTime& dt) {
    return dt.IsNull() ? NDate::Null() : NDate(dt->date());
}
NTime TimePart(const NDateTime& dt) {
    return dt.IsNull() ? NTime::Null() : NTime(dt->time());
}

}  // namespace

NInt Year(const NDate& d) {
    return PartOf(d, [](const Date& x) { return x.year(); });
}
NInt Month(const NDate& d) {
    return PartOf(d, [](const Date& x) { return x.month(); });
}
NInt Day(const NDate& d) {
    return PartOf(d, [](const Date& x) { return x.day(); });
}
NInt DayNumber(const NDate& d) {
    return PartOf(d, [](const Date& x) { return x.DayNumber(); });
}

NString DayName(const NDate& d) {
    if (d.IsNull()) return NString::Null();
    return NString(std::string(kDayNames[static_cast<size_t>(d->DayNumber() - 1)]));
}

NInt Year(const NDateTime& dt) {
    return Year(DatePart(dt));
}
NInt Month(const NDateTime& dt) {
    return Month(DatePart(dt));
}
NInt Day(const NDateTime& dt) {
    return Day(DatePart(dt));
}
NInt DayNumber(const NDateTime& dt) {
    return DayNumber(DatePart(dt));
}

NInt Hour(const NTime& t) {
    return PartOf(t, [](const Time& x) { return x.hour(); });
}
NInt Minute(const NTime& t) {
    return PartOf(t, [](const Time& x) { return x.minute(); });
}
NInt Second(const NTime& t) {
    return PartOf(t, [](const Time& x) { return x.second(); });
}
NInt Hour(const NDateTime& dt) {
    return Hour(TimePart(dt));
}
NInt Minute(const NDateTime& dt) {
    return Minute(TimePart(dt));
}
NInt Second(const NDateTime& dt) {
    return Second(TimePart(dt));
}

NDate RelativeDate(const NDate& d, const NInt& days) {
    if (d.IsNull() || days.IsNull()) return NDate::Null();
    // AddDays does the range check: one day after 9999-12-31 comes back empty and turns into null.
    const auto r = d->AddDays(*days);
    return r ? NDate(*r) : NDate::Null();
}

NInt DaysAfter(const NDate& from, const NDate& to) {
    if (from.IsNull() || to.IsNull()) return NInt::Null();
    return NInt(static_cast<int32_t>(to->Serial() - from->Serial()));  // at most 3,652,058 either way
}

NTime RelativeTime(const NTime& t, const NInt& seconds) {
    if (t.IsNull() || seconds.IsNull()) return NTime::Null();
    // The count is widened before multiplying, since 3,600 seconds are already 3,600,000,000
    // microseconds, too many for 32 bits. 23:59:30 plus 60 seconds gives 86,430,000,000, past the
    // end of the day, and FromMicros refuses it.
    const auto r = Time::FromMicros(t->micros() + int64_t{*seconds} * 1'000'000);
    return r ? NTime(*r) : NTime::Null();
}

NInt SecondsAfter(const NTime& from, const NTime& to) {
    if (from.IsNull() || to.IsNull()) return NInt::Null();
    // Each side is cut to whole seconds before subtracting: from 10:00:00.900000 to
    // 10:00:01.100000 is 1, where subtracting first would give 0. The result stays within 86,399
    // either way, so the cast loses nothing.
    return NInt(static_cast<int32_t>(to->micros() / 1'000'000 - from->micros() / 1'000'000));
}

NDate MakeDate(const NInt& year, const NInt& month, const NInt& day) {
    if (year.IsNull() || month.IsNull() || day.IsNull()) return NDate::Null();
    const auto d = Date::Make(*year, *month, *day);
    return d ? NDate(*d) : NDate::Null();
}

NTime MakeTime(const NInt& hour, const NInt& minute, const NInt& second, const NInt& microsecond) {
    if (hour.IsNull() || minute.IsNull() || second.IsNull() || microsecond.IsNull()) return NTime::Null();
    const auto t = Time::Make(*hour, *minute, *second, *microsecond);
    return t ? NTime(*t) : NTime::Null();
}

NDateTime MakeDateTime(const NDate& d, const NTime& t) {
    if (d.IsNull() || t.IsNull()) return NDateTime::Null();
    // Both halves are already valid, so any pairing is a valid datetime and no range check is
    // needed.
    return NDateTime(DateTime(*d, *t));
}

NDate DateOf(const NString& text) {
    if (text.IsNull()) return NDate::Null();
    // ParseDate refuses anything after the date, so "2024-05-01 10:00" falls through to the
    // datetime reader. Its time is dropped but must still be valid: "2024-05-01 25:00" gives null.
    if (const auto d = ParseDate(*text)) return NDate(*d);
    if (const auto dt = ParseDateTime(*text)) return NDate(dt->date());
    return NDate::Null();
}

NTime TimeOf(const NString& text) {
    if (text.IsNull()) return NTime::Null();
    // Unlike DateOf, this has no second attempt, so a datetime text gives null.
    const auto t = ParseTime(*text);
    return t ? NTime(*t) : NTime::Null();
}

NDateTime DateTimeOf(const NString& text) {
    if (text.IsNull()) return NDateTime::Null();
    const auto dt = ParseDateTime(*text);
    return dt ? NDateTime(*dt) : NDateTime::Null();
}

NDate DateOf(const NDateTime& dt) {
    return DatePart(dt);
}
NTime TimeOf(const NDateTime& dt) {
    return TimePart(dt);
}

NDateTime DateTimeOf(const NDate& d) {
    if (d.IsNull()) return NDateTime::Null();
    return NDateTime(DateTime(*d, Time()));
}

}  // namespace rt
