// Typed storage for one column of many rows, indexed by a row id from 0. The DataWindow engine keeps its
// items in these, and the expression evaluator reads them directly on its fast paths.
//
// Each column has one ValueType for all its items; a write converts to it (see Set). Text items are kept
// as codes into the column's StringPool (each distinct text once), integers as 32 bits (their types' own
// range), reals and doubles as double. Nulls are bits kept apart, so a null item still has a slot holding
// the type's initial value. The slots grow by half their number at a time, not double. A column of another
// kind than text keeps no items at all until a value is written into it (a column only ever null, or only
// at its initial value, costs its null bits alone).
//
//   Column c(ValueType::Long);
//   c.Resize(3);
//   c.Set(1, Value::Long(7));
//   c.GetInteger(1);   // 7, c.IsNull(0) is false: new slots hold the initial value
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/huge_pages.h"
#include "platform/core/string_pool.h"
#include "platform/core/value.h"

namespace rt {

class Column {
  public:
    explicit Column(ValueType type);

    ValueType type() const { return type_; }
    size_t size() const { return size_; }

    // Grows or shrinks to `n` slots; new slots hold the initial value, not null.
    void Resize(size_t n);
    // Appends one slot: the initial value, or null.
    size_t Append(bool null = false);

    bool IsNull(size_t id) const { return id >= size_ || ((nulls_[id >> 6] >> (id & 63)) & 1) != 0; }
    void SetNull(size_t id);

    // Stores `v` converted to the column's type: numbers across the numeric types (rounded by the one
    // rule into integers), text into numbers, dates and times by their default forms, anything into text
    // by its default text form. Returns false and stores nothing when the value cannot be converted
    // (text that is no number, a date into a number column). A null of any type stores null.
    bool Set(size_t id, const Value& v);
    Value Get(size_t id) const;

    // Typed reads for the evaluator's fast paths; the column's type must match, and the slot must exist.
    // A text's view lives until the next write to the column.
    std::string_view GetString(size_t id) const { return pool_.View(std::get<Codes>(data_)[id]); }
    int64_t GetInteger(size_t id) const {
        const int32_t v = ItemOf<Integers>(id);
        return type_ == ValueType::ULong ? int64_t{static_cast<uint32_t>(v)} : int64_t{v};
    }
    double GetReal(size_t id) const { return ItemOf<Reals>(id); }
    Decimal GetDecimal(size_t id) const { return ItemOf<Decimals>(id); }
    Date GetDate(size_t id) const { return ItemOf<Dates>(id); }
    DateTime GetDateTime(size_t id) const { return ItemOf<DateTimes>(id); }
    Time GetTime(size_t id) const { return ItemOf<Times>(id); }
    bool GetBoolean(size_t id) const { return ItemOf<Booleans>(id) != 0; }

    // A text column's code of slot `id` in its pool (0, the empty text, for a null), and the pool: equal
    // codes are equal texts.
    uint32_t TextCode(size_t id) const { return std::get<Codes>(data_)[id]; }
    const StringPool& texts() const { return pool_; }
    // A text column's rank of each code in the text order (text_rank.h), kept until the pool changes.
    const std::vector<uint32_t>& TextRanks() const;

    // Asks the processor to fetch slot `id`'s item ahead of reading it (a loop over slots in no order
    // then waits for memory less); changes nothing.
    void Prefetch(size_t id) const {
        std::visit(
            [id](const auto& vec) {
                if (id < vec.size()) __builtin_prefetch(vec.data() + id);
            },
            data_);
    }

    // The items of slots 0 .. size() - 1 as stored, for loops over many slots: T is the type the column's
    // type keeps (uint32_t codes for texts, int32_t for integers, double for reals, Decimal, Date, DateTime,
    // Time, uint8_t for booleans). Valid until the next write; a null's item holds a value all the same.
    // nullptr while the column keeps no items: every item is then T's initial value.
    template <class T>
    const T* Items() const {
        const ItemsOf<T>& items = std::get<ItemsOf<T>>(data_);
        return keeps_items_ && size_ > 0 ? items.data() : nullptr;
    }
    // The null bits, one a slot from bit 0 of word 0.
    const uint64_t* NullWords() const { return nulls_.data(); }

    // Stores `v` into slots first .. first + count - 1, converted once; false, storing nothing, when it does
    // not convert.
    bool Fill(size_t first, size_t count, const Value& v);

    // Copies slot `from` of `source` into slot `to` of this one (converted when the types differ; null
    // when the value does not convert).
    void CopySlot(size_t to, const Column& source, size_t from);
    // Copies slots from[0..count) of `source` into slots to, to + 1, ... of this one, as CopySlot does;
    // a text of `source` is looked up in this column's pool once however many slots hold it.
    void CopySlots(size_t to, const Column& source, const uint32_t* from, size_t count);

    size_t MemoryBytes() const;

  private:
    template <class T>
    using ItemsOf = std::vector<T, HugePageAllocator<T>>;
    using Codes = ItemsOf<uint32_t>;
    using Integers = ItemsOf<int32_t>;  // ULong items as their bits
    using Reals = ItemsOf<double>;
    using Decimals = ItemsOf<Decimal>;
    using Dates = ItemsOf<Date>;
    using DateTimes = ItemsOf<DateTime>;
    using Times = ItemsOf<Time>;
    using Booleans = ItemsOf<uint8_t>;

    // Item `id` of a column of another kind than text: its initial value while none is kept.
    template <class V>
    typename V::value_type ItemOf(size_t id) const {
        const V& items = std::get<V>(data_);
        return id < items.size() ? items[id] : typename V::value_type{};
    }
    // From now on the column keeps its items: every slot at its type's initial value.
    void KeepItems();

    void SetNullBit(size_t id, bool null) {
        const uint64_t bit = uint64_t{1} << (id & 63);
        if (null) {
            nulls_[id >> 6] |= bit;
        } else {
            nulls_[id >> 6] &= ~bit;
        }
    }
    void StoreText(size_t id, std::string_view text);
    // Drops the pool's texts no slot holds when they outnumber the slots.
    void CompactTexts();

    ValueType type_;
    size_t size_ = 0;
    bool keeps_items_;         // texts always; any other kind from the first value written on
    ItemsOf<uint64_t> nulls_;  // one bit a slot
    std::variant<Codes, Integers, Reals, Decimals, Dates, DateTimes, Times, Booleans> data_;
    StringPool pool_;         // a text column's texts
    uint32_t last_code_ = 0;  // the code StoreText stored last (checked against the pool before use)
    // TextRanks() as last computed, for the pool as it was then: its size and how many times the pool
    // was replaced or compacted before.
    uint64_t pool_epoch_ = 0;
    mutable std::vector<uint32_t> ranks_;
    mutable uint64_t ranks_epoch_ = 0;
    mutable uint32_t ranks_size_ = 0;
};

// Converts `v` to `type` by the rules of Column::Set; nullopt when it cannot be converted.
std::optional<Value> ConvertValue(const Value& v, ValueType type);

}  // namespace rt
