// The pattern test: a pattern compiles into a row of items (a character test, optional or repeated), and a
// text is matched by carrying the set of items reached so far along the text, one character at a time.
#include "platform/core/match.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/utf8.h"

namespace rt {
namespace {

// A set of item positions 0..n, as bits; on the stack for patterns of up to 255 items.
class StateSet {
  public:
    // Positions 0..n need n + 1 bits, rounded up to whole words: n = 255 gives 4 words and fits
    // small_, n = 256 gives 5 and goes to big_. Both stores start zeroed, so a new set is empty.
    explicit StateSet(size_t n) : count_((n + 64) / 64) {
        if (count_ > small_.size()) big_.resize(count_);
        words_ = count_ > small_.size() ? big_.data() : small_.data();
    }
    // A copied words_ would still point into the storage of the source set.
    StateSet(const StateSet&) = delete;
    StateSet& operator=(const StateSet&) = delete;

    // No range check: i must be at most the n given to the constructor.
    void Set(size_t i) { words_[i / 64] |= uint64_t{1} << (i % 64); }
    bool Has(size_t i) const { return (words_[i / 64] >> (i % 64)) & 1; }
    bool Empty() const {
        for (size_t w = 0; w < count_; ++w) {
            if (words_[w] != 0) return false;
        }
        return true;
    }
    void Clear() { std::fill(words_, words_ + count_, 0); }
    // Exchanges the contents of two sets of the same size.
    void Swap(StateSet& other) { std::swap(words_, other.words_); }
    // Calls f(i) for every position in the set, in ascending order.
    template <class F>
    void ForEach(F&& f) const {
        // Each word is copied before its bits are walked, so f may add positions to the set
        // meanwhile. Those added to the current word are not visited, those added to a later word
        // are.
        for (size_t w = 0; w < count_; ++w) {
            uint64_t bits = words_[w];
            while (bits != 0) {
                const int b = __builtin_ctzll(bits);
                f(w * 64 + static_cast<size_t>(b));
                // Clears the lowest set bit, the one just reported: 1100 becomes 1000.
                bits &= bits - 1;
            }
        }
    }

