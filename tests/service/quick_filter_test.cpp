// The quick filter: the refusals (switched off, a null value, a name that is no column, a filter the panel
// refuses) and what each leaves untouched.
#include <gtest/gtest.h>

#include <string>

#include "tests/service/switching_fixture.h"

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

}  // namespace
}  // namespace vandrelmark::testing
