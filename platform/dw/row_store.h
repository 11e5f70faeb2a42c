// The rows of a DataWindow: typed columns indexed by slot id, the three buffers as vectors of slot ids,
// and each row's status and place beside them. Filter and Sort move slot ids, never items.
//
// Internal to platform/dw; a DataWindow owns one, or shares one through ShareData.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/column.h"
#include "platform/expr/expr.h"

namespace rt::dw {

using expr::RowStatus;

enum class Buffer : uint8_t { Primary, Filter, Delete };

struct RowStore {
    std::vector<Column> columns;
    std::vector<uint32_t> primary, filtered, deleted;  // slot ids, in row order
    std::vector<RowStatus> status;                     // by slot
    // By slot: the row's place among the rows of the primary and filter buffers taken together. Both
    // buffers are kept in increasing rank, so that Filter() can merge them back into one order.
    std::vector<int64_t> rank;

    std::vector<uint32_t>& Of(Buffer b) {
        return b == Buffer::Primary ? primary : b == Buffer::Filter ? filtered : deleted;
    }
    const std::vector<uint32_t>& Of(Buffer b) const {
        return b == Buffer::Primary ? primary : b == Buffer::Filter ? filtered : deleted;
    }
    size_t SlotCount() const { return status.size(); }

    // A new slot with every item at its type's initial value and status New.
    uint32_t NewSlot();
    // Gives slot `slot` a rank that places it just before primary row `before_index` (0-based; the end
    // when it equals the primary count). The slot is not yet in any buffer.
    void PlaceBefore(uint32_t slot, size_t before_index);
    // The primary and filter buffers merged by rank.
    std::vector<uint32_t> MergedOrder() const;
    // Gives the primary rows, now in `sorted` order, the ranks the primary rows held before, so that rows
    // of the filter buffer keep their places among them.
    void ReorderPrimary(std::vector<uint32_t> sorted);
    void Clear();
    // Drops the slots no buffer holds any more when they outnumber the live ones, so that a store that is
    // filled and cut down again and again does not grow.
    void CompactIfSparse();

  private:
    void Renumber();
    int64_t max_rank_ = 0;
};

}  // namespace rt::dw
