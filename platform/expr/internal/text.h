// Text helpers of the expression language: the ordering of texts, case mapping, trimming and the counted
// positions of Len, Left, Right, Mid and Pos (an ASCII character counts 1, any other character 2, and no
// function splits a character). Internal to platform/expr; do not include from elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::expr::detail {

// The one total order of texts: case-folded first, then by bytes. Negative, zero or positive.
int CompareText(std::string_view a, std::string_view b);

// Case mapping into `out` (replacing its content).
void LowerInto(std::string_view s, std::string& out);
void UpperInto(std::string_view s, std::string& out);

// `s` without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view s);

// The byte length of the UTF-8 character that starts at s[i] (1 for a stray byte).
size_t CharBytes(std::string_view s, size_t i);

// The counted length of `s`.
int64_t CountedLength(std::string_view s);
// The first `n` counted units, never splitting a character.
std::string_view CountedLeft(std::string_view s, int64_t n);
// The last `n` counted units, never splitting a character.
std::string_view CountedRight(std::string_view s, int64_t n);
// From counted position `start` (1-based), at most `n` counted units (n < 0: to the end). A character that
// only partly lies inside the range is left out; "" for start < 1 or past the end.
std::string_view CountedMid(std::string_view s, int64_t start, int64_t n);
// The counted position (1-based) of the first `what` in `s` at or after counted position `start`; 0 when
// there is none or when start < 1.
int64_t CountedPos(std::string_view s, std::string_view what, int64_t start);

}  // namespace rt::expr::detail
