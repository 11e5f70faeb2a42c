// SetSort and Sort: criteria parsing, and a stable typed sort of the primary buffer's slot ids on keys
// computed once per row (an order-keeping 64-bit first key, then the full typed comparison on ties).
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/core/strings.h"
#include "platform/dw/datawindow.h"

namespace rt::dw {
namespace {

struct SortItem {
    int column = -1;       // table column, or -1 for a computed field
    std::string computed;  // the computed field's name
    bool descending = false;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The keys of one sort item for every row being sorted.
struct KeyColumn {
    enum class Kind { Integer, Real, Dec, Text };
    Kind kind = Kind::Integer;
    bool descending = false;
    std::vector<uint8_t> nulls;
    std::vector<int64_t> ints;
    std::vector<double> reals;
    std::vector<Decimal> decs;
    std::vector<std::string> texts;

    // <0, 0, >0 for rows i and j, ascending, nulls first.
    int Compare(uint32_t i, uint32_t j) const {
        bool ni = nulls[i] != 0, nj = nulls[j] != 0;
        if (ni || nj) return ni == nj ? 0 : (ni ? -1 : 1);
        switch (kind) {
            case Kind::Integer:
                return ints[i] < ints[j] ? -1 : ints[i] > ints[j];
            case Kind::Real:
                return reals[i] < reals[j] ? -1 : reals[i] > reals[j];
            case Kind::Dec: {
                auto c = decs[i] <=> decs[j];
                return c < 0 ? -1 : c > 0;
            }
            case Kind::Text:
                return rt::CompareText(texts[i], texts[j]);
        }
        return 0;
    }

