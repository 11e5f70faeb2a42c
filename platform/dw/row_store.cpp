// Slot allocation and the rank order that keeps filtered rows among their neighbours.
#include "platform/dw/row_store.h"

#include <algorithm>

namespace rt::dw {
namespace {
constexpr int64_t kGap = 1 << 16;
}

uint32_t RowStore::NewSlot() {
    uint32_t slot = static_cast<uint32_t>(status.size());
    for (Column& c : columns)
        c.Append(false);
    status.push_back(RowStatus::New);
    rank.push_back(0);
    return slot;
}

void RowStore::PlaceBefore(uint32_t slot, size_t before_index) {
    if (primary.empty() && filtered.empty()) {
        rank[slot] = max_rank_ = kGap;
        return;
    }
    if (before_index >= primary.size()) {
        max_rank_ += kGap;
        rank[slot] = max_rank_;
        return;
    }
    int64_t next = rank[primary[before_index]];
    int64_t prev = before_index == 0 ? next - 2 * kGap : rank[primary[before_index - 1]];
    if (next - prev < 2) {
        Renumber();
        next = rank[primary[before_index]];
        prev = before_index == 0 ? next - 2 * kGap : rank[primary[before_index - 1]];
    }
    rank[slot] = prev + (next - prev) / 2;
}

void RowStore::Renumber() {
    std::vector<uint32_t> order = MergedOrder();
    int64_t r = 0;
    for (uint32_t s : order)
        rank[s] = r += kGap;
    max_rank_ = r;
}

std::vector<uint32_t> RowStore::MergedOrder() const {
    std::vector<uint32_t> out;
    out.reserve(primary.size() + filtered.size());
    std::merge(primary.begin(), primary.end(), filtered.begin(), filtered.end(), std::back_inserter(out),
               [&](uint32_t a, uint32_t b) { return rank[a] < rank[b]; });
    return out;
}

void RowStore::ReorderPrimary(std::vector<uint32_t> sorted) {
    std::vector<int64_t> ranks;
    ranks.reserve(primary.size());
    for (uint32_t s : primary)
        ranks.push_back(rank[s]);
    for (size_t i = 0; i < sorted.size() && i < ranks.size(); ++i)
        rank[sorted[i]] = ranks[i];
    primary = std::move(sorted);
}

void RowStore::CompactIfSparse() {
    size_t live = primary.size() + filtered.size() + deleted.size();
    size_t total = status.size();
    if (total < 1024 || live * 2 > total) return;
    std::vector<Column> fresh;
    fresh.reserve(columns.size());
    for (const Column& c : columns) {
        fresh.emplace_back(c.type());
        fresh.back().Resize(live);
    }
    std::vector<RowStatus> new_status(live);
    std::vector<int64_t> new_rank(live);
    uint32_t next = 0;
    for (auto* buffer : {&primary, &filtered, &deleted}) {
        for (uint32_t& slot : *buffer) {
            for (size_t c = 0; c < columns.size(); ++c)
                fresh[c].CopySlot(next, columns[c], slot);
            new_status[next] = status[slot];
            new_rank[next] = rank[slot];
            slot = next++;
        }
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
    rank.clear();
    max_rank_ = 0;
}

}  // namespace rt::dw
