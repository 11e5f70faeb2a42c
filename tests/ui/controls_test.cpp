// Controls: geometry, front-to-back order, check boxes without events on assignment, lines, tabs and their
// pages, visibility in the tree, and the change counter a viewer watches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/drawing.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// Four controls lie directly on the window, added in the order the stacking test expects. The
// button sits on the second tab page, so it starts out hidden, three levels below the window. The
// pointers only refer to controls the window holds.
class w_controls : public Window {
  public:
    w_controls() : Window("w_controls") {
        p_back = &AddControl<Picture>("p_back");
        cbx_1 = &AddControl<CheckBox>("cbx_1");
        ln_1 = &AddControl<Line>("ln_1");
        tab_1 = &AddControl<Tab>("tab_1");
        tab_1->Move(100, 200);
        tab_1->Resize(1000, 800);
        page_1 = &tab_1->AddPage("tabpage_1");
        page_2 = &tab_1->AddPage("tabpage_2");
        cb_on_page = &page_2->AddControl<CommandButton>("cb_on_page");
        cb_on_page->Move(10, 20);
        // Counts every clicked event, so a test can tell an event from a mere change of the
        // property.
        cbx_1->clicked.Bind([this] {
            ++clicks;
            return 0L;
        });
    }
    Picture* p_back;
    CheckBox* cbx_1;
    Line* ln_1;
    Tab* tab_1;
    TabPage* page_1;
    TabPage* page_2;
    CommandButton* cb_on_page;
    int clicks = 0;
};

TEST(ControlsTest, MoveResizeAndPositionInTheWindow) {
    // Declared before the window's Ref, the runtime is destroyed after it, so the window still has
    // its runtime while it goes away.
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    EXPECT_EQ(w->p_back->Move(23, 424), 1);
    EXPECT_EQ(w->p_back->Resize(91, 80), 1);
    EXPECT_EQ(w->p_back->X, 23);
    EXPECT_EQ(w->p_back->Height, 80);
    // Nested: the page sits inside the tab below its row of page tabs.
    EXPECT_EQ(w->page_2->X, Tab::kPageX);
    EXPECT_EQ(w->page_2->Width, 1000 - 2 * Tab::kPageX);
    // Each level adds its own offset: the tab at 100, 200, the page inside it, then the button at
    // 10, 20 on the page.
    EXPECT_EQ(w->cb_on_page->WindowPosition(), (Point{100 + Tab::kPageX + 10, 200 + Tab::kPageY + 20}));
    EXPECT_EQ(w->cb_on_page->GetParent(), w->page_2);
    EXPECT_EQ(w->page_2->GetParent(), w->tab_1);
    // GetParent gives the direct container, while HoldingWindow climbs past page and tab to the
    // window.
    EXPECT_EQ(w->cb_on_page->HoldingWindow(), w.get());
}

TEST(ControlsTest, BringToTopAndSetPositionChangeTheFrontToBackOrder) {
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    auto order = [&] {
        std::vector<std::string> names;
        for (Control* c : w->BackToFront())
            names.push_back(c->Name());
        return names;
    };
    EXPECT_THAT(order(), ElementsAre("p_back", "cbx_1", "ln_1", "tab_1")) << "later controls in front";
    w->p_back->BringToTop = true;
    EXPECT_THAT(order(), ElementsAre("cbx_1", "ln_1", "tab_1", "p_back"));
    // This puts p_back behind tab_1 although its BringToTop still reads true. Were the second
    // assignment of true ignored, the order would end in p_back, tab_1.
    w->tab_1->BringToTop = true;
    w->p_back->BringToTop = true;  // true again raises it again
    EXPECT_THAT(order(), ElementsAre("cbx_1", "ln_1", "tab_1", "p_back"));
    // p_back goes to the very back, then cbx_1 is put directly behind it, which leaves cbx_1
    // rearmost.
    EXPECT_EQ(w->p_back->SetPosition(Position::ToBottom), 1);
    EXPECT_EQ(w->cbx_1->SetPosition(Position::Behind, w->p_back), 1);
    EXPECT_THAT(order(), ElementsAre("cbx_1", "p_back", "ln_1", "tab_1"));
    EXPECT_EQ(w->cbx_1->SetPosition(Position::Behind, w->cb_on_page), -1) << "not a sibling";
    EXPECT_EQ(w->cbx_1->SetPosition(Position::Behind, nullptr), -1);
    // Controls keeps the order of creation whatever the stacking, so an index into it stays valid
    // after a raise.
    EXPECT_THAT(w->Controls(), ElementsAre(w->p_back, w->cbx_1, w->ln_1, w->tab_1)) << "array unchanged";
}

