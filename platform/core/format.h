// Display formats: String(value, format) and the compiled DisplayFormat that the DataWindow uses to show
// every visible row. Every keyword has one fixed meaning, the same on every machine (English names, no
// locale).
//
//   DisplayFormat f("#,##0.00;(#,##0.00);-;n/a");
//   f.Format(Value::Dec(*Decimal::Parse("-1234.5")));   // "(1,234.50)"
//   f.Format(Value::Null(ValueType::Decimal));          // "n/a"
//   String(NDate(*Date::Make(2024, 3, 5)), "dddd d mmmm yyyy");   // "Tuesday 5 March 2024"
//
// Sections. A format is up to four sections separated by ";" (a ";" inside quotes or after "\" does not
// separate). Numbers: positive; negative; zero; null. With one section a negative number shows "-" and the
// mask of its absolute value; with two or more the negative section shows the absolute value and adds no
// sign of its own. The zero section is taken for a value that is exactly 0. Dates, times, datetimes and
// texts: value; null. A null value with no section of its own shows nothing (""). Sections past those
// a kind uses are ignored.
//
// In every section: "..." is literal text (an unclosed quote runs to the end of the section), "\" makes the
// next character literal, and these bracketed keywords (any case) stand for a fixed text:
//   [general]    the value's default text form (strings.h String): 12.5, 2024-03-05, 14:07:09:000000
//   [shortdate]  yyyy-mm-dd              [date]   yyyy-mm-dd
//   [longdate]   dddd, mmmm d, yyyy      [time]   hh:mm:ss
// A colour ([red], [blue], [color=255] ...) is dropped; any other bracketed text is literal. An empty
// format, or one that is only "[general]", is the default text form.
//
// Number masks: 0 a digit, always shown (padding with zeros); # a digit, shown only when significant; the
// first . the decimal point (shown even with no digit after it); a , between two digit placeholders of the
// integer part groups the digits by thousands; % shows "%" and multiplies by 100; everything else is
// literal ("$", blanks, "(", "E" - there is no scientific notation). Digits go into the integer placeholders
// from the right, the leftmost placeholder taking any surplus. The value is rounded to the number of
// fraction placeholders, halves away from zero, exactly for decimals; a double is first taken at its
// shortest round-trip decimal form, so 2.675 with "0.00" shows "2.68". A trailing # after the point drops a
// zero digit. A minus sign is not shown when every digit shown is 0. A section without any digit
// placeholder shows its literal text only. NaN and infinities show "nan", "inf", "-inf".
//
// Date and time masks (letters in any case):
//   yyyy 2024   yy 24   mmmm March   mmm Mar   mm 03   m 3   dddd Tuesday   ddd Tue   dd 05   d 5
//   hh 09/14    h 9/14  mm 07 (minutes) m 7 (minutes)   ss 09   s 9   f to ffffff: 1 to 6 digits of the
//   fraction of the second, cut (not rounded)   am/pm, AM/PM, a/p, A/P: the half of the day, written in the
//   case of the mask, and h/hh then count 1 to 12.
// "mm" and "m" are minutes when the nearest date or time code before them is "h" or "hh", or the nearest
// after them is "s" or "ss"; otherwise they are the month. Other letters are literal. A date value shows
// 00:00:00 for the time codes; a time value shows 1900-01-01 for the date codes.
//
// Text masks: each "@" takes the next character of the text (utf8.h characters, never split), the other
// characters are literal; characters left over are appended at the end; "@"s left over show nothing. A
// section without "@" (and without [general]) shows the text unchanged.
//
// Booleans show "true" or "false" whatever the format (the null section applies to them).
//
// Malformed formats never fail: unknown codes are literal, an unclosed quote runs to the end of its section,
// an unclosed "[" is a literal "[", a "\" at the end is a literal "\".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/datetime.h"
#include "platform/core/decimal.h"
#include "platform/core/nullable.h"
#include "platform/core/value.h"

namespace rt {

namespace detail {
struct CompiledFormat;
}

// A parsed display format: parse once, format many values. Immutable; copies share the parsed form and may
// be used from several threads.
class DisplayFormat {
  public:
    // "[general]".
    DisplayFormat();
    explicit DisplayFormat(std::string_view format);

    // The format text as given.
    const std::string& text() const;
    // True when every value shows its default text form (the format is "", "[general]" or the like).
    bool IsGeneral() const;

    // The display text of `v`; a null shows its kind's null section, or "".
    std::string Format(const Value& v) const;
    void AppendTo(const Value& v, std::string& out) const;

    // Typed entries for callers that hold typed storage: no Value is built.
    void AppendDecimal(const Decimal& d, std::string& out) const;
    void AppendDouble(double d, std::string& out) const;
    void AppendInteger(int64_t i, std::string& out) const;
    void AppendDate(const Date& d, std::string& out) const;
    void AppendTime(const Time& t, std::string& out) const;
    void AppendDateTime(const DateTime& dt, std::string& out) const;
    void AppendText(std::string_view s, std::string& out) const;
    // The null section for a value of type `type` (nothing when there is none).
    void AppendNull(ValueType type, std::string& out) const;

  private:
    std::shared_ptr<const detail::CompiledFormat> compiled_;
};

// The runtime's String(value, format): the display text, as DisplayFormat gives it. Unlike the display of a
// DataWindow item, a null value gives null (not its null section), as every runtime function does.
NString String(const Value& v, std::string_view format);
NString String(const NString& v, std::string_view format);
NString String(const NInt& v, std::string_view format);
NString String(const NDec& v, std::string_view format);
NString String(const NDouble& v, std::string_view format);
NString String(const NDate& v, std::string_view format);
NString String(const NTime& v, std::string_view format);
NString String(const NDateTime& v, std::string_view format);
// A plain number: String(1234.5, "#,##0.00") == "1,234.50".
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) NString
    String(T v, std::string_view format) {
    if constexpr (std::is_floating_point_v<T>) {
        return String(NDouble(static_cast<double>(v)), format);
    } else {
        return String(Value::Dec(Decimal(v)), format);
    }
}

}  // namespace rt
