// Typed column storage and the conversion of a value into a column's type.
#include "platform/core/column.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/rounding.h"
#include "platform/core/text_rank.h"

namespace rt {
namespace {

// Stores a column as a vector of items picked by its type, with one null bit per slot, and texts
// as codes into a pool. Set sends a value of another type through ConvertValue and leaves the slot
// alone when that gives nothing. Columns other than text ones keep no items until a write needs
// them, so KeepItems must run before an item is indexed. Text writes and shrinking can end in
// CompactTexts, which renumbers the codes and raises pool_epoch_, so neither codes nor ranks may
// be held across them.
bool FitsType(int64_t v, ValueType t) {
    if (t == ValueType::ULong) return v >= 0 && v <= std::numeric_limits<uint32_t>::max();
    // Integer gets the same 32-bit range as Long.
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

Value MakeInteger(int64_t v, ValueType t) {
    if (t == ValueType::Integer) return Value::Integer(static_cast<int32_t>(v));
    if (t == ValueType::ULong) return Value::ULong(static_cast<uint32_t>(v));
    return Value::Long(static_cast<int32_t>(v));
}

// A number (any numeric type) into a numeric type.
std::optional<Value> NumberTo(const Value& v, ValueType t) {
    if (IsIntegerType(t)) {
        int64_t i;
        if (IsIntegerType(v.type())) {
            i = v.integer();
        } else if (v.type() == ValueType::Decimal) {
            auto r = v.dec().RoundToInt64();
            if (!r) return std::nullopt;
            i = *r;
        } else {
            double d = v.real();
            // Casting a double outside the int64_t range, or a NaN, is undefined, so both are
            // refused before the cast; the limit lies just under 2^63, about 9.22e18.
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return std::nullopt;
            // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
            i = static_cast<int64_t>(std::round(d));
        }
        if (!FitsType(i, t)) return std::nullopt;
        return MakeInteger(i, t);
    }
    if (t == ValueType::Decimal) {
        auto d = v.AsDecimal();
        if (!d) return std::nullopt;
        return Value::Dec(*d);
    }
    double d = v.AsDouble();
    return t == ValueType::Real ? Value::Real(d) : Value::Double(d);
}

std::optional<Value> TextTo(const std::string& s, ValueType t) {
    switch (t) {
        case ValueType::String:
            return Value::String(s);
        case ValueType::Boolean: {
            // Just these spellings count; "True" gives nothing.
            if (s == "true" || s == "TRUE" || s == "1") return Value::Boolean(true);
            if (s == "false" || s == "FALSE" || s == "0") return Value::Boolean(false);
            return std::nullopt;
        }
        case ValueType::Date: {
            auto d = ParseDate(s);
            if (!d) {
                // Text that is no plain date may still be a date with a time; its date part is
                // kept and the time dropped.
                auto dt = ParseDateTime(s);
                if (!dt) return std::nullopt;
                return Value::FromDate(dt->date());
            }
            return Value::FromDate(*d);
        }
        case ValueType::DateTime: {
            auto dt = ParseDateTime(s);
            if (!dt) return std::nullopt;
            return Value::FromDateTime(*dt);
        }
        case ValueType::Time: {
            auto tm = ParseTime(s);
            if (!tm) return std::nullopt;
            return Value::FromTime(*tm);
        }
        default: {
            // Numeric text goes through Decimal and then NumberTo, so it meets the same rounding
            // and range checks as a number: "2.6" into a Long gives 3, and "3000000000" gives
            // nothing for a Long but fits a ULong.
            auto d = Decimal::Parse(s);
            if (!d) return std::nullopt;
            return NumberTo(Value::Dec(*d), t);
        }
    }
}

}  // namespace

// The order of the tests matters: a null becomes the null of any target type, and text as target
// or source is settled before the typed pairs. A pair that no test takes, such as Time into Date,
// gives nothing.
std::optional<Value> ConvertValue(const Value& v, ValueType t) {
    if (v.is_null()) return Value::Null(t);
    if (v.type() == t) return v;
    if (t == ValueType::String) return Value::String(ToText(v));
    if (v.type() == ValueType::String) return TextTo(v.str(), t);
    if (v.is_numeric() && IsNumericType(t)) return NumberTo(v, t);
    if (v.type() == ValueType::DateTime && t == ValueType::Date) return Value::FromDate(v.datetime().date());
    if (v.type() == ValueType::DateTime && t == ValueType::Time) return Value::FromTime(v.datetime().time());
    if (v.type() == ValueType::Date && t == ValueType::DateTime) {
        return Value::FromDateTime(DateTime(v.date(), Time()));
    }
    if (v.type() == ValueType::Boolean && IsNumericType(t)) return NumberTo(Value::Long(v.boolean()), t);
    return std::nullopt;
}

namespace {

// Resizes `v` to `n`; the capacity grows by half at a time, so that a column of many rows loaded one by one
// keeps at most a third of its memory unused.
template <class T, class A>
void GrowTo(std::vector<T, A>& v, size_t n) {
    // A full vector of capacity 100 asked for 101 slots reserves 150, so appending one by one does
    // not reallocate each time.
    if (n > v.capacity()) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
    if (n == v.size() + 1) {
        v.emplace_back();  // one more slot, the common case, without the general resize
    } else {
        v.resize(n);
    }
}

}  // namespace

// Fills the vector up to size_ with initial values, so slots written before as mere null bits, or
// not at all, have an item behind them. Later calls return at once.
void Column::KeepItems() {
    if (keeps_items_) return;
    keeps_items_ = true;
    std::visit([this](auto& vec) { GrowTo(vec, size_); }, data_);
}

// A text column keeps its codes from the start, because StoreText and CompactTexts index them
// without calling KeepItems.
Column::Column(ValueType type) : type_(type), keeps_items_(type == ValueType::String) {
    switch (type) {
        case ValueType::String:
            data_ = Codes{};
            break;
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            data_ = Integers{};
            break;
        case ValueType::Real:
        case ValueType::Double:
            data_ = Reals{};
            break;
        case ValueType::Decimal:
            data_ = Decimals{};
            break;
        case ValueType::Date:
            data_ = Dates{};
            break;
        case ValueType::DateTime:
            data_ = DateTimes{};
            break;
        case ValueType::Time:
            data_ = Times{};
            break;
        case ValueType::Boolean:
            data_ = Booleans{};
            break;
    }
}

void Column::Resize(size_t n) {
    // One word holds 64 null bits: 64 slots need 1 word, 65 need 2.
    const size_t words = (n + 63) / 64;
    if (words != nulls_.size()) GrowTo(nulls_, words);
    // Shrinking to 70 keeps the low 6 bits of word 1. Without this, slots added later would come
    // up null from old bits. When n is a multiple of 64 there is no partly used word, and n >> 6
    // would index past the end.
    if (n < size_ && (n & 63) != 0) nulls_[n >> 6] &= (uint64_t{1} << (n & 63)) - 1;  // no stale bits past n
    if (keeps_items_) std::visit([n](auto& vec) { GrowTo(vec, n); }, data_);
    const bool shrinks = n < size_;
    size_ = n;
    // Runs after size_ and the codes have been cut, since compaction walks the slots that remain.
    if (type_ == ValueType::String && (shrinks || n == 0)) CompactTexts();
}

size_t Column::Append(bool null) {
    const size_t id = size_;
    Resize(id + 1);
    SetNullBit(id, null);
    return id;
}

// The item is reset as well as the bit, so that a null slot in a text column no longer holds its
// old text in the pool. The size test inside covers a column that keeps no items yet.
void Column::SetNull(size_t id) {
    if (id >= size_) return;
    SetNullBit(id, true);
    std::visit(
        [id](auto& vec) {
            if (id < vec.size()) vec[id] = {};
        },
        data_);
}

void Column::StoreText(size_t id, std::string_view text) {
    // A text written again and again (an initial value, a run of equal items) is not looked up again.
    if (last_code_ >= pool_.size() || pool_.View(last_code_) != text) last_code_ = pool_.Intern(text);
    std::get<Codes>(data_)[id] = last_code_;
    // Must follow the store: until a slot holds the new code, compaction would see the text as
    // unused. It may leave last_code_ pointing at another text or past the end, which the check at
    // the top catches on the next call.
    CompactTexts();
}

const std::vector<uint32_t>& Column::TextRanks() const {
    // The size alone cannot prove the ranks current: a compaction followed by new texts can bring
    // the pool back to the same size with other texts, and the epoch tells those apart.
    if (ranks_size_ != pool_.size() || ranks_epoch_ != pool_epoch_ || ranks_.size() != pool_.size()) {
        ranks_ = rt::TextRanks(pool_);
        ranks_size_ = pool_.size();
        ranks_epoch_ = pool_epoch_;
    }
    return ranks_;
}

void Column::CompactTexts() {
    if (size_ == 0 && pool_.size() > 1) {
        // With no slots left there are no codes to renumber, so the pool is emptied outright.
        pool_.Clear();
        ++pool_epoch_;
        return;
    }
    // With 1000 slots, compaction waits until the pool passes 3024 texts. As the slots use at most
    // 1000 of them, many new texts must arrive before the next pass, which keeps the cost per
    // write low.
    if (pool_.size() <= 2 * size_ + 1024) return;
    ++pool_epoch_;
    Codes& codes = std::get<Codes>(data_);
    std::vector<uint8_t> keep(pool_.size(), 0);
    for (size_t i = 0; i < size_; ++i)
        keep[codes[i]] = 1;
    const std::vector<uint32_t> remap = pool_.Compact(keep);
    // Null slots are renumbered too; their codes were marked in the loop above like the others.
    for (size_t i = 0; i < size_; ++i)
        codes[i] = remap[codes[i]];
}

// False means that the slot does not exist or the value does not convert, and nothing has changed.
// A null is accepted for any type.
bool Column::Set(size_t id, const Value& v) {
    if (id >= size_) return false;
    if (v.is_null()) {
        SetNull(id);
        return true;
    }
    std::optional<Value> converted;
    if (v.type() != type_) {
        converted = ConvertValue(v, type_);
        if (!converted) return false;
    }
    const Value& c = converted ? *converted : v;
    SetNullBit(id, false);
    KeepItems();
    switch (type_) {
        case ValueType::String:
            StoreText(id, c.str());
            break;
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            // A ULong above 2147483647 is kept as its 32-bit pattern: 4294967295 is stored as -1,
            // and MakeInteger turns it back in Get.
            std::get<Integers>(data_)[id] = static_cast<int32_t>(c.integer());
            break;
        case ValueType::Real:
        case ValueType::Double:
            std::get<Reals>(data_)[id] = c.real();
            break;
        case ValueType::Decimal:
            std::get<Decimals>(data_)[id] = c.dec();
            break;
        case ValueType::Date:
            std::get<Dates>(data_)[id] = c.date();
            break;
        case ValueType::DateTime:
            std::get<DateTimes>(data_)[id] = c.datetime();
            break;
        case ValueType::Time:
            std::get<Times>(data_)[id] = c.time();
            break;
        case ValueType::Boolean:
            std::get<Booleans>(data_)[id] = c.boolean() ? 1 : 0;
            break;
    }
    return true;
}

// Converts the value once, through Set on the first slot, and copies the stored item to the rest.
// If the range passes the end or the conversion fails, nothing is written; a count of 0 succeeds
// whatever `first` is.
bool Column::Fill(size_t first, size_t count, const Value& v) {
    if (count == 0) return true;
    if (first + count > size_ || !Set(first, v)) return false;
    if (count == 1) return true;
    const bool null = IsNull(first);
    for (size_t i = 1; i < count; ++i)
        SetNullBit(first + i, null);
    std::visit(
        [&](auto& vec) {
            if (!keeps_items_) return;  // no items kept: every one is the initial value still
            for (size_t i = 1; i < count; ++i)
                vec[first + i] = vec[first];
        },
        data_);
    return true;
}

Value Column::Get(size_t id) const {
    // The bit is tested first because a null slot's item is just an initial value; the null
    // returned still carries the column's type.
    if (IsNull(id)) return Value::Null(type_);
    switch (type_) {
        case ValueType::String:
            return Value::String(std::string(GetString(id)));
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            return MakeInteger(GetInteger(id), type_);
        case ValueType::Real:
            return Value::Real(GetReal(id));
        case ValueType::Double:
            return Value::Double(GetReal(id));
        case ValueType::Decimal:
            return Value::Dec(GetDecimal(id));
        case ValueType::Date:
            return Value::FromDate(GetDate(id));
        case ValueType::DateTime:
            return Value::FromDateTime(GetDateTime(id));
        case ValueType::Time:
            return Value::FromTime(GetTime(id));
        case ValueType::Boolean:
            return Value::Boolean(GetBoolean(id));
    }
    return Value::Null(type_);
}

void Column::CopySlot(size_t to, const Column& source, size_t from) {
    if (to >= size() || from >= source.size()) return;
    if (source.type_ != type_) {
        // Unlike Set, a failed conversion does not keep the old value: the target becomes null.
        if (!Set(to, source.Get(from))) SetNull(to);
        return;
    }
    const bool null = source.IsNull(from);
    if (type_ == ValueType::String) {
        // The same text under this pool's code; a null keeps the empty text's code.
        std::get<Codes>(data_)[to] = null ? 0 : pool_.Intern(source.GetString(from));
        SetNullBit(to, null);
        CompactTexts();
        return;
    }
    SetNullBit(to, null);
    std::visit(
        [&](auto& vec) {
            using V = std::decay_t<decltype(vec)>;
            if (!keeps_items_) {
                if (!source.keeps_items_) return;  // its items are initial values, as ours are
                KeepItems();
            }
            // Also reached when only this column keeps items, so the source is read through ItemOf
            // and not by indexing its vector.
            vec[to] = source.ItemOf<V>(from);
        },
        data_);
}

void Column::CopySlots(size_t to, const Column& source, const uint32_t* from, size_t count) {
    // The target slots must exist already; if the range passes the end, nothing is copied.
    if (to + count > size_) return;
    if (source.type_ == type_ && type_ != ValueType::String) {
        // Items from a column that keeps none are initial values: nothing to keep for them here either.
        if (source.keeps_items_) KeepItems();
        std::visit(
            [&](auto& vec) {
                using V = std::decay_t<decltype(vec)>;
                for (size_t i = 0; i < count; ++i) {
                    // A source index past the end leaves its target slot as it was.
                    if (from[i] >= source.size_) continue;
                    if (keeps_items_) vec[to + i] = source.ItemOf<V>(from[i]);
                    SetNullBit(to + i, source.IsNull(from[i]));
                }
            },
            data_);
        return;
    }
    // The translation table needs an entry for each text of the source's pool, which does not pay
    // for a few rows: with 1000 texts, 249 rows go one by one and 250 use the table.
    if (source.type_ != type_ || count * 4 < source.pool_.size()) {
        for (size_t i = 0; i < count; ++i)
            CopySlot(to + i, source, from[i]);
        return;
    }
    // Texts: each of the source's codes translated once; into a column that holds no text yet, the
    // source's pool is taken over whole and the codes stay as they are.
    Codes& codes = std::get<Codes>(data_);
    const Codes& theirs = std::get<Codes>(source.data_);
    // A pool of size 1 holds just the empty text under code 0, so the codes already here stay
    // valid under the source's pool.
    if (pool_.size() == 1 && &source != this) {
        pool_ = source.pool_;
        ++pool_epoch_;
        // The same texts under the same codes: the source's ranks hold here too.
        if (source.ranks_size_ == source.pool_.size() && source.ranks_epoch_ == source.pool_epoch_ &&
            source.ranks_.size() == source.pool_.size()) {
            ranks_ = source.ranks_;
            ranks_size_ = pool_.size();
            // Taken after the epoch was raised, or TextRanks would find the copied ranks stale and
            // build them again.
            ranks_epoch_ = pool_epoch_;
        }
        for (size_t i = 0; i < count; ++i) {
            const size_t f = from[i];
            if (f >= source.size_) continue;
            codes[to + i] = theirs[f];
            SetNullBit(to + i, source.IsNull(f));
        }
        // Drops texts that came with the pool but not with the rows: 2500 rows in a column of 2500
        // allow 6024 texts, so a pool of 10000 is compacted.
        CompactTexts();
        return;
    }
    // kNone marks a source code not translated yet, so a text is looked up once however many rows
    // share it.
    std::vector<uint32_t> code_of(source.pool_.size(), StringPool::kNone);
    code_of[0] = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t f = from[i];
        if (f >= source.size_) continue;
        uint32_t& mine = code_of[theirs[f]];
        if (mine == StringPool::kNone) mine = pool_.Intern(source.pool_.View(theirs[f]));
        codes[to + i] = mine;
        SetNullBit(to + i, source.IsNull(f));
    }
    // Left until the loop is done: a compaction midway would renumber the pool and make the
    // entries in code_of wrong.
    CompactTexts();
}

// Counts capacity, not size, so room reserved for growth is included.
size_t Column::MemoryBytes() const {
    size_t bytes = nulls_.capacity() * sizeof(uint64_t);
    std::visit(
        [&bytes](const auto& vec) {
            using E = typename std::decay_t<decltype(vec)>::value_type;
            bytes += vec.capacity() * sizeof(E);
        },
        data_);
    if (type_ == ValueType::String) bytes += pool_.MemoryBytes();
    return bytes;
}

}  // namespace rt
