// An allocator for the arrays of many rows: a block of 2 MB or more is placed on 2 MB boundaries and the
// system is asked to back it with huge pages, so that reading it in no order of its places (a column read
// in sort order, an in-list's hash set) waits far less for address translation. Smaller blocks are
// ordinary ones.
//
//   std::vector<uint32_t, HugePageAllocator<uint32_t>> codes(10'000'000);
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace rt {

template <class T>
class HugePageAllocator {
  public:
    using value_type = T;
    static constexpr size_t kPage = size_t{2} << 20;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) {}  // NOLINT

    T* allocate(size_t n) {
        if (n * sizeof(T) < kPage) return std::allocator<T>().allocate(n);
        const size_t bytes = (n * sizeof(T) + kPage - 1) / kPage * kPage;
        void* p = std::aligned_alloc(kPage, bytes);
        if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, bytes, MADV_HUGEPAGE);  // advice only: without huge pages the block works all the same
#endif
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
        if (n * sizeof(T) < kPage) return std::allocator<T>().deallocate(p, n);
        std::free(p);
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const {
        return true;
    }
};

}  // namespace rt
