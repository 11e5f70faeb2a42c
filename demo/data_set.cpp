// The generated order book and the CSV data set.
#include "demo/data_set.h"

#include <array>
#include <memory>

#include "demo/counts.h"
#include "platform/core/datetime.h"
#include "platform/core/decimal.h"

namespace vandrelmark::demo {

namespace {

using rt::Value;

constexpr std::array<const char*, 24> kCustomers = {
    "Abernathy & Sons", "Blue Harbour Ltd", "Castellan Foods",  "Dunmore Hardware",   "Elm Street Books",
    "Fjord Outfitters", "Greyling Bakery",  "Hollis Printing",  "Ironwood Timber",    "Juniper Cafe",
    "Kestrel Aviation", "Larkspur Florist", "Meridian Optics",  "Northgate Pharmacy", "Oakhaven Dairy",
    "Pinecrest Motors", "Quayside Fish Co", "Redfern Textiles", "Saltmarsh Pottery",  "Thornbury Tools",
    "Upland Seeds",     "Vantage Office",   "Westbrook Wines",  "Yarrow Herbs",
};
constexpr std::array<const char*, 12> kCities = {
    "Aberdeen", "Bergen", "Cork",  "Dundee", "Exeter", "Galway",
    "Leeds",    "Lyon",   "Malmo", "Oslo",   "Porto",  "Turku",
};
// These codes are the ones that RegionsDefinition lists with their names; a code added here needs
// a row there to have a name to show.
constexpr std::array<const char*, 4> kRegions = {"N", "S", "E", "W"};
constexpr std::array<const char*, 4> kStatuses = {"O", "S", "D", "C"};

// A small deterministic generator, so that the same row number always gives the same order.
uint64_t Mix(uint64_t x) {
    // The SplitMix64 step. Unsigned arithmetic wraps on overflow, so the result is the same on
    // every platform, and neighbouring row numbers give very different bits.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

DemoColumn Column(std::string name, std::string title, ColumnKind kind, int width) {
    DemoColumn c;
    c.name = std::move(name);
    c.title = std::move(title);
    c.kind = kind;
    c.width = width;
    return c;
}

// The order matters: FillOrders writes the cells by column number, 1 for order_id up to 10 for
// delivery, so a column moved or inserted here must be moved there too.
std::vector<DemoColumn> OrderColumns() {
    std::vector<DemoColumn> columns;
    columns.push_back(Column("order_id", "Order", ColumnKind::Long, 380));
    DemoColumn customer = Column("customer", "Customer", ColumnKind::Text, 640);
    customer.text_length = 40;
    columns.push_back(customer);
    DemoColumn city = Column("city", "City", ColumnKind::Text, 380);
    city.text_length = 30;
    columns.push_back(city);
    DemoColumn region = Column("region", "Region", ColumnKind::Text, 410);
    region.text_length = 1;
    // The cell stores the code, such as "N", and the drop-down shows "North"; both column names
    // must exist in RegionsDefinition.
    region.dddw_name = "d_demo_regions";
    region.dddw_display = "region_name";
    region.dddw_data = "region_code";
    columns.push_back(region);
    DemoColumn status = Column("status", "Status", ColumnKind::Text, 400);
    status.text_length = 1;
    // Each entry is the display text, a tab and the stored code. The colour expression below
    // therefore compares with 'C', not with "Cancelled".
    status.code_table = "Open\tO/Shipped\tS/Delivered\tD/Cancelled\tC/";
    status.extra = "color=\"0~tif(status = 'C', rgb(192,0,0), rgb(0,0,0))\"";
    columns.push_back(status);
    columns.push_back(Column("quantity", "Qty", ColumnKind::Long, 320));
    DemoColumn amount = Column("amount", "Amount", ColumnKind::Decimal, 440);
    amount.scale = 2;
    amount.extra = "color=\"0~tif(amount >= 2000, rgb(0,96,0), rgb(0,0,0))\"";
    columns.push_back(amount);
    columns.push_back(Column("order_date", "Ordered", ColumnKind::Date, 450));
    columns.push_back(Column("shipped", "Shipped", ColumnKind::DateTime, 520));
    columns.push_back(Column("delivery", "Delivery", ColumnKind::Time, 450));
    return columns;
}

void FillOrders(rt::dw::DataWindow& dw, int64_t rows) {
    const rt::Date first = *rt::Date::Make(2023, 1, 1);
    for (int64_t i = 1; i <= rows; ++i) {
        // One number feeds the whole row: each value is cut from `r` at another shift, so the
        // columns do not move in step with each other. Changing a shift or a modulus changes the
        // generated orders.
        const uint64_t r = Mix(static_cast<uint64_t>(i));
        const int64_t row = dw.InsertRow(0);
        if (row < 0) return;
        // The first order is 10001. With kMaxRows rows the last is 10,010,000, well inside 32
        // bits.
        dw.SetItem(row, 1, Value::Long(static_cast<int32_t>(10000 + i)));
        dw.SetItem(row, 2, Value::String(kCustomers[r % kCustomers.size()]));
        dw.SetItem(row, 3, Value::String(kCities[(r >> 8) % kCities.size()]));
        dw.SetItem(row, 4, Value::String(kRegions[(r >> 12) % kRegions.size()]));
        const size_t status = (r >> 16) % kStatuses.size();
        dw.SetItem(row, 5, Value::String(kStatuses[status]));
        const int32_t quantity = static_cast<int32_t>(1 + (r >> 20) % 48);
        dw.SetItem(row, 6, Value::Long(quantity));
        // The unit price is 199 to 9998 cents, so the amount runs from 1.99 to 4,799.04 (48 times
        // 99.98). Working in whole cents avoids rounding: 3 at 250 cents is 750, which with scale
        // 2 reads 7.50.
        const int64_t cents = static_cast<int64_t>(quantity) * (199 + static_cast<int64_t>((r >> 28) % 9800));
        dw.SetItem(row, 7, Value::Dec(*rt::Decimal::FromParts(cents, 2)));
        // An offset of 0 to 729 days gives dates from 2023-01-01 to 2024-12-30.
        const rt::Date ordered = *first.AddDays(static_cast<int64_t>((r >> 40) % 730));
        dw.SetItem(row, 8, Value::FromDate(ordered));
        // An open order gets no shipping value. The others ship 1 to 5 days after the order date,
        // between 07:00 and 16:59: 599 minutes gives 7 + 9 hours and 59 minutes, so Make gets a
        // valid time.
        if (kStatuses[status][0] != 'O') {
            const rt::Date day = *ordered.AddDays(1 + static_cast<int64_t>((r >> 50) % 5));
            const int minutes = static_cast<int>((r >> 34) % 600);
            const rt::Time at = *rt::Time::Make(7 + minutes / 60, minutes % 60, static_cast<int>(r % 60));
            dw.SetItem(row, 9, Value::FromDateTime(rt::DateTime(day, at)));
        }
        // Delivered orders always have a delivery time, the others about one time in three. The 20
        // slots are half hours from 08:00 to 17:30: slot 19 gives 8 + 9 hours and 30 minutes.
        if (kStatuses[status][0] == 'D' || (r >> 58) % 3 == 0) {
            const int slot = static_cast<int>((r >> 44) % 20);
            dw.SetItem(row, 10, Value::FromTime(*rt::Time::Make(8 + slot / 2, (slot % 2) * 30, 0)));
        }
    }
    // Inserting and setting items marks the rows as new and changed; this clears the marks, so the
    // rows count as retrieved.
    dw.ResetUpdate();
}

}  // namespace

std::string RowsLabel::Text(int64_t shown, int64_t total) const {
    // The noun follows the total in both forms: "0 of 1 order", "1 of 300 orders".
    if (shown == total) return source + Counted(total, one, many);
    return source + Grouped(shown) + " of " + Counted(total, one, many);
}

DataSet OrdersDataSet(int64_t rows) {
    DataSet data;
    data.columns = OrderColumns();
    data.label = {"", "order", "orders"};
    data.description = data.label.Text(rows, rows);
    data.group_by = "region";
    // `rows` is captured by value because Fill runs after this function has returned.
    data.Fill = [rows](rt::dw::DataWindow& dw) { FillOrders(dw, rows); };
    return data;
}

namespace {

const char* KindWord(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Date:
            return "date";
        case ColumnKind::DateTime:
            return "datetime";
        default:
            return "time";
    }
}

// What the user is told of the text columns that would have been dates, datetimes or times but for a
// cell: the file, its line, the cell and the column's title.
std::vector<std::string> ReadAsTextWarnings(const CsvTable& table, const std::vector<DemoColumn>& columns,
                                            const std::string& file_name) {
    std::vector<std::string> warnings;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].kind != ColumnKind::Text) continue;
        std::vector<std::string_view> cells;
        cells.reserve(table.rows.size());
        for (const auto& row : table.rows)
            cells.push_back(row[c]);
        // `cells` has one entry for each row, in row order, so the cell's index also finds the
        // line in `table.lines`. That line cannot be worked out from the index, since empty lines
        // and line breaks inside quotes shift it.
        if (const std::optional<ImpossibleCell> cell = FindImpossibleCell(cells)) {
            warnings.push_back(file_name + ": line " + std::to_string(table.lines[cell->index]) + ": \"" +
                               std::string(cells[cell->index]) + "\" in column \"" + columns[c].title +
                               "\" is no " + KindWord(cell->kind) + ": the column is read as text");
        }
    }
    return warnings;
}

}  // namespace

