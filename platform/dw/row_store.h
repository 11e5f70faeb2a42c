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
    // Slot ids, in row order. The primary and filter buffers change only through the functions below,
    // which keep the order of the two together.
    std::vector<uint32_t> primary, filtered, deleted;
    std::vector<RowStatus> status;  // by slot
    // While rows stand in the filter buffer: the rows of the primary and filter buffers taken together, in
    // their one order, a bit each (64 to a word, from bit 0 of word 0), set for a row of the primary
    // buffer; each buffer holds its rows in that order, so that Filter() can merge the two back reading
    // each from front to back. Empty while the filter buffer is: the primary buffer is then the order.
    std::vector<uint64_t> in_primary;

    std::vector<uint32_t>& Of(Buffer b) {
        return b == Buffer::Primary ? primary : b == Buffer::Filter ? filtered : deleted;
    }
    const std::vector<uint32_t>& Of(Buffer b) const {
        return b == Buffer::Primary ? primary : b == Buffer::Filter ? filtered : deleted;
    }
    size_t SlotCount() const { return status.size(); }

    // `count` new slots, numbered from the one returned, with every item at its type's initial value and
    // status New; they are in no buffer yet.
    uint32_t NewSlots(size_t count);
    uint32_t NewSlot() { return NewSlots(1); }
    // Puts new slots into the primary buffer before row index `before` (0-based; the end when it equals the
    // primary count), in the order given, right after the row before them and ahead of the filtered rows
    // that follow it; at the start before every row, at the end after every row.
    void InsertPrimary(size_t before, const uint32_t* slots, size_t count);
    // Puts new slots at the end of the filter buffer, after every row.
    void AppendFiltered(const uint32_t* slots, size_t count);
    // Removes row indexes first .. last - 1 (0-based) from buffer `b`; the slots stay.
    void Erase(Buffer b, size_t first, size_t last);
    // The rows of the primary and filter buffers in their one order.
    std::vector<uint32_t> MergedOrder() const;
    // The rows of MergedOrder() `all`, split into the two buffers (each in the order of `all`): row i of
    // `all` goes to the primary buffer when bit i of `kept` is set (64 to a word).
    void Split(const std::vector<uint32_t>& all, std::vector<uint64_t> kept);
    // Every row of the filter buffer back in the primary buffer, in its place.
    void Unfilter();
    // The primary rows, now in `sorted` order: the places of the primary buffer's rows among the filtered
    // ones stay, so that rows of the filter buffer keep their places among them.
    void ReorderPrimary(std::vector<uint32_t> sorted) { primary = std::move(sorted); }
    void Clear();
    // Drops the slots no buffer holds any more when they outnumber the live ones, so that a store that is
    // filled and cut down again and again does not grow.
    void CompactIfSparse();

  private:
    // The place in the one order of the primary buffer's row `index` (0-based).
    size_t PlaceOfPrimary(size_t index) const;
    // `count` bits of value `bit` put in before place `at` of in_primary (the rows there and after move on).
    void InsertBits(size_t at, size_t count, bool bit);
};

}  // namespace rt::dw
