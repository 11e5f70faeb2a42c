// The runtime's string functions (Len, Left, Mid, Pos, Replace, Trim, Match, Integer, String ...) and the
// one text ordering that the expression language and Sort share.
//
// Counting. Positions and lengths count units: an ASCII character counts 1, every other character 2, and
// a byte of malformed UTF-8 is a character of its own counting 2 (utf8.h). Positions start at 1.
//
// No function splits a character. A range of units selects the characters that lie wholly inside it: a
// range that starts on the second unit of a 2-unit character, or ends on its first unit, leaves that
// character out. With "é" counting 2:
//   Left("aé", 2) == "a"      Mid("éa", 2) == "a"      Right("éa", 2) == "a"      Len("aé") == 3
//
// Nulls. Each function of the nullable types answers null when any argument is null.
//
// Two layers: rt::text holds the allocation-free primitives on std::string_view (what the expression
// evaluator calls per row); the functions in rt take and give the runtime's nullable types.
//
//   NString s = "Zürich";
//   Len(s);               // 7
//   Mid(s, 2, 2);         // "ü"
//   Pos(s, "ich");        // 5
//   Integer("12.5");      // 13, through the one rounding rule
//   Match(",city d", ",city d");   // true
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/match.h"
#include "platform/core/nullable.h"
#include "platform/core/value.h"

