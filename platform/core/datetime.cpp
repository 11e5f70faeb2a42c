// Calendar arithmetic (days from the civil date and back) and the default text forms of dates and times.
#include "platform/core/datetime.h"

namespace rt {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before. That
    // puts a leap day at the very end of its year, where it shifts no other month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first to get the floor: -1
    // gives era -1, not 0. This keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The day of the year, with March 1 as 0. The (153 * month + 2) / 5 term gives the days before
    // each month: 0 for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146,097 days, and 719,468 is the distance from 0000-03-01 to 1970-01-01,
    // which therefore comes out as 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, undoing its steps in reverse; the two must keep the same
// March-based year and the same constants.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days passed so far are taken out before dividing by 365. Day 1460, the leap day
    // closing the first four years, gives 1459 / 365 = 3 and so stays in year 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 31 of the March-based year gives (155 + 2) / 153 = 1, which is April, and the next line
    // makes it the 1st.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// Negative, as 0001-01-01 lies before 1970: Serial() subtracts it to count from 0, and FromSerial
// adds it back.
const int64_t kSerialOffset = DaysFromCivil(1, 1, 1);
const int64_t kMaxSerial = DaysFromCivil(9999, 12, 31) - DaysFromCivil(1, 1, 1);

// A small cursor over the text being read.
struct Reader {
    std::string_view s;
    size_t i = 0;

    bool AtEnd() const { return i >= s.size(); }
    // The cursor moves only on a match, so a caller can try one character and then another at the
    // same place.
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Reads between min and max digits; false when there are fewer than min.
    bool Digits(int min, int max, int& value, int* count = nullptr) {
        int n = 0;
        value = 0;
        // Digits past `max` are left unread, so the caller's next Take or AtEnd fails on them:
        // "2024-123-1" stops after month 12.
        while (n < max && i < s.size() && s[i] >= '0' && s[i] <= '9') {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (count) *count = n;
        return n >= min;
    }
};

// The result is a view into the caller's text, not a copy.
std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

std::optional<Date> ReadDate(Reader& r) {
    int y, m, d;
    if (!r.Digits(4, 4, y)) return std::nullopt;
    // The separator is remembered because the second must equal the first: "2024-05/01" is
    // refused.
    char sep = r.Take('-') ? '-' : (r.Take('/') ? '/' : 0);
    if (!sep || !r.Digits(1, 2, m) || !r.Take(sep) || !r.Digits(1, 2, d)) return std::nullopt;
    return Date::Make(y, m, d);
}

std::optional<Time> ReadTime(Reader& r) {
    int h, mi, s = 0, frac = 0, frac_digits = 0;
    if (!r.Digits(1, 2, h) || !r.Take(':') || !r.Digits(2, 2, mi)) return std::nullopt;
    if (r.Take(':')) {
        if (!r.Digits(2, 2, s)) return std::nullopt;
        if (r.Take(':') || r.Take('.')) {
            if (!r.Digits(1, 6, frac, &frac_digits)) return std::nullopt;
            // The digits are scaled up to microseconds by their position: "5" becomes 500000 and
            // "05" becomes 50000.
            for (int k = frac_digits; k < 6; ++k)
                frac *= 10;
        }
    }
    return Time::Make(h, mi, s, frac);
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<Date> Date::Make(int year, int month, int day) {
    // The range is checked on the full ints, before the casts below narrow them to 16 and 8 bits.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return Date(static_cast<int16_t>(year), static_cast<int8_t>(month), static_cast<int8_t>(day));
}

std::optional<Date> Date::FromSerial(int64_t serial) {
    if (serial < 0 || serial > kMaxSerial) return std::nullopt;
    int64_t y;
    unsigned m, d;
    CivilFromDays(serial + kSerialOffset, y, m, d);
    return Make(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
}

int64_t Date::Serial() const {
    return DaysFromCivil(year_, static_cast<unsigned>(month_), static_cast<unsigned>(day_)) - kSerialOffset;
}

// A serial is never negative, so the remainder runs from 0 to 6 and the result from 1 to 7.
int Date::DayNumber() const {
    // 0001-01-01 was a Monday (day number 2).
    return static_cast<int>((Serial() + 1) % 7) + 1;
}

std::optional<Date> Date::AddDays(int64_t n) const {
    // No count beyond the whole span can land on a date, and refusing it first keeps the sum below
    // from overflowing.
    if (n > kMaxSerial || n < -kMaxSerial) return std::nullopt;
    return FromSerial(Serial() + n);
}

namespace {

// Writes `v` (0 .. 10^width - 1) as `width` digits, with leading zeros, ending before `end`.
void Digits(char* end, int64_t v, int width) {
    for (int i = 0; i < width; ++i) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

}  // namespace

std::string Date::ToString() const {
    // The string starts as ten dashes, and the digits overwrite all but the two separators. Each
    // call gets the position just past its field, as Digits writes backwards.
    std::string out(10, '-');
    Digits(out.data() + 4, year_, 4);
    Digits(out.data() + 7, month_, 2);
    Digits(out.data() + 10, day_, 2);
    return out;
}

std::optional<Time> Time::Make(int hour, int minute, int second, int microsecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (microsecond < 0 || microsecond > 999'999) return std::nullopt;
    Time t;
    t.micros_ = ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1'000'000 + microsecond;
    return t;
}

std::optional<Time> Time::FromMicros(int64_t micros_since_midnight) {
    // The upper bound is excluded, since 86,400,000,000 would be the next midnight.
    if (micros_since_midnight < 0 || micros_since_midnight >= kMicrosPerDay) return std::nullopt;
    Time t;
    t.micros_ = micros_since_midnight;
    return t;
}

std::string Time::ToString() const {
    std::string out(15, ':');
    Digits(out.data() + 2, hour(), 2);
    Digits(out.data() + 5, minute(), 2);
    Digits(out.data() + 8, second(), 2);
    Digits(out.data() + 15, microsecond(), 6);
    return out;
}

std::string DateTime::ToString() const {
    return date_.ToString() + " " + time_.ToString();
}

std::optional<Date> ParseDate(std::string_view text) {
    Reader r{TrimBlanks(text)};
    auto d = ReadDate(r);
    if (!d || !r.AtEnd()) return std::nullopt;
    return d;
}

std::optional<Time> ParseTime(std::string_view text) {
    Reader r{TrimBlanks(text)};
    auto t = ReadTime(r);
    if (!t || !r.AtEnd()) return std::nullopt;
    return t;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Reader r{TrimBlanks(text)};
    auto d = ReadDate(r);
    if (!d) return std::nullopt;
    if (r.AtEnd()) return DateTime(*d, Time());
    if (!r.Take(' ') && !r.Take('T')) return std::nullopt;
    // Extra blanks are allowed after the separator. A text ending in "T" still fails, because
    // ReadTime finds no hour.
    while (r.Take(' ')) {
    }
    auto t = ReadTime(r);
    if (!t || !r.AtEnd()) return std::nullopt;
    return DateTime(*d, *t);
}

}  // namespace rt
