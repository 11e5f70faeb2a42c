// A stable sort of (key, index) pairs by their 64-bit key, least significant byte first, that skips the
// bytes every key shares: the Sort of the DataWindow and the ranking of texts order their keys with it, and
// then sort the pairs whose keys tie by what the keys cannot tell. Keys of 32 bits sort as one word with
// what goes along with them (RadixSortWords).
//
//   std::vector<uint64_t> w = {uint64_t{3} << 32 | 7, uint64_t{1} << 32 | 9};
//   RadixSortWords(w);   // {1 << 32 | 9, 3 << 32 | 7}
//
//   std::vector<KeyIndex> v = {{3, 0}, {1, 1}, {3, 2}};
//   RadixSort(v);   // {1, 1}, {3, 0}, {3, 2}
//   SortEqualKeys(v, [](const KeyIndex& a, const KeyIndex& b) { return a.index > b.index; });
//                   // {1, 1}, {3, 2}, {3, 0}
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

struct KeyIndex {
    uint64_t key;
    uint32_t index;
};

inline void RadixSort(std::vector<KeyIndex>& order) {
    const size_t n = order.size();
    uint64_t all_or = 0, all_and = ~uint64_t{0};
    for (const KeyIndex& e : order) {
        all_or |= e.key;
        all_and &= e.key;
    }
    std::vector<KeyIndex> buffer;
    for (int shift = 0; shift < 64; shift += 8) {
        if (((all_or ^ all_and) >> shift & 0xff) == 0) continue;  // this byte is the same in every key
        buffer.resize(n);
        size_t counts[257] = {};
        for (const KeyIndex& e : order)
            ++counts[(e.key >> shift & 0xff) + 1];
        for (size_t b = 1; b < 257; ++b)
            counts[b] += counts[b - 1];
        for (const KeyIndex& e : order)
            buffer[counts[e.key >> shift & 0xff]++] = e;
        order.swap(buffer);
    }
}

// A stable sort of 64-bit words by their upper 32 bits, least significant digit first: only the bits in
// which the words differ are sorted on, in digits of at most 11 bits, counted in one pass over the words.
// The lower 32 bits carry what goes along with the key. With `low_halves`, the last pass writes only the
// words' lower halves there, in the sorted order, and leaves `words` as they stand after the passes before.
template <class Words>
void RadixSortWords(Words& words, uint32_t* low_halves = nullptr) {
    const size_t n = words.size();
    uint64_t all_or = 0, all_and = ~uint64_t{0};
    for (uint64_t w : words) {
        all_or |= w;
        all_and &= w;
    }
    const uint64_t varying = (all_or ^ all_and) >> 32;
    if (varying == 0) {
        for (size_t i = 0; low_halves && i < n; ++i)
            low_halves[i] = static_cast<uint32_t>(words[i]);
        return;
    }
    const int low = 32 + std::countr_zero(varying);
    const int bits = std::bit_width(varying) + 32 - low;
    const int passes = (bits + 10) / 11;
    const int width = (bits + passes - 1) / passes;
    const uint64_t mask = (uint64_t{1} << width) - 1;
    std::vector<size_t> counts(static_cast<size_t>(passes) << width);
    for (uint64_t w : words) {
        for (int p = 0; p < passes; ++p)
            ++counts[(static_cast<size_t>(p) << width) + (w >> (low + p * width) & mask)];
    }
    Words buffer;
    for (int p = 0; p < passes; ++p) {
        size_t* count = counts.data() + (static_cast<size_t>(p) << width);
        size_t sum = 0;
        for (size_t d = 0; d <= mask; ++d) {
            const size_t c = count[d];
            count[d] = sum;
            sum += c;
        }
        const int shift = low + p * width;
        if (low_halves && p + 1 == passes) {
            for (uint64_t w : words)
                low_halves[count[w >> shift & mask]++] = static_cast<uint32_t>(w);
            return;
        }
        buffer.resize(n);
        for (uint64_t w : words)
            buffer[count[w >> shift & mask]++] = w;
        words.swap(buffer);
    }
}

// Sorts each run of elements with equal keys (`key_of`; adjacent after a radix sort) by `less`.
template <class Vector, class KeyOf, class Less>
void SortEqualRuns(Vector& v, KeyOf key_of, Less less) {
    for (size_t lo = 0; lo < v.size();) {
        size_t hi = lo + 1;
        while (hi < v.size() && key_of(v[hi]) == key_of(v[lo]))
            ++hi;
        if (hi - lo > 1) {
            std::sort(v.begin() + static_cast<std::ptrdiff_t>(lo),
                      v.begin() + static_cast<std::ptrdiff_t>(hi), less);
        }
        lo = hi;
    }
}

// Sorts each run of pairs with equal keys (adjacent after RadixSort) by `less`.
template <class Less>
void SortEqualKeys(std::vector<KeyIndex>& order, Less less) {
    SortEqualRuns(
        order, [](const KeyIndex& e) { return e.key; }, less);
}

}  // namespace rt
