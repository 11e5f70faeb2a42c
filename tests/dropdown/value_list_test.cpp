// The value list: the list prepared for each column kind (list column, display format, command-row texts,
// pictures), the distinct values with one blank entry, the value store kept while a column is filtered,
// the blank text of another language, an unknown kind, and the filling with an item limit.
#include <gtest/gtest.h>

#include <limits>

#include "platform/dw/syntax.h"
#include "tests/dropdown/filterbuild_host.h"
#include "tests/support/road_host.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::FilterBuildHost;

// Rows of the grid, one text per column (id, city, qty, price, order_date, stamp, at, photo, ratio).
void AddSampleRows(FilterBuildHost& host) {
    // Row 3 is null past its id, row 4 has an empty city and row 5 a blank one, so all three feed
    // the one blank entry of the city list. Row 8 repeats row 1 but for the id, "2.50" in row 5 is
    // the same price as "2.5", and " Oslo " and "oslo" must stay apart from "Oslo".
    host.AddRows({
        {"1", "Oslo", "10", "2.5", "2024-03-05", "2024-03-05 14:07:09", "14:07:09", "a.bmp", "0.5"},
        {"2", "Berlin", "9", "10", "2024-01-05", "2024-01-05 00:00:00", "08:00:00", "b.bmp", "1.25"},
        {"3", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt},
        {"4", "", "0", "0", "2023-12-31", "2024-03-05 14:07:09", "14:07:09", "", "0"},
        {"5", "   ", "9", "2.50", "2024-03-05", "2023-01-01 10:00:00", "23:59:59", "   ", "0.5"},
        {"6", " Oslo ", "10", "2.5", "2024-03-05", "2024-03-05 14:07:09", "00:00:00", "a.bmp", "-2"},
        {"7", "oslo", "100", "1000.75", "2024-03-05", "2024-03-05 14:07:09", "14:07:09", "a.bmp", "0.5"},
        {"8", "Oslo", "10", "2.5", "2024-03-05", "2024-03-05 14:07:09", "14:07:09", "a.bmp", "0.5"},
    });
}

TEST(ValueList, EachKindListsItsDistinctValues) {
    struct Case {
        // Picks both the panel's column and the value store that is read back, so it must agree
        // with the column's name.
        int32_t number;
        const char* column;
        // Values run in the order of the typed column, so qty gives 9 before 10 where a sort by
        // text would turn them round. The blank entry leads the typed lists, but in the city list
        // it sorts by its own text, after the leading space of " Oslo " and before "Berlin".
        const char* items;  // the list's items in row order
        const char* shown;  // the list column
        const char* format;
        const char* rows;  // the command rows' texts
    } cases[] = {
        {2, "city", " Oslo ,(Blank),Berlin,Oslo,oslo", "item", "[general]",
         "Sort A to Z|Sort Z to A|Clear Filter From \"city title\"|Text Filters"},
        {3, "qty", "(Blank),0,9,10,100", "numericitem", "[general]",
         "Sort Smallest to Largest|Sort Largest to Smallest|Clear Filter From \"qty title\"|Number Filters"},
        {4, "price", "(Blank),0,2.5,10,1000.75", "numericitem", "#,##0.00",
         "Sort Smallest to Largest|Sort Largest to Smallest|Clear Filter From \"price title\"|Number "
         "Filters"},
        {5, "order_date", "(Blank),2023-12-31,2024-01-05,2024-03-05", "dateitem", "dd.mm.yyyy",
         "Sort Oldest to Newest|Sort Newest to Oldest|Clear Filter From \"order_date title\"|Date Filters"},
        {6, "stamp",
         "(Blank),2023-01-01 10:00:00:000000,2024-01-05 00:00:00:000000,2024-03-05 14:07:09:000000",
         "datetimeitem", "[general]",
         "Sort Oldest to Newest|Sort Newest to Oldest|Clear Filter From \"stamp title\"|Date Filters"},
        {7, "at", "(Blank),00:00:00:000000,08:00:00:000000,14:07:09:000000,23:59:59:000000", "timeitem",
         "[general]",
         "Sort Earliest to Latest|Sort Latest to Earliest|Clear Filter From \"at title\"|Time Filters"},
        {9, "ratio", "(Blank),-2,0,0.5,1.25", "numericitem", "0.0##",
         "Sort Smallest to Largest|Sort Largest to Smallest|Clear Filter From \"ratio title\"|Number "
         "Filters"},
    };
    // One host serves all the cases, so a column's list also has to replace what the column before
    // it left behind: items, texts, format, sort and the visible list column.
    FilterBuildHost host;
    AddSampleRows(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        host.SetColumn(c.number, c.column);
        // Reads the values for the column that SetColumn has just made current, so the two calls
        // keep this order and name the same column.
        host.panel().of_getvalues(c.column);
        EXPECT_EQ(host.ListItems(), c.items);
        // Both sides are joined strings, so this compares their lengths in characters and not a
        // number of entries. It holds when the store has the same items in another order.
        EXPECT_EQ(host.StoreItems(c.number).size(), host.ListItems().size());
        EXPECT_EQ(host.ButtonTexts(), c.rows);
        // Exactly one of the five list columns may show. A column left visible from an earlier
        // case fails here.
        for (const char* col : {"item", "numericitem", "dateitem", "datetimeitem", "timeitem"}) {
            EXPECT_EQ(host.list().Describe(std::string(col) + ".visible"),
                      col == std::string(c.shown) ? "1" : "0")
                << col;
        }
        EXPECT_EQ(host.list().Describe(std::string(c.shown) + ".format"), c.format);
        // The list sorts on the typed column that it shows, which is what puts numbers, dates and
        // times in order of value.
        EXPECT_EQ(host.list().Describe("DataWindow.Table.Sort"), c.shown);
        EXPECT_TRUE(host.message_boxes().calls().empty());
    }
    // Every value comes in checked, the blank entry too.
    host.SetColumn(2, "city");
    // City was listed in the first case already; with no filter on it the list is built afresh,
    // and the checks are read this time.
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(true), " Oslo :1,(Blank):1,Berlin:1,Oslo:1,oslo:1");
}

