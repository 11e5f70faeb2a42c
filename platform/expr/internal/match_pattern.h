// The patterns of match(): "^" at the start and "$" at the end anchor the search; "." is any character;
// "[abc]", "[a-z]" and "[^...]" are character classes; "*", "+" and "?" repeat the item before them;
// "\" makes the next character literal. Without "^" the pattern may match anywhere in the text.
// Matching simulates all choices at once, so its time is text length times pattern length at worst.
// Internal to platform/expr.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::expr::detail {

class MatchPattern {
  public:
    // The prepared pattern, or nullopt with `error` set for a pattern that is not well formed.
    static std::optional<MatchPattern> Prepare(std::string_view pattern, std::string* error);
    bool Search(std::string_view text) const;

  private:
    struct Range {
        uint32_t lo, hi;
    };
    struct Item {
        enum class Kind : uint8_t { Char, Any, Class } kind = Kind::Char;
        uint32_t ch = 0;
        bool negated = false;
        std::vector<Range> ranges;
        char repeat = 0;  // 0, '*', '+' or '?'
        bool Accepts(uint32_t c) const;
    };

    std::vector<Item> items_;
    bool anchored_start_ = false;
    bool anchored_end_ = false;
};

// The code point at s[i] (a stray byte counts as itself) and the byte length it takes.
uint32_t DecodeChar(std::string_view s, size_t i, size_t& bytes);

}  // namespace rt::expr::detail
