// What the demo host shows: the columns of its grid and the rows that fill it, either the embedded order
// book (a few hundred orders by default, or as many as asked for) or the cells of a CSV file.
//
//   DataSet data = OrdersDataSet(kDefaultOrders);
//   dw.SetDefinition(...GridDefinition(data.columns)...);
//   data.Fill(dw);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "demo/columns.h"
#include "demo/csv.h"
#include "platform/dw/datawindow.h"

namespace vandrelmark::demo {

inline constexpr int64_t kDefaultOrders = 300;
inline constexpr int64_t kMaxRows = 10'000'000;

// The demo's line about its data: the rows the grid shows and how many there are.
struct RowsLabel {
    std::string source;     // "cities.csv: " for a file, "" for the orders
    std::string one, many;  // what a row is: "order" and "orders", "row" and "rows"
    // "300 orders" while every row shows, "12 of 300 orders" when a filter hides some; digits grouped by
    // thousands ("cities.csv: 1,000,000 rows").
    std::string Text(int64_t shown, int64_t total) const;
};

struct DataSet {
    std::vector<DemoColumn> columns;
    RowsLabel label;
    std::string description;  // every row shown: "300 orders", "cities.csv: 12 rows"
    std::string group_by;     // the column a grouped grid groups its rows by ("" for none)
    // What the user is told about the data before it shows: a CSV column read as text only because a
    // cell looks like a date, datetime or time but is none ("cities.csv: line 5: ...").
    std::vector<std::string> warnings;
    // Appends the rows to `dw` (whose definition has `columns`) and marks them retrieved (not modified).
    std::function<void(rt::dw::DataWindow& dw)> Fill;
};

// `rows` orders, the same for the same number: order number, customer, city, region (a drop-down
// column over d_demo_regions), status (a code table), quantity, amount (decimal), order date, shipping
// datetime and delivery time; some shipping and delivery values are empty.
DataSet OrdersDataSet(int64_t rows);

// The cells of `table`, read by the columns inferred from them (columns.h).
DataSet CsvDataSet(CsvTable table, const std::string& file_name);

}  // namespace vandrelmark::demo
