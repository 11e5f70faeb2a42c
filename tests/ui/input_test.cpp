// Input: hit testing of the topmost shown control, press and release with capture, held keys for KeyDown,
// Enter and Esc to the Default and Cancel buttons, Tab through the tab order, and the modal block.
#include "platform/ui/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/drawing.h"
#include "platform/ui/driver.h"
#include "platform/ui/focus.h"
#include "platform/ui/response.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/user_object.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// A panel inside the window: a frame drawn behind two buttons and a grip.
class u_panel : public UserObject {
  public:
    u_panel() : UserObject("u_panel") {
        // The positions of the controls below count from this corner: cb_ok at (242, 1256) lies at
        // (1242, 1356) in the window.
        Move(1000, 100);
        Resize(1070, 1400);
        // Fills the whole panel, yet as a drawing object it is not hit: a point over the bare
        // frame finds the panel.
        r_frame = &AddControl<Rectangle>("r_frame");
        r_frame->Resize(1070, 1400);
        cb_ok = &AddControl<CommandButton>("cb_ok");
        cb_ok->Move(242, 1256);
        cb_ok->Resize(379, 96);
        cb_ok->TabOrder = 40;
        cb_cancel = &AddControl<CommandButton>("cb_cancel");
        cb_cancel->Move(658, 1256);
        cb_cancel->Resize(379, 96);
        cb_cancel->TabOrder = 50;
        p_grip = &AddControl<Picture>("p_grip");
        // Covers x 1024 to 1055 and y 1360 to 1387. That leaves a strip of the panel to the right
        // and below, which the hit test uses for the point just past the grip.
        p_grip->Move(1024, 1360);
        p_grip->Resize(32, 28);
        p_grip->Pointer = "SizeNWSE!";
    }
    Rectangle* r_frame;
    CommandButton* cb_ok;
    CommandButton* cb_cancel;
    Picture* p_grip;
};

// Gives the input tests one layout with room between the controls and a common log that the
// handlers write to. Its coordinates and tab orders are worked into the expected values of the
// tests, so changing one here changes results there.
class w_input : public Window {
  public:
    w_input() : Window("w_input") {
        // Large enough that (3000, 2900) is inside the window but over no control.
        ResizeWorkSpace(4000, 3000);
        cb_save = &AddControl<CommandButton>("cb_save");
        cb_save->Move(100, 100);
        cb_save->Resize(400, 100);
        cb_save->TabOrder = 10;
        cbx_opt = &AddControl<CheckBox>("cbx_opt");
        cbx_opt->Move(100, 300);
        cbx_opt->Resize(400, 80);
        cbx_opt->TabOrder = 20;
        rb_a = &AddControl<RadioButton>("rb_a");
        rb_a->Move(100, 400);
        rb_a->Resize(300, 64);
        rb_a->TabOrder = 30;
        rb_a->Checked = true;
        rb_b = &AddControl<RadioButton>("rb_b");
        rb_b->Move(100, 500);
        rb_b->Resize(300, 64);
        rb_b->TabOrder = 30;  // equal tab orders keep creation order
        cb_close = &AddControl<CommandButton>("cb_close");
        cb_close->Move(600, 100);
        cb_close->Resize(400, 100);
        // Keeps the button out of the Tab ring. A click or SetFocus can still give it the focus.
        cb_close->TabOrder = 0;
        st_hint = &AddControl<StaticText>("st_hint");
        st_hint->Move(100, 700);
        st_hint->Resize(800, 60);
        panel = &AddControl<u_panel>("uo_panel");
        panel->TabOrder = 60;
        for (PushButtonBase* b :
             std::initializer_list<PushButtonBase*>{cb_save, cb_close, panel->cb_ok, panel->cb_cancel}) {
            // Captures b by value because the loop variable is gone when the button is clicked.
            b->clicked.Bind([this, b] {
                log.push_back(b->Name() + " clicked");
                return 0L;
            });
        }
        // The box has already toggled when clicked runs, so the handler logs the new state: 1
        // after the first click.
        cbx_opt->clicked.Bind([this] {
            log.push_back(std::string("cbx_opt clicked, checked ") + (cbx_opt->Checked ? "1" : "0"));
            return 0L;
        });
        // The coordinates count from the grip's own corner and turn negative when the pointer is
        // dragged to its left or above it.
        panel->p_grip->mousemove.Bind([this](uint32_t flags, int32_t x, int32_t y) {
            log.push_back("grip move " + std::to_string(flags) + " " + std::to_string(x) + "," +
                          std::to_string(y) + (KeyDown(KeyCode::LeftButton) ? " held" : ""));
            return 0L;
        });
    }
    CommandButton* cb_save;
    CheckBox* cbx_opt;
    RadioButton* rb_a;
    RadioButton* rb_b;
    CommandButton* cb_close;
    StaticText* st_hint;
    u_panel* panel;
    std::vector<std::string> log;
};

