// Reading a CSV file for the demo host: a header row, then one record per line, fields separated by
// commas, a field in double quotes when it holds a comma, a quote ("" inside quotes) or a line break.
// A line ends with "\r\n", "\n" or a lone "\r". The text must be UTF-8 (a byte-order mark at the start is
// dropped). Wholly empty lines are skipped.
//
//   CsvResult r = ReadCsv("name,born\nAda,1815-12-10\n");
//   if (!r.error.empty()) report(r.error);      // "line 3: 3 fields where the header has 2"
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandrelmark::demo {

// The most columns a file may have: as many as the demo's grid holds, whose add-on filters the columns
// numbered up to 32,767.
inline constexpr size_t kMaxCsvColumns = 32'767;

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<size_t> lines;  // the line of the text each row starts on, counted from 1
};

struct CsvResult {
    CsvTable table;
    std::string error;  // "" when the text was read; else what is wrong and where, and `table` is empty
};

// Reads CSV text. Errors: an empty text (or one with no header), a header of more than kMaxCsvColumns
// fields (found before any record is read), a line with more or fewer fields than the header, a quote inside
// an unquoted field, text after a closing quote, a quoted field that is never closed, and bytes that are not
// UTF-8.
CsvResult ReadCsv(std::string_view text);

// Reads the file at `path` as ReadCsv does; a file that cannot be read is an error too. Errors name the
// file.
CsvResult ReadCsvFile(const std::string& path);

}  // namespace vandrelmark::demo
