// A stable sort of (key, index) pairs by their 64-bit key, least significant byte first, that skips the
// bytes every key shares: the Sort of the DataWindow and the ranking of texts order their keys with it, and
// then sort the pairs whose keys tie by what the keys cannot tell. Keys of 32 bits sort as one word with
// what goes along with them (RadixSortWords).
//
//   std::vector<KeyIndex> v = {{3, 0}, {1, 1}, {3, 2}};
//   RadixSort(v);   // {1, 1}, {3, 0}, {3, 2}
//   SortEqualKeys(v, [](const KeyIndex& a, const KeyIndex& b) { return a.index > b.index; });
//                   // {1, 1}, {3, 2}, {3, 0}
#pragma once

#include <algorithm>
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

// A stable sort of 64-bit words by their bytes from `low_byte` (0 to 7) up, least significant first, that
// skips the bytes every word shares: the bytes below carry what goes along with the key.
inline void RadixSortWords(std::vector<uint64_t>& words, int low_byte) {
    const size_t n = words.size();
    uint64_t all_or = 0, all_and = ~uint64_t{0};
    for (uint64_t w : words) {
        all_or |= w;
        all_and &= w;
    }
    std::vector<uint64_t> buffer;
    for (int shift = 8 * low_byte; shift < 64; shift += 8) {
        if (((all_or ^ all_and) >> shift & 0xff) == 0) continue;  // this byte is the same in every word
        buffer.resize(n);
        size_t counts[257] = {};
        for (uint64_t w : words)
            ++counts[(w >> shift & 0xff) + 1];
        for (size_t b = 1; b < 257; ++b)
            counts[b] += counts[b - 1];
        for (uint64_t w : words)
            buffer[counts[w >> shift & 0xff]++] = w;
        words.swap(buffer);
    }
}

// Sorts each run of elements with equal keys (`key_of`; adjacent after a radix sort) by `less`.
template <class T, class KeyOf, class Less>
void SortEqualRuns(std::vector<T>& v, KeyOf key_of, Less less) {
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