  private:
    std::array<uint64_t, 4> small_{};
    std::vector<uint64_t> big_;
    size_t count_;
    // After a Swap this points into the other set's storage, so two swapped sets must live equally
    // long.
    uint64_t* words_;
};

// True when `find` occurs in `s` beginning and ending on character boundaries.
bool ContainsWhole(std::string_view s, std::string_view find) {
    for (size_t from = 0; from + find.size() <= s.size();) {
        const size_t k = s.find(find, from);
        if (k == std::string_view::npos) return false;
        if (IsCharBoundary(s, k) && IsCharBoundary(s, k + find.size())) return true;
        // Advancing by one byte, not by find.size(), keeps overlapping occurrences in play.
        from = k + 1;
    }
    return false;
}

}  // namespace

MatchPattern::MatchPattern(std::string_view p) {
    size_t i = 0;
    if (!p.empty() && p[0] == '^') {
        anchored_start_ = true;
        i = 1;
    }
    bool can_repeat = false;  // an item stands just before, with no quantifier yet
    // Leaves reach_ one longer than items_, as in a valid pattern. Matches() then refuses every
    // text because valid_ is false.
    auto fail = [this] {
        valid_ = false;
        items_.clear();
        ranges_.clear();
        reach_.assign(1, 0);
    };
    // Reads one character of the pattern, or an escaped one; false at a "\" that ends the pattern.
    auto read_char = [&](uint32_t& code) {
        if (p[i] == '\\') {
            if (i + 1 >= p.size()) return false;
            ++i;
        }
        const Utf8Char c = DecodeUtf8(p, i);
        code = c.code;
        i += c.bytes;
        return true;
    };
    while (i < p.size()) {
        const char c = p[i];
        // "$" is an anchor only as the last character of the pattern; elsewhere it falls through
        // and becomes an ordinary character item.
        if (c == '$' && i + 1 == p.size()) {
            anchored_end_ = true;
            break;
        }
        if (c == '*' || c == '+' || c == '?') {
            // Rejects a quantifier with nothing to act on, as in "*a" or "^+", and a second one in
            // a row, as in "a**".
            if (!can_repeat) {
                fail();
                return;
            }
            Item& last = items_.back();
            if (c == '*') {
                last.optional = last.repeat = true;
            } else if (c == '?') {
                last.optional = true;
            } else {
                // "a+" becomes "a" followed by "a*": one mandatory item, then an optional
                // repeating copy. A copied set shares the ranges of the first through the same
                // first and count.
                Item more = last;
                more.optional = more.repeat = true;
                items_.push_back(more);
            }
            can_repeat = false;
            ++i;
            continue;
        }
        Item item;
        if (c == '.') {
            item.kind = Item::Kind::Any;
            ++i;
        } else if (c == '[') {
            ++i;
            item.kind = Item::Kind::Set;
            if (i < p.size() && p[i] == '^') {
                item.negated = true;
                ++i;
            }
            item.first = static_cast<uint32_t>(ranges_.size());
            bool first_in_set = true;
            for (;;) {
                if (i >= p.size()) {
                    fail();
                    return;
                }  // no closing "]"
                // A "]" directly after "[" or "[^" is a member, so "[]a]" accepts "]" or "a", and
                // a finished set has at least one range.
                if (p[i] == ']' && !first_in_set) {
                    ++i;
                    break;
                }
                first_in_set = false;
                uint32_t lo = 0;
                if (!read_char(lo)) {
                    fail();
                    return;
                }
                uint32_t hi = lo;
                // A "-" just before the closing "]" is not a range sign; the next round reads it
                // as a member, so "[a-]" accepts "a" or "-".
                if (i + 1 < p.size() && p[i] == '-' && p[i + 1] != ']') {
                    ++i;
                    if (!read_char(hi)) {
                        fail();
                        return;
                    }
                    if (hi < lo) {
                        fail();
                        return;
                    }
                }
                ranges_.push_back(Range{lo, hi});
            }
            item.count = static_cast<uint32_t>(ranges_.size()) - item.first;
        } else {
            item.kind = Item::Kind::Char;
            if (!read_char(item.code)) {
                fail();
                return;
            }
        }
        items_.push_back(item);
        can_repeat = true;
    }
    // Also true with no items at all: an empty pattern is a literal with empty text and is found
    // in every text, while "^$" accepts only the empty one.
    literal_ = std::all_of(items_.begin(), items_.end(), [](const Item& it) {
        return it.kind == Item::Kind::Char && !it.optional && !it.repeat;
    });
    if (literal_) {
        for (const Item& it : items_)
            AppendUtf8(it.code, literal_text_);
    }
    // reach_[k] is the furthest position attainable from k without consuming a character. It is
    // filled from the back because an optional item takes over its successor's value: "a?b*c"
    // gives 2, 2, 2, 3.
    reach_.resize(items_.size() + 1);
    reach_[items_.size()] = static_cast<uint32_t>(items_.size());
    for (size_t k = items_.size(); k-- > 0;) {
        reach_[k] = items_[k].optional ? reach_[k + 1] : static_cast<uint32_t>(k);
    }
}

bool MatchPattern::ItemMatches(const Item& item, uint32_t code) const {
    switch (item.kind) {
        case Item::Kind::Char:
            return code == item.code;
        case Item::Kind::Any:
            return true;
        case Item::Kind::Set: {
            bool in = false;
            for (uint32_t r = item.first; r < item.first + item.count && !in; ++r) {
                in = code >= ranges_[r].lo && code <= ranges_[r].hi;
            }
            // A negated set accepts exactly the characters outside all its ranges.
            return in != item.negated;
        }
    }
    return false;
}

bool MatchPattern::Matches(std::string_view text) const {
    if (!valid_) return false;
    if (literal_) {
        const std::string_view lit = literal_text_;
        if (anchored_start_ && anchored_end_) return text == lit;
        // A text shorter than the literal fails the comparison first, so the boundary test runs
        // only with an offset inside the text or at its end.
        if (anchored_start_) return text.substr(0, lit.size()) == lit && IsCharBoundary(text, lit.size());
        if (anchored_end_) {
            return text.size() >= lit.size() && text.substr(text.size() - lit.size()) == lit &&
                   IsCharBoundary(text, text.size() - lit.size());
        }
        return lit.empty() || ContainsWhole(text, lit);
    }
    const size_t n = items_.size();
    StateSet current(n), next(n);
    // Adds to the set every item reached by skipping optional items from one in it.
    auto close = [this](StateSet& s) {
        size_t filled = 0;  // positions below this are closed already
        s.ForEach([&](size_t i) {
            for (size_t k = std::max(i + 1, filled); k <= reach_[i]; ++k)
                s.Set(k);
            filled = std::max(filled, static_cast<size_t>(reach_[i]) + 1);
        });
    };
    current.Set(0);
    close(current);
    // A pattern that can match nothing, such as "a*", succeeds here before any character is read.
    if (current.Has(n) && !anchored_end_) return true;
    for (size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        at += c.bytes;
        next.Clear();
        current.ForEach([&](size_t i) {
            // A repeating item keeps its own position, and close() then adds the one after it,
            // since repeating items are also optional. Position n has no item and drops out, so
            // with "$" a match that ended too early is forgotten.
            if (i < n && ItemMatches(items_[i], c.code)) next.Set(items_[i].repeat ? i : i + 1);
        });
        // Without "^" a new attempt starts after each character, which also means the set is never
        // empty then.
        if (!anchored_start_) next.Set(0);
        close(next);
        if (next.Has(n) && !anchored_end_) return true;
        if (next.Empty()) return false;
        current.Swap(next);
    }
    // With "^ab?$" and the text "a", the set goes from {0} to {1, 2}, and holding n = 2 at the end
    // of the text makes it a match. For "ac" the "c" fits no item, the set empties and the loop
    // returns false.
    return current.Has(n);
}

}  // namespace rt