TEST(InputTest, HitTestFindsTheTopmostShownControl) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    struct Case {
        const char* label;
        Point at;
        std::function<void()> prepare;
        Control* expected;
        Point local;
    };
    u_panel* p = w->panel;
    // The cases build on each other, so their order matters: cb_save stays hidden until the next
    // case shows it, and it keeps its new place for the last one. For the grip's last pixel, 2055
    // - 1000 - 1024 gives 31 and 1487 - 100 - 1360 gives 27.
    const Case cases[] = {
        {"a button", {150, 120}, [] {}, w->cb_save, {50, 20}},
        {"the window's background", {3000, 2900}, [] {}, nullptr, {}},
        {"a control inside a user object", {1000 + 300, 100 + 1300}, [] {}, p->cb_ok, {58, 44}},
        {"through the drawn frame to the user object", {1000 + 10, 100 + 10}, [] {}, p, {10, 10}},
        {"the last pixel of the grip", {1000 + 1055, 100 + 1387}, [] {}, p->p_grip, {31, 27}},
        {"one past the grip", {1000 + 1056, 100 + 1388}, [] {}, p, {1056, 1388}},
        {"a hidden button is not hit", {150, 120}, [&] { w->cb_save->Visible = false; }, nullptr, {}},
        {"a control moved on top wins",
         {1000 + 300, 100 + 1300},
         [&] {
             w->cb_save->Visible = true;
             // Puts the button over cb_ok in the panel, so that the point (1300, 1400) lies at
             // (100, 50) inside it.
             w->cb_save->Move(1200, 1350);
             // Lifts the button above the panel, which was added after it, and so above the
             // controls inside the panel.
             w->cb_save->BringToTop = true;
         },
         w->cb_save,
         {100, 50}},
        {"a disabled control is still hit",
         {1000 + 300, 100 + 1300},
         [&] { w->cb_save->Enabled = false; },
         w->cb_save,
         {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.prepare();
        Hit hit = HitTest(*w, c.at);
        EXPECT_EQ(hit.control, c.expected);
        // A miss has no control to measure from, so its local point is not compared.
        if (c.expected) {
            EXPECT_EQ(hit.local, c.local);
        }
    }
}

TEST(InputTest, AClickGivesTheFocusAndRaisesClickedOnRelease) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    runtime->trace().Clear();
    // Only places the pointer. The button calls below take no position and act where the pointer
    // was left.
    PointAt(*w->cb_close);
    InjectButtonDown();
    EXPECT_EQ(GetFocus(), w->cb_close) << "the press moves the focus";
    EXPECT_TRUE(KeyDown(KeyCode::LeftButton));
    EXPECT_TRUE(w->log.empty()) << "a button reacts on release";
    InjectButtonUp();
    EXPECT_FALSE(KeyDown(KeyCode::LeftButton));
    EXPECT_THAT(w->log, ElementsAre("cb_close clicked"));
    EXPECT_THAT(runtime->trace().Only({"getfocus", "losefocus", "clicked"}),
                ElementsAre("cb_save.losefocus", "cb_close.getfocus", "cb_close.clicked"));

    // Released away from the button: no click.
    w->log.clear();
    PointAt(*w->cb_save);
    // Although no click comes of it, this press moves the focus to cb_save, and the three focus
    // checks below rely on that.
    InjectButtonDown();
    InjectPointerMove(*w, 3000, 2900);
    InjectButtonUp();
    EXPECT_TRUE(w->log.empty());
    // A static text takes no focus; the background of a user object neither.
    Click(*w->st_hint);
    EXPECT_EQ(GetFocus(), w->cb_save);
    ClickAt(*w, 1000 + 10, 100 + 10);
    EXPECT_EQ(GetFocus(), w->cb_save);
    // A disabled button swallows the click.
    w->cb_close->Enabled = false;
    Click(*w->cb_close);
    EXPECT_TRUE(w->log.empty());
    EXPECT_EQ(GetFocus(), w->cb_save);
}

