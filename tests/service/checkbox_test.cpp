// The check box front end: its design, the options it hands its service once, switching on the user's
// clicks with the host's hook before each, a cancelled switch-off, the forwarding of the service's
// interface, its caption's language, whom the service lives with, and its class by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/context.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/service/switching_fixture.h"
#include "texts/language_table.h"

namespace vandrelmark::testing {
namespace {

using rt::NInt;
using rt::NString;
using rt::ui::Ref;
using rt::ui::Window;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A check box on the host's window, right of the DataWindow, that attaches the host's DataWindow in its
// ue_init as a host's descendant would.
class CheckboxTest : public SwitchingTest {
  protected:
    void SetUp() override {
        box_ = &host_.window().AddControl<u_vandrelmark_checkbox>("cbx_filter");
        // The box is 201 by 80, so from here it reaches to 3501, 180. ClickBox aims at 3400, 140,
        // about its middle; move the two together.
        box_->Move(3300, 100);
        box_->ue_init.Bind([this] {
            // ue_init fires on every click, also on the one that switches off. Attaching is
            // refused while the service is on, so the guard leaves it out then.
            if (!box_->iu_vandrelmark->switched_on()) box_->of_setdw(&host_.dw());
        });
    }
    // The user's click on the box.
    void ClickBox() { host_.Click(3400, 140); }
    n_cst_vandrelmark& service() { return *box_->iu_vandrelmark; }
    // The service holds its panel under a more general type, hence the cast. The result is null
    // while no panel is open, so call this only after switching on.
    u_vandrelmark_dropdown* panel_of_box() {
        return dynamic_cast<u_vandrelmark_dropdown*>(service().iu_vandrelmark_dropdown.get());
    }

