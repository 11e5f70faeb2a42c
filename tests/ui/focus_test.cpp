// The focus rule: the focus moves first, then the old control's losefocus runs (seeing the new focus), then
// the new control's getfocus if it still has the focus; nothing for the control that already has it;
// hidden controls take it, disabled ones and drawing objects do not.
#include "platform/ui/focus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/drawing.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// Moves the focus about a window with three buttons, a rectangle and a button nested in a user
// object, and watches what the moves raise. The window's handlers note in seen which control has
// the focus at the moment they run, while the runtime's trace shows which events ran and in what
// order. Opening the window already gives cb_a the focus and raises events, so tests that compare
// a log clear it after Open. The later tests take the focus away by other means: destroying its
// holder, deactivating the application and opening a second window.
class u_inner : public UserObject {
  public:
    u_inner() : UserObject("u_inner") { cb_inner = &AddControl<CommandButton>("cb_inner"); }
    CommandButton* cb_inner;
};

// Shared by the tests below. The control pointers are plain ones into controls that the window or
// its user object creates with AddControl, so they must not be used once their control is
// destroyed.
class w_focus : public Window {
  public:
    w_focus() : Window("w_focus") {
        cb_a = &AddControl<CommandButton>("cb_a");
        cb_b = &AddControl<CommandButton>("cb_b");
        cb_c = &AddControl<CommandButton>("cb_c");
        r_1 = &AddControl<Rectangle>("r_1");
        uo_1 = &AddControl<u_inner>("uo_1");
        for (CommandButton* b : {cb_a, cb_b, cb_c, uo_1->cb_inner}) {
            // Captures b by value because the loop variable is gone when the event runs. FocusName
            // is asked at that moment, so an entry tells the control that was notified apart from
            // the one that has the focus.
            b->getfocus.Bind([this, b] { seen.push_back(b->Name() + " gets, focus " + FocusName()); });
            b->losefocus.Bind([this, b] { seen.push_back(b->Name() + " loses, focus " + FocusName()); });
        }
        // The tests count on cb_a having the focus right after Open.
        cb_a->TabOrder = 10;
    }
    static std::string FocusName() {
        GraphicObject* f = GetFocus();
        return f ? f->Name() : "none";
    }
    CommandButton* cb_a;
    CommandButton* cb_b;
    CommandButton* cb_c;
    Rectangle* r_1;
    u_inner* uo_1;
    std::vector<std::string> seen;
};

TEST(FocusTest, LosefocusSeesTheNewFocusThenGetfocusRuns) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    ASSERT_EQ(GetFocus(), w->cb_a);
    // Drops the "cb_a gets" entry that opening the window has written.
    w->seen.clear();
    runtime->trace().Clear();
    EXPECT_EQ(w->cb_b->SetFocus(), 1);
    EXPECT_THAT(w->seen, ElementsAre("cb_a loses, focus cb_b", "cb_b gets, focus cb_b"));
    EXPECT_THAT(runtime->trace().Texts(), ElementsAre("cb_a.losefocus", "cb_b.getfocus"));
}

TEST(FocusTest, SetFocusOnTheFocusedControlRaisesNothing) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    runtime->trace().Clear();
    // The answer is 1 although nothing happens: it says that the control has the focus, not that
    // the focus moved.
    EXPECT_EQ(w->cb_a->SetFocus(), 1);
    EXPECT_TRUE(runtime->trace().entries().empty());
}

TEST(FocusTest, ALosefocusThatMovesTheFocusOnCancelsTheGetfocus) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    // Runs when the focus is already on cb_b, so this is a second move nested in the first, from
    // cb_b to cb_c. When it returns, the outer move finds that cb_b has lost the focus and leaves
    // out its getfocus.
    w->cb_a->losefocus.Bind([&, self = w.get()] { self->cb_c->SetFocus(); });
    w->seen.clear();
    runtime->trace().Clear();
    w->cb_b->SetFocus();
    EXPECT_EQ(GetFocus(), w->cb_c);
    // cb_b had the focus for a moment: it loses it to cb_c, and its own getfocus never runs.
    EXPECT_THAT(runtime->trace().Texts(), ElementsAre("cb_a.losefocus", "cb_b.losefocus", "cb_c.getfocus"));
}