TEST(ControlsTest, AssigningCheckedRaisesNoEvent) {
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    w->cbx_1->Checked = true;
    w->cbx_1->Checked = false;
    EXPECT_EQ(w->clicks, 0);
    // The handler's count and the trace are checked separately: the trace would show a clicked
    // event by name even if the handler had not run.
    EXPECT_TRUE(runtime->trace().Only({"clicked"}).empty());
}

TEST(ControlsTest, ALineFollowsItsPoints) {
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    Line& ln = *w->ln_1;
    ln.BeginX = 123;
    ln.BeginY = 340;
    ln.EndX = 123;
    ln.EndY = 1404;
    EXPECT_EQ(ln.X, 123);
    EXPECT_EQ(ln.Y, 340);
    // 1404 - 340 = 1064, and the equal X values give a width of 0.
    EXPECT_EQ(ln.Height, 1064);
    EXPECT_EQ(ln.Width, 0);
    ln.Move(100, 164);
    EXPECT_EQ(ln.BeginY, 164);
    // Moving shifts both ends and keeps the length: 164 + 1064 = 1228.
    EXPECT_EQ(ln.EndY, 1228);
    EXPECT_EQ(ln.BeginX, 100);
    EXPECT_EQ(ln.SetFocus(), -1) << "a drawing object never takes the focus";
}

TEST(ControlsTest, OnlyTheSelectedTabPageIsShown) {
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    EXPECT_EQ(w->tab_1->SelectedTab, 1) << "the first page added is selected";
    EXPECT_FALSE(IsShown(*w->cb_on_page));
    EXPECT_EQ(w->tab_1->SelectTab(2), 1);
    EXPECT_TRUE(IsShown(*w->cb_on_page));
    // Pages are numbered from 1 and there are two, so 3 and 0 are refused and page 2 stays
    // selected.
    EXPECT_EQ(w->tab_1->SelectTab(3), -1);
    EXPECT_EQ(w->tab_1->SelectTab(0), -1);
    EXPECT_EQ(w->tab_1->SelectedPage(), w->page_2);
    w->tab_1->Visible = false;
    EXPECT_FALSE(IsShown(*w->cb_on_page)) << "a hidden container hides what it holds";
    w->tab_1->Visible = true;
    // The tab and the page are visible again here, so only the button's own state hides it.
    w->cb_on_page->Hide();
    EXPECT_FALSE(IsShown(*w->cb_on_page));
    w->cb_on_page->Show();
    w->page_2->Enabled = false;
    // The button's own Enabled was not touched; the disabled page above it decides.
    EXPECT_FALSE(IsEnabledInTree(*w->cb_on_page));
}

TEST(ControlsTest, PropertyChangesCountForTheViewer) {
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    // The checks ask only for a higher counter, not for an exact step, since a viewer needs to
    // know just that something changed.
    uint64_t r = runtime->revision();
    w->cbx_1->Text = "Filter";
    EXPECT_GT(runtime->revision(), r);
    r = runtime->revision();
    w->cbx_1->Text = "Filter";  // the same value changes nothing
    EXPECT_EQ(runtime->revision(), r);
    w->cbx_1->X = w->cbx_1->X + 5;
    EXPECT_GT(runtime->revision(), r);
}

TEST(ControlsTest, AControlAddedToAnOpenWindowIsConstructedAtOnce) {
    ScopedRuntime runtime;
    Ref<w_controls> w;
    Open(w);
    auto& late = w->AddControl<StaticText>("st_late");
    // The window's first controls were constructed when it opened, so the late one must be the
    // last constructor event in the trace.
    EXPECT_THAT(runtime->trace().Only({"constructor"}).back(), "st_late.constructor");
    EXPECT_EQ(w->Controls().back(), &late);
    EXPECT_EQ(late.SetFocus(), -1) << "a static text does not take the focus";
}

}  // namespace
}  // namespace rt::ui
