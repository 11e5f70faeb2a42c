// The quick filter: a column filtered on one value through the panel's own filter building, with the mark
// and the closed panel it leaves; the refusals (switched off, a null value, a name that is no column, a
// filter the panel refuses) and what each leaves untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/service/switching_fixture.h"
#include "tests/support/road_host.h"

namespace vandrelmark::testing {
namespace {

using rt::Value;

class QuickFilterTest : public SwitchingTest {
  protected:
    // The panel and both menus told column `n` is theirs, as an opening for it leaves them.
    void Target(int32_t n) {
        panel()->ii_colnum = n;
        predef()->ii_colnum = n;
        months()->ii_colnum = n;
        panel()->is_colname = service_->is_colname[n];
    }
};

using Ids = std::vector<int64_t>;

TEST_F(QuickFilterTest, FiltersTheColumnOnTheValueAsItsEqualsFilter) {
    const struct {
        const char* label;
        const char* column;  // as the caller spells it
        Value value;
        int32_t n;  // the column found
        Ids rows;
    } cases[] = {
        {"a text", "emp_name", Value::String("Bob"), 2, {2}},
        {"the name in another case", "EMP_NAME", Value::String("Carol"), 2, {3}},
        {"a number", "emp_id", Value::Long(4), 1, {4}},
        {"a decimal, in its default text", "salary", Value::Dec(*rt::Decimal::Parse("1200.5")), 10, {3}},
        {"a drop-down column: the text it shows", "dept", Value::String("Sales"), 4, {3, 5}},
        {"a code table: the text it shows", "grade", Value::String("Senior"), 5, {1, 4, 6}},
        {"a date", "hired", Value::FromDate(*rt::Date::Make(2020, 2, 1)), 6, {3, 5}},
    };
    ASSERT_EQ(Switch(true), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(service_->of_quickfilter(c.column, c.value), 0);
        EXPECT_EQ(ShownIds(), c.rows);
        EXPECT_NE(service_->columnfilters()[c.n], "");
        EXPECT_EQ(panel()->ii_colnum, c.n);
        EXPECT_EQ(predef()->ii_colnum, c.n);
        EXPECT_EQ(months()->ii_colnum, c.n);
        EXPECT_EQ(panel()->is_colname, c.column);
        EXPECT_EQ(predef()->ii_selectedrow[c.n], 1) << "\"Equals...\" marked for the column";
        EXPECT_EQ(months()->ii_selectedrow[c.n], 0);
        EXPECT_FALSE(panel()->Visible);
        EXPECT_TRUE(host_.message_boxes().calls().empty());
        ASSERT_EQ(service_->of_buildfilter("", c.n), 0);
    }
}

// A cell's value is matched exactly: the custom filter's wildcards "*" and "?", and Like's "%" and "_",
// are characters like any other.
TEST_F(QuickFilterTest, WildcardCharactersInTheValueMatchThemselves) {
    int64_t id = 7;
    for (const char* name : {"*", "jo*n", "john", "j?hn", "jo%", "jo_n", "joan"})
        host_.AddRows({{std::to_string(id++), name}});
    const struct {
        const char* value;
        Ids rows;
    } cases[] = {
        {"*", {7}}, {"jo*n", {8}}, {"j?hn", {10}}, {"jo%", {11}}, {"jo_n", {12}}, {"JOHN", {9}},
    };
    ASSERT_EQ(Switch(true), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(service_->of_quickfilter("emp_name", Value::String(c.value)), 0);
        EXPECT_EQ(ShownIds(), c.rows);
        EXPECT_TRUE(host_.message_boxes().calls().empty());
    }
}

TEST_F(QuickFilterTest, AnotherColumnJoinsTheSameColumnReplaces) {
    ASSERT_EQ(Switch(true), 0);
    ASSERT_EQ(service_->of_quickfilter("team", Value::String("North")), -1) << "not a header column";
    ASSERT_EQ(service_->of_quickfilter("status", Value::String("Active")), 0);
    EXPECT_EQ(ShownIds(), (Ids{3, 4, 5}));
    ASSERT_EQ(service_->of_quickfilter("grade", Value::String("Junior")), 0);
    EXPECT_EQ(ShownIds(), (Ids{3, 5}));
    EXPECT_NE(Describe("DataWindow.Table.Filter").find(" AND "), std::string::npos);
    ASSERT_EQ(service_->of_quickfilter("grade", Value::String("Senior")), 0);
    EXPECT_EQ(ShownIds(), (Ids{4}));
}

TEST_F(QuickFilterTest, APanelOpenForAnotherColumnIsClosed) {
    ASSERT_EQ(Switch(true), 0);
    host_.MoveOver("b_vandrelmark3");
    service_->ue_buttonclicked("button", "b_vandrelmark3");
    ASSERT_TRUE(panel()->Visible);
    EXPECT_EQ(service_->of_quickfilter("emp_name", Value::String("Bob")), 0);
    EXPECT_FALSE(panel()->Visible);
    EXPECT_EQ(panel()->ii_colnum, 2);
    EXPECT_EQ(ShownIds(), (Ids{2}));
}

// An empty text asks through the custom filter dialog; cancelled, nothing is applied and nothing marked.
TEST_F(QuickFilterTest, AnEmptyTextAsksAndACancelAppliesNothing) {
    ASSERT_EQ(Switch(true), 0);
    int dialogs = 0;
    host_.driver().Then([&](rt::ui::Window& w) {
        ++dialogs;
        EXPECT_EQ(w.ClassName(), "w_vandrelmark_custom");
        rt::ui::Close(w);
    });
    EXPECT_EQ(service_->of_quickfilter("emp_name", Value::String("")), -1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(predef()->ii_selectedrow[2], 0);
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "?");
    EXPECT_FALSE(panel()->Visible);
}

TEST_F(QuickFilterTest, NothingHappensWhileTheServiceIsOff) {
    EXPECT_EQ(service_->of_quickfilter("city", Value::String("Oslo")), -1);
    EXPECT_EQ(service_->of_quickfilter("emp_name", Value::String("Bob")), -1);
    ASSERT_EQ(Switch(true), 0);
    ASSERT_EQ(Switch(false), 0);
    EXPECT_EQ(service_->of_quickfilter("emp_name", Value::String("Bob")), -1);
    EXPECT_TRUE(host_.message_boxes().calls().empty());
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "?");
}

TEST_F(QuickFilterTest, ANullValueIsRefusedQuietly) {
    ASSERT_EQ(Switch(true), 0);
    Target(1);
    EXPECT_EQ(service_->of_quickfilter("emp_name", Value::Null(rt::ValueType::String)), -1);
    EXPECT_EQ(service_->of_quickfilter("salary", Value::Null(rt::ValueType::Decimal)), -1);
    EXPECT_TRUE(host_.message_boxes().calls().empty());
    EXPECT_EQ(panel()->ii_colnum, 1);
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "?");
}