namespace rt {

namespace text {

// Largest result, in units, that Fill and Space build; a larger count is cut to it. At most twice as many
// bytes (a 4-byte character counts 2).
inline constexpr int64_t kMaxFillUnits = int64_t{1} << 24;  // 16,777,216
// "To the end of the text", the default length of Mid.
inline constexpr int64_t kToEnd = std::numeric_limits<int64_t>::max();

// Whether a and b are equal when ASCII letters are compared without regard to case: for names
// (columns, objects, attributes, keywords), which are ASCII.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b);

// The length of `s` in units.
int64_t Len(std::string_view s);

// The characters wholly within units 1..n; "" for n <= 0, all of `s` when n >= Len(s).
std::string_view Left(std::string_view s, int64_t n);
// The characters wholly within the last n units; "" for n <= 0, all of `s` when n >= Len(s).
std::string_view Right(std::string_view s, int64_t n);
// The characters wholly within units start..start+length-1. "" when start < 1, start > Len(s) or
// length <= 0; a length past the end takes the rest.
std::string_view Mid(std::string_view s, int64_t start, int64_t length = kToEnd);

// The unit position of the first occurrence of `find` in `s` that begins at or after unit `start`, or 0.
// Case-sensitive. An occurrence must begin and end on character boundaries. A start on the second unit of
// a character searches from the next character. 0 when `find` is empty, start < 1 or start > Len(s).
int64_t Pos(std::string_view s, std::string_view find, int64_t start = 1);

// `s` with the characters wholly within units start..start+n-1 removed and `replacement` put in their
// place. When no character lies wholly within (n == 0, say), `replacement` is inserted before the first
// character that begins at or after `start`; a start past the end appends it. start < 1 or n < 0 answer
// `s` unchanged.
std::string Replace(std::string_view s, int64_t start, int64_t n, std::string_view replacement);

// Case mapping by character (utf8.h LowerCode/UpperCode): the length never changes.
std::string Lower(std::string_view s);
std::string Upper(std::string_view s);
void AppendLower(std::string_view s, std::string& out);
void AppendUpper(std::string_view s, std::string& out);

// Without leading and/or trailing blanks (the space character only; tabs and line breaks stay).
std::string_view Trim(std::string_view s);
std::string_view LeftTrim(std::string_view s);
std::string_view RightTrim(std::string_view s);

// `chars` repeated to fill n units (n cut to kMaxFillUnits). When the next character would pass n it is
// left out, so the result may be one unit short. "" for n <= 0 or an empty `chars`.
std::string Fill(std::string_view chars, int64_t n);

// The number a text holds. The text is, after optional blanks (space or tab): an optional sign, digits
// with at most one point (".5" and "5." count), an optional exponent ("e" or "E", an optional sign,
// digits), then optional blanks and nothing else. No grouping, no currency, no comma.
// IsNumber: the text is a number by that rule and its magnitude is within the range of a double.
bool IsNumber(std::string_view s);

}  // namespace text

// ---- Counting functions --------------------------------------------------------------------------------

NInt Len(const NString& s);
NString Left(const NString& s, const NInt& n);
NString Right(const NString& s, const NInt& n);
NString Mid(const NString& s, const NInt& start);
NString Mid(const NString& s, const NInt& start, const NInt& length);
NInt Pos(const NString& s, const NString& find);
NInt Pos(const NString& s, const NString& find, const NInt& start);
NString Replace(const NString& s, const NInt& start, const NInt& n, const NString& replacement);
// Fill(chars, n) and Space(n) = Fill(" ", n); n is cut to text::kMaxFillUnits.
NString Fill(const NString& chars, const NInt& n);
NString Space(const NInt& n);

// ---- Case and blanks -----------------------------------------------------------------------------------

NString Lower(const NString& s);
NString Upper(const NString& s);
NString Trim(const NString& s);
NString LeftTrim(const NString& s);
NString RightTrim(const NString& s);

// ---- Pattern -------------------------------------------------------------------------------------------

// True when `pattern` (match.h) occurs anywhere in `text`; false for a malformed pattern. To test many
// texts against one pattern, compile a MatchPattern once.
NBool Match(const NString& text, const NString& pattern);

// ---- Reading numbers, dates and times from text ----------------------------------------------------------

// True when the text holds a number (text::IsNumber); an empty text does not.
NBool IsNumber(const NString& s);
// True when the text is a date in the default form "yyyy-mm-dd" ("/" also as separator), a real day.
NBool IsDate(const NString& s);
// True when the text is a time in the default form "hh:mm", "hh:mm:ss" or "hh:mm:ss:ffffff".
NBool IsTime(const NString& s);

// The number a text holds, 0 when IsNumber is false for it. Integer and Long round a fraction by the
// one rule (rounding.h: halves away from zero) and saturate at the ends of the 32-bit range. Dec keeps 18
// digits after the point, rounding the rest, and is null when the integer part passes 38 digits. Double
// gives the nearest double.
NInt Integer(const NString& s);
NLong Long(const NString& s);
NDec Dec(const NString& s);
NDouble Double(const NString& s);

// The same for any value: a text as above, a number converted (integers by the one rounding rule), a
// boolean as 1 or 0, a date or time 0 (Dec is null for a double beyond 38 digits). A null gives null.
NInt Integer(const Value& v);
NLong Long(const Value& v);
NDec Dec(const Value& v);
NDouble Double(const Value& v);

// ---- Default text forms --------------------------------------------------------------------------------

// String(value) with no format: the locale-free default forms (value.h ToText). Integers in decimal
// digits without fill; decimals in their shortest form ("12.5", "-0.001"); doubles in the shortest form
// that reads back as the same double; booleans "true"/"false"; dates "yyyy-mm-dd"; times
// "hh:mm:ss:ffffff"; datetimes "yyyy-mm-dd hh:mm:ss:ffffff". A text stays as it is. Null gives null.
// For display formats, String(value, format) is in format.h.
NString String(const NString& v);
NString String(const NInt& v);
NString String(const NDec& v);
NString String(const NDouble& v);
NString String(const NBool& v);
NString String(const NDate& v);
NString String(const NTime& v);
NString String(const NDateTime& v);
NString String(const Value& v);
// A plain number or boolean: String(7) == "7", String(2.5) == "2.5".
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char>) NString String(T v) {
    if constexpr (std::is_same_v<T, bool>) {
        return String(NBool(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return String(NDouble(static_cast<double>(v)));
    } else {
        return NString(std::to_string(v));
    }
}

// ---- Text ordering -------------------------------------------------------------------------------------

// The one order of texts (Sort and the expression language's <, <=, >, >=): case-folded first, then by
// bytes. Case-folded means compared as text::Lower of both (utf8.h: ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic letters); texts equal so are ordered by their bytes, unsigned, so only equal texts
// compare equal. Negative, zero or positive. The same order as comparing the pairs (Lower(a), a) and
// (Lower(b), b) by bytes, which a sort may precompute.
//   "apple" < "Banana" < "banana" < "cherry";  "A" < "a";  "" < "a"
int CompareText(std::string_view a, std::string_view b);

// A sort key for CompareText: the first 8 bytes of text::Lower(s) as a big-endian number, zeros past the end.
// TextSortKey(a) < TextSortKey(b) implies CompareText(a, b) < 0; equal keys decide nothing, so compare the
// texts then.
uint64_t TextSortKey(std::string_view s);

}  // namespace rt
