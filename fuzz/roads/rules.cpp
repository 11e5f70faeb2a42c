// The roads fuzzer's rules on the grid and the focus.
#include "fuzz/roads/rules.h"

#include "platform/ui/focus.h"
#include "platform/ui/graphic.h"
#include "tests/support/host_fixture.h"

namespace roads {

namespace {

// Reduces the grid to row ids, checks that these account for each loaded row, then hands
// visibility and order to the oracle. JudgeGrid reads both buffers through Ids and returns at the
// first broken rule, so the oracle is asked only once the ids are known to be sound. A complaint
// about one row goes through RowAgainstIntent, which adds the current filter, sort and cell
// values. JudgeFocus stands apart and reads only the platform's focus state.
std::string CellText(const Cell& c) {
    if (c.null) return "null";
    if (c.kind == Kind::Integer || c.kind == Kind::Number) return std::to_string(c.number);
    return "\"" + c.text + "\"";
}

std::string RowAgainstIntent(const rt::dw::DataWindow& dw, const Grid& grid, int64_t id, const char* what) {
    std::string text = "row " + std::to_string(id) + " " + what +
                       " against the user's intent\n  filter: " + dw.Describe("DataWindow.Table.Filter") +
                       "\n  sort: " + dw.Describe("DataWindow.Table.Sort") + "\n  row:";
    const auto& columns = GridColumns();
    for (size_t c = 0; c < columns.size(); ++c)
        text += " " + std::string(columns[c].name) + "=" + CellText(grid.Listed(id, static_cast<int>(c)));
    return text;
}

}  // namespace

std::vector<int64_t> Ids(const rt::dw::DataWindow& dw, rt::dw::Buffer buffer) {
    const int64_t count = buffer == rt::dw::Buffer::Primary ? dw.RowCount() : dw.FilteredCount();
    std::vector<int64_t> ids;
    for (int64_t r = 1; r <= count; ++r) {
        const std::optional<rt::Value> v = dw.GetItem(r, 1, buffer);  // emp_id
        // -1 lies outside 1..grid.size(), so JudgeGrid reports such a row instead of using it as
        // an index.
        ids.push_back(v && !v->is_null() ? v->integer() : -1);
    }
    return ids;
}

std::string JudgeGrid(const rt::dw::DataWindow& dw, const Grid& grid, Oracle& oracle) {
    const std::vector<int64_t> shown = Ids(dw, rt::dw::Buffer::Primary);
    std::vector<bool> showing(static_cast<size_t>(grid.size()), false);
    std::vector<int> held(static_cast<size_t>(grid.size()), 0);
    for (const rt::dw::Buffer buffer : {rt::dw::Buffer::Primary, rt::dw::Buffer::Filter}) {
        for (const int64_t id : buffer == rt::dw::Buffer::Primary ? shown : Ids(dw, buffer)) {
            // Must precede the indexing below: ids start at 1 and the vectors at 0, so id 0 would
            // wrap to a huge index.
            if (id < 1 || id > grid.size()) return "a buffer holds a row that was never loaded";
            if (buffer == rt::dw::Buffer::Primary) showing[static_cast<size_t>(id - 1)] = true;
            ++held[static_cast<size_t>(id - 1)];
        }
    }
    for (int64_t id = 1; id <= grid.size(); ++id) {
        // Ids 1, 2, 2 in a grid of three rows give counts 1, 2, 0, and row 2 is reported first. A
        // count of 0 means a lost row, 2 or more a repeated one.
        if (held[static_cast<size_t>(id - 1)] != 1) return "row " + std::to_string(id) + " is not held once";
    }
    if (dw.DeletedCount() != 0) return "rows were deleted";
    // An answer of 0 means no complaint, which cannot clash with a row because ids start at 1.
    if (const int64_t id = oracle.Judge(showing))
        return RowAgainstIntent(dw, grid, id, showing[static_cast<size_t>(id - 1)] ? "shows" : "is hidden");
    if (const int64_t id = oracle.JudgeOrder(shown)) return RowAgainstIntent(dw, grid, id, "is out of order");
    return "";
}

std::string JudgeFocus(bool nothing_allowed) {
    const rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    if (!focus) return nothing_allowed ? "" : "the focus is on nothing while the window is open";
    if (rt::ui::testing::FocusIsLive()) return "";
    const rt::ui::Object* parent = focus->GetParent();
    return "the focus is on " + focus->Name() + " of " + (parent ? parent->Name() : "nothing") +
           ", which is destroyed or does not show";
}

}  // namespace roads