TEST_F(QuickFilterTest, ANameThatIsNoListedColumnIsReported) {
    ASSERT_EQ(Switch(true), 0);
    Target(1);
    for (const rt::NString& name : {rt::NString("nosuch"), rt::NString("team"), rt::NString(""),
                                    rt::NString("emp_id_t"), rt::NString::Null()}) {
        SCOPED_TRACE(name.IsNull() ? std::string("null") : *name);
        host_.message_boxes().Clear();
        EXPECT_EQ(service_->of_quickfilter(name, Value::String("x")), -1);
        ASSERT_EQ(host_.message_boxes().calls().size(), 1u);
        EXPECT_EQ(host_.message_boxes().calls()[0].title, "Error");
        EXPECT_EQ(host_.message_boxes().calls()[0].text, "Invalid Column Name passed in to QuickFilter");
        EXPECT_EQ(panel()->ii_colnum, 1) << "no variable of any object changes";
        EXPECT_EQ(predef()->ii_colnum, 1);
        EXPECT_EQ(months()->ii_colnum, 1);
        EXPECT_EQ(panel()->is_colname, "emp_id");
    }
}

// A column of a kind the panel does not know: the panel says so and applies nothing, and no mark is set.
TEST_F(QuickFilterTest, AFilterThePanelRefusesLeavesNoMark) {
    ASSERT_EQ(service_->of_setcolumns({"emp_id", "nosuch"}), 0);
    ASSERT_EQ(Switch(true), 0);
    predef()->ii_selectedrow.Set(2, 0);
    EXPECT_EQ(service_->of_quickfilter("NOSUCH", Value::String("x")), -1);
    EXPECT_EQ(panel()->ii_colnum, 2) << "the panel was pointed at the column";
    EXPECT_EQ(panel()->is_colname, "NOSUCH");
    EXPECT_EQ(predef()->ii_selectedrow[2], 0) << "no mark";
    EXPECT_FALSE(panel()->Visible);
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "?");
    EXPECT_EQ(service_->columnfilters()[2], "");
}

// A drop-down or code-table column already filtered through its list keeps the texts it shows in its
// store; the quick filter adds none of its stored codes, so the next opening lists texts only.
TEST(QuickFilterRoad, ADisplayValueColumnKeepsListingItsTexts) {
    const struct {
        const char* column;
        const char* value;
        const char* listed;  // the value list at the next opening
    } cases[] = {
        {"status", "Active", "(Blank):0,Active:1,Retired:0"},
        {"grade", "Senior", "(Blank):0,Junior:0,Senior:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        host.ClickFilterBox();
        host.OpenPanel(c.column);
        host.ClickValue("(Blank)");
        host.ClickOk();
        ASSERT_EQ(host.filter().of_quickfilter(c.column, Value::String(c.value)), 0);
        host.OpenPanel(c.column);
        EXPECT_EQ(host.ListedChecks(), c.listed);
    }
}

}  // namespace
}  // namespace vandrelmark::testing
