// The runtime's pattern test, Match(text, pattern): compiled once, tested in time linear in the text.
//
// Syntax (case-sensitive; the pattern and the text are cut into characters as utf8.h says):
//   ^        at the start of the pattern: the match must begin at the start of the text (elsewhere a literal)
//   $        at the end of the pattern: the match must end at the end of the text (elsewhere a literal)
//   .        any one character
//   [abc]    one character of the set; ranges a-z (by code point); [^...] one character not in the set;
//            a "]" first in the set and a "-" first or last are literals; "\" escapes inside a set too
//   * + ?    zero or more, one or more, zero or one of the character, "." or set just before
//   \c       the character c itself (\. \* \[ \\ \^ \$ ...)
//   other    the character itself
// The pattern is true when it matches anywhere in the text. An empty pattern matches every text.
//
// Malformed patterns (a set without its "]", a reversed range such as [z-a], a "\" at the end, a "*", "+"
// or "?" with nothing before it to repeat, or right after another of them) match nothing: Matches answers
// false and valid() tells them apart.
//
// Matching simulates all ways of matching at once (no backtracking): at most one step per pattern item for
// each character of the text, whatever the pattern.
//
//   MatchPattern p(",city d");
//   p.Matches(",name a,city d");   // true
//   MatchPattern("^[0-9]+$").Matches("0042");   // true
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class MatchPattern {
  public:
    // Compiles `pattern`. Never fails: a malformed pattern gives an object that matches nothing.
    explicit MatchPattern(std::string_view pattern);

    // False for a malformed pattern.
    bool valid() const { return valid_; }
    // True when the pattern occurs anywhere in `text` (within the anchors it carries).
    bool Matches(std::string_view text) const;

  private:
    struct Range {
        uint32_t lo, hi;
    };
    // One item of the pattern: a character test, taken once or repeated any number of times.
    struct Item {
        enum class Kind : uint8_t { Char, Any, Set } kind = Kind::Char;
        bool negated = false;   // for a set
        bool repeat = false;    // may match again after matching (the "*" part)
        bool optional = false;  // may be skipped
        uint32_t code = 0;      // for a character
        uint32_t first = 0;     // ranges_[first, first + count) for a set
        uint32_t count = 0;
    };

    bool ItemMatches(const Item& item, uint32_t code) const;

    std::vector<Item> items_;
    std::vector<Range> ranges_;
    // reach_[i]: the last item position reached from i by skipping optional items (i itself when item i
    // must match).
    std::vector<uint32_t> reach_;
    bool valid_ = true;
    bool literal_ = false;      // every item a plain character: matched by searching the bytes
    std::string literal_text_;  // those characters
    bool anchored_start_ = false;
    bool anchored_end_ = false;
};

}  // namespace rt
