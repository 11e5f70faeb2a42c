// The panel as it is built: its class opened by name, its nine controls in creation order with their
// design places, tab order and texts, and the command rows of d_vandrelmark_ddbuttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using ::testing::ElementsAre;
using testing::PanelHost;

// The lookup is given the class name in capitals, while the C++ type is spelled in lower case. A
// successful open returns 1 and leaves the panel hidden, since showing it is the work of of_open.
TEST(PanelDesignTest, OpensByClassNameHiddenAtItsDesignSize) {
    PanelHost host;
    rt::ui::Ref<u_vandrelmark_dropdown> panel;
    // Asserted rather than expected, because the lines below dereference the panel.
    ASSERT_EQ(host.window().OpenUserObject(panel, "U_VANDRELMARK_DROPDOWN"), 1);
    EXPECT_FALSE(panel->Visible);
    EXPECT_EQ(panel->Width, 1070);
    EXPECT_EQ(panel->Height, 1400);
    EXPECT_EQ(panel->GetParent(), &host.window());
    EXPECT_EQ(host.window().Controls().back(), panel.get()) << "the panel joins the window's Control array";
}

TEST(PanelDesignTest, NineControlsInCreationOrderWithTheirDesignPlaces) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    struct Case {
        const char* name;
        rt::ui::ObjectType type;
        int32_t x, y, width, height, tab_order;
    };
    using T = rt::ui::ObjectType;
    const Case cases[] = {
        {"p_1", T::Picture, 23, 424, 91, 80, 0},
        {"r_2", T::Rectangle, -9, 0, 1079, 1400, 0},
        {"p_resizer", T::Picture, 1024, 1360, 32, 28, 0},
        {"cb_cancel", T::CommandButton, 658, 1256, 379, 96, 50},
        {"cb_ok", T::CommandButton, 242, 1256, 379, 96, 40},
        {"cbx_1", T::CheckBox, 165, 360, 891, 72, 20},
        {"dw_vandrelmark", T::DataWindow, 151, 432, 882, 812, 30},
        {"dw_buttons", T::DataWindow, 5, 4, 1051, 356, 10},
        {"ln_1", T::Line, 123, 340, 0, 1064, 0},
    };
    // The count is checked first because the loop indexes Controls() by position. A tenth control
    // would otherwise pass unseen, and a missing one would be read past the end.
    ASSERT_EQ(p.Controls().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const rt::ui::Control& control = *p.Controls()[i];
        EXPECT_EQ(control.Name(), c.name);
        EXPECT_EQ(control.TypeOf(), c.type);
        EXPECT_EQ(control.X, c.x);
        EXPECT_EQ(control.Y, c.y);
        EXPECT_EQ(control.Width, c.width);
        EXPECT_EQ(control.Height, c.height);
        EXPECT_EQ(control.TabOrder, c.tab_order);
        EXPECT_EQ(control.GetParent(), &p);
    }
    // The line runs from 340 for its height of 1064 to 1404, four units past the panel's bottom at
    // 1400. Its width of 0 makes it vertical.
    EXPECT_EQ(p.ln_1->BeginY, 340);
    EXPECT_EQ(p.ln_1->EndY, 1404);
    EXPECT_FALSE(p.p_1->Visible);
    EXPECT_TRUE(p.cbx_1->Checked);
    EXPECT_EQ(p.p_resizer->Pointer.get(), "SizeNWSE!");
}

TEST(PanelDesignTest, DesignTextsBeforeTheLanguageIsLoaded) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    EXPECT_EQ(p.cb_ok->Text.get(), "&OK");
    EXPECT_EQ(p.cb_cancel->Text.get(), "&Cancel");
    // The total length and the first 13 characters, leading space included, are checked. The
    // remaining 39 characters are not compared, so a change there that keeps the length goes
    // unnoticed.
    EXPECT_EQ(p.cbx_1->Text->size(), 52u);
    EXPECT_EQ(p.cbx_1->Text->substr(0, 13), " (Select All)");
    EXPECT_EQ(p.p_resizer->PowerTipText.get(), "Click and drag to change size of dropdown");
}

TEST(PanelDesignTest, CommandRowsComeWithTheirObject) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    rt::dw::DataWindow& rows = p.dw_buttons->engine();
    ASSERT_EQ(rows.RowCount(), 4);
    std::vector<std::string> texts;
    // DataWindow rows count from 1, so the loop runs from 1 to 4 inclusive. The row count was
    // asserted above, which keeps each read inside the buffer.
    for (int64_t r = 1; r <= 4; ++r)
        texts.push_back(*rows.GetItemString(r, "buttonname"));
    EXPECT_THAT(texts, ElementsAre("Sort Ascending", "Sort Descending", "Clear Filter", "Custom Filter..."));
    // Row 3 is Clear Filter, and it starts inactive because no column is filtered yet.
    EXPECT_EQ(*rows.GetItemNumber(3, "active"), 0);
    EXPECT_EQ(p.dw_buttons->DataObject(), "d_vandrelmark_ddbuttons");
}

}  // namespace
}  // namespace vandrelmark
