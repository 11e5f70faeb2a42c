// Re-checking a value store against the value-list filter: exactly the values it keeps end checked, the
// store ends unfiltered and in value order, and "(Select All)" says whether every value is kept.
#include <gtest/gtest.h>

#include "tests/dropdown/filterbuild_host.h"

namespace vandrelmark {
namespace {

using testing::FilterBuildHost;

TEST(Recheck, ChecksFollowTheFilter) {
    struct Case {
        const char* label;
        const char* filter;
        const char* items;  // after the re-check, with checks
        bool select_all;
    } cases[] = {
        {"some values", "((Item = \"b\")) or ((Item = \"c\"))", "(Blank):0,a:0,b:1,c:1", false},
        {"the blank entry like any row", "(( isnull(Item) or string(Item) = \"(Blank)\" or Item = \"\"))",
         "(Blank):1,a:0,b:0,c:0", false},
        {"no value", "((Item = \"z\"))", "(Blank):0,a:0,b:0,c:0", false},
        {"every value", "((Item <> \"z\"))", "(Blank):1,a:1,b:1,c:1", true},
        {"an empty filter keeps every value", "", "(Blank):1,a:1,b:1,c:1", true},
        {"a filter the store refuses checks nothing", "((nosuch = 1))", "(Blank):0,a:0,b:0,c:0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        host.AddRows({{"1", "c"}, {"2", std::nullopt}, {"3", "a"}, {"4", "b"}});
        host.SetColumn(2, "city");
        host.panel().of_getvalues("city");
        rt::dw::DataStore& store = host.store(2);
        // Checks before the re-check never survive it; the year and month flags are left alone.
        store.SetItem(1, "check", rt::Value::Null(rt::ValueType::String));
        store.SetItem(2, "check", rt::Value::String("0"));
        store.SetItem(3, "checkyear", rt::Value::String("0"));
        host.panel().cbx_1->Checked = !c.select_all;
        const std::string list_before = host.ListItems(true);

        host.panel().is_ddfilter = c.filter;
        host.panel().of_recheckstore();
        EXPECT_EQ(host.StoreItems(2, true), c.items);
        EXPECT_EQ(host.panel().cbx_1->Checked, c.select_all);
        EXPECT_EQ(store.Describe("DataWindow.Table.Filter"), "?");
        EXPECT_EQ(store.FilteredCount(), 0);
        EXPECT_EQ(*store.GetItemString(3, "checkyear"), "0");
        EXPECT_EQ(host.ListItems(true), list_before) << "the open list is not touched";
    }
}

TEST(Recheck, EmptyStoreEndsWithSelectAll) {
    FilterBuildHost host;
    host.SetColumn(2, "city");
    host.panel().cbx_1->Checked = false;
    host.panel().is_ddfilter = "((Item = \"z\"))";
    host.panel().of_recheckstore();
    EXPECT_TRUE(host.panel().cbx_1->Checked);
}

}  // namespace
}  // namespace vandrelmark
