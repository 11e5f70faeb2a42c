// Ranking texts: each folded once into one arena, ordered by a radix sort on the first eight folded bytes,
// and where those tie, by the folded bytes and then the texts' own.
#include "platform/core/text_rank.h"

#include <string>
#include <string_view>

#include "platform/core/radix_sort.h"
#include "platform/core/strings.h"

namespace rt {
namespace {

// text::Lower of `s` appended to `out`; a text of ASCII alone is folded byte by byte.
void AppendFolded(std::string_view s, std::string& out) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            text::AppendLower(s, out);
            return;
        }
    }
    for (char c : s)
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c);
}

}  // namespace

std::vector<uint32_t> TextRanks(const StringPool& pool) {
    struct Folded {
        size_t at;
        uint32_t size;
    };
    const uint32_t n = pool.size();
    std::string arena;
    std::vector<Folded> folded(n);
    std::vector<KeyIndex> order(n);
    for (uint32_t c = 0; c < n; ++c) {
        const size_t at = arena.size();
        AppendFolded(pool.View(c), arena);
        folded[c] = {at, static_cast<uint32_t>(arena.size() - at)};
        uint64_t prefix = 0;
        for (size_t b = 0; b < 8; ++b)
            prefix = prefix << 8 | (b < folded[c].size ? static_cast<unsigned char>(arena[at + b]) : 0u);
        order[c] = {prefix, c};
    }
    RadixSort(order);
    const std::string_view all(arena);
    SortEqualKeys(order, [&](const KeyIndex& x, const KeyIndex& y) {
        const Folded &fa = folded[x.index], &fb = folded[y.index];
        const int c = all.substr(fa.at, fa.size).compare(all.substr(fb.at, fb.size));
        if (c != 0) return c < 0;
        return pool.View(x.index) < pool.View(y.index);
    });
    std::vector<uint32_t> rank(n);
    for (uint32_t r = 0; r < n; ++r)
        rank[order[r].index] = r;
    return rank;
}

}  // namespace rt
