// The fuzzer's rows and its reading of their cells.
#include "fuzz/roads/grid.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/dw/datawindow.h"

namespace roads {

namespace {

using Pool = std::vector<std::optional<std::string_view>>;
// Marks a missing value in the pools, which is distinct from "": an empty text is a present value
// and gives a cell that is not null.
constexpr std::nullopt_t null = std::nullopt;

// Texts that differ only in letter case or in blanks, quotes, a tilde and the characters the filters
// treat specially.
const Pool kNames = {"Bob",        "bob", "BOB",  " Bob", "Bob ", "Alice", "alice", "O'Brien",
                     "say \"hi\"", "a~b", "jo*n", "50%",  "a_b",  "",      "   ",   null,
                     "Carol",      "Zed", "zed",  "Bo",   "b?b",  "Eve",   "carol", "Dave"};
// Both team and region copy this pool but draw from it separately, so a row can hold "North" in
// one and null in the other.
const Pool kPlaces = {"North", "South", "north", "SOUTH", "", " East", null, "   ", "East", "West", "west "};

// Holds year, month and day, or hour, minute and second, depending on the caller. Triple checks
// only digits and separators, so the ranges stay open until ValidDate or ValidTime has passed.
struct Parsed {
    int a = 0, b = 0, c = 0;
};

// "n-n-n" or "n:n:n" at `text`'s start, each part of the given width.
std::optional<Parsed> Triple(std::string_view text, char separator, int w1) {
    // Two separators and two parts of two digits follow the first part: 10 characters for a date
    // (w1 = 4), 8 for a time (w1 = 2). Longer text passes here, so callers must check what
    // follows.
    const size_t need = static_cast<size_t>(w1) + 6;
    if (text.size() < need || text[static_cast<size_t>(w1)] != separator ||
        text[static_cast<size_t>(w1) + 3] != separator)
        return std::nullopt;
    // With only digits let through, the atoi calls below never meet a sign, a blank or a number
    // too long for an int.
    for (size_t i = 0; i < need; ++i) {
        if (i == static_cast<size_t>(w1) || i == static_cast<size_t>(w1) + 3) continue;
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    }
    Parsed p;
    p.a = std::atoi(std::string(text.substr(0, static_cast<size_t>(w1))).c_str());
    p.b = std::atoi(std::string(text.substr(static_cast<size_t>(w1) + 1, 2)).c_str());
    p.c = std::atoi(std::string(text.substr(static_cast<size_t>(w1) + 4, 2)).c_str());
    return p;
}

bool ValidDate(const Parsed& d) {
    // The month must be checked before it indexes the table of days.
    if (d.b < 1 || d.b > 12 || d.c < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024-02-29 and 2000-02-29 are valid, 1900-02-29 is not: a century year is a leap year only
    // when 400 divides it.
    const bool leap = (d.a % 4 == 0 && d.a % 100 != 0) || d.a % 400 == 0;
    return d.c <= days[d.b - 1] + (d.b == 2 && leap ? 1 : 0);
}

// Upper bounds are enough, because parts read from plain digits cannot be negative.
bool ValidTime(const Parsed& t) {
    return t.a <= 23 && t.b <= 59 && t.c <= 59;
}

// A time "hh:mm:ss", optionally followed by ":ffffff" (or ".ffffff") of exactly six digits.
std::optional<std::pair<Parsed, int>> ReadTime(std::string_view text) {
    const auto t = Triple(text, ':', 2);
    if (!t || !ValidTime(*t)) return std::nullopt;
    // Without a fraction the microseconds are 0. Otherwise the length must be exactly 15: 8 for
    // the time, one separator and six digits.
    if (text.size() == 8) return std::make_pair(*t, 0);
    if (text.size() != 15 || (text[8] != ':' && text[8] != '.')) return std::nullopt;
    for (size_t i = 9; i < 15; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    return std::make_pair(*t, std::atoi(std::string(text.substr(9)).c_str()));
}

std::string Two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string DateText(const Parsed& d) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.a, d.b, d.c);
    return b;
}

// The fraction is written even when it is zero and with ":" before it, so "08:30:00" becomes
// "08:30:00:000000", and "." and ":" input give the same text.
std::string TimeText(const Parsed& t, int micro) {
    char b[32];
    std::snprintf(b, sizeof b, "%s:%s:%s:%06d", Two(t.a).c_str(), Two(t.b).c_str(), Two(t.c).c_str(), micro);
    return b;
}

// The next number of a small generator (splitmix64): the rows are reproducible from the seed.
uint64_t Next(uint64_t& state) {
    // The state moves on with each call, so adding, removing or reordering a call in Grid::Draw
    // changes the values drawn after it for the same seed.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Turns a raw cell into what the panel lists. Codes belong to their column: "S" gives "Sales" in
// dept but "Senior" in grade. A null code stays null and is not shown as a text.
Cell ListedOf(int column, const Cell& raw, const std::optional<std::string_view>& text) {
    const GridColumn& c = GridColumns()[static_cast<size_t>(column)];
    if (c.codes.empty()) return raw;
    Cell shown;
    if (!text) return shown;
    shown.null = false;
    shown.kind = Kind::Text;
    shown.text = std::string(*text);  // a code outside the table shows as itself
    for (const auto& [code, display] : c.codes) {
        if (code == *text) shown.text = std::string(display);
    }
    return shown;
}

}  // namespace

// The order is a contract: Grid::Load writes index c to DataWindow column c + 1, and the constants
// in host_code.cpp are indexes into this list. A value repeated in a pool is drawn more often, so
// status is "1" in about half the rows. emp_id has an empty pool because its value comes from the
// row number.
const std::vector<GridColumn>& GridColumns() {
    static const std::vector<GridColumn> columns = {
        {"emp_id", Kind::Integer, {}, {}},
        {"emp_name", Kind::Text, {}, kNames},
        {"status", Kind::Integer, {{"1", "Active"}, {"2", "Retired"}}, {"1", "2", "1", null}},
        {"dept",
         Kind::Text,
         {{"R", "Research"}, {"S", "Sales"}, {"D", "Support"}},
         {"R", "S", "D", "S", null}},
        {"grade", Kind::Text, {{"J", "Junior"}, {"S", "Senior"}}, {"J", "S", null}},
        {"hired",
         Kind::Date,
         {},
         {"2020-02-01", "2019-05-05", "2021-07-10", "2018-12-31", "2020-11-15", "2024-02-29", "2020-02-01",
          null}},
        {"updated",
         Kind::DateTime,
         {},
         {"2020-02-01 09:30:00", "2019-05-05 10:00:00", "2021-07-10 16:45:00", "2020-02-01 11:00:00",
          "2018-12-31 23:59:59", "2020-03-01 00:00:00", null}},
        {"starts", Kind::Time, {}, {"08:30:00", "09:00:00", "13:15:00", "17:00:00", "00:00:00", null}},
        {"stamp",
         Kind::DateTime,
         {},
         {"2021-01-01 00:00:00", "2021-01-02 00:00:00", "2021-03-05 12:30:00", "2021-10-31 08:00:00", null}},
        {"salary", Kind::Number, {}, {"1200.5", "1000", "990.25", "750", "0", "-3.5", "1500", "0.75", null}},
        {"rating", Kind::Number, {}, {"4.5", "3", "2.25", "5", "0.1", "-1", null}},
        {"score", Kind::Number, {}, {"17", "12", "8", "3", "0.5", "100000", null}},
        {"visits", Kind::Integer, {}, {"3", "5", "1", "2", "4", "0", "-2", null}},
        {"points", Kind::Integer, {}, {"30", "10", "40", "20", "50", "0", null}},
        {"team", Kind::Text, {}, kPlaces},
        {"region", Kind::Text, {}, kPlaces},
    };
    return columns;
}

int ColumnIndex(std::string_view name) {
    const auto& columns = GridColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        const std::string_view n = columns[c].name;
        // Sizes are compared first so that std::equal cannot read past the end of `name`.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return static_cast<int>(c);
    }
    return -1;
}

// Needs a valid index; the -1 that ColumnIndex returns for an unknown name must be handled before
// calling this.
Kind ListedKind(int column) {
    const GridColumn& c = GridColumns()[static_cast<size_t>(column)];
    return c.codes.empty() ? c.kind : Kind::Text;
}

std::optional<Cell> ReadCell(Kind kind, std::string_view text) {
    Cell cell;
    cell.null = false;
    cell.kind = kind;
    switch (kind) {
        case Kind::Text:
            cell.text = std::string(text);
            return cell;
        case Kind::Integer:
        case Kind::Number: {
            // strtod needs a terminated string, which a string_view does not promise, hence the
            // copy.
            const std::string s(text);
            char* end = nullptr;
            cell.number = std::strtod(s.c_str(), &end);
            // The number must use up the whole text, so "12x" is refused. The empty text needs its
            // own test, since there `end` also equals the end of the string.
            if (s.empty() || end != s.c_str() + s.size()) return std::nullopt;
            return cell;
        }
        case Kind::Date: {
            const auto d = Triple(text, '-', 4);
            if (!d || text.size() != 10 || !ValidDate(*d)) return std::nullopt;
            cell.text = DateText(*d);
            // Packs the date into decimal digits, so 2020-02-01 gives 20200201. The host filter on
            // hired compares with this form.
            cell.order = (int64_t{d->a} * 100 + d->b) * 100 + d->c;
            cell.month = d->b;
            return cell;
        }
        case Kind::DateTime: {
            const auto d = Triple(text, '-', 4);
            // The length is tested before text[10] is read; ReadTime then refuses anything but a
            // whole time in the remainder.
            if (!d || text.size() < 19 || text[10] != ' ' || !ValidDate(*d)) return std::nullopt;
            const auto t = ReadTime(text.substr(11));
            if (!t) return std::nullopt;
            cell.text = DateText(*d) + " " + TimeText(t->first, t->second);
            const int64_t day = (int64_t{d->a} * 100 + d->b) * 100 + d->c;
            const int64_t second = (int64_t{t->first.a} * 60 + t->first.b) * 60 + t->first.c;
            // The day number is not a count of days, but it grows with the date, and seconds stay
            // below 86400, so the order holds. 09:30:00 adds 34200 seconds. The largest date,
            // 9999-12-31, gives about 8.64e18, which still fits in int64_t.
            cell.order = (day * 86400 + second) * 1000000 + t->second;
            cell.month = d->b;
            return cell;
        }
        case Kind::Time: {
            const auto t = ReadTime(text);
            if (!t) return std::nullopt;
            cell.text = TimeText(t->first, t->second);
            // 08:30:00 gives 83000 and, with room for six digits of microseconds, 83000000000.
            cell.order = ((int64_t{t->first.a} * 100 + t->first.b) * 100 + t->first.c) * 1000000 + t->second;
            return cell;
        }
    }
    return std::nullopt;
}

bool IsBlank(const Cell& cell) {
    // An empty text counts too, as nothing other than a space is found in it. A number 0 is not
    // blank.
    return cell.null || (cell.kind == Kind::Text && cell.text.find_first_not_of(' ') == std::string::npos);
}

// The same size class and seed give the same grid. The row count is drawn first, 2 to 13 for the
// middle classes and 150 to 400 for the two large ones, then the cells row by row, and last the
// insert order.
Grid Grid::Draw(uint8_t size_class, uint32_t seed) {
    uint64_t state = seed;
    int64_t n = 0;
    switch (size_class % 8) {
        case 0:
            n = 0;
            break;
        case 1:
            n = 1;
            break;
        case 6:
        case 7:
            n = 150 + static_cast<int64_t>(Next(state) % 251);  // a few hundred
            break;
        default:
            n = 2 + static_cast<int64_t>(Next(state) % 12);  // a few
            break;
    }
    Grid grid;
    const auto& columns = GridColumns();
    for (int64_t id = 1; id <= n; ++id) {
        Row row;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c == 0) {
                row.texts.emplace_back(std::nullopt);  // written from the id
                Cell cell;
                cell.null = false;
                cell.kind = Kind::Integer;
                cell.number = static_cast<double>(id);
                row.raw.push_back(cell);
                row.listed.push_back(cell);
                continue;
            }
            const Pool& pool = columns[c].pool;
            // The view points into the pool of the static column list, so the row can keep it
            // without a copy.
            const std::optional<std::string_view> text = pool[Next(state) % pool.size()];
            row.texts.push_back(text);
            Cell raw;
            // The result is dereferenced without a test, so each text in a pool must be readable
            // as its column's kind. A null keeps the default cell.
            if (text) raw = *ReadCell(columns[c].kind, *text);
            // Must come before `raw` is moved from on the next line.
            row.listed.push_back(ListedOf(static_cast<int>(c), raw, text));
            row.raw.push_back(std::move(raw));
        }
        grid.rows_.push_back(std::move(row));
        grid.insert_order_.push_back(id);
    }
    // A Fisher-Yates shuffle: position i - 1 swaps with one of 0 to i - 1. Only insert_order_
    // changes; rows_ stays in id order, which the lookups by id - 1 rely on.
    for (size_t i = grid.insert_order_.size(); i > 1; --i)
        std::swap(grid.insert_order_[i - 1], grid.insert_order_[Next(state) % i]);
    return grid;
}

bool Grid::Load(rt::dw::DataWindow& dw) const {
    for (const int64_t id : insert_order_) {
        const Row& row = rows_[static_cast<size_t>(id - 1)];
        const int64_t r = dw.InsertRow(0);
        if (dw.SetItem(r, 1, std::to_string(id)) != 1) return false;
        for (size_t c = 1; c < row.texts.size(); ++c) {
            // Nulls are not written, so such an item keeps whatever the inserted row starts with.
            // A failure returns at once, leaving the rows inserted so far unsorted.
            if (row.texts[c] && dw.SetItem(r, static_cast<int>(c) + 1, *row.texts[c]) != 1) return false;
        }
    }
    dw.Sort();
    return true;
}

}  // namespace roads