TEST(InputTest, ADragKeepsItsCapture) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    u_panel* p = w->panel;
    // Already one move over the grip, with no button down: the first log entry, flags 0 at (10,
    // 10).
    PointAt(*p->p_grip, 10, 10);
    InjectButtonDown();
    EXPECT_EQ(CaptureControl(), p->p_grip);
    // The grip's corner is at (2024, 1460) in the window, so this arrives as 3500 - 2024 = 1476
    // and 2800 - 1460 = 1340.
    InjectPointerMove(*w, 3500, 2800);  // far outside the grip, over nothing
    // Goes to the grip and not to cb_save below the pointer: 150 - 2024 = -1874 and 120 - 1460 =
    // -1340.
    InjectPointerMove(*w, 150, 120);    // over another button
    InjectButtonUp();
    // The release has ended the capture, so this move reaches the grip by hit testing again, at
    // (6, 10) with flags 0.
    InjectPointerMove(*w, 1000 + 1030, 100 + 1370);  // over the grip again, button up
    EXPECT_EQ(CaptureControl(), nullptr);
    EXPECT_THAT(w->log, ElementsAre("grip move 0 10,10", "grip move 1 1476,1340 held",
                                    "grip move 1 -1874,-1340 held", "grip move 0 6,10"));
    EXPECT_EQ(HoverControl(), p->p_grip);
}

TEST(InputTest, CheckBoxesToggleAndRadioButtonsUncheckTheirNeighbours) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    Click(*w->cbx_opt);
    Click(*w->cbx_opt);
    EXPECT_THAT(w->log, ElementsAre("cbx_opt clicked, checked 1", "cbx_opt clicked, checked 0"));
    Click(*w->rb_b);
    EXPECT_TRUE(w->rb_b->Checked);
    EXPECT_FALSE(w->rb_a->Checked);
    // The two clicks have left the box unchecked, so one Space must check it.
    w->cbx_opt->SetFocus();
    PressKey(KeyCode::Space);
    EXPECT_TRUE(w->cbx_opt->Checked) << "Space toggles the focused box";
}

