// Text helpers of the expression language (ordering, case, trimming, counted positions).
#include "platform/expr/internal/text.h"

#include <algorithm>

namespace rt::expr::detail {
namespace {

// Compares, maps, trims and measures texts without any locale: only ASCII letters have case, and
// other bytes pass unchanged. The counted functions walk a text from the front, with CharBytes
// giving the step in bytes and Width the step in counted units. Byte index and counted position
// therefore advance together and must not be mixed. The functions that return a view point into
// the caller's text, which has to outlive the result.
unsigned char FoldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Counted width of the character at s[i] and its byte length.
int Width(std::string_view s, size_t i, size_t& bytes) {
    bytes = CharBytes(s, i);
    return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : 2;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = FoldAscii(static_cast<unsigned char>(a[i]));
        unsigned char y = FoldAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // With equal folded beginnings the shorter text comes first, so "abc" is before "ABCD".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Only texts that differ in case alone, or not at all, get here. The byte order puts "Abc"
    // before "abc", so 0 means identical bytes.
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void LowerInto(std::string_view s, std::string& out) {
    out.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        out[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    }
}

void UpperInto(std::string_view s, std::string& out) {
    out.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    }
}

// Removes only the space character; tabs and line breaks stay.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Needs i < s.size(). The result is at least 1, so the loops built on it always advance.
size_t CharBytes(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
    } else if (c >= 0xE0) {
        n = (c <= 0xEF) ? 3 : 1;
    } else if (c >= 0xC2) {
        n = 2;
    }
    // A character cut off by the end of the text counts as a stray byte, which keeps the loop
    // below inside `s`.
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

int64_t CountedLength(std::string_view s) {
    int64_t n = 0;
    for (size_t i = 0; i < s.size();) {
        size_t bytes;
        n += Width(s, i, bytes);
        i += bytes;
    }
    return n;
}

std::string_view CountedLeft(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    int64_t used = 0;
    size_t i = 0;
    while (i < s.size()) {
        size_t bytes;
        int w = Width(s, i, bytes);
        // For "aé" and n = 2, "a" uses 1 and "é" would make 3, so only "a" is returned.
        if (used + w > n) break;
        used += w;
        i += bytes;
    }
    return s.substr(0, i);
}

std::string_view CountedRight(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    const int64_t total = CountedLength(s);
    if (n >= total) return s;
    // Skip the characters that start before the first kept unit.
    int64_t skip = total - n, used = 0;
    size_t i = 0;
    // For "éa" and n = 2 the total is 3 and skip is 1; "é" moves `used` to 2, so only "a" is kept.
    while (i < s.size() && used < skip) {
        size_t bytes;
        used += Width(s, i, bytes);
        i += bytes;
    }
    return s.substr(i);
}

std::string_view CountedMid(std::string_view s, int64_t start, int64_t n) {
    if (start < 1 || n == 0) return {};
    int64_t pos = 1;  // counted position of s[i]
    size_t i = 0;
    while (i < s.size() && pos < start) {
        size_t bytes;
        pos += Width(s, i, bytes);
        i += bytes;
    }
    const size_t begin = i;
    // When `start` is past the end, `begin` equals s.size() and the result is empty.
    if (n < 0) return s.substr(begin);
    // A character straddling `start` has been skipped; take whole characters that end within the range.
    const int64_t end = start + n;  // first counted position past the range
    while (i < s.size()) {
        size_t bytes;
        int w = Width(s, i, bytes);
        if (pos + w > end) break;
        pos += w;
        i += bytes;
    }
    return s.substr(begin, i - begin);
}

int64_t CountedPos(std::string_view s, std::string_view what, int64_t start) {
    if (start < 1) return 0;
    int64_t pos = 1;
    size_t i = 0;
    while (i < s.size() && pos < start) {
        size_t bytes;
        pos += Width(s, i, bytes);
        i += bytes;
    }
    if (what.empty()) return 0;
    while (i < s.size()) {
        // Matches are tried only where a character starts, and by exact bytes, so case matters. In
        // "aéb" the "b" is found at position 4.
        if (s.compare(i, what.size(), what) == 0) return pos;
        size_t bytes;
        pos += Width(s, i, bytes);
        i += bytes;
    }
    return 0;
}

}  // namespace rt::expr::detail
