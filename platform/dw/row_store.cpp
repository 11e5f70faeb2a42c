// Slot allocation and the rank order that keeps filtered rows among their neighbours.
#include "platform/dw/row_store.h"

#include <algorithm>
#include <bit>

namespace rt::dw {
namespace {

template <class T>
void GrowBy(std::vector<T>& v, size_t count, const T& value) {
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

}  // namespace

uint32_t RowStore::NewSlots(size_t count) {
    const uint32_t first = static_cast<uint32_t>(status.size());
    for (Column& c : columns)
        c.Resize(c.size() + count);
    GrowBy(status, count, RowStatus::New);
    return first;
}

void RowStore::InsertPrimary(size_t before, const uint32_t* slots, size_t count) {
    before = std::min(before, primary.size());
    if (count == 0) return;
    if (Ranked()) {
        // The new rows stand right after the row before them, ahead of the hidden rows that follow it; at
        // the start before every row, at the end after every row.
        const auto k = static_cast<int64_t>(count);
        auto room = [&](int64_t& prev, int64_t& next) {
            if (before >= primary.size()) {
                prev = max_rank_;
                next = max_rank_ + (k + 1) * kGap;
                return;
            }
            next = primary_rank[before];
            if (before == 0) {
                next = std::min(next, filtered_rank.front());
                prev = next - (k + 1) * kGap;
                return;
            }
            prev = primary_rank[before - 1];
            auto hidden = std::upper_bound(filtered_rank.begin(), filtered_rank.end(), prev);
            if (hidden != filtered_rank.end()) next = std::min(next, *hidden);
        };
        int64_t prev, next;
        room(prev, next);
        if (next - prev <= k) {
            // No room: every row apart by more than the rows to come.
            Renumber(std::max(kGap, 2 * (k + 1)));
            room(prev, next);
        }
        const int64_t step = (next - prev) / (k + 1);
        auto at = InsertRoom(primary_rank, before, count);
        for (size_t i = 0; i < count; ++i)
            at[static_cast<std::ptrdiff_t>(i)] = prev + step * static_cast<int64_t>(i + 1);
        max_rank_ = std::max(max_rank_, prev + step * k);
    }
    std::copy(slots, slots + count, InsertRoom(primary, before, count));
}

void RowStore::AppendFiltered(const uint32_t* slots, size_t count) {
    if (count == 0) return;
    if (!Ranked()) Renumber(kGap);
    for (size_t i = 0; i < count; ++i)
        filtered_rank.push_back(max_rank_ += kGap);
    filtered.insert(filtered.end(), slots, slots + count);
}

void RowStore::Erase(Buffer b, size_t first, size_t last) {
    std::vector<uint32_t>& rows = Of(b);
    last = std::min(last, rows.size());
    if (first >= last) return;
    const bool ranked = Ranked();
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(first),
               rows.begin() + static_cast<std::ptrdiff_t>(last));
    if (b == Buffer::Delete || !ranked) return;
    std::vector<int64_t>& ranks = b == Buffer::Primary ? primary_rank : filtered_rank;
    ranks.erase(ranks.begin() + static_cast<std::ptrdiff_t>(first),
                ranks.begin() + static_cast<std::ptrdiff_t>(last));
    if (filtered.empty()) {
        std::vector<int64_t>().swap(primary_rank);
        std::vector<int64_t>().swap(filtered_rank);
        max_rank_ = 0;
    }
}

void RowStore::Renumber(int64_t gap) {
    std::vector<int64_t> p(primary.size()), f(filtered.size());
    size_t i = 0, j = 0;
    int64_t r = 0;
    // The two buffers merged by their old ranks (none while nothing is filtered: the primary buffer is the
    // order).
    while (i < primary.size() || j < filtered.size()) {
        const bool from_primary =
            j >= filtered.size() || (i < primary.size() && primary_rank[i] < filtered_rank[j]);
        if (from_primary) {
            p[i++] = r += gap;
        } else {
            f[j++] = r += gap;
        }
    }
    primary_rank = std::move(p);
    filtered_rank = std::move(f);
    max_rank_ = r;
}

std::vector<uint32_t> RowStore::MergedOrder() const {
    if (filtered.empty()) return primary;
    std::vector<uint32_t> out(primary.size() + filtered.size());
    size_t i = 0, j = 0, o = 0;
    // Without a branch on which buffer the next row comes from, which no processor could foretell.
    while (i < primary.size() && j < filtered.size()) {
        const bool from_primary = primary_rank[i] < filtered_rank[j];
        out[o++] = from_primary ? primary[i] : filtered[j];
        i += from_primary;
        j += !from_primary;
    }
    std::copy(primary.begin() + static_cast<std::ptrdiff_t>(i), primary.end(),
              out.begin() + static_cast<std::ptrdiff_t>(o));
    std::copy(filtered.begin() + static_cast<std::ptrdiff_t>(j), filtered.end(),
              out.begin() + static_cast<std::ptrdiff_t>(o + primary.size() - i));
    return out;
}

void RowStore::Split(const std::vector<uint32_t>& all, const std::vector<uint64_t>& kept) {
    size_t count = 0;
    for (uint64_t w : kept)
        count += static_cast<size_t>(std::popcount(w));
    primary.clear();
    filtered.clear();
    primary_rank.clear();
    filtered_rank.clear();
    primary.resize(count);
    filtered.resize(all.size() - count);
    const bool ranked = count < all.size();
    if (ranked) {
        primary_rank.resize(count);
        filtered_rank.resize(all.size() - count);
    }
    size_t p = 0, f = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const bool keep = (kept[i / 64] >> (i % 64) & 1) != 0;
        (keep ? primary[p] : filtered[f]) = all[i];
        if (ranked) (keep ? primary_rank[p] : filtered_rank[f]) = static_cast<int64_t>(i + 1) * kGap;
        p += keep;
        f += !keep;
    }
    max_rank_ = ranked ? static_cast<int64_t>(all.size()) * kGap : 0;
}

void RowStore::Unfilter() {
    primary = MergedOrder();
    filtered.clear();
    std::vector<int64_t>().swap(primary_rank);
    std::vector<int64_t>().swap(filtered_rank);
    max_rank_ = 0;
}

void RowStore::CompactIfSparse() {
    size_t live = primary.size() + filtered.size() + deleted.size();
    size_t total = status.size();
    if (total < 1024 || live * 2 > total) return;
    std::vector<uint32_t> old;  // the live slots, buffer by buffer, in row order
    old.reserve(live);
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
    for (size_t i = 0; i < live; ++i)
        new_status[i] = status[old[i]];
    columns = std::move(fresh);
    status = std::move(new_status);
}

void RowStore::Clear() {
    for (Column& c : columns)
        c.Resize(0);
    primary.clear();
    filtered.clear();
    deleted.clear();
    status.clear();
    std::vector<int64_t>().swap(primary_rank);
    std::vector<int64_t>().swap(filtered_rank);
    max_rank_ = 0;
}

}  // namespace rt::dw