TEST(InputTest, EnterAndEscReachTheDefaultAndCancelButtons) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    u_panel* p = w->panel;
    struct Case {
        const char* label;
        std::function<void()> prepare;
        KeyCode key;
        std::vector<std::string> log;
    };
    // Settings stay from case to case. cb_close is still a Default button when cb_ok becomes one
    // too, and hiding cb_close then lets cb_ok have the key.
    const Case cases[] = {
        {"Enter with no Default button", [] {}, KeyCode::Enter, {}},
        {"Enter goes to the Default button",
         [&] { w->cb_close->Default = true; },
         KeyCode::Enter,
         {"cb_close clicked"}},
        {"Esc goes to the Cancel button, also inside a user object",
         [&] { p->cb_cancel->Cancel = true; },
         KeyCode::Escape,
         {"cb_cancel clicked"}},
        {"the first Default button in array order wins",
         [&] { p->cb_ok->Default = true; },
         KeyCode::Enter,
         {"cb_close clicked"}},
        {"a hidden Default button is passed over",
         [&] { w->cb_close->Visible = false; },
         KeyCode::Enter,
         {"cb_ok clicked"}},
        {"a disabled Cancel button is passed over",
         [&] { p->cb_cancel->Enabled = false; },
         KeyCode::Escape,
         {}},
        {"Enter on a focused push button presses it",
         [&] {
             // Takes back the change of the case before.
             p->cb_cancel->Enabled = true;
             // Replaces the focus that the loop has set. cb_ok is still a shown Default button
             // here, so the expected click on cb_save shows that the focused push button comes
             // first.
             w->cb_save->SetFocus();
         },
         KeyCode::Enter,
         {"cb_save clicked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The focus is put on a control that is not a push button, so Enter can go on to the
        // Default button.
        w->cbx_opt->SetFocus();
        c.prepare();
        // Cleared after prepare, so what is compared comes from the key alone.
        w->log.clear();
        PressKey(c.key);
        EXPECT_EQ(w->log, c.log);
    }
}

TEST(InputTest, AKeyEventSeesTheKeyHeldAndMayStopTheRuntimesHandling) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    // Without the handler below Enter would click this button, which is what gives the empty log
    // at the end its meaning.
    w->cb_close->Default = true;
    std::vector<std::string> seen;
    // A result other than 0 keeps the runtime from handling the key itself, while 0 lets it go on.
    w->cbx_opt->keydown.Bind([&](KeyCode key, uint32_t flags) -> long {
        seen.push_back(std::to_string(static_cast<int>(key)) + " flags " + std::to_string(flags) +
                       (KeyDown(key) ? " held" : "") + (KeyDown(KeyCode::Shift) ? " shift" : ""));
        return key == KeyCode::Enter ? 1 : 0;  // swallow Enter
    });
    w->cbx_opt->SetFocus();
    // The flag also makes Shift count as held while the key is handled. Both are up again when
    // PressKey returns.
    PressKey(KeyCode::Down, ShiftFlag);
    PressKey(KeyCode::Enter);
    EXPECT_THAT(seen, ElementsAre("40 flags 1 held shift", "13 flags 0 held"));
    EXPECT_TRUE(w->log.empty()) << "the key event stopped Enter";
    EXPECT_FALSE(KeyDown(KeyCode::Down));
    EXPECT_FALSE(KeyDown(KeyCode::Shift));
    EXPECT_FALSE(KeyDown(300)) << "no such key";
    InjectKeyDown(KeyCode::Tab);  // held until released
    EXPECT_TRUE(KeyDown(KeyCode::Tab));
    InjectKeyUp(KeyCode::Tab);
    // Asks for the Tab key by its number, so both ways of calling KeyDown are covered.
    EXPECT_FALSE(KeyDown(9));
}

TEST(InputTest, TabFollowsTheTabOrder) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    auto tab = [](uint32_t flags = NoKeyFlags) {
        PressKey(KeyCode::Tab, flags);
        GraphicObject* f = GetFocus();
        return f ? f->Name() : std::string("none");
    };
    ASSERT_EQ(GetFocus(), w->cb_save);
    // In the window the stops are 10, 20, 30 and 60. The 40 and 50 of the panel's buttons order
    // them only inside the panel and do not mix with these.
    EXPECT_EQ(tab(), "cbx_opt");
    EXPECT_EQ(tab(), "rb_a");
    EXPECT_EQ(tab(), "cb_ok")
        << "the radio group is one stop; then into the user object, to its first control";
    EXPECT_EQ(tab(), "cb_cancel");
    EXPECT_EQ(tab(), "cb_ok") << "a user object's own ring";
    // Tab goes round inside the panel, so the test has to lead the focus out itself.
    w->cbx_opt->SetFocus();
    EXPECT_EQ(tab(ShiftFlag), "cb_save");
    EXPECT_EQ(tab(ShiftFlag), "cb_ok") << "backward wraps to the user object, which hands on to its first";
    // Hides the checked button of the group, at which Tab would otherwise stop. With cbx_opt
    // disabled as well, the next stop after cb_save is rb_b, though it is not checked.
    w->rb_a->Visible = false;
    w->cbx_opt->Enabled = false;
    w->cb_save->SetFocus();
    EXPECT_EQ(tab(), "rb_b") << "hidden and disabled controls are passed over";
    // From order 0 the next stop is the lowest order above it, the 10 of cb_save.
    w->cb_close->SetFocus();  // tab order 0: the next stop after its order
    EXPECT_EQ(tab(), "cb_save");
}

