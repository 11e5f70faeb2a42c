// Header buttons: the create command, the button geometry under the options and every units setting, the
// copied visibility, and re-placing when the column layout changes.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/user_object.h"
#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {
namespace {

// Column 1 (emp_id) at x 500, 300 wide, under the 80-high header.
class ButtonTest : public AttachedServiceTest {
  protected:
    // The column's right edge is 500 + 300 = 800, so a button 73 wide that ends flush with it
    // starts at x 727. The expected positions in the tests below start from this.
    void SetUp() override {
        AttachedServiceTest::SetUp();
        ASSERT_EQ(dw().Modify("emp_id.x='500' emp_id.width='300'"), "");
    }
    // x, y, height and width of a created button.
    std::string Geometry(const std::string& button) {
        // Describe answers text, so the four attributes are compared as one string: 727,16,64,73
        // is a button 64 high and 73 wide.
        return Describe(button + ".x") + "," + Describe(button + ".y") + "," + Describe(button + ".height") +
               "," + Describe(button + ".width");
    }
    // Returns the command as text; the button exists once a test has passed it to Modify. n counts
    // from 1 and must lie within the attached column list, since is_colname supplies the name: n =
    // 1 gives emp_id.
    std::string ButtonOf(int32_t n) {
        return *service_->of_createbutton(n, "title", service_->is_colname[n]);
    }
};

// Compared whole because the text goes to Modify as it stands. The missing blank between
// visible='1' and font.face and the double blank before font.family belong to the expected text.
TEST_F(ButtonTest, TheCreateCommandByteForByte) {
    EXPECT_EQ(
        ButtonOf(1),
        "create button(band=Foreground text='' filename='VL_DownArrow_VL.bmp' suppresseventprocessing=yes "
        "enabled=yes action='0' border='0' color='33554432' x='727' y='16' height='64' width='73' "
        "vtextalign='0' htextalign='0' name=b_vandrelmark1 visible='1'font.face='Tahoma' "
        "font.height='-10' font.weight='400'  font.family='2' font.pitch='2' font.charset='0' "
        "background.mode='2' background.color='67108864' )");
    EXPECT_EQ(dw().Modify(" " + ButtonOf(1)), "");
    EXPECT_EQ(Geometry("b_vandrelmark1"), "727,16,64,73");
    EXPECT_EQ(Describe("b_vandrelmark1.band"), "foreground");
    EXPECT_EQ(Describe("b_vandrelmark1.filename"), "VL_DownArrow_VL.bmp");
    // The number enters the name unpadded, and the blank after it in the searched text keeps a
    // longer number from matching.
    EXPECT_NE(ButtonOf(12).find(" name=b_vandrelmark12 visible='"), std::string::npos);
    // A null column number makes the whole command null rather than leaving a gap in the name.
    EXPECT_TRUE(rt::IsNull(service_->of_createbutton(rt::NInt::Null(), "t", "emp_id")));
}

// x is the column's x plus its width, less 73, plus the x offset; y is 80 - 64 plus the y offset.
// A column narrower than 73 lends the button its own x and width, so 72 gives 500 and 72, while at
// 73 both rules meet at 500. When y falls below 1, as 16 - 16 = 0 does, the button starts at 1 and
// takes the header's full 80. An x of 'abc' counts as 0: 0 + 300 - 73 = 227.
TEST_F(ButtonTest, GeometryFollowsTheOptionsAndTheColumn) {
    const struct {
        const char* label;
        const char* column;  // x and width assignments for emp_id
        int32_t xoffset, yoffset;
        const char* geometry;
    } cases[] = {
        {"flush right", "", 0, 0, "727,16,64,73"},
        {"exactly the button's width", "emp_id.width='73'", 0, 0, "500,16,64,73"},
        {"one unit narrower: the column's own", "emp_id.width='72'", 0, 0, "500,16,64,72"},
        {"x offset, wide", "", 10, 0, "737,16,64,73"},
        {"x offset, narrow", "emp_id.width='72'", 10, 0, "510,16,64,72"},
        {"negative x offset", "", -27, 0, "700,16,64,73"},
        {"y offset down", "", 0, 5, "727,21,64,73"},
        {"y offset up to 1", "", 0, -15, "727,1,64,73"},
        {"y offset above 1: the whole header", "", 0, -16, "727,1,80,73"},
        {"a column that is not a number", "emp_id.x='abc'", 0, 0, "227,16,64,73"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The leading assignments put the column back to 500 and 300, and the case's own come
        // later in the string and win. Without the reset, a width of 72 would carry into the next
        // case.
        ASSERT_EQ(dw().Modify(std::string("emp_id.x='500' emp_id.width='300' ") + c.column), "");
        // The offsets enter the command while it is built, so they must be set before ButtonOf
        // runs.
        service_->buttonxoffset = c.xoffset;
        service_->buttonyoffset = c.yoffset;
        ASSERT_EQ(dw().Modify(" " + ButtonOf(1)), "");
        EXPECT_EQ(Geometry("b_vandrelmark1"), c.geometry);
        // The next case creates a button of the same name, so this one has to go first.
        ASSERT_EQ(dw().Modify("destroy b_vandrelmark1"), "");
    }
}

// The factors multiply the button's size and offsets; the right edge still meets the column's.
TEST_F(ButtonTest, GeometryInEveryUnitsSetting) {
    // The scaled sizes are rounded before they are placed. Units 1: 800 - 16 = 784 and 80 - 16 =
    // 64. Units 2: 800 - 165 = 635 and 400 - 166 = 234. Units 3: a button wider than the column's
    // 300 takes its x and width, and 400 - 423 lies below 1, so it covers the header from 1 down.
    const struct {
        const char* units;
        const char* header;
        const char* geometry;
    } cases[] = {
        {"0", "80", "727,16,64,73"},
        {"1", "80", "784,64,16,16"},      // 0.217 and 0.249: 73 gives 15.841, 64 gives 15.936
        {"2", "400", "635,234,166,165"},  // 2.264368 and 2.592105: 165.298864 and 165.89472
        {"3", "400", "500,1,400,300"},    // 421.2 wide and 422.7 high: narrow, and above the header's top
        {"9", "80", "727,16,64,73"},      // unknown on a first attachment: factors 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("units ") + c.units);
        // A new service makes each case a first attachment, which the unknown units 9 need to end
        // up with factors of 1. Units and header height are set before of_setdw so that the
        // attachment meets them.
        auto fresh = rt::ui::Create<n_cst_vandrelmark>();
        ASSERT_EQ(dw().Modify(std::string("DataWindow.Units='") + c.units + "' DataWindow.Header.Height='" +
                              c.header + "'"),
                  "");
        ASSERT_EQ(fresh->of_setdw(&host_.dw()), 0);
        ASSERT_EQ(dw().Modify(" " + *fresh->of_createbutton(1, "", "emp_id")), "");
        EXPECT_EQ(Geometry("b_vandrelmark1"), c.geometry);
        ASSERT_EQ(dw().Modify("destroy b_vandrelmark1"), "");
    }
}

// Describe answers an expression in double quotes, but the create command encloses it in single
// ones. Inner single quotes therefore gain a tilde, while a quote that already has one stays as it
// is; without the tilde the attribute would end just before x~"y.
TEST_F(ButtonTest, TheButtonCarriesTheColumnsVisibility) {
    const struct {
        const char* label;
        const char* column_visible;  // a Modify assignment for emp_name
        const char* button_visible;  // what the button's visible attribute then answers
        const char* in_command;      // the visible assignment in the create command
    } cases[] = {
        {"an expression", "emp_name.visible='1~tif(status = 2,0,1)'", "\"1\tif(status = 2,0,1)\"",
         "visible='1\tif(status = 2,0,1)'font.face"},
        {"an expression with quotes", "emp_name.visible=\"1~tif(emp_name = 'x~\"y',0,1)\"",
         "\"1\tif(emp_name = 'x~\"y',0,1)\"", "visible='1\tif(emp_name = ~'x~\"y~',0,1)'font.face"},
        {"plain 0", "emp_name.visible='0'", "0", "visible='0'font.face"},
        {"plain 1", "emp_name.visible='1'", "1", "visible='1'font.face"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(dw().Modify(c.column_visible), "");
        EXPECT_NE(ButtonOf(2).find(c.in_command), std::string::npos) << ButtonOf(2);
        ASSERT_EQ(dw().Modify(" " + ButtonOf(2)), "");
        EXPECT_EQ(Describe("b_vandrelmark2.visible"), c.button_visible);
        // Comparing with the column's own answer shows that the escaping is undone completely once
        // the button exists.
        EXPECT_EQ(Describe("b_vandrelmark2.visible"), Describe("emp_name.visible"));
        ASSERT_EQ(dw().Modify("destroy b_vandrelmark2"), "");
    }
}

class PositionTest : public ButtonTest {
  protected:
    // The checked flag is set by hand after the buttons are made, because ue_positionbuttons moves
    // nothing while it is false.
    void SetUp() override {
        ButtonTest::SetUp();
        ASSERT_EQ(CreateButtons(), "");
        service_->checked = true;
    }
};

// The cases run in order on the same button. The 50 wide column is below 73 and lends its own
// width; at width 0 the button is hidden, and the next case must bring it back. A column hidden by
// its visibility still has its button moved: 600 + 300 - 73 = 827.
TEST_F(PositionTest, ButtonsFollowTheirColumns) {
    const struct {
        const char* label;
        const char* layout;  // a Modify of column 1's layout
        const char* geometry;
        const char* visible;
    } cases[] = {
        {"nothing moved", "", "727,16,64,73", "1"},
        {"moved", "emp_id.x='1000'", "1227,16,64,73", "1"},
        {"narrowed: covers the column", "emp_id.width='50'", "500,16,64,50", "1"},
        {"zero wide: hidden", "emp_id.width='0'", "500,16,64,0", "0"},
        {"widened again", "emp_id.width='200'", "627,16,64,73", "1"},
        {"hidden by its visibility", "emp_id.visible='0' emp_id.x='600'", "827,16,64,73", "0"},
        {"shown again by an expression", "emp_id.visible='0~tif(1 = 1,1,0)'", "727,16,64,73",
         "\"0\tif(1 = 1,1,0)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The reset covers x and width but not visibility, so the 0 set by the sixth case lasts
        // until the seventh replaces it.
        ASSERT_EQ(dw().Modify(std::string("emp_id.x='500' emp_id.width='300' ") + c.layout), "");
        EXPECT_EQ(service_->ue_positionbuttons(), 0);
        EXPECT_EQ(Geometry("b_vandrelmark1"), c.geometry);
        EXPECT_EQ(Describe("b_vandrelmark1.visible"), c.visible);
    }
}

// With the service on, the button would go to 1000 + 300 - 73 = 1227; the event still answers 0
// when it does nothing.
TEST_F(PositionTest, ButtonsStayWhileTheServiceIsOff) {
    service_->checked = false;
    ASSERT_EQ(dw().Modify("emp_id.x='1000'"), "");
    EXPECT_EQ(service_->ue_positionbuttons(), 0);
    EXPECT_EQ(Geometry("b_vandrelmark1"), "727,16,64,73");
}

// Button 1 comes first and is gone, yet status, column 3, must still get its button at 1227. The
// "!" shows that the lost button is not created again.
TEST_F(PositionTest, AButtonTheDataWindowLostDoesNotHoldUpTheOthers) {
    ASSERT_EQ(dw().Modify("destroy b_vandrelmark1 status.x='1000'"), "");
    EXPECT_EQ(service_->ue_positionbuttons(), 0);
    EXPECT_EQ(Describe("b_vandrelmark3.x"), "1227");
    EXPECT_EQ(Describe("b_vandrelmark1.x"), "!");
}

TEST_F(PositionTest, ThePanelAndItsMenusAreHiddenWhileTheyShow) {
    using rt::ui::UserObject;
    // Plain user objects stand for the panel and its menus, as the event needs no more here than
    // their Visible flags.
    auto& panel = host_.window().AddControl<UserObject>("u_vandrelmark_dropdown", "u_vandrelmark_dropdown");
    auto& predef = host_.window().AddControl<UserObject>("u_vandrelmark_predeffilters", "u_predef");
    auto& months = host_.window().AddControl<UserObject>("u_vandrelmark_monthopts", "u_months");
    service_->iu_vandrelmark_dropdown = &panel;
    service_->iu_vandrelmark_predeffilters = &predef;
    service_->iu_vandrelmark_monthopts = &months;

    panel.Visible = false;
    EXPECT_EQ(service_->ue_positionbuttons(), 0);
    EXPECT_TRUE(predef.Visible) << "menus are left alone while the panel is hidden";
    EXPECT_TRUE(months.Visible);

    // The panel's visibility decides for all three: once it shows, the menus are hidden along with
    // it.
    panel.Visible = true;
    EXPECT_EQ(service_->ue_positionbuttons(), 0);
    EXPECT_FALSE(panel.Visible);
    EXPECT_FALSE(predef.Visible);
    EXPECT_FALSE(months.Visible);
    EXPECT_FALSE(panel.IsDestroyed()) << "hidden, not closed";
}

}  // namespace
}  // namespace vandrelmark::testing
