// The value texts of host items, and the two roads of collecting them into a value store.
#include "filterlogic/value_collect.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "filterlogic/filter_text.h"
#include "platform/core/column.h"
#include "platform/core/decimal.h"
#include "platform/core/string_pool.h"
#include "platform/core/strings.h"

namespace vandrelmark {
namespace {

using rt::NString;
using DW = rt::dw::DataWindow;

// The duplicate filter over the sorted store: the first row of each run of equal value texts stays.
constexpr std::string_view kDuplicateFilter = "getrow()=1 or Item <> Item[-1]";

// One store row per shown host row with a value, as the recipe appends them.
bool AppendEveryRow(const DW& host, const std::string& column, const ColumnKind& kind, DW& store) {
    const std::string typed_column(kind.list_column);
    bool blank_found = false;
    const int64_t rows = host.RowCount();
    for (int64_t r = 1; r <= rows; ++r) {
        rt::Value typed;
        NString text = ValueText(host.GetItem(r, column), kind.kind_class, typed);
        if (text.IsNull()) {
            blank_found = true;
            continue;
        }
        const int64_t row = store.InsertRow(0);
        if (!kind.is_text()) store.SetItem(row, typed_column, typed);
        store.SetItem(row, "Item", rt::Value::String(std::move(*text)));
    }
    return blank_found;
}

// The rows of the store's list column that its sort puts together, by the stored item's bits: a double
// column compares its items, and equal bits are the only ties the sort leaves in place.
std::optional<int64_t> SortKeyBits(const rt::Value& typed, rt::ValueType column_type) {
    if (column_type != rt::ValueType::Double && column_type != rt::ValueType::Real) return std::nullopt;
    auto stored = rt::ConvertValue(typed, column_type);
    if (!stored || stored->is_null()) return std::nullopt;
    return std::bit_cast<int64_t>(stored->real());
}

// One store row per distinct host value, for the first host row that has it, in host order. False, with
// nothing appended, when the result might differ from AppendEveryRow's: a store with filtered rows (they
// come back among the sorted rows by their places), a field the host cannot list, or two values that the
// sort keeps together under different texts (the duplicate filter then keeps rows by their host order).
bool AppendEachValueOnce(const DW& host, const std::string& column, const ColumnKind& kind, DW& store,
                         bool& blank_found) {
    if (store.FilteredCount() > 0) return false;
    std::optional<DW::Distinct> distinct = host.DistinctValues(column);
    if (!distinct) return false;
    const std::string typed_column(kind.list_column);
    const int list_index = store.definition().FindColumn(typed_column);
    if (list_index < 0) return false;
    const rt::ValueType list_type = store.definition().columns[static_cast<size_t>(list_index)].type;
    const bool numbers = kind.kind_class == KindClass::Number || kind.kind_class == KindClass::Decimal;

    std::vector<rt::Value> texts, typed_values;
    std::unordered_map<int64_t, size_t> text_of_key;  // numbers: the first text of each sort key
    blank_found = distinct->has_null;
    for (const rt::Value& item : distinct->values) {
        rt::Value typed;
        NString text = ValueText(item, kind.kind_class, typed);
        if (text.IsNull()) {
            blank_found = true;
            continue;
        }
        if (numbers) {
            const std::optional<int64_t> key = SortKeyBits(typed, list_type);
            if (!key) return false;
            auto [at, fresh] = text_of_key.emplace(*key, texts.size());
            if (!fresh && texts[at->second].str() != *text) return false;
        }
        texts.push_back(rt::Value::String(std::move(*text)));
        typed_values.push_back(std::move(typed));
    }
    if (texts.empty()) return true;
    const int64_t first = store.AppendRows(static_cast<int64_t>(texts.size()));
    if (first < 1) return false;
    // SetItems refuses all or nothing; row by row a value that does not convert leaves its item alone.
    auto set_all = [&](const std::string& name, const std::vector<rt::Value>& values) {
        if (store.SetItems(first, name, values) == 1) return;
        for (size_t i = 0; i < values.size(); ++i)
            store.SetItem(first + static_cast<int64_t>(i), name, values[i]);
    };
    if (!kind.is_text()) set_all(typed_column, typed_values);
    set_all("Item", texts);
    return true;
}

}  // namespace

NString ValueText(const std::optional<rt::Value>& item, KindClass k, rt::Value& typed, bool as_read) {
    switch (k) {
        case KindClass::Text: {
            NString s = DW::AsString(item);
            if (s.IsNull()) return s;
            if (rt::text::Trim(*s).empty()) return NString::Null();
            return s;
        }
        case KindClass::Number: {
            rt::NDouble n = DW::AsNumber(item);
            if (n.IsNull() || !std::isfinite(*n)) return NString::Null();
            // A number the decimal type holds exactly goes by its decimal text; any other (1e38 and
            // beyond, or fraction digits past the decimal's) keeps its own floating-point value and text.
            auto d = rt::Decimal::FromDouble(*n);
            if (!d || d->ToDouble() != *n) {
                typed = rt::Value::Double(*n);
                return rt::DoubleToText(*n);
            }
            typed = rt::Value::Dec(*d);
            return as_read ? rt::DoubleToText(*n) : d->ToString();
        }
        case KindClass::Decimal: {
            rt::NDec d = DW::AsDecimal(item);
            if (d.IsNull()) return NString::Null();
            typed = rt::Value::Dec(*d);
            return d->ToString();
        }
        case KindClass::Date: {
            rt::NDate d = DW::AsDate(item);
            if (d.IsNull()) return NString::Null();
            typed = rt::Value::FromDate(*d);
            return d->ToString();
        }
        case KindClass::DateTime: {
            rt::NDateTime d = DW::AsDateTime(item);
            if (d.IsNull()) return NString::Null();
            typed = rt::Value::FromDateTime(*d);
            return d->ToString();
        }
        case KindClass::Time: {
            rt::NTime t = DW::AsTime(item);
            if (t.IsNull()) return NString::Null();
            typed = rt::Value::FromTime(*t);
            return t->ToString();
        }
    }
    return NString::Null();
}

std::string ItemEquals(std::string_view text) {
    return "Item = \"" + EscapeFilterValue(text) + "\"";
}

bool CollectDistinct(const DW& host, const std::string& column, const ColumnKind& kind, DW& store,
                     Collecting how) {
    bool blank_found = false;
    if (how == Collecting::RowByRow || !AppendEachValueOnce(host, column, kind, store, blank_found)) {
        blank_found = AppendEveryRow(host, column, kind, store);
    }
    store.SetSort(std::string(kind.list_column));
    store.Sort();
    store.SetFilter(kDuplicateFilter);
    store.Filter();
    if (store.FilteredCount() > 0) store.RowsDiscard(1, store.FilteredCount(), rt::dw::Buffer::Filter);
    return blank_found;
}

bool CollectFirstValues(const DW& host, const std::string& column, const ColumnKind& kind, DW& store,
                        int64_t max_items, Collecting how) {
    const std::string typed_column(kind.list_column);
    // The texts the store holds, for the road that looks them up in a hash set instead of with Find. A
    // value text is never empty, so the "" that every pool holds matches none.
    rt::StringPool held;
    int64_t stored = store.RowCount();
    if (how == Collecting::EachValueOnce) {
        for (int64_t r = 1; r <= stored; ++r) {
            const NString item = store.GetItemString(r, "Item");
            if (!item.IsNull()) held.Intern(*item);
        }
    }
    bool blank_found = false;
    const int64_t rows = host.RowCount();
    for (int64_t r = 1; r <= rows; ++r) {
        rt::Value typed;
        NString text = ValueText(host.GetItem(r, column), kind.kind_class, typed, true);
        if (text.IsNull()) {
            blank_found = true;
            continue;
        }
        if (how == Collecting::EachValueOnce) {
            // One look-up: a text the pool held already keeps a code below the pool's size.
            const uint32_t held_before = held.size();
            if (held.Intern(*text) < held_before) continue;
        } else if (stored > 0 && store.Find(ItemEquals(*text), 1, stored) > 0) {
            continue;
        }
        stored = store.InsertRow(0);
        store.SetItem(stored, "Item", rt::Value::String(*text));
        if (!kind.is_text()) store.SetItem(stored, typed_column, typed);
        if (stored > max_items) break;
    }
    store.SetSort(typed_column);
    store.Sort();
    return blank_found;
}

}  // namespace vandrelmark
