// The rows the roads fuzzer loads into the add-on's grid, drawn from the input: none, one, a few or a few
// hundred, with nulls, blanks and texts that differ only in letter case or in the blanks around them; and
// the fuzzer's own reading of every cell (its text form, its display text, its order), by which the oracle
// judges what the add-on shows.
//
//   Grid grid = Grid::Draw(size_class, seed);
//   grid.Load(host.engine());                 // rows inserted in a shuffled order, then sorted by emp_id
//   grid.Listed(id, column);                  // the cell as the panel lists it (display text for codes)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::dw {
class DataWindow;
}

namespace roads {

// How a column's values compare: as texts, numbers, or points and spans of time.
enum class Kind : uint8_t { Text, Integer, Number, Date, DateTime, Time };

// One cell as the fuzzer reads it.
struct Cell {
    bool null = true;
    Kind kind = Kind::Text;
    std::string text;   // Text: the value; Date, DateTime, Time: the value list's text form
    double number = 0;  // Integer, Number
    int64_t order = 0;  // Date, DateTime, Time: ascending with the value
    int month = 0;      // Date, DateTime: 1 to 12
};

struct GridColumn {
    std::string_view name;
    Kind kind;
    // A column shown through a code table, a drop-down list box or a drop-down DataWindow: each code and
    // the text shown for it. The panel lists, filters and sorts the shown text.
    std::vector<std::pair<std::string_view, std::string_view>> codes;
    // The values rows are drawn from (nullopt: null).
    std::vector<std::optional<std::string_view>> pool;
};

// The grid's sixteen columns (tests/support/addon_host.h kAddOnGrid), in column order.
const std::vector<GridColumn>& GridColumns();
// The column's index in GridColumns() by name (any case), or -1.
int ColumnIndex(std::string_view name);
// The kind the panel lists a column as: Text for a column with codes.
Kind ListedKind(int column);

// Reads a value text of `kind` in the forms the pools and the value list use ("2020-02-01",
// "2020-02-01 09:30:00" or "...:ffffff", "08:30:00"); nullopt when it is not one.
std::optional<Cell> ReadCell(Kind kind, std::string_view text);

// True for a cell the panel's "(Blank)" entry stands for: null, or a text of blanks only.
bool IsBlank(const Cell& cell);

class Grid {
  public:
    // `size_class` picks how many rows (0, 1, a few, a few hundred), `seed` their values.
    static Grid Draw(uint8_t size_class, uint32_t seed);

    // Rows are identified by emp_id, 1 to size().
    int64_t size() const { return static_cast<int64_t>(rows_.size()); }
    const Cell& Raw(int64_t id, int column) const { return rows_[static_cast<size_t>(id - 1)].raw[column]; }
    const Cell& Listed(int64_t id, int column) const {
        return rows_[static_cast<size_t>(id - 1)].listed[column];
    }

    // Inserts the rows into `dw` (the grid's definition) in a shuffled order and sorts them by its sort.
    // False when an item does not take its text.
    bool Load(rt::dw::DataWindow& dw) const;

  private:
    struct Row {
        std::vector<std::optional<std::string_view>> texts;
        std::vector<Cell> raw;
        std::vector<Cell> listed;
    };
    std::vector<Row> rows_;
    std::vector<int64_t> insert_order_;
};

}  // namespace roads
