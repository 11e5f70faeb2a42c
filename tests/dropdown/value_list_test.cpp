// The value list: the list prepared for each column kind (list column, display format, command-row texts,
// pictures), the distinct values with one blank entry, the value store kept while a column is filtered,
// the blank text of another language, an unknown kind, and the filling with an item limit.
#include <gtest/gtest.h>

#include "platform/dw/syntax.h"
#include "tests/dropdown/filterbuild_host.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::FilterBuildHost;

// Rows of the grid, one text per column (id, city, qty, price, order_date, stamp, at, photo, ratio).
void AddSampleRows(FilterBuildHost& host) {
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
        int32_t number;
        const char* column;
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
    FilterBuildHost host;
    AddSampleRows(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        host.SetColumn(c.number, c.column);
        host.panel().of_getvalues(c.column);
        EXPECT_EQ(host.ListItems(), c.items);
        EXPECT_EQ(host.StoreItems(c.number).size(), host.ListItems().size());
        EXPECT_EQ(host.ButtonTexts(), c.rows);
        for (const char* col : {"item", "numericitem", "dateitem", "datetimeitem", "timeitem"}) {
            EXPECT_EQ(host.list().Describe(std::string(col) + ".visible"),
                      col == std::string(c.shown) ? "1" : "0")
                << col;
        }
        EXPECT_EQ(host.list().Describe(std::string(c.shown) + ".format"), c.format);
        EXPECT_EQ(host.list().Describe("DataWindow.Table.Sort"), c.shown);
        EXPECT_TRUE(host.message_boxes().calls().empty());
    }
    // Every value comes in checked, the blank entry too.
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(true), " Oslo :1,(Blank):1,Berlin:1,Oslo:1,oslo:1");
}

TEST(ValueList, BlankEntries) {
    struct Case {
        const char* label;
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
        FilterBuildHost host;
        for (const auto& city : c.cities)
            host.AddRows({{"1", city}});
        host.SetColumn(2, "city");
        host.panel().of_getvalues("city");
        EXPECT_EQ(host.ListItems(), c.items);
    }
}

TEST(ValueList, StoreKeptWhileTheColumnIsFiltered) {
    struct Case {
        const char* label;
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
        host.AddRows({{"1", "a"}, {"2", "c"}, {"3", "a"}});
        rt::dw::DataStore& store = host.store(2);
        for (auto [item, check] : {std::pair{"a", "0"}, std::pair{"b", "1"}}) {
            int64_t r = store.InsertRow(0);
            store.SetItem(r, "item", rt::Value::String(item));
            store.SetItem(r, "check", rt::Value::String(check));
        }
        host.SetColumn(2, "city", c.filter);
        host.panel().of_getvalues("city");
        EXPECT_EQ(host.ListItems(true), c.items);
        EXPECT_EQ(host.StoreItems(2, true), c.items);
    }
}

TEST(ValueList, RowsHiddenByFiltersAreNotRead) {
    FilterBuildHost host;
    AddSampleRows(host);
    host.engine().SetFilter("qty = 10");
    host.engine().Filter();
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(), " Oslo ,Oslo");
}

TEST(ValueList, PicturesAndTheirSize) {
    struct Case {
        const char* label;
        int32_t width, height;
        const char* bitmap;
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
        ASSERT_EQ(host.engine().Modify("photo.width=" + std::to_string(c.width) +
                                       " photo.height=" + std::to_string(c.height)),
                  "");
        host.SetColumn(8, "photo");
        host.panel().of_getvalues("photo");
        for (rt::dw::DataWindow* dw : {&host.list(), static_cast<rt::dw::DataWindow*>(&host.store(8))}) {
            EXPECT_EQ(rt::text::Lower(dw->Describe("item.bitmapname")), c.bitmap);
            EXPECT_EQ(dw->Describe("item.width"), std::to_string(c.item_width));
            EXPECT_EQ(dw->Describe("item.height"), std::to_string(c.item_height));
            EXPECT_EQ(dw->Describe("DataWindow.Detail.Height"), std::to_string(c.band));
        }
    }
    // A text column not shown as pictures, on the list and on its store.
    FilterBuildHost host;
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    for (rt::dw::DataWindow* dw : {&host.list(), static_cast<rt::dw::DataWindow*>(&host.store(2))}) {
        EXPECT_EQ(rt::text::Lower(dw->Describe("item.bitmapname")), "no");
        EXPECT_EQ(dw->Describe("item.width"), "782");
        EXPECT_EQ(dw->Describe("item.height"), "52");
        EXPECT_EQ(dw->Describe("DataWindow.Detail.Height"), "60");
    }
}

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
        ASSERT_EQ(host.engine().Modify("at.format=\"" + rt::dw::EscapeForDoubleQuotes(c.format) + "\""), "");
        host.SetColumn(7, "at");
        host.panel().of_getvalues("at");
        EXPECT_EQ(host.list().Describe("timeitem.format"), c.shown);
        EXPECT_EQ(*host.panel().is_colformat, c.shown);
    }
}

