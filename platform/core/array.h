// The runtime's unbounded arrays: 1-based, growing on write, never failing on a read.
//
// Reading an index that was never written (0, negative, or past the end) gives the element type's null
// for nullable elements and its initial value otherwise. Writing at index 0 or below is ignored; writing
// past the end grows the array, and the elements in between take the type's initial value (not null).
//
//   UnboundedArray<NString> names;
//   names.Set(3, "city");
//   names.UpperBound();   // 3
//   names[2];             // "" (grown), names[7] is null
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/nullable.h"

namespace rt {

namespace detail {
template <class T>
struct IsNullableT : std::false_type {};
template <class T>
struct IsNullableT<Nullable<T>> : std::true_type {};
}  // namespace detail

template <class T>
class UnboundedArray {
  public:
    // Largest index a write may grow the array to; a write beyond it is ignored, so that a wild index
    // cannot exhaust memory.
    static constexpr int64_t kMaxIndex = 100'000'000;

    UnboundedArray() = default;
    UnboundedArray(std::initializer_list<T> init) : items_(init) {}

    // The element at `index`, or the unwritten value (see above).
    const T& operator[](int64_t index) const {
        if (index < 1 || index > static_cast<int64_t>(items_.size())) return Unwritten();
        return items_[static_cast<size_t>(index - 1)];
    }
    T Get(int64_t index) const { return (*this)[index]; }

    void Set(int64_t index, T value) {
        if (T* slot = Slot(index)) *slot = std::move(value);
    }

    // A writable element, growing the array to `index`; nullptr (nothing written) for index 0 or below.
    T* Slot(int64_t index) {
        if (index < 1 || index > kMaxIndex) return nullptr;
        if (index > static_cast<int64_t>(items_.size())) items_.resize(static_cast<size_t>(index));
        return &items_[static_cast<size_t>(index - 1)];
    }

    int64_t UpperBound() const { return static_cast<int64_t>(items_.size()); }
    void Clear() { items_.clear(); }
    const std::vector<T>& items() const { return items_; }

  private:
    static const T& Unwritten() {
        static const T kValue = [] {
            if constexpr (detail::IsNullableT<T>::value) {
                return T::Null();
            } else {
                return T{};
            }
        }();
        return kValue;
    }

    std::vector<T> items_;
};

template <class T>
int64_t UpperBound(const UnboundedArray<T>& a) {
    return a.UpperBound();
}

}  // namespace rt
