// The demo's data sets in its grid: the definitions read, the rows fill the columns with their kinds,
// drop-down and code-table columns show their display values, and the rows count as retrieved.
#include "demo/data_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "demo/grid.h"
#include "platform/dw/registry.h"

namespace vandrelmark::demo {
namespace {

using ::testing::HasSubstr;

// The default set is built twice and compared cell by cell, so a value drawn from the clock or an
// unseeded random source would fail here. The script tests of the demo program count on the same
// stability when they expect 78 cancelled orders out of 300.
TEST(OrdersDataSet, FillsTheGridWithTheSameOrdersEachTime) {
    const DataSet data = OrdersDataSet(kDefaultOrders);
    std::string error;
    // On failure the registry is null and the reason lies in `error`, which the assertion prints.
    auto registry = DemoRegistry(data.columns, error);
    ASSERT_NE(registry, nullptr) << error;
    // The stores below are made from a name alone, so the registry holding that definition has to
    // be in scope first. Declared before them, it is also destroyed after them.
    rt::dw::ScopedRegistry scope(registry);
    rt::dw::DataStore first(kGridName), second(kGridName);
    data.Fill(first);
    OrdersDataSet(kDefaultOrders).Fill(second);
    ASSERT_EQ(first.RowCount(), kDefaultOrders);
    EXPECT_EQ(data.description, "300 orders");
    // The first, a middle and the last row stand for all 300. Columns are numbered from 1, as rows
    // are.
    for (int64_t row : {int64_t{1}, int64_t{150}, kDefaultOrders}) {
        for (int column = 1; column <= 10; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            EXPECT_EQ(first.GetItem(row, column), second.GetItem(row, column));
        }
    }
    // One Describe call takes several properties parted by spaces and answers them in the same
    // order, one to a line.
    EXPECT_EQ(
        first.Describe("order_id.coltype amount.coltype order_date.coltype shipped.coltype delivery.coltype"),
        "long\ndecimal(2)\ndate\ndatetime\ntime");
    EXPECT_EQ(first.ModifiedCount(), 0) << "the rows count as retrieved";
    EXPECT_FALSE(first.IsRowNew(1));

    // Every status shows its code table's text, every region its drop-down child's name.
    for (int64_t row = 1; row <= first.RowCount(); ++row) {
        // The cell stores a code, such as 'O' for an open order, while DisplayText gives the text
        // the user reads.
        EXPECT_THAT((std::vector<std::string>{"Open", "Shipped", "Delivered", "Cancelled"}),
                    ::testing::Contains(first.DisplayText(row, "status")));
        EXPECT_THAT((std::vector<std::string>{"North", "South", "East", "West"}),
                    ::testing::Contains(first.DisplayText(row, "region")));
    }
    // Find gives the number of the first matching row, or 0 when none matches. Nulls must occur in
    // both columns, so that the grid is also tried with empty cells.
    EXPECT_GT(first.Find("isnull(shipped)", 1, first.RowCount()), 0) << "some orders are not shipped yet";
    EXPECT_GT(first.Find("isnull(delivery)", 1, first.RowCount()), 0);
    EXPECT_EQ(first.Find("status = 'O' and not isnull(shipped)", 1, first.RowCount()), 0)
        << "an open order has no shipping time";
}

// The noun follows the total, not the number shown: "0 of 1 order" but "0 orders". Equal counts
// drop the "of" part, and thousands are grouped by commas in both numbers.
TEST(RowsLabel, SaysHowManyRowsShowOfHowMany) {
    struct Case {
        RowsLabel label;
        int64_t shown, total;
        const char* text;
    };
    // The three parts are a prefix put before the count, the singular and the plural.
    const RowsLabel orders{"", "order", "orders"};
    const RowsLabel file{"cities.csv: ", "row", "rows"};
    const Case cases[] = {
        {orders, 300, 300, "300 orders"},
        {orders, 12, 300, "12 of 300 orders"},
        {orders, 1, 1, "1 order"},
        {orders, 0, 1, "0 of 1 order"},
        {orders, 0, 0, "0 orders"},
        {orders, 1'000'000, 1'000'000, "1,000,000 orders"},
        {orders, 1'234, 10'000'000, "1,234 of 10,000,000 orders"},
        {file, 999, 1'000, "cities.csv: 999 of 1,000 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.label.Text(c.shown, c.total), c.text);
    }
}

TEST(OrdersDataSet, HeaderTextsNameTheirColumns) {
    // One row is enough, since only the definition is examined; it also brings out the singular in
    // the description.
    const DataSet data = OrdersDataSet(1);
    EXPECT_EQ(data.description, "1 order");
    std::string error;
    auto registry = DemoRegistry(data.columns, error);
    ASSERT_NE(registry, nullptr) << error;
    rt::dw::ScopedRegistry scope(registry);
    rt::dw::DataStore ds(kGridName);
    for (const DemoColumn& c : data.columns) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ds.Describe(c.name + "_t.band"), "header");
        // A header text shares its column's left edge and width, so a change to the layout has to
        // move both together.
        EXPECT_EQ(ds.Describe(c.name + "_t.x"), ds.Describe(c.name + ".x"));
        EXPECT_EQ(ds.Describe(c.name + "_t.width"), ds.Describe(c.name + ".width"));
    }
    EXPECT_EQ(ds.Describe("status.edit.style region.edit.style"), "ddlb\ndddw");
}

TEST(CsvDataSet, ReadsEveryCellIntoItsColumnsKind) {
    // Inside a quoted field a doubled quote stands for one quote, so the last header reads Say
    // "hi". The empty third cell of the Bergen line has to become null, not zero.
    CsvResult csv = ReadCsv(
        "City,Founded,Area km2,Mayor since,\"Say \"\"hi\"\"\"\n"
        "Oslo,1048,454.12,2023-10-25,hei\n"
        "Bergen,1070,,2019-01-01,~tilde~\n");
    ASSERT_EQ(csv.error, "");
    // The table is moved into the data set, so `csv` must not be used for its cells afterwards;
    // the error is checked before that.
    const DataSet data = CsvDataSet(std::move(csv.table), "cities.csv");
    EXPECT_EQ(data.description, "cities.csv: 2 rows");
    std::string error;
    auto registry = DemoRegistry(data.columns, error);
    ASSERT_NE(registry, nullptr) << error;
    rt::dw::ScopedRegistry scope(registry);
    rt::dw::DataStore ds(kGridName);
    data.Fill(ds);
    ASSERT_EQ(ds.RowCount(), 2);
    // Names are made from the titles in lower case with underscores: "Area km2" becomes area_km2,
    // and the quotes of the last title leave no trace in say_hi. Text widths follow the longest
    // cell: "Bergen" gives char(6), "~tilde~" char(7).
    EXPECT_EQ(ds.Describe("city.coltype founded.coltype area_km2.coltype mayor_since.coltype say_hi.coltype"),
              "char(6)\nlong\ndecimal(2)\ndate\nchar(7)");
    EXPECT_EQ(ds.Describe("say_hi_t.text"), "Say \"hi\"") << "the title as written";
    // The tilde is the escape character of DataWindow syntax; in a cell it is plain data and has
    // to come through unchanged.
    EXPECT_EQ(ds.GetItemString(2, "say_hi"), rt::NString("~tilde~"));
    EXPECT_TRUE(ds.GetItemDecimal(2, "area_km2").IsNull()) << "an empty cell is null";
    EXPECT_EQ(ds.GetItemDecimal(1, "area_km2"), rt::NDec(*rt::Decimal::Parse("454.12")));
    EXPECT_EQ(ds.ModifiedCount(), 0);
}

// A column whose cells all have the form of a date, a datetime or a time, one of them being no such value,
// is read as text and says so: its title and the line of the first such cell, in the file's lines (a
// quoted line break and a blank line count). Other columns read as text say nothing.
TEST(CsvDataSet, AColumnReadAsTextForAnImpossibleDateSaysSo) {
    struct Case {
        const char* label;
        const char* csv;
        std::vector<std::string> warnings;
    } cases[] = {
        {"an impossible date",
         "id,Born\n1,2024-01-31\n2,2024-02-30\n3,\n",
         {"cities.csv: line 3: \"2024-02-30\" in column \"Born\" is no date: the column is read as text"}},
        {"the first of two, after a quoted line break and a blank line",
         "id,Note,Born\n1,\"two\nlines\",2024-01-31\n\n2,x,2023-02-29\n3,y,2024-13-01\n",
         {"cities.csv: line 5: \"2023-02-29\" in column \"Born\" is no date: the column is read as text"}},
        {"an impossible datetime",
         "id,Shipped\n1,2024-01-31 10:00\n2,2024-04-31 10:00\n",
         {"cities.csv: line 3: \"2024-04-31 10:00\" in column \"Shipped\" is no datetime: the column is read "
          "as text"}},
        {"an impossible time",
         "id,Opens\n1,24:00\n2,08:30\n",
         {"cities.csv: line 2: \"24:00\" in column \"Opens\" is no time: the column is read as text"}},
        {"two columns",
         "A,B\n2024-02-30,10:60\n",
         {"cities.csv: line 2: \"2024-02-30\" in column \"A\" is no date: the column is read as text",
          "cities.csv: line 2: \"10:60\" in column \"B\" is no time: the column is read as text"}},
        {"good dates", "id,Born\n1,2024-02-29\n2,\n", {}},
        {"a date and a word", "id,Born\n1,2024-02-30\n2,soon\n", {}},
        {"a date and a datetime", "id,Born\n1,2024-02-30\n2,2024-01-02 03:04\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CsvResult csv = ReadCsv(c.csv);
        ASSERT_EQ(csv.error, "");
        const DataSet data = CsvDataSet(std::move(csv.table), "cities.csv");
        // The whole list is compared, so an extra warning fails as much as a missing one, and the
        // order is that of the columns.
        EXPECT_EQ(data.warnings, c.warnings);
    }
}

TEST(DemoRegistry, AnyHeaderTextReads) {
    // The first title decodes to a"~"(x='1'), made of characters that have a meaning in the
    // definition's own syntax. Unescaped, they would end the string early or change what follows.
    CsvResult csv = ReadCsv("\"a\"\"~\"\"(x='1')\",\"two\nlines\"\n1,2\n");
    ASSERT_EQ(csv.error, "");
    const DataSet data = CsvDataSet(std::move(csv.table), "odd.csv");
    std::string error;
    auto registry = DemoRegistry(data.columns, error);
    ASSERT_NE(registry, nullptr) << error;
    rt::dw::ScopedRegistry scope(registry);
    rt::dw::DataStore ds(kGridName);
    // The name is taken from the data set, as it is derived from the title and cannot be read off
    // it here.
    EXPECT_EQ(ds.Describe(data.columns[0].name + "_t.text"), "a\"~\"(x='1')");
    EXPECT_THAT(GridDefinition(data.columns), HasSubstr("two\nlines"));
}

// A text column is as wide as its longest cell asks, between the narrowest and the widest a column is
// made, however long that cell; a long title widens a column too.
TEST(ColumnWidth, FollowsTheLongestCellWithinItsBounds) {
    // Each character asks for 30 units, with 40 more as margin: 6 characters give 220, 28 give
    // 880, and 29 would give 910 but stop at 900. One character would give 70 and is raised to
    // 200. The last case reaches 946 through its title, so the upper bound of 900 holds for the
    // cells alone.
    struct Case {
        int64_t text_length;
        const char* title;
        int width;
    } cases[] = {
        {1, "", 200},
        {6, "", 220},
        {28, "", 880},
        {29, "", 900},
        {71'582'786, "", 900},  // 30 times it and a margin still fit 32 bits
        {71'582'787, "", 900},  // and no longer do
        {INT32_MAX, "", 900},
        {int64_t{1} << 40, "", 900},
        {1, "A title of twenty-one", 21 * 36 + 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text_length);
        DemoColumn column;
        column.kind = ColumnKind::Text;
        column.title = c.title;
        column.text_length = c.text_length;
        EXPECT_EQ(ColumnWidth(column), c.width);
    }
}

}  // namespace
}  // namespace vandrelmark::demo
