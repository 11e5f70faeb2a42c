// The roads fuzzer's oracle: which rows the grid should show, and in what order, computed from the rows'
// cells and what the user (or the host) asked for, never from the filter or sort the add-on wrote.
//
// While the service is on, a row shows when every column's filter keeps it (the ticked values of a list,
// a typed condition, a month) and, when the service keeps the original filter under them, the original
// filter does too. A road the fuzzer does not model leaves its column "unknown": the rows seen since then
// teach the oracle what that filter keeps, so a later filter on another column is still judged. A filter
// of the host's own, switching off and the restore put fixed rows in force.
//
//   Oracle o(grid);
//   o.SetColumn("emp_name", test);         // OK, a condition, a month, the quick filter
//   o.Combine(true);                       // the service applied its joined filter
//   o.Judge(shown);                        // the first row shown or hidden against the user's intent
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/roads/conditions.h"
#include "fuzz/roads/grid.h"

namespace roads {

enum class Tri : uint8_t { No, Yes, Unknown };

// What a column's filter keeps: a test of the column's listed cell, or nothing for a road the fuzzer
// does not model.
struct ColumnIntent {
    std::optional<CellTest> keeps;
    // What the value list's "(Blank)" entry should show ticked when the panel opens again, where the test
    // says it for every blank cell alike.
    std::optional<bool> blank_ticked;
};

// One sort key: a column's value (or its display text), ascending or descending.
struct SortKey {
    int column = 0;
    bool display = false;
    bool descending = false;
};
using SortKeys = std::vector<SortKey>;

class Oracle {
  public:
    explicit Oracle(const Grid& grid);

    // ---- Filters ----
    // Column `column` (its name, any case) is filtered as `intent` says; no test: not modelled.
    void SetColumn(const std::string& column, ColumnIntent intent);
    // Column `column` unfiltered ("(Select All)", Clear Filter).
    void ClearColumn(const std::string& column);
    // Every column unfiltered (the service was switched off or on).
    void ForgetColumns();
    // The intent of a column; nullptr when it is unfiltered.
    const ColumnIntent* Intent(const std::string& column) const;
    // The service applied its joined filter: the column filters, under the original filter when
    // `with_original`.
    void Combine(bool with_original);
    // Rows fixed by a filter that is not the service's (the host's, the restored original).
    void Fix(std::vector<Tri> rows);
    bool combined() const { return combined_; }
    // What the filter in force keeps, row by row (by emp_id - 1).
    std::vector<Tri> InForce() const;
    // The rows the original filter keeps (captured when the service is switched on).
    void SetOriginal(std::vector<Tri> rows) { original_ = std::move(rows); }
    const std::vector<Tri>& original() const { return original_; }

    // Compares the rows shown (by emp_id - 1) with the filter in force; where the oracle does not know,
    // it learns from them. The emp_id of the first row against the intent, or 0.
    int64_t Judge(const std::vector<bool>& shown);

    // ---- Sort ----
    // The sort in force; nullopt: not known (the rows are not judged for order).
    void SetSort(std::optional<SortKeys> keys) { sort_ = std::move(keys); }
    const std::optional<SortKeys>& sort() const { return sort_; }
    // The rows were sorted by the sort in force (false after a filter that kept the old order).
    void SetSorted(bool sorted) { sorted_ = sorted; }
    // The first of two neighbouring rows (emp_ids, in the order shown) out of order, or 0.
    int64_t JudgeOrder(const std::vector<int64_t>& ids) const;
    // Compares two rows by `keys`: <0, 0, >0.
    int Compare(const SortKeys& keys, int64_t a, int64_t b) const;

  private:
    struct Column {
        ColumnIntent intent;
        std::vector<Tri> rows;  // what it keeps, learned where the test is missing
    };
    const Grid& grid_;
    std::map<std::string, Column> columns_;  // by lower-case name
    std::vector<Tri> original_;
    bool combined_ = false;
    bool with_original_ = false;
    std::vector<Tri> fixed_;
    std::optional<SortKeys> sort_;
    bool sorted_ = false;
};

}  // namespace roads