// Nulls, empty strings and strings of spaces fold into one blank entry, which exists only when
// such a value, or the blank text itself, was read. Other values are compared with their outer
// spaces, so " a", "a" and "a " make three entries.
TEST(ValueList, BlankEntries) {
    struct Case {
        const char* label;
        // A nullopt stands for a null city, as distinct from an empty string.
        std::vector<std::optional<std::string>> cities;
        const char* items;
    } cases[] = {
        {"only empty values", {std::nullopt, "", "  "}, "(Blank)"},
        {"no rows", {}, ""},
        {"a value equal to the blank text stands for the blank entry",
         {"(Blank)", std::nullopt, "a"},
         "(Blank),a"},
        {"no empty value, no blank entry", {"b", "a"}, "a,b"},
        {"blanks around a value are kept", {" a", "a", "a "}, " a,a,a "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new host for each case starts with an empty store, so no entry can come from the case
        // before.
        FilterBuildHost host;
        for (const auto& city : c.cities)
            host.AddRows({{"1", city}});
        host.SetColumn(2, "city");
        host.panel().of_getvalues("city");
        EXPECT_EQ(host.ListItems(), c.items);
    }
}

// Whether the column has a filter decides what happens to its store. With one, the stored rows and
// checks are the starting point and values not yet stored are added; without one, the store is
// emptied first.
TEST(ValueList, StoreKeptWhileTheColumnIsFiltered) {
    struct Case {
        const char* label;
        // Held as an NString because null and the empty string are separate inputs that must lead
        // to the same result.
        NString filter;
        const char* items;
    } cases[] = {
        {"filtered: stored values and checks stay, new values come in checked", "(city in (\"b\"))",
         "a:0,b:1,c:1"},
        {"unfiltered: listed afresh", "", "a:1,c:1"},
        {"a null filter counts as unfiltered", NString::Null(), "a:1,c:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        // Against the store seeded below, "a" is a value met again, "c" is new, and "b" is stored
        // but on no row. Filtered, this gives a:0, b:1 and c:1; unfiltered, "b" goes and "a" comes
        // back checked.
        host.AddRows({{"1", "a"}, {"2", "c"}, {"3", "a"}});
        rt::dw::DataStore& store = host.store(2);
        // Seeds the store as an earlier use of the panel could have left it, with "a" unticked.
        // The checks are the texts "0" and "1", not numbers.
        for (auto [item, check] : {std::pair{"a", "0"}, std::pair{"b", "1"}}) {
            int64_t r = store.InsertRow(0);
            store.SetItem(r, "item", rt::Value::String(item));
            store.SetItem(r, "check", rt::Value::String(check));
        }
        host.SetColumn(2, "city", c.filter);
        host.panel().of_getvalues("city");
        EXPECT_EQ(host.ListItems(true), c.items);
        // The store has to match the list in order and checks too, since it is what the next
        // opening of a filtered column starts from.
        EXPECT_EQ(host.StoreItems(2, true), c.items);
    }
}

// Quantity 10 is on rows 1, 6 and 8, whose cities are "Oslo", " Oslo " and "Oslo". The rows with
// null, empty or blank cities are hidden, so no blank entry appears either.
TEST(ValueList, RowsHiddenByFiltersAreNotRead) {
    FilterBuildHost host;
    AddSampleRows(host);
    host.engine().SetFilter("qty = 10");
    // SetFilter only stores the expression; the rows move out of the primary buffer when Filter
    // runs.
    host.engine().Filter();
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(), " Oslo ,Oslo");
}

// A picture higher than 208 is scaled by 0.9, width and height together, until it is no higher.
// Both sizes are rounded on each pass and the rounded sizes go into the next: 1000 x 500 becomes
// 900 x 450, 810 x 405, 729 x 365 and so on, ending after nine passes at 430 x 215 and then 387 x
// 194.
TEST(ValueList, PicturesAndTheirSize) {
    struct Case {
        const char* label;
        // The size of the photo column on the host, from which the list's picture size is worked
        // out.
        int32_t width, height;
        const char* bitmap;
        // For pictures the detail band is as high as the item, with no margin; the text column at
        // the end has a band of 60 around an item of 52.
        int32_t item_width, item_height, band;
    } cases[] = {
        {"one pass of 0.9", 400, 230, "yes", 360, 207, 207},
        {"208 keeps its size", 300, 208, "yes", 300, 208, 208},
        {"209 is scaled once", 300, 209, "yes", 270, 188, 188},
        {"several passes, each rounded half away from zero", 1000, 500, "yes", 387, 194, 194},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        host.AddRows({{"1", "x", "1", "1", "2024-01-01", "2024-01-01", "10:00", "a.bmp"}});
        // Modify returns an empty string on success. If the size were not taken, the sizes checked
        // below would prove nothing, so the case stops here.
        ASSERT_EQ(host.engine().Modify("photo.width=" + std::to_string(c.width) +
                                       " photo.height=" + std::to_string(c.height)),
                  "");
        host.SetColumn(8, "photo");
        host.panel().of_getvalues("photo");
        // The list and the column's store must carry the same picture settings. The cast gives
        // both pointers one type, which the braced list needs.
        for (rt::dw::DataWindow* dw : {&host.list(), static_cast<rt::dw::DataWindow*>(&host.store(8))}) {
            EXPECT_EQ(rt::text::Lower(dw->Describe("item.bitmapname")), c.bitmap);
            EXPECT_EQ(dw->Describe("item.width"), std::to_string(c.item_width));
            EXPECT_EQ(dw->Describe("item.height"), std::to_string(c.item_height));
            EXPECT_EQ(dw->Describe("DataWindow.Detail.Height"), std::to_string(c.band));
        }
    }
    // A text column not shown as pictures, on the list and on its store.
    FilterBuildHost host;
    // This host has no rows, so the text settings have to come from the column alone and not from
    // its values.
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    for (rt::dw::DataWindow* dw : {&host.list(), static_cast<rt::dw::DataWindow*>(&host.store(2))}) {
        EXPECT_EQ(rt::text::Lower(dw->Describe("item.bitmapname")), "no");
        EXPECT_EQ(dw->Describe("item.width"), "782");
        EXPECT_EQ(dw->Describe("item.height"), "52");
        EXPECT_EQ(dw->Describe("DataWindow.Detail.Height"), "60");
    }
}

// The list shows the values in timeitem, so a format that names the host column must name timeitem
// instead. In "that at" the last word changes while the "at" inside "that" stays.
TEST(ValueList, DisplayFormats) {
    struct Case {
        const char* label;
        const char* format;  // as the host column holds it
        const char* shown;   // on the list's timeitem
    } cases[] = {
        {"the column's name as a whole word is replaced", "[time] at hh:mm", "[time] timeitem hh:mm"},
        {"not inside a longer word", "that at", "that timeitem"},
        {"quotes at both ends are cut", "\"hh:mm\"", "hh:mm"},
        {"a quote at one end only stays", "\"hh:mm", "\"hh:mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        // The format is written inside a double-quoted Modify value, so its own quotes and tildes
        // have to be escaped to arrive unchanged.
        ASSERT_EQ(host.engine().Modify("at.format=\"" + rt::dw::EscapeForDoubleQuotes(c.format) + "\""), "");
        host.SetColumn(7, "at");
        host.panel().of_getvalues("at");
        EXPECT_EQ(host.list().Describe("timeitem.format"), c.shown);
        // The panel keeps the rewritten format as well, and it must be the text that the list was
        // given.
        EXPECT_EQ(*host.panel().is_colformat, c.shown);
    }
}

// A grid whose columns carry the names of display-format keywords, and a floating-point number column.
constexpr const char* kKeywordGrid = R"srd(
datawindow(units=0 )
header(height=80 ) detail(height=90 )
table(column=(type=long name=id dbname="id" ) column=(type=time name=time dbname="time" )
 column=(type=date name=date dbname="date" ) column=(type=datetime name=general dbname="general" )
 column=(type=number name=amount dbname="amount" ) )
column(band=detail id=1 x="9" y="5" height="80" width="100" name=id )
column(band=detail id=2 x="119" y="5" height="80" width="200" name=time )
column(band=detail id=3 x="329" y="5" height="80" width="200" name=date )
column(band=detail id=4 x="539" y="5" height="80" width="300" name=general )
column(band=detail id=5 x="849" y="5" height="80" width="300" name=amount )
)srd";

// Here the column's name is also a format keyword. The name is replaced as a reference to the
// column, but not inside square brackets or quoted literals, where it belongs to the format:
// "if(hour(time) < 12" becomes "if(hour(timeitem) < 12" while '[time]' in the same expression
// stays.
TEST(ValueList, FormatsOfColumnsNamedAsKeywords) {
    struct Case {
        const char* label;
        int32_t number;
        const char* column;
        // Text before the tab is the default format, and the expression after it is evaluated for
        // each row.
        const char* format;     // as the host column holds it (a tab before an expression)
        const char* listed;     // the list column's format
        // Shows the default part alone: 12.5 under "#,##0.00" reads "12.50", although the
        // expression gives "0.00" for that row.
        const char* first;      // what the list shows on its first value row, in its format's default
        // The outcome of the expression: 08:00 is before 12, so the first branch applies, and 12.5
        // is not above 100, so the second one does.
        const char* effective;  // the format that applies on that row
    } cases[] = {
        {"a bracketed keyword", 2, "time", "[time]", "[time]", "08:00:00", "[time]"},
        {"a quoted literal", 2, "time", "hh \"time\" mm", "hh \"time\" mm", "08 time 00", "hh \"time\" mm"},
        {"the name outside them is replaced", 2, "time",
         "[general]\tif(hour(time) < 12, 'hh \"time\"', '[time]')",
         "[general]\tif(hour(timeitem) < 12, 'hh \"time\"', '[time]')", "08:00:00:000000", "hh \"time\""},
        {"date", 3, "date", "[date]", "[date]", "2024-01-05", "[date]"},
        {"shortdate", 3, "date", "[shortdate]", "[shortdate]", "2024-01-05", "[shortdate]"},
        {"general", 4, "general", "[general]", "[general]", "2024-01-05 08:00:00:000000", "[general]"},
        {"an escaped quote in the expression reaches the list once escaped", 5, "amount",
         "#,##0.00\tif(amount > 100, \"#,##0.00 ~\"!~\"\", \"0.00\")",
         "#,##0.00\tif(numericitem > 100, \"#,##0.00 ~\"!~\"\", \"0.00\")", "12.50", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host(kKeywordGrid);
        // The first host row has the smaller value in each tested column and nothing is null, so
        // it is also row 1 of the sorted list, where the checks below look.
        host.AddRows({{"1", "08:00:00", "2024-01-05", "2024-01-05 08:00:00", "12.5"},
                      {"2", "14:07:09", "2024-03-05", "2024-03-05 14:07:09", "1000.75"}});
        ASSERT_EQ(host.engine().Modify(std::string(c.column) + ".format=\"" +
                                       rt::dw::EscapeForDoubleQuotes(c.format) + "\""),
                  "");
        host.SetColumn(c.number, c.column);
        host.panel().of_getvalues(c.column);
        EXPECT_EQ(*host.panel().is_colformat, c.listed);
        // The list sorts on the column it shows and the sort text has no direction in it, so it
        // serves as that column's name.
        const std::string list_column = host.list().Describe("DataWindow.Table.Sort");
        const std::string described = host.list().Describe(list_column + ".format");
        // Describe gives a plain format as it is, but one with an expression in double quotes,
        // with its inner quotes and tildes escaped once.
        EXPECT_EQ(described, std::string(c.listed).find('\t') == std::string::npos
                                 ? std::string(c.listed)
                                 : "\"" + rt::dw::EscapeForDoubleQuotes(c.listed) + "\"");
        EXPECT_EQ(host.list().DisplayText(1, list_column), c.first);
        EXPECT_EQ(host.list().AttributeAt(list_column, "format", 1), c.effective);
    }
    // The expression's quoted literal applies on the list as on the host.
    FilterBuildHost host(kKeywordGrid);
    // An amount above 100, so that the branch with the quoted literal is the one taken.
    host.AddRows({{"1", std::nullopt, std::nullopt, std::nullopt, "1000.75"}});
    // Two levels of escaping: Modify turns ~t into a tab, ~" into a quote and ~~~" into ~", which
    // leaves the same format as in the last case above. Evaluating the expression then takes off
    // the inner tilde and yields #,##0.00 "!".
    ASSERT_EQ(host.engine().Modify("amount.format=\"#,##0.00~tif(amount > 100, ~\"#,##0.00 ~~~\"!~~~\"~\", "
                                   "~\"0.00~\")\""),
              "");
    host.SetColumn(5, "amount");
    host.panel().of_getvalues("amount");
    // The host's own result is checked first, so that the list is compared with what the host
    // really applies.
    EXPECT_EQ(host.engine().AttributeAt("amount", "format", 1), "#,##0.00 \"!\"");
    EXPECT_EQ(host.list().AttributeAt("numericitem", "format", 1), "#,##0.00 \"!\"");
}

// A grid of an id and a floating-point number column, with the header texts that a header button stands
// over, for the user's road.
constexpr const char* kAmountGrid = R"srd(
datawindow(units=0 )
header(height=80 ) detail(height=90 )
table(column=(type=long name=id dbname="id" ) column=(type=number name=amount dbname="amount" ) )
text(band=header text="Id" x="9" y="8" height="64" width="200" name=id_t )
text(band=header text="Amount" x="219" y="8" height="64" width="400" name=amount_t )
column(band=detail id=1 x="9" y="5" height="80" width="200" name=id )
column(band=detail id=2 x="219" y="5" height="80" width="400" name=amount )
)srd";

// The amounts of ids 1 to 9; id 10 has none.
constexpr double kAmounts[] = {1e38, 2.5e300, 1e-20, 3e-20, 0, -1e38, 1e-300, 12.5, 1e38};

// Takes the base type because both the panel host and the road host are filled with it. A failed
// assertion in here leaves this function only, and the calling test goes on.
void AddAmountRows(rt::ui::testing::ScriptedHost& host) {
    int id = 0;
    for (double a : kAmounts) {
        // The row goes in with its id alone and the amount is set as a double afterwards, so the
        // number is not passed as text.
        const int64_t row = host.AddRows({{std::to_string(++id)}});
        ASSERT_EQ(host.engine().SetItem(row, "amount", rt::Value::Double(a)), 1);
    }
    host.AddRows({{"10"}});
}

// Ten rows give nine entries: 1e38 is on ids 1 and 9, and the null of id 10 is the blank entry.
// 1e-300, 1e-20 and 3e-20 must not merge with 0 or with one another.
TEST(ValueList, NumbersTheDecimalCannotHoldKeepTheirOwnEntries) {
    FilterBuildHost host(kKeywordGrid);
    AddAmountRows(host);
    host.SetColumn(5, "amount");
    host.panel().of_getvalues("amount");
    EXPECT_EQ(host.ListItems(), "(Blank),-1e+38,0,1e-300,1e-20,3e-20,12.5,1e+38,2.5e+300");

    // The user unticks values and clicks OK: the checked values' in-list keeps exactly their rows; the
    // others' Not in-list keeps every other row.
    struct Case {
        const char* label;
        // All entries start ticked, so a click on each of these leaves the others ticked.
        std::vector<const char*> unchecked;  // list items
        // Unticking "0" drops id 5 alone and keeps the null row 10. Unticking six of the nine
        // leaves 1e-20, 1e+38 and 2.5e+300, which are on ids 3, 1 and 9, and 2.
        const char* kept;                    // host ids
    } cases[] = {
        {"one unchecked", {"0"}, "1,2,3,4,6,7,8,9,10"},
        {"three checked", {"(Blank)", "-1e+38", "0", "1e-300", "3e-20", "12.5"}, "1,2,3,9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The road is clicked through the header, so it needs the grid with header texts; the
        // keyword grid has none.
        testing::UserRoadHost road(kAmountGrid);
        AddAmountRows(road);
        // The add-on is switched on after the rows are in and before the panel is opened, since
        // its header buttons are what opens the panel.
        road.ClickFilterBox();
        road.OpenPanel("amount");
        for (const char* item : c.unchecked)
            road.ClickValue(item);
        road.ClickOk();
        ASSERT_TRUE(road.message_boxes().calls().empty()) << road.Filter();
        EXPECT_EQ(road.ShownIds(), c.kept) << road.Filter();
    }
}

TEST(ValueList, BlankTextOfAnotherLanguage) {
    FilterBuildHost host;
    host.AddRows({{"1", std::nullopt}, {"2", "x"}});
    // Set before the values are read, because the blank entry takes this text when the list is
    // built. It holds both kinds of quote, which must survive being written into the list's
    // expressions.
    host.panel().is_blank = "(Vide \"l'a\")";
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(), "(Vide \"l'a\"),x");
    rt::dw::DataWindow& list = host.list();
    // The text and visibility of t_blank depend on the row: row 1 is the blank entry and shows the
    // text, while row 2 is "x" and must not.
    EXPECT_EQ(list.AttributeAt("t_blank", "text", 1), "(Vide \"l'a\")");
    EXPECT_EQ(list.AttributeAt("t_blank", "text", 2), "");
    EXPECT_EQ(list.AttributeAt("t_blank", "visible", 1), "1");
    EXPECT_EQ(list.AttributeAt("t_blank", "visible", 2), "0");
}

TEST(ValueList, UnknownKindShowsItsErrorAndListsNothing) {
    FilterBuildHost host;
    AddSampleRows(host);
    host.SetColumn(2, "city");
    // Lists a known column first, so that there are items, texts and a visible column for the
    // failing call to clear or leave alone.
    host.panel().of_getvalues("city");
    const std::string rows_before = host.ButtonTexts();
    // Keeps number 2 with a name the grid does not have, so the store checked below is the one
    // that city has just filled.
    host.SetColumn(2, "nosuch");
    host.panel().of_getvalues("nosuch");
    // Stops the test if there is no box, since the next lines index the first call.
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
    EXPECT_EQ(host.message_boxes().calls()[0].text, "! column type for is_ColType not recognized");
    EXPECT_EQ(host.ListItems(), "");
    // The command rows keep the texts of the last known column; the list and the store are emptied
    // all the same.
    EXPECT_EQ(host.ButtonTexts(), rows_before);
    EXPECT_EQ(host.StoreItems(2), "") << "the unfiltered column's store was emptied";
    for (const char* col : {"item", "numericitem", "dateitem", "datetimeitem", "timeitem"})
        EXPECT_EQ(host.list().Describe(std::string(col) + ".visible"), "0") << col;
}

TEST(ValueList, WithoutQuickSortTheLastTwoRowsGetTheTexts) {
    FilterBuildHost host;
    rt::dw::DataWindow& rows = host.panel().dw_buttons->engine();
    // Rows renumber after a deletion, so deleting row 1 twice removes both sort commands and
    // leaves the clear and filter rows.
    rows.DeleteRow(1);
    rows.DeleteRow(1);
    // Has to agree with the rows removed above: with quick sort off, the two remaining rows get
    // their texts and no sort text is written.
    host.panel().ib_allowquicksort = false;
    host.SetColumn(5, "order_date");
    host.panel().of_getvalues("order_date");
    EXPECT_EQ(host.ButtonTexts(), "Clear Filter From \"order_date title\"|Date Filters");
}

// The limit is checked after a value has been added, so the fill ends with one value more than the
// limit: limit 1 on c, b, null, a keeps b and c. The blank entry does not count towards it, as
// null, c, b, a with limit 1 gives the blank entry, b and c.
TEST(ValueList, FillingWithAnItemLimit) {
    struct Case {
        const char* label;
        // The smallest 32-bit integer stands for a null limit, which never stops the reading.
        int32_t maxitems;  // ii_maxitems
        std::vector<std::optional<std::string>> cities;
        const char* items;
    } cases[] = {
        {"distinct values in host order, then sorted", 9999, {"x", "x", "y", "a"}, "a,x,y"},
        {"stops after the addition past the limit", 1, {"c", "b", std::nullopt, "a"}, "b,c"},
        {"a blank entry only when read before the stop", 1, {std::nullopt, "c", "b", "a"}, "(Blank),b,c"},
        {"limit 0 keeps the first value", 0, {"c", "b"}, "c"},
        {"a null limit reads every row", std::numeric_limits<int32_t>::min(), {"c", "b", "a"}, "a,b,c"},
        {"quotes and tildes are found again",
         9999,
         {"say \"hi\"", "a~b", "say \"hi\"", "a~b"},
         "a~b,say \"hi\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        for (const auto& city : c.cities)
            host.AddRows({{"1", city}});
        // The limit has to be in place before the call below, which reads rows in host order until
        // it is passed.
        host.panel().ii_maxitems = c.maxitems;
        host.SetColumn(2, "city");
        host.panel().of_getvaluesoriginal("city");
        EXPECT_EQ(host.ListItems(), c.items);
        // A "?" means that no filter is set: the fill must not leave one behind on the store, or
        // later reads would miss rows.
        EXPECT_EQ(host.store(2).Describe("DataWindow.Table.Filter"), "?");
    }
    // A kept store keeps its rows and checks, and is never given a second row of the same text.
    FilterBuildHost host;
    // The same rows and seeds as in the kept-store test, so that both ways of filling are held to
    // the same result.
    host.AddRows({{"1", "a"}, {"2", "c"}, {"3", "a"}});
    rt::dw::DataStore& store = host.store(2);
    for (auto [item, check] : {std::pair{"a", "0"}, std::pair{"b", "1"}}) {
        int64_t r = store.InsertRow(0);
        store.SetItem(r, "item", rt::Value::String(item));
        store.SetItem(r, "check", rt::Value::String(check));
    }
    host.panel().ii_maxitems = 9999;
    // A filter that is not empty makes the fill keep the store. "a" is found there and stays
    // unticked, "b" stays without a row on the host, and "c" is added ticked.
    host.SetColumn(2, "city", "(city in (\"b\"))");
    host.panel().of_getvaluesoriginal("city");
    EXPECT_EQ(host.ListItems(true), "a:0,b:1,c:1");
}

}  // namespace
}  // namespace vandrelmark
