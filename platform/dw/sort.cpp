// SetSort and Sort: criteria parsing, and a stable typed sort of the primary buffer's slot ids on keys
// computed once per row: texts by their rank in the text order (which a text column keeps until its texts
// change), then a radix sort on an order-keeping 64-bit first key, then the full typed comparison where
// first keys tie. Rows already in order are left alone.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/core/huge_pages.h"
#include "platform/core/radix_sort.h"
#include "platform/core/strings.h"
#include "platform/core/text_rank.h"
#include "platform/dw/datawindow.h"

namespace rt::dw {
namespace {

// A table column, a computed field by name, or an expression over the fields.
struct SortItem {
    int column = -1;       // table column, or -1
    std::string computed;  // the computed field's name, or ""
    std::shared_ptr<const expr::CompiledExpression> expression;
    bool descending = false;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Reals in one total order, which the first keys, the comparison and the check for rows already in order
// share: -0 equal to 0, and every NaN equal to every other and after every number, +infinity too.
int CompareReals(double a, double b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    const bool na = std::isnan(a), nb = std::isnan(b);
    return na == nb ? 0 : (na ? 1 : -1);
}

// An unsigned key of a real in that order (never 0, which is the key of a null): the IEEE bits with the
// sign turned into order, -0 read as 0 and every NaN as the largest key.
uint64_t RealKey(double d) {
    if (std::isnan(d)) return ~uint64_t{0};
    const uint64_t bits = std::bit_cast<uint64_t>(d == 0 ? 0.0 : d);
    return (bits & (uint64_t{1} << 63)) ? ~bits : bits | (uint64_t{1} << 63);
}

// A number that orders dates as the calendar does and costs no day count: year, month and day side by side.
int64_t DateKey(const Date& d) {
    return (int64_t{d.year()} * 16 + d.month()) * 32 + d.day();
}
int64_t DateTimeKey(const DateTime& dt) {
    return DateKey(dt.date()) * Time::kMicrosPerDay + dt.time().micros();
}

// The keys of one sort item for every row being sorted. Texts are codes into a pool (the column's own, or
// one made for a computed field's values), ranked in the text order once before the rows are sorted.
struct KeyColumn {
    enum class Kind { Integer, Real, Dec, Text };
    Kind kind = Kind::Integer;
    bool descending = false;
    std::vector<uint8_t> nulls;
    std::vector<int64_t> ints;  // integers, dates and times as numbers, or the ranks of texts
    std::vector<double> reals;
    std::vector<Decimal> decs;
    std::vector<uint32_t> codes;  // texts, until ranked
    const StringPool* pool = nullptr;
    const Column* column = nullptr;  // the stored column the codes are of, which keeps its ranks
    std::unique_ptr<StringPool> own_pool;

    // <0, 0, >0 for rows i and j, ascending, nulls first, reals in their one order.
    int Compare(uint32_t i, uint32_t j) const {
        bool ni = nulls[i] != 0, nj = nulls[j] != 0;
        if (ni || nj) return ni == nj ? 0 : (ni ? -1 : 1);
        switch (kind) {
            case Kind::Integer:
                return ints[i] < ints[j] ? -1 : ints[i] > ints[j];
            case Kind::Real:
                return CompareReals(reals[i], reals[j]);
            case Kind::Dec: {
                auto c = decs[i] <=> decs[j];
                return c < 0 ? -1 : c > 0;
            }
            case Kind::Text:
                if (!ints.empty()) return ints[i] < ints[j] ? -1 : ints[i] > ints[j];
                return codes[i] == codes[j] ? 0 : rt::CompareText(pool->View(codes[i]), pool->View(codes[j]));
        }
        return 0;
    }

    // A 64-bit key that never orders two rows against their true order; equal keys are settled by Compare
    // unless the kind is Integer, whose keys are exact. Texts are ranked first.
    uint64_t FirstKey(uint32_t i) const {
        if (nulls[i]) return 0;
        uint64_t k = 1;
        switch (kind) {
            case Kind::Integer:
            case Kind::Text:
                k = static_cast<uint64_t>(ints[i]) ^ (uint64_t{1} << 63);
                break;
            case Kind::Real:
            case Kind::Dec:
                k = RealKey(kind == Kind::Real ? reals[i] : decs[i].ToDouble());
                break;
        }
        return std::max<uint64_t>(k, 1);
    }

