// The pattern test: a pattern compiles into a row of items (a character test, optional or repeated), and a
// text is matched by carrying the set of items reached so far along the text, one character at a time.
#include "platform/core/match.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/core/utf8.h"

namespace rt {
namespace {

// A set of item positions 0..n, as bits.
class StateSet {
  public:
    explicit StateSet(size_t n) : words_((n + 64) / 64, 0) {}
    void Set(size_t i) { words_[i / 64] |= uint64_t{1} << (i % 64); }
    bool Has(size_t i) const { return (words_[i / 64] >> (i % 64)) & 1; }
    bool Empty() const {
        for (uint64_t w : words_) {
            if (w != 0) return false;
        }
        return true;
    }
    void Clear() {
        for (uint64_t& w : words_)
            w = 0;
    }
    // Calls f(i) for every position in the set, in ascending order.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t w = 0; w < words_.size(); ++w) {
            uint64_t bits = words_[w];
            while (bits != 0) {
                const int b = __builtin_ctzll(bits);
                f(w * 64 + static_cast<size_t>(b));
                bits &= bits - 1;
            }
        }
    }

  private:
    std::vector<uint64_t> words_;
};

}  // namespace

MatchPattern::MatchPattern(std::string_view p) {
    size_t i = 0;
    if (!p.empty() && p[0] == '^') {
        anchored_start_ = true;
        i = 1;
    }
    bool can_repeat = false;  // an item stands just before, with no quantifier yet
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
        if (c == '$' && i + 1 == p.size()) {
            anchored_end_ = true;
            break;
        }
        if (c == '*' || c == '+' || c == '?') {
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
            return in != item.negated;
        }
    }
    return false;
}

bool MatchPattern::Matches(std::string_view text) const {
    if (!valid_) return false;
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
    if (current.Has(n) && !anchored_end_) return true;
    for (size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        at += c.bytes;
        next.Clear();
        current.ForEach([&](size_t i) {
            if (i < n && ItemMatches(items_[i], c.code)) next.Set(items_[i].repeat ? i : i + 1);
        });
        if (!anchored_start_) next.Set(0);
        close(next);
        if (next.Has(n) && !anchored_end_) return true;
        if (next.Empty()) return false;
        std::swap(current, next);
    }
    return current.Has(n);
}

}  // namespace rt
