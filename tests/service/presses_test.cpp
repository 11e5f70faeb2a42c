// Button presses handed to the service: which presses are header-button presses, opening the panel for
// the pressed column, closing it when it shows, re-placing the buttons on every press and closing a
// showing panel when they are re-placed, and the host's own clicks on the buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/buttons.h"
#include "tests/service/switching_fixture.h"

namespace vandrelmark::testing {
namespace {

using ::testing::ElementsAre;

// Switched on over a window with its own default and cancel buttons, which the panel sets aside while it
// shows.
class PressTest : public SwitchingTest {
  protected:
    void SetUp() override {
        SwitchingTest::SetUp();
        host_ok_ = &host_.window().AddControl<rt::ui::CommandButton>("cb_hostok");
        host_ok_->Default = true;
        host_cancel_ = &host_.window().AddControl<rt::ui::CommandButton>("cb_hostcancel");
        host_cancel_->Cancel = true;
        ASSERT_EQ(Switch(true), 0);
        ASSERT_NE(panel(), nullptr);
    }
    void Press(const std::string& type, const std::string& name) { service_->ue_buttonclicked(type, name); }
    // The pointer on column n's header button, as when the user presses it.
    void PointAt(int32_t n) { host_.MoveOver("b_vandrelmark" + std::to_string(n)); }

    rt::ui::CommandButton* host_ok_ = nullptr;
    rt::ui::CommandButton* host_cancel_ = nullptr;
};

TEST_F(PressTest, OnlyAHeaderButtonOfAListedColumnOpensThePanel) {
    const struct {
        const char* type;
        const char* name;
        int32_t opens;  // the column the panel opens for, 0 for none
    } cases[] = {
        {"button", "b_vandrelmark3", 3},
        {"button", "b_vandrelmark12", 12},
        {"button", "b_vandrelmark14", 14},
        {"button", "b_vandrelmark15", 0},
        {"button", "b_vandrelmark0", 0},
        {"button", "b_vandrelmark", 0},
        {"button", "b_vandrelmark3x", 0},
        {"button", "b_vandrelmark-3", 0},
        {"button", "b_vandrelmark 3", 0},
        {"button", "b_vandrelmark99999999999999999999", 0},
        {"column", "b_vandrelmark3", 0},
        {"", "b_vandrelmark3", 0},
        {"button", "xb_vandrelmark3", 0},
        {"button", "cb_print", 0},
        {"button", "", 0},
    };
    int32_t x = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.name);
        PointAt(c.opens > 0 ? c.opens : 1);
        // Every press re-places the buttons, whatever was pressed.
        x += 10;
        ASSERT_EQ(dw().Modify("emp_id.x='" + std::to_string(x) + "'"), "");
        Press(c.type, c.name);
        EXPECT_EQ(Describe("b_vandrelmark1.x"), std::to_string(x + 300 - 73));

        u_vandrelmark_dropdown& p = *panel();
        if (c.opens > 0) {
            EXPECT_TRUE(p.Visible);
            EXPECT_EQ(p.ii_colnum, c.opens);
            EXPECT_EQ(p.is_colname, service_->is_colname[c.opens]);
            EXPECT_EQ(p.is_title, service_->is_title[c.opens]);
            EXPECT_FALSE(host_ok_->Default) << "set aside while the panel shows";
            p.of_close();
        } else {
            EXPECT_FALSE(p.Visible);
            EXPECT_TRUE(host_ok_->Default);
        }
    }
}

TEST_F(PressTest, TheColumnsCurrentFilterGoesWithTheOpening) {
    ASSERT_EQ(service_->of_buildfilter("(status = 1)", 3), 0);
    PointAt(3);
    Press("button", "b_vandrelmark3");
    EXPECT_EQ(panel()->is_columnfilter, "(status = 1)");
}

TEST_F(PressTest, APressWhileThePanelShowsClosesItAndOpensNothing) {
    PointAt(3);
    Press("button", "b_vandrelmark3");
    ASSERT_TRUE(panel()->Visible);
    for (const char* name : {"b_vandrelmark5", "b_vandrelmark3"}) {
        SCOPED_TRACE(name);
        Press("button", name);
        EXPECT_FALSE(panel()->Visible);
        EXPECT_EQ(panel()->ii_colnum, 3) << "not opened for the press";
        EXPECT_TRUE(host_ok_->Default) << "the window's buttons are back";
        EXPECT_TRUE(host_cancel_->Cancel);
        PointAt(3);
        Press("button", "b_vandrelmark3");
    }
}