TEST(InputTest, ARadioGroupIsOneTabStopAndTheArrowsMoveItsCheck) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    std::vector<std::string> clicked;
    for (RadioButton* r : {w->rb_a, w->rb_b}) {
        r->clicked.Bind([&clicked, r] {
            clicked.push_back(r->Name());
            return 0L;
        });
    }
    // Puts the focus and the checks into one string, so "rb_b b" means that rb_b has both the
    // focus and the check.
    auto state = [&] {
        GraphicObject* f = GetFocus();
        return (f ? f->Name() : std::string("none")) + (w->rb_a->Checked ? " a" : "") +
               (w->rb_b->Checked ? " b" : "");
    };
    w->cbx_opt->SetFocus();
    PressKey(KeyCode::Tab);
    EXPECT_EQ(state(), "rb_a a");
    struct Case {
        KeyCode key;
        uint32_t flags;
        const char* expected;
    };
    // One continuous walk: a row starts where the row before it ended, so rows cannot be moved or
    // taken out alone.
    const Case cases[] = {
        {KeyCode::Down, NoKeyFlags, "rb_b b"},    {KeyCode::Down, NoKeyFlags, "rb_a a"},  // wraps around
        {KeyCode::Left, NoKeyFlags, "rb_b b"},    {KeyCode::Right, NoKeyFlags, "rb_a a"},
        {KeyCode::Up, NoKeyFlags, "rb_b b"},      {KeyCode::Tab, NoKeyFlags, "cb_ok b"},
        {KeyCode::Tab, ShiftFlag, "cb_cancel b"},  // the user object's own ring
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        PressKey(c.key, c.flags);
        EXPECT_EQ(state(), c.expected);
    }
    // Five arrow presses give five clicks. The two Tab presses move the focus without raising
    // clicked.
    EXPECT_THAT(clicked, ElementsAre("rb_b", "rb_a", "rb_b", "rb_a", "rb_b"));
    // Leads the focus out of the panel's ring. From here the two Tabs pass cbx_opt and reach the
    // group, where rb_b has the check.
    w->cb_save->SetFocus();
    PressKey(KeyCode::Tab);
    PressKey(KeyCode::Tab);
    EXPECT_EQ(state(), "rb_b b") << "Tab stops on the checked button";
    // Goes back to cbx_opt, and the next Tab enters the group from there, again at the checked
    // button and not at rb_a, which was created first.
    PressKey(KeyCode::Tab, ShiftFlag);
    PressKey(KeyCode::Tab);
    EXPECT_EQ(state(), "rb_b b");
    // An unchecked button that has the focus all the same moves on past its group.
    w->rb_a->SetFocus();
    PressKey(KeyCode::Tab);
    EXPECT_EQ(state(), "cb_ok b");
    // A disabled button is passed over by the arrows.
    w->rb_a->Enabled = false;
    w->rb_b->SetFocus();
    clicked.clear();
    // With rb_a disabled, rb_b is the only button the arrows can reach, so focus and check stay
    // and no clicked is raised.
    PressKey(KeyCode::Down);
    EXPECT_EQ(state(), "rb_b b");
    EXPECT_TRUE(clicked.empty()) << "a group of one moves nowhere";
}

TEST(InputTest, InputToOtherWindowsIsIgnoredWhileAResponseWindowIsOpen) {
    ScopedRuntime runtime;
    Ref<w_input> w;
    Open(w);
    struct w_dialog : Window {
        w_dialog() : Window("w_dialog", WindowType::Response) {}
    };
    // Holds the step that plays the user. It has to be set before the dialog opens, because the
    // step runs inside OpenWithParm.
    auto driver = std::make_shared<ScriptedDriver>();
    runtime->SetResponseDriver(driver);
    driver->Then([&](Window& dialog) {
        Click(*w->cb_close);  // blocked
        PressKey(KeyCode::Escape);
        // The dialog has no controls, so it holds the focus itself.
        w->log.push_back("dialog has the focus: " + std::string(GetFocus() == &dialog ? "yes" : "no"));
        Close(dialog);
    });
    Ref<w_dialog> dialog;
    // Returns after the step has closed the dialog, so the log can be checked right away.
    OpenWithParm(dialog, 0, w.get());
    // The single entry shows that the click on cb_close left nothing in the log.
    EXPECT_THAT(w->log, ElementsAre("dialog has the focus: yes"));
    EXPECT_EQ(GetFocus(), w->cb_save) << "back after the dialog";
    // The same click as in the step, which now gets through because no response window is open.
    Click(*w->cb_close);
    EXPECT_THAT(w->log.back(), "cb_close clicked");
}

}  // namespace
}  // namespace rt::ui
