// The host's filters and sorts of the roads fuzzer.
#include "fuzz/roads/host_code.h"

#include <string>

namespace roads {

namespace {

// Column indexes in GridColumns().
constexpr int kEmpName = 1, kStatus = 2, kDept = 3, kHired = 5, kSalary = 9, kTeam = 14, kRegion = 15;

}  // namespace

// Each test restates its expression by hand, so text and test must change together. The tests
// check for null first because a comparison with null does not keep a row.
const std::vector<HostFilter>& HostFilters() {
    static const std::vector<HostFilter> filters = {
        {"", [](const Grid&, int64_t) { return true; }},
        {"emp_id > 2", [](const Grid&, int64_t id) { return id > 2; }},
        {"status = 1 or isnull(status)",
         [](const Grid& g, int64_t id) { return g.Raw(id, kStatus).null || g.Raw(id, kStatus).number == 1; }},
        {"lookupdisplay(dept) = 'Sales'",
         [](const Grid& g, int64_t id) {
             // Uses the listed cell, because the expression compares the shown text: the raw cell
             // holds "S".
             return !g.Listed(id, kDept).null && g.Listed(id, kDept).text == "Sales";
         }},
        {"salary >= 1000",
         [](const Grid& g, int64_t id) {
             return !g.Raw(id, kSalary).null && g.Raw(id, kSalary).number >= 1000;
         }},
        {"hired < date('2020-06-01')",
         [](const Grid& g, int64_t id) {
             // The bound is in the packed form of Cell::order: 2020-02-01 is 20200201 and kept,
             // 2020-11-15 is 20201115 and dropped.
             return !g.Raw(id, kHired).null && g.Raw(id, kHired).order < 20200601;
         }},
        {"emp_name like '%a%'",
         [](const Grid& g, int64_t id) {
             // Case matters here: "alice" and "Carol" are kept, "Alice" is not.
             return !g.Raw(id, kEmpName).null && g.Raw(id, kEmpName).text.find('a') != std::string::npos;
         }},
        {"team = 'North'",
         [](const Grid& g, int64_t id) {
             return !g.Raw(id, kTeam).null && g.Raw(id, kTeam).text == "North";
         }},
        {"trim(region) = ''",
         [](const Grid& g, int64_t id) { return !g.Raw(id, kRegion).null && IsBlank(g.Raw(id, kRegion)); }},
        {"no such filter (", nullptr},
    };
    return filters;
}

// Calls `keeps` without a test, so a refused filter, whose `keeps` is null, must be sorted out by
// the caller.
std::vector<Tri> RowsKept(const Grid& grid, const HostFilter& filter) {
    std::vector<Tri> rows(static_cast<size_t>(grid.size()));
    for (int64_t id = 1; id <= grid.size(); ++id)
        rows[static_cast<size_t>(id - 1)] = filter.keeps(grid, id) ? Tri::Yes : Tri::No;
    return rows;
}

// Each key reads column, display, descending; {0, false, true} is emp_id descending. The empty
// sort has no keys, so all rows tie and any order passes, whereas nullopt marks a refusal.
const std::vector<HostSort>& HostSorts() {
    static const std::vector<HostSort> sorts = {
        {"", SortKeys{}},
        {"emp_name D", SortKeys{{kEmpName, false, true}}},
        {"salary A, emp_id D", SortKeys{{kSalary, false, false}, {0, false, true}}},
        {"status D", SortKeys{{kStatus, false, true}}},
        {"lookupdisplay(dept) A", SortKeys{{kDept, true, false}}},
        {"team A, hired D", SortKeys{{kTeam, false, false}, {kHired, false, true}}},
        {"emp_name A, emp_id A", SortKeys{{kEmpName, false, false}, {0, false, false}}},
        {"emp_id X", std::nullopt},
    };
    return sorts;
}

}  // namespace roads
