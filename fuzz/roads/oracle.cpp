// The roads fuzzer's oracle of rows and order.
#include "fuzz/roads/oracle.h"

#include <cctype>

namespace roads {

namespace {

// Makes the map key, so "Emp_Name" and "emp_name" reach the same entry.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One No decides the result even beside an Unknown; Yes with Unknown stays Unknown.
Tri And(Tri a, Tri b) {
    if (a == Tri::No || b == Tri::No) return Tri::No;
    return a == Tri::Yes && b == Tri::Yes ? Tri::Yes : Tri::Unknown;
}

int CompareCells(const Cell& a, const Cell& b) {
    // Compare negates this result for a descending key, which puts nulls last there.
    if (a.null || b.null) return a.null == b.null ? 0 : (a.null ? -1 : 1);  // nulls first
    switch (a.kind) {
        case Kind::Text:
            return CompareText(a.text, b.text);
        case Kind::Integer:
        case Kind::Number:
            return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        default:
            return a.order < b.order ? -1 : (a.order > b.order ? 1 : 0);
    }
}

}  // namespace

// Until Combine or Fix is called, every row is expected to show. The grid is held by reference and
// must outlive the oracle.
Oracle::Oracle(const Grid& grid)
    : grid_(grid),
      original_(static_cast<size_t>(grid.size()), Tri::Yes),
      fixed_(static_cast<size_t>(grid.size()), Tri::Yes) {}

void Oracle::SetColumn(const std::string& column, ColumnIntent intent) {
    const int c = ColumnIndex(column);
    Column entry;
    // Rows start as Unknown and stay so for an unknown column or a missing test, until Judge
    // learns them.
    entry.rows.assign(static_cast<size_t>(grid_.size()), Tri::Unknown);
    if (intent.keeps && c >= 0) {
        for (int64_t id = 1; id <= grid_.size(); ++id)
            entry.rows[static_cast<size_t>(id - 1)] =
                (*intent.keeps)(grid_.Listed(id, c)) ? Tri::Yes : Tri::No;
    } else {
        intent.keeps.reset();
    }
    entry.intent = std::move(intent);
    // Replaces the whole entry, so anything learned about the column's previous filter is dropped.
    columns_[Lower(column)] = std::move(entry);
}

void Oracle::ClearColumn(const std::string& column) {
    columns_.erase(Lower(column));
}

void Oracle::ForgetColumns() {
    columns_.clear();
}

// The pointer leads into the map: ClearColumn and ForgetColumns invalidate it, and SetColumn
// overwrites what it points to.
const ColumnIntent* Oracle::Intent(const std::string& column) const {
    const auto it = columns_.find(Lower(column));
    return it == columns_.end() ? nullptr : &it->second.intent;
}

void Oracle::Combine(bool with_original) {
    combined_ = true;
    with_original_ = with_original;
}

// The column intents are kept, so a later Combine puts them in force again.
void Oracle::Fix(std::vector<Tri> rows) {
    combined_ = false;
    fixed_ = std::move(rows);
}

std::vector<Tri> Oracle::InForce() const {
    if (!combined_) return fixed_;
    std::vector<Tri> rows(static_cast<size_t>(grid_.size()), Tri::Yes);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (const auto& [name, column] : columns_)
            rows[r] = And(rows[r], column.rows[r]);
        if (with_original_) rows[r] = And(rows[r], original_[r]);
    }
    return rows;
}

// Takes one flag per grid row at most. Values learned before a mismatch is returned remain.
int64_t Oracle::Judge(const std::vector<bool>& shown) {
    std::vector<Tri*> unknown;
    for (size_t r = 0; r < shown.size(); ++r) {
        const int64_t id = static_cast<int64_t>(r) + 1;
        if (!combined_) {
            Tri& t = fixed_[r];
            if (t == Tri::Unknown) {
                t = shown[r] ? Tri::Yes : Tri::No;
            } else if ((t == Tri::Yes) != shown[r]) {
                return id;
            }
            continue;
        }
        Tri known = Tri::Yes;
        unknown.clear();
        auto take = [&](Tri& t) {
            if (t == Tri::Unknown) {
                unknown.push_back(&t);
            } else {
                known = And(known, t);
            }
        };
        for (auto& [name, column] : columns_)
            take(column.rows[r]);
        if (with_original_) take(original_[r]);
        // A shown row was kept by every filter, so all its unknowns become Yes.
        if (shown[r]) {
            if (known == Tri::No) return id;
            for (Tri* t : unknown)
                *t = Tri::Yes;
        } else if (known == Tri::Yes) {
            if (unknown.empty()) return id;
            // A hidden row that the known filters keep must have been dropped by an unknown one.
            // With a single unknown that one is No; with two, either could be the cause, so both
            // stay Unknown.
            if (unknown.size() == 1) *unknown.front() = Tri::No;
        }
    }
    return 0;
}

int Oracle::Compare(const SortKeys& keys, int64_t a, int64_t b) const {
    for (const SortKey& k : keys) {
        const Cell& x = k.display ? grid_.Listed(a, k.column) : grid_.Raw(a, k.column);
        const Cell& y = k.display ? grid_.Listed(b, k.column) : grid_.Raw(b, k.column);
        const int c = CompareCells(x, y);
        // The first key that differs decides; later keys only break ties.
        if (c != 0) return k.descending ? -c : c;
    }
    return 0;
}

int64_t Oracle::JudgeOrder(const std::vector<int64_t>& ids) const {
    if (!sort_ || !sorted_) return 0;
    for (size_t i = 1; i < ids.size(); ++i) {
        // Checking neighbours is enough, since the comparison is transitive. Equal rows pass in
        // either order.
        if (Compare(*sort_, ids[i - 1], ids[i]) > 0) return ids[i - 1];
    }
    return 0;
}

}  // namespace roads