    // The window owns the box. A test that destroys it sets this to null, so that nothing reaches
    // the dead control.
    u_vandrelmark_checkbox* box_ = nullptr;
};

TEST_F(CheckboxTest, DesignedAsAnUncheckedFilterBox) {
    const u_vandrelmark_checkbox& b = *box_;
    EXPECT_EQ(b.TypeOf(), rt::ui::ObjectType::CheckBox);
    EXPECT_EQ(b.ClassName(), "u_vandrelmark_checkbox");
    EXPECT_EQ(b.Text, "&Filter");
    EXPECT_EQ(b.Width, 201);
    EXPECT_EQ(b.Height, 80);
    EXPECT_EQ(b.FaceName, "Tahoma");
    EXPECT_EQ(b.TextSize, -9);
    EXPECT_EQ(b.Weight, 400);
    EXPECT_EQ(b.FontCharSet, "ANSI!");
    EXPECT_EQ(b.FontPitch, "Variable!");
    EXPECT_EQ(b.FontFamily, "Swiss!");
    EXPECT_EQ(b.TextColor, 33554432);
    EXPECT_EQ(b.BackColor, 67108864);
    EXPECT_EQ(b.Tag, "//MULTILANG Filter");
    EXPECT_FALSE(b.Checked);
    ASSERT_NE(b.iu_vandrelmark, nullptr);
    EXPECT_FALSE(b.iu_vandrelmark->checked);
    // The fixture has bound ue_init by now, but only a click fires it.
    EXPECT_FALSE(rt::ui::IsValid(b.iu_vandrelmark->idw_dw)) << "nothing attached at construction";
}

TEST_F(CheckboxTest, TheOptionsReachTheServiceOnceAtConstruction) {
    const n_cst_vandrelmark& s = service();
    // The box's own sizes replace the service's defaults of 64 and 73.
    EXPECT_EQ(s.buttonheight, 76);
    EXPECT_EQ(s.buttonwidth, 87);
    EXPECT_EQ(s.maxitems, 10000);
    EXPECT_TRUE(s.restoreoriginalfilter);
    EXPECT_EQ(s.defaulttiptext, "(Showing All)");
    EXPECT_EQ(s.backgroundcolor, "Link") << "not an option of the box";

    // A box with other values before its construction hands those on.
    class u_host_checkbox : public u_vandrelmark_checkbox {
      public:
        // The values are set in the constructor because the options are copied when the control's
        // construction finishes, inside AddControl; set later, they would not arrive. The numbers
        // all differ from one another, so two options that were swapped would show.
        u_host_checkbox() {
            maxitems = 50;
            buttonheight = 40;
            buttonwidth = 41;
            buttonxoffset = 1;
            buttonyoffset = 2;
            dropdownxoffset = 3;
            dropdownyoffset = 4;
            maintainoriginalfilter = false;
            maintaingroups = true;
            promptusertorestore = true;
            restoreoriginalsort = false;
            restoreoriginalfilter = false;
            allowquicksort = false;
            defaulttiptext = "all";
            bubblestyle = true;
            keepnewrows = true;
        }
    };
    auto& other = host_.window().AddControl<u_host_checkbox>("cbx_other");
    const n_cst_vandrelmark& o = *other.iu_vandrelmark;
    EXPECT_EQ(o.maxitems, 50);
    EXPECT_EQ(o.buttonheight, 40);
    EXPECT_EQ(o.buttonwidth, 41);
    EXPECT_EQ(o.buttonxoffset, 1);
    EXPECT_EQ(o.buttonyoffset, 2);
    EXPECT_EQ(o.dropdownxoffset, 3);
    EXPECT_EQ(o.dropdownyoffset, 4);
    EXPECT_FALSE(o.maintainoriginalfilter);
    EXPECT_TRUE(o.maintaingroups);
    EXPECT_TRUE(o.promptusertorestore);
    EXPECT_FALSE(o.restoreoriginalsort);
    EXPECT_FALSE(o.restoreoriginalfilter);
    EXPECT_FALSE(o.allowquicksort);
    EXPECT_EQ(o.defaulttiptext, "all");
    EXPECT_TRUE(o.bubblestyle);
    EXPECT_TRUE(o.keepnewrows);

    // Afterwards only the service's own options count.
    box_->buttonheight = 20;
    // Set on the box after the hand-over, so the service must not see it. To change an option of a
    // living box, set it on its service.
    box_->promptusertorestore = true;
    EXPECT_EQ(s.buttonheight, 76);
    EXPECT_FALSE(s.promptusertorestore);
    ClickBox();
    ASSERT_TRUE(service().switched_on());
    // The button is created by the click, after the box's height was changed to 20, and still gets
    // the 76 handed over earlier.
    EXPECT_EQ(Describe("b_vandrelmark1.height") + "," + Describe("b_vandrelmark1.width"), "76,87");
}

TEST_F(CheckboxTest, EachClickHandsTheStateOnFiresTheHookAndSwitches) {
    // Drops what was recorded while the box was being built, so only this click's events are
    // compared.
    host_.trace().Clear();
    ClickBox();
    EXPECT_TRUE(box_->Checked);
    EXPECT_TRUE(service().checked);
    EXPECT_TRUE(service().switched_on());
    // The three are the drop-down, the predefined filters and the month options.
    EXPECT_EQ(UserObjectsOn(host_.window()).size(), 3u);
    const std::vector<std::string> order = host_.trace().Only({"clicked", "ue_init", "ue_clicked"});
    // ue_init has to run between the two: it is the host's chance to attach a DataWindow before
    // the service tries to switch on.
    EXPECT_THAT(order,
                ElementsAre("cbx_filter.clicked", "cbx_filter.ue_init", "n_cst_vandrelmark.ue_clicked"));

    // Switching off must take away both what was added to the DataWindow and the panels on the
    // window.
    ClickBox();
    EXPECT_FALSE(box_->Checked);
    EXPECT_FALSE(service().switched_on());
    EXPECT_THAT(AddOnObjects(), IsEmpty());
    EXPECT_THAT(UserObjectsOn(host_.window()), IsEmpty());
}

TEST_F(CheckboxTest, ACancelledSwitchOffLeavesTheBoxChecked) {
    ClickBox();
    // The prompt needs this option and a column filter in force. It is set on the service, as the
    // box's own copy no longer counts.
    service().promptusertorestore = true;
    ASSERT_EQ(box_->of_buildfilter("(status = 1)", 3), 0);

    // The prompt is modal, so its answer has to be queued before the click that opens it.
    AnswerPrompt(Prompt::Cancel);
    ClickBox();
    // The click itself has already unticked the box, so a cancelled switch-off must tick it again.
    EXPECT_TRUE(box_->Checked) << "checked again, as the service is";
    EXPECT_TRUE(service().checked);
    EXPECT_TRUE(service().switched_on());
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "(status = 1)");

