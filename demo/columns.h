// The columns of the demo's grid and the typed values of their cells: the kinds a CSV column is read as
// (whole number, decimal number, date "yyyy-mm-dd", datetime, time, text), inferred from every cell of
// the column, and the reading of one cell into a value of its column's kind without losing anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/csv.h"
#include "platform/core/value.h"

namespace vandrelmark::demo {

enum class ColumnKind { Text, Long, Decimal, Date, DateTime, Time };

struct DemoColumn {
    std::string name;   // the DataWindow column's name: lower case letters, digits and "_"
    std::string title;  // the header text
    ColumnKind kind = ColumnKind::Text;
    int64_t text_length = 1;  // text: the longest cell, counted as the runtime counts
    int scale = 0;            // decimal: digits after the point
    // A code table "display<TAB>data/..." (a code-table column), or "".
    std::string code_table;
    // A drop-down DataWindow column: the child object's name, its display and data columns, or "".
    std::string dddw_name, dddw_display, dddw_data;
    // Extra attributes of the column object in the grid ("color=..."), or "".
    std::string extra;
    int width = 0;  // in runtime units; 0 picks one from the kind and the title
};

// The column type the definition declares: "char(12)", "long", "decimal(2)", "date", "datetime", "time".
std::string ColumnType(const DemoColumn& column);

// Names for the DataWindow columns from the header's texts: lower case, every other character "_", a
// leading digit, an empty text and a word that the expression language or Describe and Modify keep ("and",
// "true", "datawindow") prefixed, duplicates numbered ("amount", "amount_2"); no name is another's with
// "_t" added, which names the header texts.
std::vector<std::string> ColumnNames(const std::vector<std::string>& header);

// The kind of one column from its cells (empty cells do not count): Long when every cell is a whole
// number in the 32-bit range; Decimal when every cell is a plain decimal number that a decimal holds
// exactly; Date, DateTime or Time when every cell is one in the default form; Text otherwise.
DemoColumn InferColumn(std::string_view title, std::string name, const std::vector<std::string_view>& cells);

// A column that is text only because of a cell that has the form of a date, datetime or time but is no
// such value ("2024-02-30", "24:00"), when each of its other non-empty cells has that form too: the first
// such cell and the kind; nullopt for any other column.
struct ImpossibleCell {
    size_t index = 0;
    ColumnKind kind = ColumnKind::Date;
};
std::optional<ImpossibleCell> FindImpossibleCell(const std::vector<std::string_view>& cells);

// The columns of a CSV table, each inferred from its cells.
std::vector<DemoColumn> InferColumns(const CsvTable& table);

// The value of one cell of a column of `kind`: null for an empty cell; nullopt for text that is no value
// of the kind.
std::optional<rt::Value> CellValue(ColumnKind kind, std::string_view text);

}  // namespace vandrelmark::demo
