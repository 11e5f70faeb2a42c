// The panel's check list read and judged.
#include "fuzz/roads/value_list.h"

#include <memory>

#include "platform/dw/datawindow.h"

namespace roads {

namespace {

// Turns the check list into parsed cells, so that entries, grid rows and filters are compared by
// value through SameValue and not by spelling. ReadList takes the entries from the control,
// TicksIntent turns them into a predicate over cells, and JudgeList checks a list against the
// shown rows and, for a filtered column, against such a predicate. The blank entry is recognised
// by its text and kept out of the parsed values throughout, since a null cell equals nothing, not
// even another null.
bool SameValue(const Cell& a, const Cell& b) {
    if (a.null || b.null) return false;
    switch (a.kind) {
        case Kind::Text:
            return a.text == b.text;
        case Kind::Integer:
        case Kind::Number:
            return a.number == b.number;
        default:
            return a.order == b.order;
    }
}

std::string Shown(const Cell& c) {
    if (c.null) return "null";
    if (c.kind == Kind::Integer || c.kind == Kind::Number) return std::to_string(c.number);
    return "\"" + c.text + "\"";
}

}  // namespace

std::vector<ListEntry> ReadList(const rt::dw::DataWindow& list) {
    std::vector<ListEntry> entries;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        const rt::NString item = list.GetItemString(r, "item");
        const rt::NString check = list.GetItemString(r, "check");
        entries.push_back({item.IsNull() ? std::string() : *item, !check.IsNull() && *check == "1"});
    }
    return entries;
}

std::optional<ColumnIntent> TicksIntent(const std::vector<ListEntry>& list, const std::string& blank,
                                        bool select_all, Kind kind) {
    size_t ticked = 0;
    for (const ListEntry& e : list)
        ticked += e.ticked ? 1 : 0;
    const size_t unticked = list.size() - ticked;
    // An empty list ends here too, as both counts are 0.
    if (select_all || ticked == 0 || unticked == 0) return std::nullopt;
    // The shorter list is written: a value it does not name is kept when it names the unticked ones.
    const bool unlisted_kept = unticked < ticked;
    // Stays empty when the list has no blank entry, which differs from a blank entry that is
    // unticked.
    std::optional<bool> blank_ticked;
    // The predicate outlives this call, so it shares ownership of the values; copies of it use the
    // same vector.
    auto values = std::make_shared<std::vector<std::pair<Cell, bool>>>();
    for (const ListEntry& e : list) {
        if (e.item == blank) {
            blank_ticked = e.ticked;
        } else if (std::optional<Cell> c = ReadCell(kind, e.item)) {
            values->emplace_back(std::move(*c), e.ticked);
        }
    }
    ColumnIntent intent;
    // Resolved the same way as in the predicate below, so both give one answer for blanks.
    intent.blank_ticked = blank_ticked.value_or(unlisted_kept);
    intent.keeps = [values, blank_ticked, unlisted_kept](const Cell& cell) {
        // Blanks are settled before the search, because the stored values never include the blank
        // entry.
        if (IsBlank(cell)) return blank_ticked.value_or(unlisted_kept);
        for (const auto& [value, t] : *values) {
            if (SameValue(value, cell)) return t;
        }
        return unlisted_kept;
    };
    return intent;
}

std::string JudgeList(const std::vector<ListEntry>& list, const std::string& blank, int column,
                      const Grid& grid, const std::vector<int64_t>& shown, const ColumnIntent* intent,
                      bool combined) {
    const Kind kind = ListedKind(column);
    int blanks = 0;
    // The pointers refer to elements of `list`, which stays unchanged for the whole call.
    std::vector<std::pair<Cell, const ListEntry*>> values;
    for (const ListEntry& e : list) {
        if (e.item == blank) {
            ++blanks;
            continue;
        }
        std::optional<Cell> c = ReadCell(kind, e.item);
        if (!c) return "the list holds \"" + e.item + "\", which is no value of its kind";
        for (const auto& [v, other] : values) {
            // Compares parsed values, so two spellings that read as the same number count as a
            // repeat.
            if (SameValue(v, *c)) return "the list holds \"" + e.item + "\" twice";
        }
        values.emplace_back(std::move(*c), &e);
    }
    if (blanks > 1) return "the list holds the blank entry twice";

    std::vector<bool> seen(values.size(), false);
    bool blank_seen = false;
    for (const int64_t id : shown) {
        const Cell& cell = grid.Listed(id, column);
        if (IsBlank(cell)) {
            if (blanks == 0) return "row " + std::to_string(id) + " is blank and the list has no blank entry";
            blank_seen = true;
            continue;
        }
        bool found = false;
        for (size_t i = 0; i < values.size() && !found; ++i) {
            // Marks the entry as seen and ends the loop; one match is enough because the values
            // were proved distinct above.
            if (SameValue(values[i].first, cell)) found = seen[i] = true;
        }
        if (!found) return "the list misses " + Shown(cell) + " of row " + std::to_string(id);
    }
    // Entries that no row shows are an error only here; a filtered column may list values its own
    // filter hides.
    if (!intent) {  // unfiltered: what the rows show, all ticked
        for (size_t i = 0; i < values.size(); ++i) {
            if (!seen[i])
                return "an unfiltered column lists \"" + values[i].second->item + "\", which no row shows";
        }
        if (blanks > 0 && !blank_seen)
            return "an unfiltered column lists the blank entry, and no row is blank";
        for (const ListEntry& e : list) {
            if (!e.ticked) return "an unfiltered column shows \"" + e.item + "\" unticked";
        }
        return "";
    }
    // Without the joined filter in force, or without a predicate, the ticks are not judged, but
    // the checks on repeats and missing values have already run.
    if (!combined || !intent->keeps) return "";
    for (const auto& [value, entry] : values) {
        if ((*intent->keeps)(value) != entry->ticked)
            return "\"" + entry->item + "\" is " + (entry->ticked ? "ticked" : "unticked") +
                   " against the column's filter";
    }
    // The loop above covers parsed values only, so the blank entry needs its own comparison, made
    // only when the intent says how blanks are ticked.
    if (blanks > 0 && intent->blank_ticked) {
        for (const ListEntry& e : list) {
            if (e.item == blank && e.ticked != *intent->blank_ticked)
                return std::string("the blank entry is ") + (e.ticked ? "ticked" : "unticked") +
                       " against the column's filter";
        }
    }
    return "";
}

}  // namespace roads