    // The result of the box's clicked is the service's.
    box_->Checked = false;
    AnswerPrompt(Prompt::Cancel);
    // Calling clicked directly doesn't toggle the box as a user's click does. That is why Checked
    // is set by hand first.
    EXPECT_EQ(box_->clicked(), -1);
    EXPECT_TRUE(box_->Checked);

    AnswerPrompt(Prompt::Ok);
    ClickBox();
    EXPECT_FALSE(box_->Checked);
    EXPECT_FALSE(service().switched_on());
    // "?" is Describe's answer for no filter: the original, which was empty, is back.
    EXPECT_EQ(Describe("DataWindow.Table.Filter"), "?");
}

TEST_F(CheckboxTest, ASwitchOnWithNothingToOpenOnLeavesTheBoxUnchecked) {
    box_->ue_init.Unbind();  // nothing attached
    ClickBox();
    EXPECT_FALSE(box_->Checked);
    EXPECT_FALSE(service().checked);
    // The box is ticked by hand and the script called directly, which gives access to the result
    // that a click discards.
    box_->Checked = true;
    EXPECT_EQ(box_->clicked(), -1);
    EXPECT_FALSE(box_->Checked);
}

TEST_F(CheckboxTest, TheFunctionsForwardToTheService) {
    ASSERT_EQ(box_->of_setdw(&host_.dw()), 0);
    EXPECT_EQ(service().idw_dw.get(), &host_.dw());
    ASSERT_EQ(box_->of_getcolumns(), 0);
    EXPECT_EQ(service().maxcol(), 14);
    ASSERT_EQ(box_->of_getfields(), 0);
    // The fields replace the 14 columns found before; they are not added to them.
    EXPECT_EQ(service().maxcol(), 1) << "region";
    ASSERT_EQ(box_->of_setcolumns({"emp_id", "dept"}), 0);
    EXPECT_TRUE(service().custom_columns());
    ASSERT_EQ(box_->of_settitles({"Number", "Department"}), 0);
    // The titles count from 1, so index 2 is the second one given.
    EXPECT_EQ(service().is_title[2], "Department");

    EXPECT_EQ(box_->of_setdropdownoffset(10, -20), 0);
    int32_t x = 0, y = 0;
    EXPECT_EQ(box_->of_getdropdownoffset(x, y), 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, -20);

    ASSERT_EQ(dw().SetFilter("emp_id > 1"), 1);
    EXPECT_EQ(box_->of_setoriginalfilter(), 0);
    NString original;
    EXPECT_EQ(box_->of_getoriginalfilter(original), 0);
    EXPECT_EQ(original, "emp_id > 1");
    ASSERT_EQ(dw().SetSort("emp_name A"), 1);
    EXPECT_EQ(box_->of_setoriginalsort(), 0);
    EXPECT_EQ(service().is_originalsort, "emp_name A");

    Ref<Window> parent;
    EXPECT_EQ(box_->of_getparentwindow(parent), 1);
    EXPECT_EQ(parent.get(), &host_.window());
    EXPECT_EQ(box_->of_setparentwindow(Ref<Window>::Null()), -1);
    EXPECT_EQ(box_->of_setparentwindow(&host_.window()), 1);
    EXPECT_EQ(service().iw_parent.get(), &host_.window());

    NString title = "  First\r\nName \"Q1\" ";
    EXPECT_EQ(box_->of_cleantitle(title), 0);
    // The line break becomes one space, each quote becomes a space, and the ends are trimmed. Two
    // spaces stay before Q1: the one that was there and the one from the opening quote.
    EXPECT_EQ(title, "First Name  Q1");
    NString text = "aaa";
    EXPECT_EQ(box_->of_replace(text, "a", "aa"), 0);
    // Each of the three letters is replaced once, which gives six. Searching the inserted text
    // again would never end.
    EXPECT_EQ(text, "aaaaaa");
    EXPECT_EQ(box_->of_createbutton(2, "t", "dept"), service().of_createbutton(2, "t", "dept"));

    ClickBox();
    ASSERT_TRUE(service().switched_on());
    // 2 is the place of dept in the list given to of_setcolumns above, not its number 4 among the
    // DataWindow's own columns.
    EXPECT_EQ(box_->of_buildfilter("(dept = 'S')", 2), 0);
    EXPECT_EQ(service().columnfilters()[2], "(dept = 'S')");
    // A dummy picture is put in first, so the next call must really write the name. Column 2 has a
    // filter by now and gets the filtered picture.
    ASSERT_EQ(dw().Modify("b_vandrelmark2.filename='x.bmp'"), "");
    EXPECT_EQ(box_->of_setbuttonpics(), 0);
    EXPECT_EQ(Describe("b_vandrelmark2.filename"), "VL_Filtered_VL6.bmp");
    EXPECT_EQ(box_->of_quickfilter("nosuchcolumn", rt::Value::String("x")), -1);
    // Exactly one message: the box passes the failure on without reporting it a second time.
    ASSERT_EQ(host_.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host_.message_boxes().calls()[0].text, "Invalid Column Name passed in to QuickFilter");
}

TEST_F(CheckboxTest, TheEventsForwardToTheServicesEvents) {
    ClickBox();
    ASSERT_TRUE(service().switched_on());
    // Puts the pointer on the button, as it would be in a real click, before the event is fired by
    // hand.
    host_.MoveOver("b_vandrelmark2");
    box_->ue_buttonclicked("button", "b_vandrelmark2");
    EXPECT_TRUE(panel_of_box()->Visible);
    EXPECT_EQ(panel_of_box()->ii_colnum, 2);

    // Moving a column doesn't move its button. ue_positionbuttons does that, and it also hides the
    // open panel.
    ASSERT_EQ(dw().Modify("emp_id.x='600'"), "");
    EXPECT_EQ(box_->ue_positionbuttons(), 0);
    EXPECT_EQ(Describe("b_vandrelmark1.x"), "813");
    EXPECT_FALSE(panel_of_box()->Visible);

    EXPECT_EQ(box_->ue_postfilter(), 1) << "the service's own script";
    // The service's hook now answers 7, so the same result from the box shows that it passes on
    // the service's value and not a fixed 1.
    service().ue_postfilter.Bind([] { return 7L; });
    EXPECT_EQ(box_->ue_postfilter(), 7);
    // The service fires its own hook after a filter, never the box's.
    host_.trace().Clear();
    ASSERT_EQ(box_->of_buildfilter("(status = 1)", 3), 0);
    EXPECT_THAT(host_.trace().Only({"ue_postfilter"}), ElementsAre("n_cst_vandrelmark.ue_postfilter"));
}

TEST_F(CheckboxTest, TheLanguageSetsTheCaptionAndTheServicesLanguage) {
    const std::string chinese = LanguageTexts(3).Text(76);
    // An empty caption here would make this case look the same as the one for an empty column.
    ASSERT_NE(chinese, "");
    // A language number n reads column n + 2 of the table: 0 gives column 2 and 5 gives column 7.
    // A refused number leaves the column at 3.
    const struct {
        const char* label;
        NInt number;
        int result;
        std::string caption;
        int column;
    } cases[] = {
        {"below the table", -1, -1, "&Filter", 3}, {"above the table", 6, -1, "&Filter", 3},
        {"null", NInt::Null(), -1, "&Filter", 3},  {"English: no accelerator", 0, 0, "Filter", 2},
        {"Simplified Chinese", 1, 0, chinese, 3},  {"an empty column", 2, 0, "", 4},
        {"a column of nulls", 5, 0, "", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        box_->Text = "&Filter";
        // A host's own tip is set before each case. A refused number must keep it, while an
        // accepted one overwrites it with text 66.
        service().defaulttiptext = "host's own";
        EXPECT_EQ(box_->of_setlanguage(c.number), c.result);
        EXPECT_EQ(box_->Text, c.caption);
        EXPECT_EQ(service().language_column(), c.column);
        if (c.result == 0) {
            EXPECT_EQ(service().defaulttiptext, LanguageTexts(c.column).Text(66));
        } else {
            EXPECT_EQ(service().defaulttiptext, "host's own");
        }
        // Back to number 1, which is column 3, so that the refused cases start from a known
        // column. The service is called directly, so the box's caption is not involved.
        ASSERT_EQ(service().of_setlanguage(1), 0);
    }
}

TEST_F(CheckboxTest, TheServiceEndsWithTheBoxAlsoWhileItIsOn) {
    ClickBox();
    ASSERT_TRUE(service().switched_on());
    // A weak pointer, because a shared one held by the test would keep the service alive and hide
    // who owns it.
    std::weak_ptr<n_cst_vandrelmark> held = box_->iu_vandrelmark;
    const rt::ui::Ref<u_vandrelmark_dropdown> panel =
        rt::ui::RefCast<u_vandrelmark_dropdown>(service().iu_vandrelmark_dropdown);
    ASSERT_TRUE(rt::ui::IsValid(panel));
    // Checked while the box lives, so that the same reference being invalid later is a real
    // change.
    ASSERT_TRUE(rt::ui::IsValid(panel->iu_vandrelmark_checkbox));
    rt::ui::Destroy(*box_);
    box_ = nullptr;
    EXPECT_TRUE(held.expired()) << "the box owns its service; the panel only observes it";
    // "!" is Describe's answer for an object that doesn't exist, so any other answer means the
    // button is still in the DataWindow.
    EXPECT_NE(Describe("b_vandrelmark1.x"), "!") << "destroying the box does not switch it off";
    ASSERT_TRUE(rt::ui::IsValid(panel)) << "the panel objects stay on the window";
    EXPECT_FALSE(rt::ui::IsValid(panel->iu_vandrelmark_checkbox)) << "and see that the service is gone";
}

TEST_F(CheckboxTest, AnOffServiceEndsWithTheBox) {
    // The service was never switched on here, so no panel was opened and the box alone decides how
    // long it lives.
    std::weak_ptr<n_cst_vandrelmark> held = box_->iu_vandrelmark;
    rt::ui::Destroy(*box_);
    box_ = nullptr;
    EXPECT_TRUE(held.expired());
}

TEST_F(CheckboxTest, AHostCreatesTheBoxByItsClassName) {
    // The name is given in upper case, so the lookup must ignore case as the host's language does.
    // The cast then checks that the real class was made.
    std::unique_ptr<rt::ui::Object> made = host_.runtime().classes().Create("U_VANDRELMARK_CHECKBOX");
    ASSERT_NE(dynamic_cast<u_vandrelmark_checkbox*>(made.get()), nullptr);
}

}  // namespace
}  // namespace vandrelmark::testing
