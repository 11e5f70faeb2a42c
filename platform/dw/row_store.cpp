// Slot allocation and the one order of the primary and filter buffers that keeps filtered rows among
// their neighbours.
#include "platform/dw/row_store.h"

#include <algorithm>
#include <bit>

namespace rt::dw {
namespace {

template <class T>
void GrowBy(std::vector<T>& v, size_t count, const T& value) {
    // The capacity is raised before resize, so `value` must not refer to an element of `v`: the
    // reserve may move the elements first.
    const size_t n = v.size() + count;
    if (n > v.capacity()) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
    v.resize(n, value);
}

// Inserts `count` elements at `at`, growing by half the capacity when it must grow (not by what one insert
// needs, so that a store filled row by row moves its buffer seldom).
template <class T>
typename std::vector<T>::iterator InsertRoom(std::vector<T>& v, size_t at, size_t count) {
    if (v.size() + count > v.capacity())
        v.reserve(std::max(v.size() + count, v.capacity() + v.capacity() / 2));
    return v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), count, T{});
}

// There is no bounds check: `at` must be below 64 times the number of words.
bool Bit(const std::vector<uint64_t>& bits, size_t at) {
    return (bits[at / 64] >> (at % 64) & 1) != 0;
}

}  // namespace

// Ids continue from status.size(), so the status vector and the columns must keep one common
// length.
uint32_t RowStore::NewSlots(size_t count) {
    const uint32_t first = static_cast<uint32_t>(status.size());
    for (Column& c : columns)
        c.Resize(c.size() + count);
    GrowBy(status, count, RowStatus::New);
    return first;
}

// Skips whole words by their count of set bits, then clears the lowest set bit `left` times, so
// the lowest one remaining is the row. With a first word of binary 1101 and index 2, two clearings
// leave 1000, place 3. The loop has no end test: `index` must be below the primary count and the
// bits must be in use.
size_t RowStore::PlaceOfPrimary(size_t index) const {
    size_t left = index;  // primary rows still to pass
    for (size_t w = 0;; ++w) {
        const auto ones = static_cast<size_t>(std::popcount(in_primary[w]));
        if (left < ones) {
            uint64_t bits = in_primary[w];
            for (size_t k = 0; k < left; ++k)
                bits &= bits - 1;
            return w * 64 + static_cast<size_t>(std::countr_zero(bits));
        }
        left -= ones;
    }
}

// Takes the old row count from the two buffers, so it must run before the new slots are put into
// either. Bits 1,0,1 with two set bits put in at place 1 become 1,1,1,0,1. Moving the last bit
// first means each is read before it is overwritten.
void RowStore::InsertBits(size_t at, size_t count, bool bit) {
    const size_t total = primary.size() + filtered.size();  // the rows the bits stand for now
    in_primary.resize((total + count + 63) / 64, 0);
    auto put = [&](size_t place, bool value) {
        const uint64_t mask = uint64_t{1} << (place % 64);
        in_primary[place / 64] = value ? in_primary[place / 64] | mask : in_primary[place / 64] & ~mask;
    };
    // The rows from `at` on move `count` places on, the last first; nothing moves for rows at the end.
    for (size_t p = total; p-- > at;)
        put(p + count, Bit(in_primary, p));
    for (size_t k = 0; k < count; ++k)
        put(at + k, bit);
}

void RowStore::InsertPrimary(size_t before, const uint32_t* slots, size_t count) {
    before = std::min(before, primary.size());
    if (count == 0) return;
    if (!filtered.empty()) {
        // With the order primary, filtered, primary, a `before` of 1 gives place 1, ahead of the
        // filtered row, while 2 equals the primary count and gives place 3, the very end.
        const size_t at = before >= primary.size() ? primary.size() + filtered.size()
                          : before == 0            ? 0
                                                   : PlaceOfPrimary(before - 1) + 1;
        InsertBits(at, count, true);
    }
    // The room is made before the copy reads `slots`, so `slots` must not point into the primary
    // buffer.
    std::copy(slots, slots + count, InsertRoom(primary, before, count));
}

void RowStore::AppendFiltered(const uint32_t* slots, size_t count) {
    if (count == 0) return;
    if (filtered.empty()) {
        // The first filtered rows bring the bits into use: one set bit for each primary row, zeros
        // past the last. For 70 rows the second word is 63, its low six bits. A multiple of 64
        // keeps its full last word, which the mask would turn into 0.
        in_primary.assign((primary.size() + 63) / 64, ~uint64_t{0});
        if (primary.size() % 64 != 0) in_primary.back() = (uint64_t{1} << (primary.size() % 64)) - 1;
    }
    // The new rows need no writing, since bits past the last row are already zero and zero means
    // filtered.
    in_primary.resize((primary.size() + filtered.size() + count + 63) / 64, 0);
    filtered.insert(filtered.end(), slots, slots + count);
}

