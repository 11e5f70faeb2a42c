// Group breaks: where each level's groups begin and end among the rows of the primary buffer.
#include <algorithm>

#include "platform/dw/datawindow.h"

namespace rt::dw {

// Element `row` is 0 when no group begins there, otherwise the outermost level that begins;
// element 0 is unused. The list is rebuilt only when stale and is empty without groups.
const std::vector<int32_t>& DataWindow::Breaks() const {
    if (!groups_.stale) return groups_.start;
    groups_.stale = false;
    std::vector<int32_t>& start = groups_.start;
    const int64_t rows = RowCount();
    start.assign(def_.groups.empty() ? 0 : static_cast<size_t>(rows) + 1, 0);
    if (def_.groups.empty() || rows == 0) return start;
    // Each level's fields as the item reads name them: a table column by its number, a computed field by
    // its name.
    std::vector<std::vector<ColumnRef>> fields;
    for (const GroupDef& g : def_.groups) {
        std::vector<ColumnRef>& level = fields.emplace_back();
        for (const std::string& name : g.by) {
            const int c = ColumnIndex(name);
            // Column references count from 1, ColumnIndex from 0.
            level.push_back(c >= 0 ? ColumnRef(c + 1) : ColumnRef(name));
        }
    }
    std::vector<std::vector<std::optional<Value>>> previous(fields.size());
    for (size_t k = 0; k < fields.size(); ++k) {
        for (const ColumnRef& f : fields[k])
            previous[k].push_back(GetItem(1, f));
    }
    start[1] = 1;
    for (int64_t row = 2; row <= rows; ++row) {
        int32_t level = 0;
        for (size_t k = 0; k < fields.size(); ++k) {
            for (size_t f = 0; f < fields[k].size(); ++f) {
                std::optional<Value> value = GetItem(row, fields[k][f]);
                // The first level that differs wins, as a break there also begins the levels
                // inside it. Grouped by dept, then city, the rows (A, X), (A, Y), (B, Y) give 1,
                // 2, 1. Later fields are still read, to keep `previous` current.
                if (level == 0 && value != previous[k][f]) level = static_cast<int32_t>(k) + 1;
                previous[k][f] = std::move(value);
            }
        }
        start[static_cast<size_t>(row)] = level;
    }
    return start;
}

int DataWindow::GroupStartLevel(int64_t row) const {
    const std::vector<int32_t>& start = Breaks();
    if (row < 1 || row >= static_cast<int64_t>(start.size())) return 0;
    return start[static_cast<size_t>(row)];
}

int DataWindow::GroupEndLevel(int64_t row) const {
    const std::vector<int32_t>& start = Breaks();
    const auto size = static_cast<int64_t>(start.size());
    if (row < 1 || row >= size) return 0;
    // A group ends where the next row begins one, and the last row ends them all. For starts 1, 2,
    // 1 the ends are 2, 1, 1.
    return row + 1 == size ? 1 : start[static_cast<size_t>(row) + 1];
}

int DataWindow::GroupCalc() {
    // Only marks the breaks; the next call of Breaks works them out.
    groups_.stale = true;
    return 1;
}

}  // namespace rt::dw