// Any other press re-places the buttons, and re-placing puts a showing panel away.
TEST_F(PressTest, AnyOtherPressClosesAShowingPanelAsRePlacingDoes) {
    for (const auto& [type, name] :
         {std::pair{"button", "cb_print"}, std::pair{"column", "b_vandrelmark3"}}) {
        SCOPED_TRACE(name);
        PointAt(3);
        Press("button", "b_vandrelmark3");
        ASSERT_TRUE(panel()->Visible);
        Press(type, name);
        EXPECT_FALSE(panel()->Visible);
        EXPECT_TRUE(host_ok_->Default);
    }
}

TEST_F(PressTest, RePlacingTheButtonsClosesAShowingPanel) {
    PointAt(3);
    Press("button", "b_vandrelmark3");
    ASSERT_TRUE(panel()->Visible);
    predef()->Visible = true;
    months()->Visible = true;

    EXPECT_EQ(service_->ue_positionbuttons(), 0);
    EXPECT_FALSE(panel()->Visible);
    EXPECT_FALSE(predef()->Visible);
    EXPECT_FALSE(months()->Visible);
    // Closed, not only hidden: the window's default and cancel buttons are back.
    EXPECT_TRUE(host_ok_->Default);
    EXPECT_TRUE(host_cancel_->Cancel);
    EXPECT_FALSE(panel()->cb_cancel->Cancel);
    EXPECT_EQ(UserObjectsOn(host_.window()).size(), 3u) << "not closed for good";
}

TEST_F(PressTest, TheButtonsArePlacedBeforeThePanelOpensUnderThem) {
    PointAt(3);
    host_.trace().Clear();
    Press("button", "b_vandrelmark3");
    EXPECT_THAT(host_.trace().Only({"ue_buttonclicked", "ue_positionbuttons", "getfocus"}),
                ElementsAre("n_cst_vandrelmark.ue_buttonclicked", "n_cst_vandrelmark.ue_positionbuttons",
                            "dw_buttons.getfocus"));
}

TEST_F(PressTest, NoPressCountsWhileTheServiceIsOff) {
    ASSERT_EQ(Switch(false), 0);
    Press("button", "b_vandrelmark3");
    EXPECT_THAT(AddOnObjects(), ::testing::IsEmpty());

    auto never_on = rt::ui::Create<n_cst_vandrelmark>();
    ASSERT_EQ(never_on->of_setdw(&host_.dw()), 0);
    ASSERT_EQ(never_on->of_getcolumns(), 0);
    never_on->ue_buttonclicked("button", "b_vandrelmark3");
    EXPECT_FALSE(rt::ui::IsValid(never_on->iu_vandrelmark_dropdown));
}

// A host that hands its DataWindow's button presses on: the user's clicks on the header buttons open the
// panel, close it, and move it to another column.
TEST_F(PressTest, TheUsersClicksOnTheHeaderButtons) {
    host_.dw().buttonclicked.Bind([this](int64_t, int64_t, rt::ui::DwObject dwo) {
        service_->ue_buttonclicked(dwo.type, dwo.name);
        return 0L;
    });
    host_.ClickObject("b_vandrelmark3");
    ASSERT_TRUE(panel()->Visible);
    EXPECT_EQ(panel()->ii_colnum, 3);

    // Its own button again: the focus check keeps the panel for the press, which closes it.
    host_.ClickObject("b_vandrelmark3");
    EXPECT_FALSE(panel()->Visible);

    host_.ClickObject("b_vandrelmark3");
    ASSERT_TRUE(panel()->Visible);
    // Another column's button: the focus check closes the panel, and the press opens it there.
    host_.ClickObject("b_vandrelmark6");
    EXPECT_TRUE(panel()->Visible);
    EXPECT_EQ(panel()->ii_colnum, 6);
}

}  // namespace
}  // namespace vandrelmark::testing