void RowStore::Erase(Buffer b, size_t first, size_t last) {
    std::vector<uint32_t>& rows = Of(b);
    last = std::min(last, rows.size());
    if (first >= last) return;
    if (b != Buffer::Delete && !filtered.empty()) {
        // The bits without those of the erased rows.
        const size_t total = primary.size() + filtered.size();
        std::vector<uint64_t> out((total - (last - first) + 63) / 64);
        const bool of_primary = b == Buffer::Primary;
        size_t index = 0, o = 0;  // rows of buffer `b` passed; bits written
        for (size_t p = 0; p < total; ++p) {
            const bool bit = Bit(in_primary, p);
            // `index` advances only on rows of buffer `b`. The unsigned subtraction tests both
            // bounds at once: for rows 2 to 3, index 1 wraps to a huge number and is kept, 2 and 3
            // give 0 and 1 and are dropped, and 4 gives 2 and is kept.
            if (bit == of_primary && index++ - first < last - first) continue;
            if (bit) out[o / 64] |= uint64_t{1} << (o % 64);
            ++o;
        }
        in_primary = std::move(out);
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(first),
               rows.begin() + static_cast<std::ptrdiff_t>(last));
    if (filtered.empty()) std::vector<uint64_t>().swap(in_primary);
}

std::vector<uint32_t> RowStore::MergedOrder() const {
    if (filtered.empty()) return primary;
    const size_t total = primary.size() + filtered.size();
    std::vector<uint32_t> out(total);
    size_t i = 0, j = 0;
    for (size_t w = 0; w * 64 < total; ++w) {
        const uint64_t bits = in_primary[w];
        const size_t end = std::min<size_t>(64, total - w * 64);
        uint32_t* o = out.data() + w * 64;
        // A word wholly of one buffer is copied as a block. A partial last word has zeros past its
        // end, so it can take only the filtered shortcut or the loop.
        if (bits == ~uint64_t{0} && end == 64) {
            std::copy_n(primary.data() + i, 64, o);
            i += 64;
        } else if (bits == 0) {
            std::copy_n(filtered.data() + j, end, o);
            j += end;
        } else {
            for (size_t k = 0; k < end; ++k) {
                const bool from_primary = (bits >> k & 1) != 0;
                o[k] = from_primary ? primary[i] : filtered[j];
                i += from_primary;
                j += !from_primary;
            }
        }
    }
    return out;
}

// `kept` needs a word for every 64 rows begun and no set bit past the last row, as the primary
// count is taken from all its bits. `all` must not be one of the two buffers, which are resized
// before it is read.
void RowStore::Split(const std::vector<uint32_t>& all, std::vector<uint64_t> kept) {
    size_t count = 0;
    for (uint64_t w : kept)
        count += static_cast<size_t>(std::popcount(w));
    primary.resize(count);
    filtered.resize(all.size() - count);
    size_t p = 0, f = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const bool keep = Bit(kept, i);
        (keep ? primary[p] : filtered[f]) = all[i];
        p += keep;
        f += !keep;
    }
    if (filtered.empty()) {
        std::vector<uint64_t>().swap(in_primary);
    } else {
        in_primary = std::move(kept);
    }
}

void RowStore::Unfilter() {
    // The merge reads both buffers and the bits, so it comes before they are emptied.
    primary = MergedOrder();
    filtered.clear();
    std::vector<uint64_t>().swap(in_primary);
}

// Renumbers slots, so ids held outside the three buffers go stale, and new slots not yet placed in
// a buffer are dropped. The bits stay valid because no row changes its place.
void RowStore::CompactIfSparse() {
    size_t live = primary.size() + filtered.size() + deleted.size();
    size_t total = status.size();
    // With 2000 slots, 1000 live ones lead to compaction and 1001 do not.
    if (total < 1024 || live * 2 > total) return;
    std::vector<uint32_t> old;  // the live slots, buffer by buffer, in row order
    old.reserve(live);
    for (auto* buffer : {&primary, &filtered, &deleted}) {
        for (uint32_t& slot : *buffer) {
            old.push_back(slot);
            // Primary {5, 2} and filtered {9} become {0, 1} and {2}, with `old` holding {5, 2, 9}
            // to copy items and statuses from.
            slot = static_cast<uint32_t>(old.size() - 1);
        }
    }
    std::vector<Column> fresh;
    fresh.reserve(columns.size());
    for (const Column& c : columns) {
        fresh.emplace_back(c.type());
        fresh.back().Resize(live);
        fresh.back().CopySlots(0, c, old.data(), live);
    }
    std::vector<RowStatus> new_status(live);
    for (size_t i = 0; i < live; ++i)
        new_status[i] = status[old[i]];
    columns = std::move(fresh);
    status = std::move(new_status);
}

// The columns themselves stay, emptied, so the next slot handed out is 0 again.
void RowStore::Clear() {
    for (Column& c : columns)
        c.Resize(0);
    primary.clear();
    filtered.clear();
    deleted.clear();
    status.clear();
    std::vector<uint64_t>().swap(in_primary);
}

}  // namespace rt::dw
