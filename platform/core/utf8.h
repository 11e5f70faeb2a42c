// How the runtime cuts UTF-8 text into characters and counts them, and the case mapping of one character.
// The text functions (strings.h), the pattern test (match.h) and the display formats (format.h) share it.
//
// A character is an ASCII byte, a well-formed UTF-8 sequence of two to four bytes, or a single byte that
// starts no well-formed sequence (a stray continuation byte, a cut or overlong sequence, a surrogate, a code
// beyond U+10FFFF). An ASCII character counts 1 unit, every other character 2 units: the counting of the
// double-byte runtime, where each non-ASCII character took two bytes.
//
//   Utf8Char c = DecodeUtf8("é!", 0);   // c.code == 0xE9, c.bytes == 2, c.units == 2
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

struct Utf8Char {
    // The code point; for a byte that starts no well-formed sequence, kInvalidBase + the byte, a value no
    // well-formed character has.
    uint32_t code = 0;
    uint8_t bytes = 0;  // 1 to 4; 0 only at the end of the text
    uint8_t units = 0;  // 1 for ASCII, 2 for anything else

    static constexpr uint32_t kInvalidBase = 0x110000;
    bool valid() const { return code < kInvalidBase; }
};

// The character that starts at byte `i` of `s`; bytes == 0 when i is at or past the end.
Utf8Char DecodeUtf8(std::string_view s, size_t i);

// True when byte `i` of `s` starts a character or is the end of the text; false inside a character and
// past the end.
bool IsCharBoundary(std::string_view s, size_t i);

// The start of the character before byte `i` (0 at the start), and the end of the character that starts at
// byte `i` (the text's end at or past it): the boundaries a caret steps to.
size_t PreviousCharBoundary(std::string_view s, size_t i);
size_t NextCharBoundary(std::string_view s, size_t i);

// True when `s` is all ASCII (then bytes and units agree).
bool IsAscii(std::string_view s);

// Writes the UTF-8 form of a code point into `out` and returns its length (1 to 4); a value from DecodeUtf8
// for a stray byte writes that byte again.
size_t EncodeUtf8(uint32_t code, char out[4]);
// Appends the UTF-8 form of a code point, as EncodeUtf8 writes it.
void AppendUtf8(uint32_t code, std::string& out);

// Lower and upper case of one code point. Covered: the ASCII letters and the letters with a one-to-one
// partner of the same UTF-8 length in Latin-1, Latin Extended-A, Greek and Cyrillic. Every other code point
// (Chinese, Japanese and Korean among them, and the stray-byte values) maps to itself, so a case change never
// changes the length of a text in bytes or in units.
uint32_t LowerCode(uint32_t code);
uint32_t UpperCode(uint32_t code);

}  // namespace rt