TEST(FocusTest, WhoCanTakeTheFocus) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    // The target is a function so that it is looked up in its own round, after prepare has changed
    // the window.
    struct Case {
        const char* label;
        std::function<GraphicObject*()> target;
        std::function<void()> prepare;
        int result;
    };
    const Case cases[] = {
        {"hidden control", [&] { return w->cb_b; }, [&] { w->cb_b->Visible = false; }, 1},
        {"control in a hidden user object", [&] { return w->uo_1->cb_inner; },
         [&] { w->uo_1->Visible = false; }, 1},
        {"the user object itself", [&] { return w->uo_1; }, [] {}, 1},
        {"the window", [&] { return w.get(); }, [] {}, 1},
        {"disabled control", [&] { return w->cb_c; }, [&] { w->cb_c->Enabled = false; }, -1},
        {"control in a disabled user object", [&] { return w->uo_1->cb_inner; },
         [&] { w->uo_1->Enabled = false; }, -1},
        {"drawing object", [&] { return w->r_1; }, [] {}, -1},
        {"nothing", [] { return nullptr; }, [] {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts from a known holder: where the result is -1, the focus must still be on cb_a
        // afterwards.
        w->cb_a->SetFocus();
        c.prepare();
        GraphicObject* target = c.target();
        // With no target there is no object to call SetFocus on, so the null goes straight to the
        // runtime.
        EXPECT_EQ(target ? target->SetFocus() : runtime->SetFocusTo(nullptr), c.result);
        EXPECT_EQ(GetFocus(), c.result == 1 ? target : w->cb_a);
        // Undoes what prepare did to these three, or a control disabled in one round would be
        // refused in a later one. The casts give the list one element type.
        for (Control* ctl : {static_cast<Control*>(w->cb_b), static_cast<Control*>(w->cb_c),
                             static_cast<Control*>(w->uo_1)}) {
            ctl->Visible = true;
            ctl->Enabled = true;
        }
    }
}

TEST(FocusTest, ADestroyedFocusHolderLeavesTheFocusOnNothingSilently) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    w->uo_1->cb_inner->SetFocus();
    runtime->trace().Clear();
    // Destroys the user object together with cb_inner inside it, which has the focus.
    EXPECT_EQ(w->CloseUserObject(w->uo_1), 1);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(runtime->trace().Only({"losefocus", "getfocus"}).empty());
    // There is no old holder to notify now, so the trace shows a getfocus without a losefocus.
    EXPECT_EQ(w->cb_b->SetFocus(), 1);
    EXPECT_THAT(runtime->trace().Only({"losefocus", "getfocus"}), ElementsAre("cb_b.getfocus"));
}

TEST(FocusTest, DeactivationTakesTheFocusAwayAndActivationGivesItBack) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    w->cb_b->SetFocus();
    w->seen.clear();
    runtime->Deactivate();
    EXPECT_EQ(GetFocus(), nullptr);
    // The focus is already gone, so the second call must not raise losefocus again.
    runtime->Deactivate();
    EXPECT_THAT(w->seen, ElementsAre("cb_b loses, focus none")) << "once";
    runtime->Activate();
    EXPECT_EQ(GetFocus(), w->cb_b);
    EXPECT_THAT(w->seen, ElementsAre("cb_b loses, focus none", "cb_b gets, focus cb_b"));

    struct Case {
        const char* label;
        Control* focused;                 // has the focus when the application is deactivated
        std::function<void()> meanwhile;  // while it is inactive
        GraphicObject* expected;          // the focus after the activation
    };
    // The control pointers are read here, when the table is built. The case that destroys uo_1 has
    // to stay last, because cb_inner cannot be given the focus after it.
    const Case cases[] = {
        {"a script gave the focus elsewhere", w->cb_b, [&] { w->cb_c->SetFocus(); }, w->cb_c},
        {"the control was disabled", w->cb_b, [&] { w->cb_b->Enabled = false; }, nullptr},
        {"the control was hidden", w->cb_b, [&] { w->cb_b->Visible = false; }, nullptr},
        {"the control was destroyed", w->uo_1->cb_inner, [&] { w->CloseUserObject(w->uo_1); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An earlier round may have left the focus on cb_c or on nothing, so it is set anew.
        c.focused->SetFocus();
        runtime->Deactivate();
        c.meanwhile();
        runtime->Activate();
        EXPECT_EQ(GetFocus(), c.expected);
        // Takes back what the disabling and hiding cases did, since later rounds use the same
        // window.
        w->cb_b->Enabled = true;
        w->cb_b->Visible = true;
    }
}

TEST(FocusTest, KeysHeldWhenTheApplicationIsLeftAreNoLongerHeld) {
    ScopedRuntime runtime;
    Ref<w_focus> w;
    Open(w);
    // Alt+Tab: the Alt key goes down here and comes up in the other application.
    InjectKeyDown(KeyCode::Alt);
    InjectKeyDown(KeyCode::Shift);
    ASSERT_TRUE(KeyDown(KeyCode::Alt));
    // The checks follow both calls, so they hold for leaving and coming back together, not for one
    // of the two alone.
    runtime->Deactivate();
    runtime->Activate();
    EXPECT_FALSE(KeyDown(KeyCode::Alt));
    EXPECT_FALSE(KeyDown(KeyCode::Shift));
}

TEST(FocusTest, FocusMovesBetweenWindows) {
    ScopedRuntime runtime;
    Ref<w_focus> first;
    Open(first);
    Ref<w_focus> second;
    Open(second);
    // Both windows have a cb_a, so pointers are compared here and not names.
    EXPECT_EQ(GetFocus(), second->cb_a);
    EXPECT_EQ(runtime->active_window(), second.get());
    first->seen.clear();
    // Giving the focus to a control in the other window also makes that window the active one.
    first->cb_b->SetFocus();
    EXPECT_EQ(runtime->active_window(), first.get());
    // The second log was not cleared, so it begins with the entry from its opening. Its cb_a
    // already sees cb_b of the first window as the focus when it loses it.
    EXPECT_THAT(second->seen, ElementsAre("cb_a gets, focus cb_a", "cb_a loses, focus cb_b"));
}

}  // namespace
}  // namespace rt::ui
