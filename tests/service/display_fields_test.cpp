// Display-value fields: which columns get one, the hidden field's attributes taken from its column, and
// filtering and sorting a drop-down column on the text it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {
namespace {

using Ids = std::vector<int64_t>;
using rt::NString;

TEST_F(AttachedServiceTest, ColumnsShownThroughADropDownOrACodeTableUseTheirDisplayValue) {
    ASSERT_EQ(dw().Modify("salary.editmask.mask='###' salary.editmask.codetable='YES' "
                          "rating.editmask.mask='###' rating.editmask.codetable='no'"),
              "");
    const struct {
        NString column;
        bool display;
    } cases[] = {
        {"status", true},   // drop-down list box
        {"dept", true},     // drop-down DataWindow
        {"grade", true},    // edit with its code table on
        {"salary", true},   // edit mask with its code table on, in upper case
        {"rating", false},  // edit mask, code table off
        {"emp_id", false},  // plain edit
        {"missing", false}, {NString::Null(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.column);
        EXPECT_EQ(service_->of_usedisplayvalue(c.column), c.display);
    }
}

TEST_F(AttachedServiceTest, TheHiddenFieldTakesItsPlaceAndLooksFromTheColumn) {
    // A face and a format with a quote and a tilde, a colour by expression.
    ASSERT_EQ(dw().Modify("emp_name.font.face='O~'Brien~~Sans' emp_name.format='~'@~'~~' "
                          "emp_name.color='0~tif(status = 2, 255, 0)' emp_name.x='321'"),
              "");
    EXPECT_EQ(service_->of_createcomputedfield("emp_name", 12), "vlkztcmp_12");
    for (const char* attr : {"x", "y", "format", "font.face", "font.height", "font.weight", "font.family",
                             "font.pitch", "font.charset", "background.color", "color"}) {
        SCOPED_TRACE(attr);
        EXPECT_EQ(Describe(std::string("vlkztcmp_12.") + attr), Describe(std::string("emp_name.") + attr));
    }
    EXPECT_EQ(Describe("vlkztcmp_12.font.face"), "O'Brien~Sans");
    EXPECT_EQ(Describe("vlkztcmp_12.band"), "detail");
    EXPECT_EQ(Describe("vlkztcmp_12.expression"), "lookupdisplay(emp_name)");
    EXPECT_EQ(Describe("vlkztcmp_12.visible"), "0");
    EXPECT_EQ(Describe("vlkztcmp_12.height"), "0");
    EXPECT_EQ(Describe("vlkztcmp_12.width"), "0");
    EXPECT_EQ(Describe("vlkztcmp_12.background.mode"), "0");
}

TEST_F(AttachedServiceTest, TheFieldHoldsWhatTheColumnShows) {
    const struct {
        const char* column;
        int32_t number;
        const char* alice;  // row 2 holds Alice: status 2, dept R, grade S
    } cases[] = {
        {"status", 3, "Retired"},
        {"dept", 4, "Research"},
        {"grade", 5, "Senior"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const NString field = service_->of_createcomputedfield(c.column, c.number);
        EXPECT_EQ(field, "vlkztcmp_" + std::to_string(c.number));
        EXPECT_EQ(dw().GetItemString(2, *field), c.alice);
    }
}

TEST_F(AttachedServiceTest, ADisplayValueColumnFiltersAndSortsOnItsText) {
    service_->is_lookup.Set(4, service_->of_createcomputedfield("dept", 4));
    ASSERT_EQ(service_->of_buildfilter("(vlkztcmp_4 = 'Sales')", 4), 0);
    EXPECT_EQ(ShownIds(), (Ids{3, 5}));
    ASSERT_EQ(dw().SetSort("vlkztcmp_4 A"), 1);
    ASSERT_EQ(service_->of_buildfilter("", 4), 0);
    // Research, Sales, Support: not the order of the codes R, S, D; the null first.
    EXPECT_EQ(ShownIds(), (Ids{2, 1, 6, 3, 5, 4}));
    service_->is_lookup.Set(3, service_->of_createcomputedfield("status", 3));
    ASSERT_EQ(service_->of_buildfilter("(vlkztcmp_3 = 'Retired')", 3), 0);
    EXPECT_EQ(ShownIds(), (Ids{1, 6}));
}

TEST_F(ServiceTest, NoFieldWithoutADataWindowOrANumber) {
    EXPECT_FALSE(service_->of_usedisplayvalue("status"));
    EXPECT_TRUE(rt::IsNull(service_->of_createcomputedfield("status", 3)));
    ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
    EXPECT_TRUE(rt::IsNull(service_->of_createcomputedfield("status", rt::NInt::Null())));
    EXPECT_EQ(service_->of_createcomputedfield("no such column", 7), "vlkztcmp_7")
        << "named whatever the DataWindow makes of it";
}

}  // namespace
}  // namespace vandrelmark::testing
