// DistinctValues: the values of a field among a buffer's rows, each once, in the order they first appear.
// A stored text column is read by its codes (equal codes are equal texts); other stored columns by their
// items' bits in a flat set; a computed field's values by a key made of their type and representation.
#include <bit>
#include <cstring>
#include <unordered_set>

#include "platform/core/flat_int_set.h"
#include "platform/core/string_pool.h"
#include "platform/dw/datawindow.h"

namespace rt::dw {
namespace {

// The bits that tell two stored items of `col` apart.
int64_t ItemBits(const Column& col, size_t slot) {
    switch (col.type()) {
        case ValueType::Real:
        case ValueType::Double:
            return std::bit_cast<int64_t>(col.GetReal(slot));
        case ValueType::Date:
            return std::bit_cast<int32_t>(col.GetDate(slot));
        case ValueType::Time:
            return col.GetTime(slot).micros();
        case ValueType::DateTime: {
            const DateTime dt = col.GetDateTime(slot);
            return dt.date().Serial() * Time::kMicrosPerDay + dt.time().micros();
        }
        case ValueType::Boolean:
            return col.GetBoolean(slot) ? 1 : 0;
        default:
            return col.GetInteger(slot);
    }
}

// A value's type and representation as bytes: equal keys, equal values stored alike.
std::string ValueKey(const Value& v) {
    std::string key(1, static_cast<char>(v.type()));
    auto add = [&key](const auto& x) {
        char bytes[sizeof x];
        std::memcpy(bytes, &x, sizeof x);
        key.append(bytes, sizeof x);
    };
    switch (v.type()) {
        case ValueType::String:
            key += v.str();
            break;
        case ValueType::Real:
        case ValueType::Double:
            add(v.real());
            break;
        case ValueType::Decimal:
            add(v.dec().mantissa());
            add(static_cast<int8_t>(v.dec().scale()));
            break;
        case ValueType::Date:
            add(v.date().Serial());
            break;
        case ValueType::DateTime:
            add(v.datetime().date().Serial());
            add(v.datetime().time().micros());
            break;
        case ValueType::Time:
            add(v.time().micros());
            break;
        case ValueType::Boolean:
            add(v.boolean());
            break;
        default:
            add(v.integer());
            break;
    }
    return key;
}

}  // namespace

std::optional<DataWindow::Distinct> DataWindow::DistinctValues(const ColumnRef& field, Buffer buffer) const {
    const std::vector<uint32_t>& slots = store_->Of(buffer);
    Distinct out;
    const int c = ColumnIndex(field);
    if (c < 0) {
        if (field.by_number() || !IsComputedField(field.name())) return std::nullopt;
        // A computed field: its values for the rows of the buffer, as GetItem reads them one by one.
        std::vector<Value> values;
        if (buffer == Buffer::Primary) {
            values = ComputedValues(field.name());
        } else {
            for (int64_t r = 1; r <= static_cast<int64_t>(slots.size()); ++r)
                values.push_back(GetItem(r, field, buffer).value_or(Value()));
        }
        StringPool keys;
        std::vector<uint8_t> seen(1, 0);
        for (Value& v : values) {
            if (v.is_null()) {
                out.has_null = true;
                continue;
            }
            const uint32_t code = keys.Intern(ValueKey(v));
            if (code >= seen.size()) seen.resize(code + 1, 0);
            if (seen[code]) continue;
            seen[code] = 1;
            out.values.push_back(std::move(v));
        }
        return out;
    }
    const Column& col = store_->columns[static_cast<size_t>(c)];
    // Rows in no order of their slots: each item is asked for a few rows ahead.
    constexpr size_t kAhead = 16;
    auto ahead = [&](size_t i) {
        if (i + kAhead < slots.size()) col.Prefetch(slots[i + kAhead]);
        return slots[i];
    };
    if (col.type() == ValueType::String) {
        std::vector<uint8_t> seen(col.texts().size(), 0);
        for (size_t i = 0; i < slots.size(); ++i) {
            const uint32_t slot = ahead(i);
            if (col.IsNull(slot)) {
                out.has_null = true;
                continue;
            }
            const uint32_t code = col.TextCode(slot);
            if (seen[code]) continue;
            seen[code] = 1;
            out.values.push_back(Value::String(std::string(col.texts().View(code))));
        }
        return out;
    }
    if (col.type() == ValueType::Decimal) {
        std::unordered_set<Decimal, DecimalHash> seen;
        for (size_t i = 0; i < slots.size(); ++i) {
            const uint32_t slot = ahead(i);
            if (col.IsNull(slot)) {
                out.has_null = true;
            } else if (seen.insert(col.GetDecimal(slot)).second) {
                out.values.push_back(col.Get(slot));
            }
        }
        return out;
    }
    FlatIntSet seen;
    bool any = false;
    int64_t previous = 0;  // a run of equal items (a sorted column) is looked up once
    for (size_t i = 0; i < slots.size(); ++i) {
        const uint32_t slot = ahead(i);
        if (col.IsNull(slot)) {
            out.has_null = true;
            continue;
        }
        const int64_t bits = ItemBits(col, slot);
        if (any && bits == previous) continue;
        any = true;
        previous = bits;
        if (seen.insert(bits)) out.values.push_back(col.Get(slot));
    }
    return out;
}

}  // namespace rt::dw
