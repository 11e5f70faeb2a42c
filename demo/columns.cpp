// Inferring column kinds from CSV cells and reading the cells.
#include "demo/columns.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>

#include "platform/core/datetime.h"
#include "platform/core/decimal.h"
#include "platform/core/utf8.h"
#include "platform/dw/datawindow.h"
#include "platform/expr/expr.h"

namespace vandrelmark::demo {

namespace {

// Compares against the ASCII range directly, so the locale plays no part and the bytes of a
// multi-byte UTF-8 character never count as digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bounds test comes first, so callers may ask about a range that runs past the end and simply
// get false. A count of 0 gives true, which is why PlainDigits and DecimalScale test for emptiness
// themselves.
bool Digits(std::string_view s, size_t from, size_t count) {
    if (from + count > s.size()) return false;
    for (size_t i = from; i < from + count; ++i) {
        if (!IsDigit(s[i])) return false;
    }
    return true;
}

// "hh:mm", "hh:mm:ss", "hh:mm:ss.f" to "hh:mm:ss.ffffff" (":" before the fraction too), at `from`.
bool TimeShape(std::string_view s, size_t from) {
    // The size test must stand before s[from + 2], since the first Digits call vouches only for
    // the two hour digits.
    if (!Digits(s, from, 2) || s.size() < from + 5 || s[from + 2] != ':' || !Digits(s, from + 3, 2))
        return false;
    size_t i = from + 5;
    if (i == s.size()) return true;
    if (s[i] != ':' || !Digits(s, i + 1, 2)) return false;
    i += 3;
    if (i == s.size()) return true;
    if (s[i] != '.' && s[i] != ':') return false;
    // Everything left after the separator must be the fraction: in "10:30:15.25" at 0, i is 8 and
    // fraction is 2. A separator with nothing behind it gives 0 and fails.
    const size_t fraction = s.size() - i - 1;
    return fraction >= 1 && fraction <= 6 && Digits(s, i + 1, fraction);
}

// Looks at the first ten characters only and lets more follow, so that HasForm can use it for a
// date alone (size exactly 10) and for a date with a time behind it.
bool DateShape(std::string_view s) {
    return s.size() >= 10 && Digits(s, 0, 4) && s[4] == '-' && Digits(s, 5, 2) && s[7] == '-' &&
           Digits(s, 8, 2);
}

// Whether `text` has the form of a date, datetime or time (the kind's digits and separators, whatever the
// numbers); false for the other kinds.
bool HasForm(ColumnKind kind, std::string_view text) {
    switch (kind) {
        case ColumnKind::Date:
            return text.size() == 10 && DateShape(text);
        case ColumnKind::DateTime:
            // The separator sits at index 10 and the time starts at 11, so "2024-01-05T10:30"
            // passes while a bare date does not. The size test guards text[10].
            return DateShape(text) && text.size() >= 11 && (text[10] == ' ' || text[10] == 'T') &&
                   TimeShape(text, 11);
        case ColumnKind::Time:
            return TimeShape(text, 0);
        default:
            return false;
    }
}

// Digits with no leading zero ("0" itself aside): "007" is a code to keep as text, not the number 7.
bool PlainDigits(std::string_view s) {
    return !s.empty() && Digits(s, 0, s.size()) && (s.size() == 1 || s.front() != '0');
}

// A whole number in the 32-bit range, written plainly: an optional "-" and digits.
bool IsLong(std::string_view s) {
    const std::string_view digits = s.starts_with('-') ? s.substr(1) : s;
    if (!PlainDigits(digits)) return false;
    int32_t v = 0;
    // The conversion is what enforces the range: "2147483648" passes PlainDigits but fails here,
    // and InferColumn then goes on to Decimal for it.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

// Digits after the point of a plain decimal "[-]d[.d]", or -1 when it is not one a decimal holds exactly.
int DecimalScale(std::string_view s) {
    if (s.starts_with('-')) s.remove_prefix(1);
    const size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    // Without a point, point + 1 would wrap round to 0 and make the whole number its own fraction,
    // hence the separate empty case. With one, "-12.50" splits into "12" and "50" and gives scale
    // 2.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    if (!PlainDigits(whole)) return -1;
    if (point != std::string_view::npos && (fraction.empty() || !Digits(fraction, 0, fraction.size())))
        return -1;
    if (fraction.size() > static_cast<size_t>(rt::Decimal::kMaxScale)) return -1;
    // A lone "0" before the point counts as a digit too: "0.05" uses three.
    if (whole.size() + fraction.size() > static_cast<size_t>(rt::Decimal::kMaxDigits)) return -1;
    return static_cast<int>(fraction.size());
}

// A word the expression language keeps ("and", "true") or the name Describe and Modify give the DataWindow
// itself: no column can be reached by it.
bool Reserved(std::string_view name) {
    const std::vector<std::string_view>& words = rt::expr::ReservedWords();
    return std::find(words.begin(), words.end(), name) != words.end() || name == rt::dw::kDataWindowName;
}

// Sums the units DecodeUtf8 reports for each character, not the bytes; the byte count only moves
// the position on.
int64_t CountedLength(std::string_view s) {
    int64_t units = 0;
    for (size_t i = 0; i < s.size();) {
        const rt::Utf8Char c = rt::DecodeUtf8(s, i);
        units += c.units;
        i += c.bytes;
    }
    return units;
}

}  // namespace

// The length is at least 1, so a column whose cells are all empty still gets a usable type,
// "char(1)".
std::string ColumnType(const DemoColumn& column) {
    switch (column.kind) {
        case ColumnKind::Text:
            return "char(" + std::to_string(std::max<int64_t>(1, column.text_length)) + ")";
        case ColumnKind::Long:
            return "long";
        case ColumnKind::Decimal:
            return "decimal(" + std::to_string(column.scale) + ")";
        case ColumnKind::Date:
            return "date";
        case ColumnKind::DateTime:
            return "datetime";
        case ColumnKind::Time:
            return "time";
    }
    return "char(1)";
}

// Returns one name per header cell, in the same order. Letters are lowered and each run of other
// characters becomes a single "_", dropped at either end: "Unit Price ($)" gives "unit_price".
// Bytes outside ASCII count as such other characters.
std::vector<std::string> ColumnNames(const std::vector<std::string>& header) {
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (size_t i = 0; i < header.size(); ++i) {
        std::string name;
        for (char c : header[i]) {
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            const bool word = (lower >= 'a' && lower <= 'z') || IsDigit(lower);
            if (word) {
                name += lower;
            } else if (!name.empty() && name.back() != '_') {
                name += '_';
            }
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        // The number is the column's position counted from 1, so an empty third header becomes
        // "column_3".
        if (name.empty()) name = "column_" + std::to_string(i + 1);
        // Runs after the trimming, on the final spelling: "2024" becomes "c_2024".
        if (IsDigit(name.front()) || Reserved(name)) name = "c_" + name;
        // A column's header text is named after it with "_t", so neither name may be taken already.
        std::string unique = name;
        // Headers "a", "a" give "a", "a_2". Headers "a_t", "a" also give "a_2" for the second,
        // because the header text of a plain "a" would collide with the first column.
        for (int n = 2; taken.contains(unique) || taken.contains(unique + "_t"); ++n) {
            unique = name + "_" + std::to_string(n);
        }
        taken.insert(unique);
        taken.insert(unique + "_t");
        names.push_back(unique);
    }
    return names;
}

// An empty cell is a null of the kind's own type; nullopt means the text does not read as that
// kind. InferColumn relies on this difference to accept or reject a kind.
std::optional<rt::Value> CellValue(ColumnKind kind, std::string_view text) {
    using rt::Value;
    using rt::ValueType;
    switch (kind) {
        case ColumnKind::Text:
            return text.empty() ? Value::Null(ValueType::String) : Value::String(std::string(text));
        case ColumnKind::Long: {
            if (text.empty()) return Value::Null(ValueType::Long);
            if (!IsLong(text)) return std::nullopt;
            int32_t v = 0;
            // The result needs no check, as IsLong has just made the same conversion successfully.
            std::from_chars(text.data(), text.data() + text.size(), v);
            return Value::Long(v);
        }
        case ColumnKind::Decimal: {
            if (text.empty()) return Value::Null(ValueType::Decimal);
            if (DecimalScale(text) < 0) return std::nullopt;
            auto d = rt::Decimal::Parse(text);
            if (!d) return std::nullopt;
            return Value::Dec(*d);
        }
        case ColumnKind::Date: {
            if (text.empty()) return Value::Null(ValueType::Date);
            // The form is tested before parsing, so only this one spelling counts as a date,
            // whatever else ParseDate may accept. DateTime and Time below do the same.
            if (!HasForm(kind, text)) return std::nullopt;
            auto d = rt::ParseDate(text);
            if (!d) return std::nullopt;
            return Value::FromDate(*d);
        }
        case ColumnKind::DateTime: {
            if (text.empty()) return Value::Null(ValueType::DateTime);
            if (!HasForm(kind, text)) return std::nullopt;
            auto d = rt::ParseDateTime(text);
            if (!d) return std::nullopt;
            return Value::FromDateTime(*d);
        }
        case ColumnKind::Time: {
            if (text.empty()) return Value::Null(ValueType::Time);
            if (!HasForm(kind, text)) return std::nullopt;
            auto t = rt::ParseTime(text);
            if (!t) return std::nullopt;
            return Value::FromTime(*t);
        }
    }
    return std::nullopt;
}

// Picks the first kind that every non-empty cell reads as, and stays with Text when none fits. A
// single odd cell, such as "n/a" among numbers, therefore makes the whole column text.
DemoColumn InferColumn(std::string_view title, std::string name, const std::vector<std::string_view>& cells) {
    DemoColumn column;
    column.title = std::string(title);
    column.name = std::move(name);
    column.kind = ColumnKind::Text;
    bool any = false;
    for (std::string_view cell : cells) {
        column.text_length = std::max(column.text_length, CountedLength(cell));
        any = any || !cell.empty();
    }
    // Empty cells fit every kind, so without this return a column with no data would come out as
    // Long.
    if (!any) return column;
    const auto all = [&](ColumnKind kind) {
        return std::all_of(cells.begin(), cells.end(),
                           [&](std::string_view c) { return c.empty() || CellValue(kind, c).has_value(); });
    };
    // Long must come before Decimal, because whole numbers read as decimals too. The three date
    // and time forms exclude one another.
    for (ColumnKind kind :
         {ColumnKind::Long, ColumnKind::Decimal, ColumnKind::Date, ColumnKind::DateTime, ColumnKind::Time}) {
        if (all(kind)) {
            column.kind = kind;
            break;
        }
    }
    if (column.kind == ColumnKind::Decimal) {
        for (std::string_view cell : cells) {
            // The widest fraction sets the scale, so no cell loses digits: "1", "2.5" and "3.125"
            // give 3.
            if (!cell.empty()) column.scale = std::max(column.scale, DecimalScale(cell));
        }
    }
    return column;
}

// Finds the first cell that keeps a column from being a date, datetime or time although all its
// non-empty cells have that form: the digits and separators are right, but the value does not
// parse. InferColumn leaves such a column as Text.
std::optional<ImpossibleCell> FindImpossibleCell(const std::vector<std::string_view>& cells) {
    for (ColumnKind kind : {ColumnKind::Date, ColumnKind::DateTime, ColumnKind::Time}) {
        if (!std::all_of(cells.begin(), cells.end(),
                         [&](std::string_view c) { return c.empty() || HasForm(kind, c); }))
            continue;
        // A column of empty cells passes the form test for each kind, but has nothing to report
        // here.
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].empty() && !CellValue(kind, cells[i])) return ImpossibleCell{i, kind};
        }
    }
    return std::nullopt;
}

// Every row must have at least as many cells as the header, since row[c] is not checked. The names
// are made for the whole header at once because each depends on those taken before it.
std::vector<DemoColumn> InferColumns(const CsvTable& table) {
    const std::vector<std::string> names = ColumnNames(table.header);
    std::vector<DemoColumn> columns;
    for (size_t c = 0; c < table.header.size(); ++c) {
        // These views point into the table's own strings and are used only during the InferColumn
        // call.
        std::vector<std::string_view> cells;
        cells.reserve(table.rows.size());
        for (const auto& row : table.rows)
            cells.push_back(row[c]);
        columns.push_back(InferColumn(table.header[c], names[c], cells));
    }
    return columns;
}

}  // namespace vandrelmark::demo
