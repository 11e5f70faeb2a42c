// Strict UTF-8 decoding, character boundaries and the one-to-one case pairs of the covered scripts.
#include "platform/core/utf8.h"

#include <algorithm>

namespace rt {
namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Keeps the byte's value in the code above kInvalidBase, so that EncodeUtf8 can write the same
// byte back. It spans one byte, so decoding resumes at the very next one.
Utf8Char Invalid(unsigned char b) {
    return Utf8Char{Utf8Char::kInvalidBase + b, 1, 2};
}

// Lower case of a code point in U+0080..U+07FF, or the code point itself.
uint32_t LowerTwoByte(uint32_t c) {
    // U+00D7 is the multiplication sign, sitting among the letters. U+00C9 becomes U+00E9.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x178) return 0xFF;
        const bool even = c % 2 == 0;
        // In these runs the capital is the even code and its small letter follows: U+0100 gives
        // U+0101. In the runs tested next the parity is reversed: U+0139 gives U+013A. Codes
        // between the runs, such as U+0130 and U+0138, stay as they are.
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && even) return c + 1;
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !even) return c + 1;
        return c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 37;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 63;
        // The gap at U+03A2 holds no letter; adding 32 to it would give final sigma, U+03C2.
        if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
        return c;
    }
    if (c >= 0x400 && c <= 0x4FF) {
        if (c <= 0x40F) return c + 80;
        if (c <= 0x42F) return c + 32;
        if (c == 0x4C0) return 0x4CF;
        const bool even = c % 2 == 0;
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) && even) return c + 1;
        if (c >= 0x4C1 && c <= 0x4CE && !even) return c + 1;
        return c;
    }
    return c;
}

// Undoes LowerTwoByte range by range, so a change to a range or offset there must be mirrored
// here. Both stay within U+0080..U+07FF, so a mapped character keeps its two-byte encoding.
uint32_t UpperTwoByte(uint32_t c) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        const bool odd = c % 2 == 1;
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && odd) return c - 1;
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !odd) return c - 1;
        return c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return c - 37;
        if (c == 0x3CC) return 0x38C;
        if (c == 0x3CD || c == 0x3CE) return c - 63;
        // One-way: U+03A3 lowers to U+03C3, so a final sigma doesn't survive a trip through upper
        // case and back.
        if (c == 0x3C2) return 0x3A3;  // final sigma
        if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 32;
        return c;
    }
    if (c >= 0x400 && c <= 0x4FF) {
        if (c >= 0x450 && c <= 0x45F) return c - 80;
        if (c >= 0x430 && c <= 0x44F) return c - 32;
        if (c == 0x4CF) return 0x4C0;
        const bool odd = c % 2 == 1;
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) && odd) return c - 1;
        if (c >= 0x4C1 && c <= 0x4CE && !odd) return c - 1;
        return c;
    }
    return c;
}

}  // namespace

