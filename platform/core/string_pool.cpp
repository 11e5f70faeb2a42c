// The interned texts: entries by code, an open-addressing table of codes tagged with their hash (a probe
// reads an entry only when the hash matches), and the texts' bytes in blocks that never move.
#include "platform/core/string_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace rt {
namespace {

constexpr size_t kFirstBlock = 4096;
constexpr size_t kLargestBlock = size_t{1} << 20;

}  // namespace

StringPool::StringPool() {
    Clear();
}

StringPool::StringPool(const StringPool& other) : StringPool() {
    *this = other;
}

StringPool& StringPool::operator=(const StringPool& other) {
    if (this == &other) return *this;
    // The same codes and table; the bytes in one block of their own.
    size_t bytes = 0;
    for (const Entry& e : other.entries_)
        bytes += e.size;
    blocks_.clear();
    block_used_ = block_size_ = bytes_ = 0;
    if (bytes > 0) {
        blocks_.push_back(std::make_unique<char[]>(bytes));
        block_size_ = bytes_ = bytes;
    }
    entries_ = other.entries_;
    for (Entry& e : entries_) {
        if (e.size == 0) continue;
        char* at = blocks_.back().get() + block_used_;
        std::memcpy(at, e.data, e.size);
        e.data = at;
        block_used_ += e.size;
    }
    table_ = other.table_;
    return *this;
}

void StringPool::Clear() {
    entries_.clear();
    blocks_.clear();
    block_used_ = block_size_ = bytes_ = 0;
    table_.assign(16, 0);
    entries_.push_back({"", 0, HashOf("")});
    Insert(0);
}

uint32_t StringPool::HashOf(std::string_view text) {
    const size_t h = std::hash<std::string_view>{}(text);
    return static_cast<uint32_t>(h ^ (h >> 32));
}

const char* StringPool::Store(std::string_view text) {
    if (text.empty()) return "";
    if (block_used_ + text.size() > block_size_) {
        // Blocks double up to a megabyte; a text longer than that gets a block of its own.
        const size_t next = std::min(std::max(block_size_ * 2, kFirstBlock), kLargestBlock);
        const size_t size = std::max(next, text.size());
        blocks_.push_back(std::make_unique<char[]>(size));
        bytes_ += size;
        block_size_ = size;
        block_used_ = 0;
    }
    char* at = blocks_.back().get() + block_used_;
    std::memcpy(at, text.data(), text.size());
    block_used_ += text.size();
    return at;
}

void StringPool::Insert(uint32_t code) {
    const size_t mask = table_.size() - 1;
    const uint32_t hash = entries_[code].hash;
    size_t at = hash & mask;
    while (table_[at] != 0)
        at = (at + 1) & mask;
    table_[at] = uint64_t{hash} << 32 | (code + 1);
}

void StringPool::Grow() {
    table_.assign(table_.size() * 2, 0);
    for (uint32_t code = 0; code < size(); ++code)
        Insert(code);
}

uint32_t StringPool::Find(std::string_view text) const {
    return Find(text, HashOf(text));
}

uint32_t StringPool::Find(std::string_view text, uint32_t hash) const {
    const size_t mask = table_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const uint64_t slot = table_[at];
        if (slot == 0) return kNone;
        if (static_cast<uint32_t>(slot >> 32) != hash) continue;
        const auto code = static_cast<uint32_t>(slot) - 1;
        const Entry& e = entries_[code];
        if (e.size == text.size() && std::memcmp(e.data, text.data(), text.size()) == 0) return code;
    }
}

uint32_t StringPool::Intern(std::string_view text) {
    const uint32_t hash = HashOf(text);
    const uint32_t found = Find(text, hash);
    if (found != kNone) return found;
    // At most five eighths full, so that a probe ends soon.
    if ((entries_.size() + 1) * 8 > table_.size() * 5) Grow();
    const uint32_t code = size();
    entries_.push_back({Store(text), static_cast<uint32_t>(text.size()), hash});
    Insert(code);
    return code;
}

std::vector<uint32_t> StringPool::Compact(const std::vector<uint8_t>& keep) {
    StringPool fresh;
    std::vector<uint32_t> remap(size(), kNone);
    remap[0] = 0;
    for (uint32_t code = 1; code < size(); ++code) {
        if (code < keep.size() && keep[code]) remap[code] = fresh.Intern(View(code));
    }
    *this = std::move(fresh);
    return remap;
}

size_t StringPool::MemoryBytes() const {
    return entries_.capacity() * sizeof(Entry) + table_.capacity() * sizeof(uint64_t) + bytes_ +
           blocks_.capacity() * sizeof(blocks_[0]);
}

}  // namespace rt
