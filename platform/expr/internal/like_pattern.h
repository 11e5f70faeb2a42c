// A prepared `like` pattern: "%" stands for any run of characters, "_" for exactly one character; every
// other byte stands for itself (no escape character). The whole text must match, case-sensitively.
// Matching takes time proportional to text length times pattern length at worst, never more.
// Internal to platform/expr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt::expr::detail {

class LikePattern {
  public:
    explicit LikePattern(std::string_view pattern);
    bool Match(std::string_view text) const;

  private:
    struct Segment {
        std::string text;
        bool has_underscore = false;
        size_t chars = 0;  // characters the segment consumes ("_" one, literal characters one each)
    };
    enum class Shape { Exact, Prefix, Suffix, Contains, General };

    // Matches `seg` starting at text[pos]; on success sets `end` past the match.
    static bool MatchAt(std::string_view text, size_t pos, const Segment& seg, size_t& end);
    // Matches `seg` ending exactly at text.size(); on success sets `begin`.
    static bool MatchEnd(std::string_view text, const Segment& seg, size_t& begin);
    // The leftmost match of `seg` at or after `from`; sets `end` past it.
    static bool FindFrom(std::string_view text, size_t from, const Segment& seg, size_t& end);

    std::vector<Segment> segments_;  // the pattern split at "%"
    bool anchored_start_ = true;     // no leading "%"
    bool anchored_end_ = true;       // no trailing "%"
    Shape shape_ = Shape::General;
};

}  // namespace rt::expr::detail
