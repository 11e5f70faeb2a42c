// Prepared `like` patterns: split at "%" into segments placed leftmost-first between anchored ends.
#include "platform/expr/internal/like_pattern.h"

#include "platform/core/utf8.h"

namespace rt::expr::detail {
namespace {

// Compiles a `like` pattern into literal segments and tests whole texts against them. The
// constructor splits at "%", records whether each end is anchored, and picks a shape; a pattern
// without "_" and with a single segment left becomes one plain string comparison or search. Other
// patterns go through the general path of Match, which fixes the anchored first and last segments
// and then places the remaining ones from left to right between them. Literals compare byte by
// byte, while "_" steps over a whole UTF-8 character.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The byte length of the character at s[i] (one for a byte that starts no well-formed character).
size_t CharBytes(std::string_view s, size_t i) {
    return DecodeUtf8(s, i).bytes;
}

}  // namespace

LikePattern::LikePattern(std::string_view pattern) {
    Segment cur;
    auto flush = [&] {
        segments_.push_back(std::move(cur));
        // Moving from `cur` does not reset its flag and count, so it is rebuilt before the next
        // segment.
        cur = Segment{};
    };
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '%') {
            flush();
            ++i;
        } else if (c == '_') {
            cur.text.push_back('_');
            cur.has_underscore = true;
            ++cur.chars;
            ++i;
        } else {
            size_t n = CharBytes(pattern, i);
            cur.text.append(pattern.substr(i, n));
            ++cur.chars;
            i += n;
        }
    }
    // Pushes the piece after the last "%", even when empty: "abc%" gives "abc" and "", and the
    // empty one shows that the end is open.
    flush();
    // segments_ has one more entry than there are "%"; empty inner segments carry no condition.
    anchored_start_ = segments_.size() == 1 || !segments_.front().text.empty();
    anchored_end_ = segments_.size() == 1 || !segments_.back().text.empty();
    // The anchors must be computed before this step, since it drops the empty end segments they
    // are read from. "%" alone leaves no segments; an empty pattern keeps its single empty one and
    // so matches only an empty text.
    if (segments_.size() > 1) {
        std::vector<Segment> kept;
        for (auto& seg : segments_) {
            if (!seg.text.empty()) kept.push_back(std::move(seg));
        }
        segments_ = std::move(kept);
    }

    bool any_underscore = false;
    for (const auto& s : segments_)
        any_underscore |= s.has_underscore;
    // The plain string shapes compare "_" literally, so they are chosen only when no segment
    // contains one. "a%b" also stays General because it keeps two segments.
    if (!any_underscore) {
        if (anchored_start_ && anchored_end_ && segments_.size() == 1) {
            shape_ = Shape::Exact;
        } else if (segments_.size() == 1 && anchored_start_) {
            shape_ = Shape::Prefix;
        } else if (segments_.size() == 1 && anchored_end_) {
            shape_ = Shape::Suffix;
        } else if (segments_.size() == 1) {
            shape_ = Shape::Contains;
        }
    }
}

bool LikePattern::MatchAt(std::string_view text, size_t pos, const Segment& seg, size_t& end) {
    size_t t = pos;
    const std::string& p = seg.text;
    for (size_t i = 0; i < p.size(); ++i) {
        if (t >= text.size()) return false;
        if (p[i] == '_') {
            t += CharBytes(text, t);
        } else {
            if (text[t] != p[i]) return false;
            ++t;
        }
    }
    end = t;
    return true;
}

bool LikePattern::MatchEnd(std::string_view text, const Segment& seg, size_t& begin) {
    size_t t = text.size();
    const std::string& p = seg.text;
    for (size_t i = p.size(); i-- > 0;) {
        if (t == 0) return false;
        if (p[i] == '_') {
            // Step back over one character: continuation bytes, then the lead byte.
            size_t k = t - 1;
            // Stops after four bytes, the longest UTF-8 character, so a long run of continuation
            // bytes cannot make one step expensive.
            while (k > 0 && IsContinuation(static_cast<unsigned char>(text[k])) && t - k < 4)
                --k;
            if (CharBytes(text, k) != t - k) k = t - 1;  // not a whole character: one stray byte
            t = k;
        } else {
            if (text[t - 1] != p[i]) return false;
            --t;
        }
    }
    begin = t;
    return true;
}

bool LikePattern::FindFrom(std::string_view text, size_t from, const Segment& seg, size_t& end) {
    if (!seg.has_underscore) {
        size_t at = text.find(seg.text, from);
        if (at == std::string_view::npos) return false;
        end = at + seg.text.size();
        return true;
    }
    // Tries whole-character starts only, so a leading "_" never begins in the middle of a
    // well-formed character.
    for (size_t p = from; p < text.size(); p += CharBytes(text, p)) {
        if (MatchAt(text, p, seg, end)) return true;
    }
    return false;
}

bool LikePattern::Match(std::string_view text) const {
    switch (shape_) {
        case Shape::Exact:
            return text == segments_[0].text;
        case Shape::Prefix:
            return text.starts_with(segments_[0].text);
        case Shape::Suffix:
            return text.ends_with(segments_[0].text);
        case Shape::Contains:
            return text.find(segments_[0].text) != std::string_view::npos;
        case Shape::General:
            break;
    }
    if (segments_.empty()) return true;  // only "%"
    size_t first = 0, last = segments_.size();
    size_t pos = 0, limit = text.size();
    if (anchored_start_) {
        size_t end;
        if (!MatchAt(text, 0, segments_[0], end)) return false;
        // With both ends anchored and one segment there was no "%", so the segment must use up the
        // whole text: "a_" matches "ab" but not "abc".
        if (segments_.size() == 1 && anchored_end_) return end == text.size();
        pos = end;
        first = 1;
    }
    if (anchored_end_ && last > first) {
        size_t begin;
        if (!MatchEnd(text, segments_[last - 1], begin)) return false;
        // The first and last segments may not share bytes. For "a%a" on "a", `pos` is 1 and
        // `begin` is 0, so the match fails.
        if (begin < pos) return false;
        limit = begin;
        --last;
    }
    // Cuts off the tail claimed by the last segment but keeps offset 0, so `pos` stays valid. For
    // "a%b%c" on "axbc", "b" is sought in "axb" from offset 1.
    std::string_view middle = text.substr(0, limit);
    for (size_t i = first; i < last; ++i) {
        size_t end;
        // Taking the leftmost place leaves the most room for later segments, so an earlier choice
        // never has to be revisited.
        if (!FindFrom(middle, pos, segments_[i], end)) return false;
        pos = end;
    }
    return true;
}

}  // namespace rt::expr::detail
