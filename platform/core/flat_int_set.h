// A set of whole numbers in one flat table: a probe is a multiply and, mostly, one read. For the in-lists
// of the expression language and for collecting distinct values.
//
//   FlatIntSet days;
//   days.insert(738000);     // true: it was not there
//   days.count(738000);      // true
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/huge_pages.h"

namespace rt {

class FlatIntSet {
  public:
    // True when `k` was not in the set yet.
    bool insert(int64_t k) {
        if ((size_ + 1) * 2 > keys_.size()) Grow();
        if (!Place(k)) return false;
        ++size_;
        return true;
    }
    size_t size() const { return size_; }
    bool count(int64_t k) const {
        if (size_ == 0) return false;
        const size_t mask = keys_.size() - 1;
        for (size_t at = Hash(k) & mask;; at = (at + 1) & mask) {
            if (!used_[at]) return false;
            if (keys_[at] == k) return true;
        }
    }

  private:
    static size_t Hash(int64_t k) {
        uint64_t x = static_cast<uint64_t>(k) * 0x9e3779b97f4a7c15ULL;
        return static_cast<size_t>(x ^ (x >> 29));
    }
    // False when `k` was there already.
    bool Place(int64_t k) {
        const size_t mask = keys_.size() - 1;
        for (size_t at = Hash(k) & mask;; at = (at + 1) & mask) {
            if (!used_[at]) {
                used_[at] = 1;
                keys_[at] = k;
                return true;
            }
            if (keys_[at] == k) return false;
        }
    }
    void Grow() {
        auto keys = std::move(keys_);
        auto used = std::move(used_);
        keys_.assign(std::max<size_t>(16, keys.size() * 2), 0);
        used_.assign(keys_.size(), 0);
        for (size_t i = 0; i < keys.size(); ++i) {
            if (used[i]) Place(keys[i]);
        }
    }

    std::vector<int64_t, HugePageAllocator<int64_t>> keys_;
    std::vector<uint8_t, HugePageAllocator<uint8_t>> used_;
    size_t size_ = 0;
};

}  // namespace rt