DataSet CsvDataSet(CsvTable table, const std::string& file_name) {
    DataSet data;
    data.columns = InferColumns(table);
    data.warnings = ReadAsTextWarnings(table, data.columns, file_name);
    const auto n = static_cast<int64_t>(table.rows.size());
    data.label = {file_name + ": ", "row", "rows"};
    data.description = data.label.Text(n, n);
    // The table is moved from here on, so the columns, the warnings and the row count are taken
    // before. The shared pointer keeps the cells alive for Fill and lets copies of the data set
    // share one table.
    auto shared = std::make_shared<CsvTable>(std::move(table));
    std::vector<ColumnKind> kinds;
    for (const DemoColumn& c : data.columns)
        kinds.push_back(c.kind);
    data.Fill = [shared, kinds](rt::dw::DataWindow& dw) {
        for (const auto& cells : shared->rows) {
            const int64_t row = dw.InsertRow(0);
            if (row < 0) return;
            // DataWindow columns are numbered from 1, hence `c + 1`. An empty cell reads as a null
            // value and is set as such.
            for (size_t c = 0; c < kinds.size(); ++c) {
                // The kinds were inferred from these very cells, so every cell reads.
                if (auto v = CellValue(kinds[c], cells[c])) dw.SetItem(row, static_cast<int>(c + 1), *v);
            }
        }
        dw.ResetUpdate();
    };
    return data;
}

}  // namespace vandrelmark::demo