    // Texts: the rank of each row's code in the text order (computed once per pool), into `ints`.
    void RankTexts() {
        if (kind != Kind::Text || !ints.empty()) return;
        const std::vector<uint32_t> own = column ? std::vector<uint32_t>() : TextRanks(*pool);
        const std::vector<uint32_t>& rank_of = column ? column->TextRanks() : own;
        ints.resize(codes.size());
        for (size_t i = 0; i < codes.size(); ++i)
            ints[i] = nulls[i] ? 0 : rank_of[codes[i]];
        std::vector<uint32_t>().swap(codes);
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
        k.codes.resize(n);
        k.own_pool = std::make_unique<StringPool>();
        k.pool = k.own_pool.get();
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
                k.codes[i] = k.own_pool->Intern(v.str());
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
                        k.ints[i] = DateKey(v.date());
                        break;
                    case ValueType::Time:
                        k.ints[i] = v.time().micros();
                        break;
                    case ValueType::DateTime:
                        k.ints[i] = DateTimeKey(v.datetime());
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

// Calls out[i] = key(items[slot]) for each row i of `slots`, and notes its null: the rows stand in no order
// of their slots, so each item and its null bit are asked for some rows ahead of reading them.
template <class T, class Out, class Key>
void Gather(const Column& col, const std::vector<uint32_t>& slots, std::vector<uint8_t>& nulls, Out& out,
            Key key) {
    constexpr size_t kAhead = 32;
    const size_t n = slots.size();
    nulls.resize(n);
    out.resize(n);
    const T* items = col.Items<T>();  // nullptr: every item is T's initial value
    const uint64_t* null_words = col.NullWords();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            if (items) __builtin_prefetch(items + slots[i + kAhead]);
            __builtin_prefetch(null_words + slots[i + kAhead] / 64);
        }
        const uint32_t slot = slots[i];
        nulls[i] = static_cast<uint8_t>(null_words[slot / 64] >> (slot % 64) & 1);
        out[i] = key(items ? items[slot] : T{});
    }
}

KeyColumn KeysFromColumn(const Column& col, const std::vector<uint32_t>& slots, bool descending) {
    KeyColumn k;
    k.descending = descending;
    auto same = [](const auto& v) { return v; };
    switch (col.type()) {
        case ValueType::String:
            k.kind = KeyColumn::Kind::Text;
            k.pool = &col.texts();
            k.column = &col;
            Gather<uint32_t>(col, slots, k.nulls, k.codes, same);
            break;
        case ValueType::Real:
        case ValueType::Double:
            k.kind = KeyColumn::Kind::Real;
            Gather<double>(col, slots, k.nulls, k.reals, same);
            break;
        case ValueType::Decimal:
            k.kind = KeyColumn::Kind::Dec;
            Gather<Decimal>(col, slots, k.nulls, k.decs, same);
            break;
        case ValueType::Date:
            Gather<Date>(col, slots, k.nulls, k.ints, DateKey);
            break;
        case ValueType::Time:
            Gather<Time>(col, slots, k.nulls, k.ints, [](const Time& t) { return t.micros(); });
            break;
        case ValueType::DateTime:
            Gather<DateTime>(col, slots, k.nulls, k.ints, DateTimeKey);
            break;
        case ValueType::Boolean:
            Gather<uint8_t>(col, slots, k.nulls, k.ints, [](uint8_t b) { return int64_t{b != 0}; });
            break;
        case ValueType::ULong:
            Gather<int32_t>(col, slots, k.nulls, k.ints,
                            [](int32_t v) { return int64_t{static_cast<uint32_t>(v)}; });
            break;
        default:
            Gather<int32_t>(col, slots, k.nulls, k.ints, [](int32_t v) { return int64_t{v}; });
            break;
    }
    return k;
}

// The end of the criteria item that starts at `at`: the next comma outside parentheses and quoted texts
// (a tilde escapes the character after it), or the end.
size_t ItemEnd(std::string_view criteria, size_t at) {
    int depth = 0;
    char quote = 0;
    for (size_t i = at; i < criteria.size(); ++i) {
        const char c = criteria[i];
        if (quote) {
            if (c == '~') {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth <= 0) {
            return i;
        }
    }
    return criteria.size();
}

// The direction word "A" or "D" (any case): true for D, false for A, nullopt for anything else.
std::optional<bool> Descending(std::string_view word) {
    if (EqualsNoCase(word, "a")) return false;
    if (EqualsNoCase(word, "d")) return true;
    return std::nullopt;
}

// One criteria item: a column or computed field with an optional direction, else an expression with one.
bool ParseSortItem(const DataWindow& dw, std::string_view part, SortItem& item) {
    const size_t blank = part.find_first_of(" \t");
    const std::string_view name = part.substr(0, blank);
    const std::string_view dir =
        blank == std::string_view::npos ? std::string_view() : Trim(part.substr(blank));
    const std::optional<bool> named_direction = dir.empty() ? std::optional<bool>(false) : Descending(dir);
    if (named_direction) {
        item.descending = *named_direction;
        item.column = dw.ColumnIndex(name);
        if (item.column >= 0) return true;
        if (dw.IsComputedField(name)) {
            item.computed = std::string(name);
            return true;
        }
    }
    // An expression, with the direction as its last word when there is one.
    std::string_view text = part;
    item.descending = false;
    const size_t last_blank = part.find_last_of(" \t");
    if (last_blank != std::string_view::npos) {
        if (const std::optional<bool> d = Descending(part.substr(last_blank + 1))) {
            item.descending = *d;
            text = Trim(part.substr(0, last_blank));
        }
    }
    item.expression = dw.CompileExpression(text);
    return item.expression != nullptr;
}

}  // namespace

// Reads sort criteria into items; false for an unknown name, a bad direction or an expression that does not
// compile.
bool ParseSortCriteria(const DataWindow& dw, std::string_view criteria, std::vector<SortItem>* items);

bool ParseSortCriteria(const DataWindow& dw, std::string_view criteria, std::vector<SortItem>* items) {
    size_t at = 0;
    while (at <= criteria.size()) {
        const size_t comma = ItemEnd(criteria, at);
        std::string_view part = Trim(criteria.substr(at, comma - at));
        at = comma + 1;
        if (part.empty()) {
            if (comma == criteria.size()) break;
            continue;  // an empty item between commas is skipped
        }
        SortItem item;
        if (!ParseSortItem(dw, part, item)) return false;
        if (items) items->push_back(std::move(item));
    }
    return true;
}

namespace {

// The values of a sort item at every row of the primary buffer, as GetItem reads them.
std::vector<Value> ItemValues(const DataWindow& dw, const SortItem& item) {
    if (item.expression) return dw.ExpressionValues(*item.expression);
    if (item.column < 0) return dw.ComputedValues(item.computed);
    const RowStore& s = dw.rows();
    std::vector<Value> values;
    values.reserve(s.primary.size());
    for (uint32_t slot : s.primary)
        values.push_back(s.columns[static_cast<size_t>(item.column)].Get(slot));
    return values;
}

// Two values of a sort item in the sort's order: nulls first, texts in the text order, numbers by value
// (reals with -0 equal to 0 and every NaN after every number), dates, datetimes and times in time order.
int CompareAsWritten(const Value& a, const Value& b) {
    if (a.is_null() || b.is_null()) return a.is_null() == b.is_null() ? 0 : (a.is_null() ? -1 : 1);
    auto three = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (a.is_numeric() && b.is_numeric()) {
        const auto real = [](const Value& v) {
            return v.type() == ValueType::Real || v.type() == ValueType::Double;
        };
        if (real(a) || real(b)) {
            const double x = a.AsDouble(), y = b.AsDouble();
            if (std::isnan(x) || std::isnan(y))
                return std::isnan(x) == std::isnan(y) ? 0 : (std::isnan(x) ? 1 : -1);
            return three(x, y);
        }
        return three(*a.AsDecimal(), *b.AsDecimal());
    }
    switch (a.type()) {
        case ValueType::String:
            return three(rt::CompareText(a.str(), b.str()), 0);
        case ValueType::Date:
            return three(a.date(), b.date());
        case ValueType::DateTime:
            return three(a.datetime(), b.datetime());
        case ValueType::Time:
            return three(a.time(), b.time());
        case ValueType::Boolean:
            return three(a.boolean(), b.boolean());
        default:
            return 0;
    }
}

// The primary rows sorted as the criteria are written: every row's values compared, item by item, in a
// stable sort.
std::optional<std::vector<uint32_t>> SortedAsWritten(const DataWindow& dw,
                                                     const std::vector<SortItem>& items) {
    std::vector<std::vector<Value>> values;
    for (const SortItem& item : items)
        values.push_back(ItemValues(dw, item));
    const std::vector<uint32_t>& slots = dw.rows().primary;
    std::vector<uint32_t> order(slots.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        for (size_t c = 0; c < items.size(); ++c) {
            const int r = CompareAsWritten(values[c][a], values[c][b]);
            if (r != 0) return items[c].descending ? r > 0 : r < 0;
        }
        return false;
    });
    std::vector<uint32_t> sorted(slots.size());
    for (size_t r = 0; r < slots.size(); ++r)
        sorted[r] = slots[order[r]];
    return sorted;
}

// `slots` sorted by one stored column alone into `sorted`: each row with an item as one word, the item's
// key above and the slot below, sorted on the keys' bits; the rows with a null apart, before the others
// (after them when descending), in their order. False when the column's kind has no key of 32 bits (reals,
// decimals, times, datetimes); `sorted` is left empty when the rows are in order already.
bool SortByOneColumn(const Column& col, const std::vector<uint32_t>& slots, bool descending,
                     std::vector<uint32_t>& sorted) {
    const ValueType type = col.type();
    const bool text = type == ValueType::String;
    if (!text && type != ValueType::Date && type != ValueType::Boolean && !IsIntegerType(type)) return false;
    const size_t n = slots.size();
    const uint64_t* null_words = col.NullWords();
    const uint32_t flip = descending ? ~0u : 0u;
    std::vector<uint32_t> nulls;
    std::vector<uint64_t, HugePageAllocator<uint64_t>> words;
    words.reserve(n);
    bool in_order = true, seen_value = false, seen_null = false;
    uint32_t last = 0;
    auto gather = [&](const auto* items, auto key) {
        constexpr size_t kAhead = 32;
        for (size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) {
                if (items) __builtin_prefetch(items + slots[i + kAhead]);
                __builtin_prefetch(null_words + slots[i + kAhead] / 64);
            }
            const uint32_t slot = slots[i];
            if (null_words[slot / 64] >> (slot % 64) & 1) {
                nulls.push_back(slot);
                if (seen_value && !descending) in_order = false;
                seen_null = true;
                continue;
            }
            // Without items kept, every item is its type's initial value.
            const uint32_t k = key(items ? items[slot] : std::remove_cvref_t<decltype(*items)>{}, i) ^ flip;
            if ((seen_null && descending) || (seen_value && k < last)) in_order = false;
            seen_value = true;
            last = k;
            words.push_back(uint64_t{k} << 32 | slot);
        }
    };
    if (text) {
        // A text's key is its rank; the ranks of the codes some rows ahead are asked for too.
        const uint32_t* codes = col.Items<uint32_t>();
        const uint32_t* rank_of = col.TextRanks().data();
        gather(codes, [&](uint32_t code, size_t i) {
            if (i + 16 < n) __builtin_prefetch(rank_of + codes[slots[i + 16]]);
            return rank_of[code];
        });
    } else if (type == ValueType::Date) {
        gather(col.Items<Date>(), [](const Date& d, size_t) { return static_cast<uint32_t>(DateKey(d)); });
    } else if (type == ValueType::Boolean) {
        gather(col.Items<uint8_t>(), [](uint8_t b, size_t) { return uint32_t{b != 0}; });
    } else {
        // Integers in the order of their bits: the sign bit turned over, but for ULong's bits.
        const uint32_t sign = type == ValueType::ULong ? 0u : 0x80000000u;
        gather(col.Items<int32_t>(), [&](int32_t v, size_t) { return static_cast<uint32_t>(v) ^ sign; });
    }
    if (in_order) return true;
    sorted.resize(n);
    const size_t first = descending ? 0 : nulls.size();  // where the rows with an item begin
    std::copy(nulls.begin(), nulls.end(),
              sorted.begin() + static_cast<std::ptrdiff_t>(descending ? words.size() : 0));
    RadixSortWords(words, sorted.data() + first);
    return true;
}

// The primary rows sorted on keys computed once per row: nullopt when they are in order already.
std::optional<std::vector<uint32_t>> SortedByKeys(const DataWindow& dw, const std::vector<SortItem>& items) {
    const RowStore& s = dw.rows();
    const std::vector<uint32_t>& slots = s.primary;
    if (items.size() == 1 && items[0].column >= 0) {
        std::vector<uint32_t> sorted;
        if (SortByOneColumn(s.columns[static_cast<size_t>(items[0].column)], slots, items[0].descending,
                            sorted)) {
            if (sorted.empty()) return std::nullopt;
            return sorted;
        }
    }
    std::vector<KeyColumn> keys;
    keys.reserve(items.size());
    for (const SortItem& item : items) {
        if (item.column >= 0) {
            keys.push_back(
                KeysFromColumn(s.columns[static_cast<size_t>(item.column)], slots, item.descending));
        } else if (item.expression) {
            keys.push_back(KeysFromValues(dw.ExpressionValues(*item.expression), item.descending));
        } else {
            keys.push_back(KeysFromValues(dw.ComputedValues(item.computed), item.descending));
        }
    }
    // <0 when row a goes before row b; `from` is the first key to look at.
    auto compare = [&](uint32_t a, uint32_t b, size_t from) {
        for (size_t c = from; c < keys.size(); ++c) {
            const int r = keys[c].Compare(a, b);
            if (r != 0) return keys[c].descending ? -r : r;
        }
        return 0;
    };
    const auto n = static_cast<uint32_t>(slots.size());
    for (KeyColumn& k : keys)
        k.RankTexts();
    // Rows already in order stay as they are.
    uint32_t i = 1;
    while (i < n && compare(i - 1, i, 0) <= 0)
        ++i;
    if (i == n) return std::nullopt;

    std::vector<uint32_t> sorted(n);
    KeyColumn& k0 = keys[0];
    const bool first_exact = k0.kind == KeyColumn::Kind::Integer || k0.kind == KeyColumn::Kind::Text;
    if (first_exact) {
        // Keys that span less than 2^32: each row as one word, its key above and below it the slot (when
        // the key decides alone) or its place, sorted on the key's bytes only.
        int64_t lo = INT64_MAX, hi = INT64_MIN;
        for (uint32_t r = 0; r < n; ++r) {
            if (k0.nulls[r]) continue;
            lo = std::min(lo, k0.ints[r]);
            hi = std::max(hi, k0.ints[r]);
        }
        if (lo > hi || static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) < UINT32_MAX - 1) {
            const bool alone = keys.size() == 1;
            std::vector<uint64_t, HugePageAllocator<uint64_t>> words(n);
            for (uint32_t r = 0; r < n; ++r) {
                uint32_t key =
                    k0.nulls[r] ? 0 : static_cast<uint32_t>(static_cast<uint64_t>(k0.ints[r] - lo) + 1);
                if (k0.descending) key = ~key;
                words[r] = uint64_t{key} << 32 | (alone ? slots[r] : r);
            }
            std::vector<int64_t>().swap(k0.ints);
            RadixSortWords(words);
            if (!alone) {
                SortEqualRuns(
                    words, [](uint64_t w) { return w >> 32; },
                    [&](uint64_t a, uint64_t b) {
                        const int r = compare(static_cast<uint32_t>(a), static_cast<uint32_t>(b), 1);
                        return r != 0 ? r < 0 : a < b;
                    });
            }
            for (uint32_t r = 0; r < n; ++r)
                sorted[r] = alone ? static_cast<uint32_t>(words[r]) : slots[static_cast<uint32_t>(words[r])];
            return sorted;
        }
    }
    std::vector<KeyIndex> order(n);
    for (uint32_t r = 0; r < n; ++r) {
        const uint64_t k = k0.FirstKey(r);
        order[r] = {k0.descending ? ~k : k, r};
    }
    RadixSort(order);
    // Rows with equal first keys, in their old order now, are sorted by the rest of the criteria.
    const size_t rest = first_exact ? 1 : 0;
    if (rest < keys.size()) {
        SortEqualKeys(order, [&](const KeyIndex& a, const KeyIndex& b) {
            const int r = compare(a.index, b.index, rest);
            return r != 0 ? r < 0 : a.index < b.index;
        });
    }
    for (size_t r = 0; r < n; ++r)
        sorted[r] = slots[order[r].index];
    return sorted;
}

}  // namespace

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
    Breaks();  // the groups as they are before the sort stay at their row numbers until GroupCalc
    std::optional<std::vector<uint32_t>> sorted =
        roads_ == Roads::Literal ? SortedAsWritten(*this, items) : SortedByKeys(*this, items);
    if (!sorted) return 1;  // in order already
    s.ReorderPrimary(std::move(*sorted));
    std::vector<int32_t> breaks = std::move(groups_.start);
    RowsChanged();
    groups_ = {std::move(breaks), false};
    return 1;
}

}  // namespace rt::dw
