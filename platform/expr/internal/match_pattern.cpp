// match() patterns: a parsed item list simulated as a set of positions, one text character at a time.
#include "platform/expr/internal/match_pattern.h"

#include "platform/expr/internal/text.h"

namespace rt::expr::detail {

// Parses a match() pattern into a list of items and searches a text for it without backtracking.
// Prepare turns each character, '.', escape or class into an item, attaches repeat signs to the
// item before them and notes the '^' and '$' anchors. Search then reads the text once, carrying
// the set of item positions reachable so far and asking Accepts which of them can advance. Both
// sides decode through DecodeChar, so classes and '.' work on characters rather than bytes. The
// index passed to it must lie inside the text.
uint32_t DecodeChar(std::string_view s, size_t i, size_t& bytes) {
    bytes = CharBytes(s, i);
    const auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k])); };
    switch (bytes) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

bool MatchPattern::Item::Accepts(uint32_t c) const {
    switch (kind) {
        case Kind::Any:
            return true;
        case Kind::Char:
            return c == ch;
        case Kind::Class: {
            bool in = false;
            for (const Range& r : ranges) {
                if (c >= r.lo && c <= r.hi) {
                    in = true;
                    break;
                }
            }
            // A negated class accepts exactly the characters that fall in none of its ranges.
            return in != negated;
        }
    }
    return false;
}

std::optional<MatchPattern> MatchPattern::Prepare(std::string_view p, std::string* error) {
    MatchPattern m;
    size_t i = 0;
    if (!p.empty() && p[0] == '^') {
        m.anchored_start_ = true;
        i = 1;
    }
    auto fail = [&](const char* what) -> std::optional<MatchPattern> {
        if (error) *error = what;
        return std::nullopt;
    };
    while (i < p.size()) {
        char c = p[i];
        // '$' is an anchor only as the last character; elsewhere it is a literal, as is '^' after
        // the first position. An escaped final '$' never gets here, because the backslash branch
        // consumes both characters.
        if (c == '$' && i + 1 == p.size()) {
            m.anchored_end_ = true;
            break;
        }
        if (c == '*' || c == '+' || c == '?') {
            // Rejects a leading sign, as in "*a" or "^*", and a second sign on the same item, as
            // in "a**".
            if (m.items_.empty() || m.items_.back().repeat != 0)
                return fail("a repeat sign has nothing to repeat");
            m.items_.back().repeat = c;
            ++i;
            continue;
        }
        Item item;
        size_t bytes;
        if (c == '.') {
            item.kind = Item::Kind::Any;
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= p.size()) return fail("the pattern ends with a backslash");
            item.ch = DecodeChar(p, i + 1, bytes);
            i += 1 + bytes;
        } else if (c == '[') {
            item.kind = Item::Kind::Class;
            ++i;
            if (i < p.size() && p[i] == '^') {
                item.negated = true;
                ++i;
            }
            bool first = true;
            while (true) {
                if (i >= p.size()) return fail("a character class has no closing ']'");
                // A ']' right after '[' or '[^' is a member rather than the end, so "[]a]" accepts
                // ']' and 'a'.
                if (p[i] == ']' && !first) {
                    ++i;
                    break;
                }
                first = false;
                // Runs after the test for the closing bracket, so an escaped ']' is read as a
                // member.
                if (p[i] == '\\' && i + 1 < p.size()) ++i;
                uint32_t lo = DecodeChar(p, i, bytes);
                i += bytes;
                uint32_t hi = lo;
                // A '-' just before ']' is left for the next pass as a literal: "[a-]" accepts 'a'
                // and '-'.
                if (i + 1 < p.size() && p[i] == '-' && p[i + 1] != ']') {
                    ++i;
                    if (p[i] == '\\' && i + 1 < p.size()) ++i;
                    hi = DecodeChar(p, i, bytes);
                    i += bytes;
                    if (hi < lo) return fail("a character range runs backwards");
                }
                // A single character is stored as a range with equal ends, so Accepts needs only
                // one test.
                item.ranges.push_back({lo, hi});
            }
        } else {
            item.ch = DecodeChar(p, i, bytes);
            i += bytes;
        }
        m.items_.push_back(std::move(item));
    }
    return m;
}

bool MatchPattern::Search(std::string_view text) const {
    const size_t n = items_.size();
    // A state is the index of the next item to match; n means the whole pattern has matched.
    std::vector<char> cur(n + 1, 0), next(n + 1, 0);
    auto close = [&](std::vector<char>& set) {
        // Items that may repeat zero times can be skipped.
        for (size_t k = 0; k < n; ++k) {
            // Going upwards lets one pass follow a chain of optional items: for "a*b?c", state 0
            // adds 1, which then adds 2.
            if (set[k] && (items_[k].repeat == '*' || items_[k].repeat == '?')) set[k + 1] = 1;
        }
    };
    auto accepted = [&](const std::vector<char>& set) { return set[n] != 0; };

    cur[0] = 1;
    close(cur);
    // A pattern that can match nothing succeeds at once, unless '$' requires the match to reach
    // the end of the text.
    if (accepted(cur) && !anchored_end_) return true;
    for (size_t i = 0; i < text.size();) {
        size_t bytes;
        const uint32_t c = DecodeChar(text, i, bytes);
        // After the swap below `next` still holds an older set, which would revive dead states if
        // not cleared.
        std::fill(next.begin(), next.end(), 0);
        for (size_t k = 0; k < n; ++k) {
            if (!cur[k] || !items_[k].Accepts(c)) continue;
            next[k + 1] = 1;
            // The item stays active to take another character. For "ab+" on "xabb", 'a' leads to
            // state 1, and the first 'b' sets both state 2, the full match, and state 1 again.
            if (items_[k].repeat == '*' || items_[k].repeat == '+') next[k] = 1;
        }
        i += bytes;
        // Must come before close(), so that optional items at the start of the pattern can also be
        // skipped for the new start.
        if (!anchored_start_) next[0] = 1;  // a match may also begin after this character
        close(next);
        cur.swap(next);
        // With '$', a full match reached earlier does not count; the state must be set after the
        // last character.
        if (accepted(cur) && (!anchored_end_ || i == text.size())) return true;
    }
    // A text that is not empty has been decided inside the loop.
    return text.empty() && accepted(cur);
}

}  // namespace rt::expr::detail