    // A 64-bit key that never orders two rows against their true order (ties are settled by Compare).
    uint64_t FirstKey(uint32_t i) const {
        if (nulls[i]) return 0;
        uint64_t k = 1;
        switch (kind) {
            case Kind::Integer:
                k = static_cast<uint64_t>(ints[i]) ^ (uint64_t{1} << 63);
                break;
            case Kind::Real:
            case Kind::Dec: {
                double d = kind == Kind::Real ? reals[i] : decs[i].ToDouble();
                uint64_t bits = std::bit_cast<uint64_t>(d);
                k = (bits & (uint64_t{1} << 63)) ? ~bits : bits | (uint64_t{1} << 63);
                break;
            }
            case Kind::Text:
                k = (uint64_t{1} << 63) | (TextSortKey(texts[i]) >> 1);
                break;
        }
        return std::max<uint64_t>(k, 1);
    }
};

KeyColumn KeysFromValues(const std::vector<Value>& values, bool descending) {
    KeyColumn k;
    k.descending = descending;
    size_t n = values.size();
    k.nulls.resize(n);
    // The key kind fits every value: numbers of mixed types compare as decimals, or as doubles when any is
    // a double.
    ValueType type = ValueType::String;
    bool first = true;
    for (const Value& v : values) {
        if (v.is_null()) continue;
        if (first) {
            type = v.type();
            first = false;
        } else if (v.type() != type && v.is_numeric() && IsNumericType(type)) {
            bool real = v.type() == ValueType::Real || v.type() == ValueType::Double ||
                        type == ValueType::Real || type == ValueType::Double;
            type = real ? ValueType::Double : ValueType::Decimal;
        }
    }
    if (type == ValueType::String) {
        k.kind = KeyColumn::Kind::Text;
        k.texts.resize(n);
    } else if (type == ValueType::Real || type == ValueType::Double) {
        k.kind = KeyColumn::Kind::Real;
        k.reals.resize(n);
    } else if (type == ValueType::Decimal) {
        k.kind = KeyColumn::Kind::Dec;
        k.decs.resize(n);
    } else {
        k.kind = KeyColumn::Kind::Integer;
        k.ints.resize(n);
    }
    for (size_t i = 0; i < n; ++i) {
        const Value& v = values[i];
        if (v.is_null() || (v.type() != type && !(v.is_numeric() && IsNumericType(type)))) {
            k.nulls[i] = 1;
            continue;
        }
        switch (k.kind) {
            case KeyColumn::Kind::Text:
                k.texts[i] = v.str();
                break;
            case KeyColumn::Kind::Real:
                k.reals[i] = v.AsDouble();
                break;
            case KeyColumn::Kind::Dec:
                k.decs[i] = v.AsDecimal().value_or(Decimal());
                break;
            case KeyColumn::Kind::Integer:
                switch (v.type()) {
                    case ValueType::Date:
                        k.ints[i] = v.date().Serial();
                        break;
                    case ValueType::Time:
                        k.ints[i] = v.time().micros();
                        break;
                    case ValueType::DateTime:
                        k.ints[i] =
                            v.datetime().date().Serial() * Time::kMicrosPerDay + v.datetime().time().micros();
                        break;
                    case ValueType::Boolean:
                        k.ints[i] = v.boolean();
                        break;
                    default:
                        k.ints[i] = v.integer();
                        break;
                }
                break;
        }
    }
    return k;
}

KeyColumn KeysFromColumn(const Column& col, const std::vector<uint32_t>& slots, bool descending) {
    KeyColumn k;
    k.descending = descending;
    size_t n = slots.size();
    k.nulls.resize(n);
    for (size_t i = 0; i < n; ++i)
        k.nulls[i] = col.IsNull(slots[i]);
    switch (col.type()) {
        case ValueType::String:
            k.kind = KeyColumn::Kind::Text;
            k.texts.resize(n);
            for (size_t i = 0; i < n; ++i) {
                if (!k.nulls[i]) k.texts[i] = col.GetString(slots[i]);
            }
            break;
        case ValueType::Real:
        case ValueType::Double:
            k.kind = KeyColumn::Kind::Real;
            k.reals.resize(n);
            for (size_t i = 0; i < n; ++i)
                k.reals[i] = col.GetReal(slots[i]);
            break;
        case ValueType::Decimal:
            k.kind = KeyColumn::Kind::Dec;
            k.decs.resize(n);
            for (size_t i = 0; i < n; ++i)
                k.decs[i] = col.GetDecimal(slots[i]);
            break;
        case ValueType::Date:
            k.ints.resize(n);
            for (size_t i = 0; i < n; ++i)
                k.ints[i] = col.GetDate(slots[i]).Serial();
            break;
        case ValueType::Time:
            k.ints.resize(n);
            for (size_t i = 0; i < n; ++i)
                k.ints[i] = col.GetTime(slots[i]).micros();
            break;
        case ValueType::DateTime:
            k.ints.resize(n);
            for (size_t i = 0; i < n; ++i) {
                DateTime dt = col.GetDateTime(slots[i]);
                k.ints[i] = dt.date().Serial() * Time::kMicrosPerDay + dt.time().micros();
            }
            break;
        case ValueType::Boolean:
            k.ints.resize(n);
            for (size_t i = 0; i < n; ++i)
                k.ints[i] = col.GetBoolean(slots[i]);
            break;
        default:
            k.ints.resize(n);
            for (size_t i = 0; i < n; ++i)
                k.ints[i] = col.GetInteger(slots[i]);
            break;
    }
    return k;
}

}  // namespace

// Reads sort criteria into items; false for an unknown name or a bad direction.
bool ParseSortCriteria(const DataWindow& dw, std::string_view criteria, std::vector<SortItem>* items);

bool ParseSortCriteria(const DataWindow& dw, std::string_view criteria, std::vector<SortItem>* items) {
    size_t at = 0;
    while (at <= criteria.size()) {
        size_t comma = criteria.find(',', at);
        if (comma == std::string_view::npos) comma = criteria.size();
        std::string_view part = Trim(criteria.substr(at, comma - at));
        at = comma + 1;
        if (part.empty()) {
            if (comma == criteria.size()) break;
            continue;  // an empty item between commas is skipped
        }
        size_t blank = part.find_first_of(" \t");
        std::string_view name = part.substr(0, blank);
        std::string_view dir =
            blank == std::string_view::npos ? std::string_view() : Trim(part.substr(blank));
        SortItem item;
        if (dir.empty() || EqualsNoCase(dir, "a")) {
            item.descending = false;
        } else if (EqualsNoCase(dir, "d")) {
            item.descending = true;
        } else {
            return false;
        }
        item.column = dw.ColumnIndex(name);
        if (item.column < 0) {
            if (!dw.IsComputedField(name)) return false;
            item.computed = std::string(name);
        }
        if (items) items->push_back(std::move(item));
    }
    return true;
}

int DataWindow::SetSort(std::string_view criteria) {
    if (!ParseSortCriteria(*this, criteria, nullptr)) return -1;
    sort_ = std::string(criteria);
    return 1;
}

int DataWindow::Sort() {
    std::vector<SortItem> items;
    if (!ParseSortCriteria(*this, sort_, &items)) return -1;
    RowStore& s = *store_;
    if (items.empty() || s.primary.size() < 2) return 1;
    const std::vector<uint32_t>& slots = s.primary;
    std::vector<KeyColumn> keys;
    keys.reserve(items.size());
    for (const SortItem& item : items) {
        if (item.column >= 0) {
            keys.push_back(
                KeysFromColumn(s.columns[static_cast<size_t>(item.column)], slots, item.descending));
        } else {
            keys.push_back(KeysFromValues(ComputedValues(item.computed), item.descending));
        }
    }
    struct Entry {
        uint64_t first;
        uint32_t index;
    };
    const size_t n = slots.size();
    std::vector<Entry> order(n);
    const KeyColumn& k0 = keys[0];
    bool first_exact = k0.kind == KeyColumn::Kind::Integer;
    for (uint32_t i = 0; i < n; ++i) {
        uint64_t k = k0.FirstKey(i);
        order[i] = {k0.descending ? ~k : k, i};
    }
    std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
        if (a.first != b.first) return a.first < b.first;
        for (size_t c = first_exact ? 1 : 0; c < keys.size(); ++c) {
            int r = keys[c].Compare(a.index, b.index);
            if (r != 0) return keys[c].descending ? r > 0 : r < 0;
        }
        return a.index < b.index;
    });
    std::vector<uint32_t> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = slots[order[i].index];
    s.ReorderPrimary(std::move(sorted));
    RowsChanged();
    return 1;
}

int DataWindow::GroupCalc() {
    return 1;
}

}  // namespace rt::dw
