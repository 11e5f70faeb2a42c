// A pool of interned texts: each distinct text is kept once and known by a code, numbered from 0 in the
// order the texts first came in. The DataWindow keeps a text column as one code per item and one pool, and
// the expression language keeps the texts of a constant in-list in one; both then look a text up with one
// flat hash probe and compare codes instead of texts.
//
//   StringPool pool;                     // "" is code 0
//   uint32_t oslo = pool.Intern("Oslo"); // 1
//   pool.Intern("Oslo");                 // 1 again
//   pool.Find("Bergen");                 // StringPool::kNone
//   pool.View(oslo);                     // "Oslo"
//
// A view answered by View stays valid until the pool is compacted, cleared or destroyed: interning more
// texts never moves the ones already held.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

class StringPool {
  public:
    static constexpr uint32_t kNone = UINT32_MAX;

    StringPool();
    StringPool(const StringPool& other);
    StringPool& operator=(const StringPool& other);
    StringPool(StringPool&&) noexcept = default;
    StringPool& operator=(StringPool&&) noexcept = default;

    // The code of `text`, adding it when the pool does not hold it yet.
    uint32_t Intern(std::string_view text);
    // The code of `text`, or kNone.
    uint32_t Find(std::string_view text) const;
    std::string_view View(uint32_t code) const {
        const Entry& e = entries_[code];
        return {e.data, e.size};
    }
    // How many texts the pool holds (codes 0 .. size() - 1).
    uint32_t size() const { return static_cast<uint32_t>(entries_.size()); }

    // Keeps the texts whose code is marked in `keep` (indexed by code; "" always stays as code 0) and
    // gives them new codes in their old order. Returns the new code of every old code (kNone for a text
    // dropped), for the holder to rewrite its codes with.
    std::vector<uint32_t> Compact(const std::vector<uint8_t>& keep);
    // Back to "" alone.
    void Clear();

    size_t MemoryBytes() const;

  private:
    struct Entry {
        const char* data;
        uint32_t size;
        uint32_t hash;
    };

    static uint32_t HashOf(std::string_view text);
    // Find for a text whose HashOf is `hash`.
    uint32_t Find(std::string_view text, uint32_t hash) const;
    const char* Store(std::string_view text);
    void Grow();
    void Insert(uint32_t code);

    std::vector<Entry> entries_;
    // By hash: the hash in the high half, code + 1 in the low; 0 for an empty place. A power of two long.
    std::vector<uint64_t> table_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t block_used_ = 0, block_size_ = 0;
    size_t bytes_ = 0;  // of the blocks
};

}  // namespace rt
