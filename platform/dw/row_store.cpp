// Slot allocation and the rank order that keeps filtered rows among their neighbours.
#include "platform/dw/row_store.h"

#include <algorithm>

namespace rt::dw {
namespace {
// Ranks start this far apart so that rows can go between two neighbours without touching any other
// row. Single inserts at one spot halve the room each time, 65536 to 32768 and so on, so 16 of
// them fit before Renumber() is needed.
constexpr int64_t kGap = int64_t{1} << 16;

// Capacity grows by at least half, so adding one slot at a time does not copy the whole vector on
// each call.
template <class T>
void GrowBy(std::vector<T>& v, size_t count, const T& value) {
    const size_t n = v.size() + count;
    if (n > v.capacity()) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
    v.resize(n, value);
}

}  // namespace

// Columns, status and rank are all indexed by slot and must grow together. The 0 put into rank is
// a placeholder until InsertPrimary() or AppendFiltered() places the slot.
uint32_t RowStore::NewSlots(size_t count) {
    const uint32_t first = static_cast<uint32_t>(status.size());
    for (Column& c : columns)
        c.Resize(c.size() + count);
    GrowBy(status, count, RowStatus::New);
    if (Ranked()) GrowBy(rank, count, int64_t{0});
    return first;
}

// `slots` must not point into `primary`, which may reallocate here.
void RowStore::InsertPrimary(size_t before, const uint32_t* slots, size_t count) {
    before = std::min(before, primary.size());
    if (Ranked() && count > 0) {
        // The new rows stand right after the row before them, ahead of the hidden rows that follow it; at
        // the start before every row, at the end after every row.
        const auto k = static_cast<int64_t>(count);
        // Finds the open interval of ranks for the new rows. With primary ranks 65536 and 196608
        // and a hidden row at 131072, one row inserted before index 1 gets prev 65536, next 131072
        // and so rank 98304.
        auto room = [&](int64_t& prev, int64_t& next) {
            if (before >= primary.size()) {
                prev = max_rank_;
                next = max_rank_ + (k + 1) * kGap;
                return;
            }
            next = rank[primary[before]];
            if (before == 0) {
                if (!filtered.empty()) next = std::min(next, rank[filtered.front()]);
                prev = next - (k + 1) * kGap;
                return;
            }
            prev = rank[primary[before - 1]];
            auto hidden = std::upper_bound(filtered.begin(), filtered.end(), prev,
                                           [&](int64_t r, uint32_t slot) { return r < rank[slot]; });
            if (hidden != filtered.end()) next = std::min(next, rank[*hidden]);
        };
        int64_t prev, next;
        room(prev, next);
        // k rows need k different whole numbers strictly between prev and next: for 3 rows, 10 and
        // 14 leave 11, 12 and 13, but 10 and 13 are too close and would give a step of 0.
        if (next - prev <= k) {
            // No room: every row apart by more than the rows to come.
            Renumber(std::max(kGap, 2 * (k + 1)));
            room(prev, next);
        }
        const int64_t step = (next - prev) / (k + 1);
        for (size_t i = 0; i < count; ++i)
            rank[slots[i]] = prev + step * static_cast<int64_t>(i + 1);
        max_rank_ = std::max(max_rank_, rank[slots[count - 1]]);
    }
    if (before == primary.size() && primary.size() + count > primary.capacity()) {
        primary.reserve(std::max(primary.size() + count, primary.capacity() + primary.capacity() / 2));
    }
    primary.insert(primary.begin() + static_cast<std::ptrdiff_t>(before), slots, slots + count);
}

// The first filtered row brings the ranks into being. Until then the primary order alone was
// enough, so it is numbered before the new slots go after max_rank_.
void RowStore::AppendFiltered(const uint32_t* slots, size_t count) {
    if (!Ranked()) Renumber(kGap);
    for (size_t i = 0; i < count; ++i) {
        max_rank_ += kGap;
        rank[slots[i]] = max_rank_;
    }
    filtered.insert(filtered.end(), slots, slots + count);
}

void RowStore::Renumber(int64_t gap) {
    // The order is taken first because MergedOrder() reads the ranks that the next line wipes.
    std::vector<uint32_t> order = MergedOrder();
    rank.assign(status.size(), 0);
    int64_t r = 0;
    for (uint32_t s : order)
        rank[s] = r += gap;
    max_rank_ = r;
}

std::vector<uint32_t> RowStore::MergedOrder() const {
    if (filtered.empty()) return primary;
    std::vector<uint32_t> out;
    out.reserve(primary.size() + filtered.size());
    if (!Ranked()) {
        out = primary;
        out.insert(out.end(), filtered.begin(), filtered.end());
        return out;
    }
    std::merge(primary.begin(), primary.end(), filtered.begin(), filtered.end(), std::back_inserter(out),
               [&](uint32_t a, uint32_t b) { return rank[a] < rank[b]; });
    return out;
}

// `all` must hold each row of both new buffers, since a row left out would keep rank 0. With
// nothing filtered the ranks are freed, which also turns Ranked() off.
void RowStore::Split(const std::vector<uint32_t>& all, std::vector<uint32_t> primary_rows,
                     std::vector<uint32_t> filtered_rows) {
    primary = std::move(primary_rows);
    filtered = std::move(filtered_rows);
    if (filtered.empty()) {
        std::vector<int64_t>().swap(rank);
        max_rank_ = 0;
        return;
    }
    rank.assign(status.size(), 0);
    int64_t r = 0;
    for (uint32_t s : all)
        rank[s] = r += kGap;
    max_rank_ = r;
}

void RowStore::ReorderPrimary(std::vector<uint32_t> sorted) {
    if (Ranked()) {
        // The old ranks are copied out before any is overwritten. If slots 4 and 7 hold 65536 and
        // 196608 and the sort puts 7 first, 7 takes 65536 and 4 takes 196608, and a hidden row at
        // 131072 stays between them.
        std::vector<int64_t> ranks;
        ranks.reserve(primary.size());
        for (uint32_t s : primary)
            ranks.push_back(rank[s]);
        for (size_t i = 0; i < sorted.size() && i < ranks.size(); ++i)
            rank[sorted[i]] = ranks[i];
    }
    primary = std::move(sorted);
}

void RowStore::CompactIfSparse() {
    size_t live = primary.size() + filtered.size() + deleted.size();
    size_t total = status.size();
    if (total < 1024 || live * 2 > total) return;
    std::vector<uint32_t> old;  // the live slots, buffer by buffer, in row order
    old.reserve(live);
    // A live slot's new id is its index in `old`, and the buffers are rewritten in place. Slot ids
    // kept elsewhere are stale afterwards, and slots not yet put into a buffer are dropped.
    for (auto* buffer : {&primary, &filtered, &deleted}) {
        for (uint32_t& slot : *buffer) {
            old.push_back(slot);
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
    std::vector<int64_t> new_rank(Ranked() ? live : 0);
    for (size_t i = 0; i < live; ++i) {
        new_status[i] = status[old[i]];
        if (Ranked()) new_rank[i] = rank[old[i]];
    }
    columns = std::move(fresh);
    status = std::move(new_status);
    rank = std::move(new_rank);
}

void RowStore::Clear() {
    for (Column& c : columns)
        c.Resize(0);
    primary.clear();
    filtered.clear();
    deleted.clear();
    status.clear();
    std::vector<int64_t>().swap(rank);
    max_rank_ = 0;
}

}  // namespace rt::dw