TEST(ValueList, BlankTextOfAnotherLanguage) {
    FilterBuildHost host;
    host.AddRows({{"1", std::nullopt}, {"2", "x"}});
    host.panel().is_blank = "(Vide \"l'a\")";
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(), "(Vide \"l'a\"),x");
    rt::dw::DataWindow& list = host.list();
    EXPECT_EQ(list.AttributeAt("t_blank", "text", 1), "(Vide \"l'a\")");
    EXPECT_EQ(list.AttributeAt("t_blank", "text", 2), "");
    EXPECT_EQ(list.AttributeAt("t_blank", "visible", 1), "1");
    EXPECT_EQ(list.AttributeAt("t_blank", "visible", 2), "0");
}

TEST(ValueList, UnknownKindShowsItsErrorAndListsNothing) {
    FilterBuildHost host;
    AddSampleRows(host);
    host.SetColumn(2, "city");
    host.panel().of_getvalues("city");
    const std::string rows_before = host.ButtonTexts();
    host.SetColumn(2, "nosuch");
    host.panel().of_getvalues("nosuch");
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
    EXPECT_EQ(host.message_boxes().calls()[0].text, "! column type for is_ColType not recognized");
    EXPECT_EQ(host.ListItems(), "");
    EXPECT_EQ(host.ButtonTexts(), rows_before);
    EXPECT_EQ(host.StoreItems(2), "") << "the unfiltered column's store was emptied";
    for (const char* col : {"item", "numericitem", "dateitem", "datetimeitem", "timeitem"})
        EXPECT_EQ(host.list().Describe(std::string(col) + ".visible"), "0") << col;
}

TEST(ValueList, WithoutQuickSortTheLastTwoRowsGetTheTexts) {
    FilterBuildHost host;
    rt::dw::DataWindow& rows = host.panel().dw_buttons->engine();
    rows.DeleteRow(1);
    rows.DeleteRow(1);
    host.panel().ib_allowquicksort = false;
    host.SetColumn(5, "order_date");
    host.panel().of_getvalues("order_date");
    EXPECT_EQ(host.ButtonTexts(), "Clear Filter From \"order_date title\"|Date Filters");
}

TEST(ValueList, FillingWithAnItemLimit) {
    struct Case {
        const char* label;
        int32_t maxitems;  // ii_maxitems
        std::vector<std::optional<std::string>> cities;
        const char* items;
    } cases[] = {
        {"distinct values in host order, then sorted", 9999, {"x", "x", "y", "a"}, "a,x,y"},
        {"stops after the addition past the limit", 1, {"c", "b", std::nullopt, "a"}, "b,c"},
        {"a blank entry only when read before the stop", 1, {std::nullopt, "c", "b", "a"}, "(Blank),b,c"},
        {"limit 0 keeps the first value", 0, {"c", "b"}, "c"},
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
        host.panel().ii_maxitems = c.maxitems;
        host.SetColumn(2, "city");
        host.panel().of_getvaluesoriginal("city");
        EXPECT_EQ(host.ListItems(), c.items);
        EXPECT_EQ(host.store(2).Describe("DataWindow.Table.Filter"), "?");
    }
    // A kept store keeps its rows and checks, and is never given a second row of the same text.
    FilterBuildHost host;
    host.AddRows({{"1", "a"}, {"2", "c"}, {"3", "a"}});
    rt::dw::DataStore& store = host.store(2);
    for (auto [item, check] : {std::pair{"a", "0"}, std::pair{"b", "1"}}) {
        int64_t r = store.InsertRow(0);
        store.SetItem(r, "item", rt::Value::String(item));
        store.SetItem(r, "check", rt::Value::String(check));
    }
    host.panel().ii_maxitems = 9999;
    host.SetColumn(2, "city", "(city in (\"b\"))");
    host.panel().of_getvaluesoriginal("city");
    EXPECT_EQ(host.ListItems(true), "a:0,b:1,c:1");
}

}  // namespace
}  // namespace vandrelmark