// Rejects a bad sequence by its first byte alone, whatever follows. E2 82 41 therefore yields two
// invalid bytes and then "A". At or past the end it gives a default Utf8Char.
Utf8Char DecodeUtf8(std::string_view s, size_t i) {
    if (i >= s.size()) return Utf8Char{};
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return Utf8Char{b0, 1, 1};
    // Gives -1 past the end, which is below every permitted byte, so a truncated sequence fails
    // the range checks without reading outside the text.
    auto at = [&](size_t k) -> int { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : -1; };
    // C0 and C1 are left out because they could only encode ASCII in overlong form.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        const int b1 = at(1);
        if (b1 < 0 || !IsContinuation(static_cast<unsigned char>(b1))) return Invalid(b0);
        // C3 A9: 3 << 6 is C0, and with the low six bits 29 that makes U+00E9.
        return Utf8Char{(uint32_t{b0} & 0x1F) << 6 | (static_cast<uint32_t>(b1) & 0x3F), 2, 2};
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const int b1 = at(1), b2 = at(2);
        const int lo = b0 == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        const int hi = b0 == 0xED ? 0x9F : 0xBF;  // no surrogates
        if (b1 < lo || b1 > hi || b2 < 0 || !IsContinuation(static_cast<unsigned char>(b2)))
            return Invalid(b0);
        return Utf8Char{(uint32_t{b0} & 0x0F) << 12 | (static_cast<uint32_t>(b1) & 0x3F) << 6 |
                            (static_cast<uint32_t>(b2) & 0x3F),
                        3, 2};
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const int b1 = at(1), b2 = at(2), b3 = at(3);
        const int lo = b0 == 0xF0 ? 0x90 : 0x80;  // no overlong forms
        const int hi = b0 == 0xF4 ? 0x8F : 0xBF;  // nothing beyond U+10FFFF
        if (b1 < lo || b1 > hi || b2 < 0 || !IsContinuation(static_cast<unsigned char>(b2)) || b3 < 0 ||
            !IsContinuation(static_cast<unsigned char>(b3))) {
            return Invalid(b0);
        }
        return Utf8Char{(uint32_t{b0} & 0x07) << 18 | (static_cast<uint32_t>(b1) & 0x3F) << 12 |
                            (static_cast<uint32_t>(b2) & 0x3F) << 6 | (static_cast<uint32_t>(b3) & 0x3F),
                        4, 2};
    }
    // Reached by a continuation byte with no lead before it, and by C0, C1 and F5 to FF.
    return Invalid(b0);
}

bool IsCharBoundary(std::string_view s, size_t i) {
    // The end of the text is a boundary; a position beyond it isn't.
    if (i == 0 || i >= s.size()) return i <= s.size();
    // A lead byte never lies inside another well-formed sequence, so only a sequence starting at one of
    // the three bytes before can cover byte i.
    for (size_t back = 1; back <= 3 && back <= i; ++back) {
        const Utf8Char c = DecodeUtf8(s, i - back);
        // In "é" (C3 A9), byte 1 is inside, since the sequence one byte back is 2 long. A stray
        // continuation byte that no sequence covers is a boundary itself.
        if (c.valid() && c.bytes > back) return false;
    }
    return true;
}

// An i beyond the end walks back to the end of the text, as positions past it are no boundaries.
size_t PreviousCharBoundary(std::string_view s, size_t i) {
    if (i == 0) return 0;
    size_t j = i - 1;
    while (j > 0 && !IsCharBoundary(s, j))
        --j;
    return j;
}

size_t NextCharBoundary(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    // Expects i on a boundary: from inside a character it moves just one byte. The minimum of 1
    // keeps a caller's loop advancing.
    return i + std::max<size_t>(DecodeUtf8(s, i).bytes, 1);
}

bool IsAscii(std::string_view s) {
    for (char c : s) {
        // Without the cast, a signed char would never compare as 0x80 or more.
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Returns the number of bytes written to `out`; no terminating zero is added.
size_t EncodeUtf8(uint32_t code, char out[4]) {
    // Tested before the ranges below, so that a malformed byte comes out as the single byte it
    // was.
    if (code >= Utf8Char::kInvalidBase) {
        out[0] = static_cast<char>(code - Utf8Char::kInvalidBase);
        return 1;
    }
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

void AppendUtf8(uint32_t code, std::string& out) {
    char buf[4];
    out.append(buf, EncodeUtf8(code, buf));
}

uint32_t LowerCode(uint32_t code) {
    if (code < 0x80) return code >= 'A' && code <= 'Z' ? code + 0x20 : code;
    // Codes from U+0800 up have no case pairs here and come back unchanged.
    return code < 0x800 ? LowerTwoByte(code) : code;
}

uint32_t UpperCode(uint32_t code) {
    if (code < 0x80) return code >= 'a' && code <= 'z' ? code - 0x20 : code;
    return code < 0x800 ? UpperTwoByte(code) : code;
}

}  // namespace rt
