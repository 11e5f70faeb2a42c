// Windows: frame and work space, the Control array, parent windows, opening with the focus on the first
// control in tab order, closing with closequery, the windows a closing window takes with it, and the
// resize event of a window the window system resizes.
#include "platform/ui/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/focus.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/units.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// The window used throughout these tests. Its creation order and its tab order differ on purpose
// of the checks: cb_second is made before cb_first but comes after it in tab order, and cb_none is
// given no tab order.
class w_form : public Window {
  public:
    explicit w_form(std::string name = "w_form", WindowType type = WindowType::Main)
        : Window(std::move(name), type) {
        st_label = &AddControl<StaticText>("st_label");
        cb_second = &AddControl<CommandButton>("cb_second");
        cb_first = &AddControl<CommandButton>("cb_first");
        cb_none = &AddControl<CommandButton>("cb_none");
        st_label->TabOrder = 5;  // a static text is never a tab stop
        cb_second->TabOrder = 20;
        cb_first->TabOrder = 10;
        // An answer of 1 refuses the close. The flag is read each time the event runs, so a test
        // can change its mind on an open window.
        closequery.Bind([this] { return refuse_close ? 1L : 0L; });
    }
    StaticText* st_label;
    CommandButton* cb_second;
    CommandButton* cb_first;
    CommandButton* cb_none;
    bool refuse_close = false;
};

// Each case sets the frame's place and parts and expects the space left inside, then goes the
// other way and sizes the frame from a wanted work space.
TEST(WindowTest, WorkSpaceLiesInsideTheFrame) {
    ScopedRuntime runtime;
    struct Case {
        const char* label;
        bool title_bar;
        bool border;
        int32_t x, y, width, height;  // expected work space
    };
    // The frame is 2000 by 1200 at (100, 200). A border takes 14 units at each side and 12 at top
    // and bottom: x is 100 + 14 = 114, width 2000 - 28 = 1972, height 1200 - 24 = 1176. A title
    // bar takes 76 more from the top, so y is 200 + 12 + 76 = 288 and height 1176 - 76 = 1100.
    const Case cases[] = {
        {"title bar and border", true, true, 114, 288, 1972, 1100},
        {"border only", false, true, 114, 212, 1972, 1176},
        {"neither", false, false, 100, 200, 2000, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        w_form w;
        w.Move(100, 200);
        w.TitleBar = c.title_bar;
        w.Border = c.border;
        EXPECT_EQ(w.WorkSpaceX(), c.x);
        EXPECT_EQ(w.WorkSpaceY(), c.y);
        EXPECT_EQ(w.WorkSpaceWidth(), c.width);
        EXPECT_EQ(w.WorkSpaceHeight(), c.height);
        // The size given is that of the work space, so the frame grows by whatever parts it has
        // and the same numbers come back in all three cases.
        w.ResizeWorkSpace(3000, 2080);
        EXPECT_EQ(w.WorkSpaceWidth(), 3000);
        EXPECT_EQ(w.WorkSpaceHeight(), 2080);
    }
    // A dialog frame of 3 pixels and a caption of 19, as the runtime's usual look draws them.
    EXPECT_EQ(UnitsToPixels(Window::kBorderWidth, Axis::Horizontal), 3);
    // Going by the table above, 12 units down are 2.99 pixels and the 76 of the title bar are
    // 18.91, so both reach whole pixels by rounding.
    EXPECT_EQ(UnitsToPixels(Window::kBorderHeight, Axis::Vertical), 3);
    EXPECT_EQ(UnitsToPixels(Window::kTitleBarHeight, Axis::Vertical), 19);
    w_form tiny;
    // The two side borders alone need 28 units, so 10 - 28 would give -18 without the stop at 0.
    tiny.Resize(10, 10);
    EXPECT_EQ(tiny.WorkSpaceWidth(), 0) << "never negative";
    EXPECT_EQ(tiny.WorkSpaceHeight(), 0);
}

TEST(WindowTest, ControlArrayKeepsCreationOrderAndFindsByName) {
    ScopedRuntime runtime;
    Ref<w_form> w;
    Open(w);
    const auto& controls = w->Controls();
    // An ASSERT, since the indexes below would read past the end of a shorter array.
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0], w->st_label);
    EXPECT_EQ(controls[1], w->cb_second);
    EXPECT_EQ(controls[3], w->cb_none);
    // Names are found without regard to case, and a name not there gives a null pointer.
    EXPECT_EQ(w->FindControl("CB_FIRST"), w->cb_first);
    EXPECT_EQ(w->FindControl("cb_missing"), nullptr);
    EXPECT_EQ(w->cb_first->TypeOf(), ObjectType::CommandButton);
    // A control added as a plain CommandButton answers the class name of its type, not the name it
    // was added under.
    EXPECT_EQ(w->cb_first->ClassName(), "commandbutton");
    EXPECT_EQ(w->cb_first->HoldingWindow(), w.get());
    EXPECT_EQ(w->TypeOf(), ObjectType::Window);
    EXPECT_THAT(runtime->Windows(), ElementsAre(w.get()));
}

TEST(WindowTest, OpenGivesTheFocusToTheFirstControlInTabOrder) {
    ScopedRuntime runtime;
    Ref<w_form> w;
    ASSERT_EQ(Open(w), 1);
    // st_label has the lowest number, 5, but cannot take the focus, so the button with 10 wins
    // over the one with 20.
    EXPECT_EQ(GetFocus(), w->cb_first);
    // The open event comes first and the focus is given after it, which is what lets an open
    // script place the focus itself.
    EXPECT_THAT(runtime->trace().Only({"open", "getfocus"}), ElementsAre("w_form.open", "cb_first.getfocus"));

    // An open event that places the focus itself keeps it there.
    struct w_own_focus : w_form {
        w_own_focus() : w_form("w_own_focus") {
            open.Bind([this] {
                // cb_none would not be the default choice, so finding the focus on it shows that
                // Open left the script's choice alone.
                cb_none->SetFocus();
                return 0L;
            });
        }
    };
    Ref<w_own_focus> w2;
    Open(w2);
    EXPECT_EQ(GetFocus(), w2->cb_none);
}

TEST(WindowTest, ParentWindowAndCentring) {
    ScopedRuntime runtime;
    // The screen size is set before the popup opens, because centring is worked out from it.
    runtime->SetScreenSize(10000, 8000);
    Ref<w_form> frame;
    Open(frame);
    struct w_centred : w_form {
        w_centred() : w_form("w_centred", WindowType::Popup) {
            // Both are set before Open, which places the window by its size. The odd width makes
            // the exact place 3898.5, so the rounding shows; the height gives (8000 - 864) / 2 =
            // 3568 without a remainder.
            Center = true;
            Resize(2203, 864);
        }
    };
    Ref<w_centred> popup;
    // The window passed to Open becomes both ParentWindow and GetParent. The frame was opened
    // without one and answers null.
    Open(popup, frame.get());
    EXPECT_EQ(popup->ParentWindow(), frame.get());
    EXPECT_EQ(popup->GetParent(), frame.get());
    EXPECT_EQ(frame->ParentWindow(), nullptr);
    EXPECT_EQ(popup->X, 3899) << "(10000 - 2203) / 2, rounded";
    EXPECT_EQ(popup->Y, 3568);
}

TEST(WindowTest, CloseAsksClosequeryAndARefusalKeepsTheWindow) {
    ScopedRuntime runtime;
    Ref<w_form> w;
    Open(w);
    // Taken before the close, as the button can no longer be reached through `w` afterwards.
    Ref<CommandButton> button = w->cb_first;
    w->refuse_close = true;
    // 0 means refused: the window stays open and can be asked again, and the second close answers
    // 1.
    EXPECT_EQ(Close(*w), 0);
    EXPECT_TRUE(IsValid(w));
    EXPECT_TRUE(w->is_open());
    w->refuse_close = false;
    // Drops the entries of the refused attempt, so that the list below holds a single closequery.
    runtime->trace().Clear();
    EXPECT_EQ(Close(*w), 1);
    EXPECT_FALSE(IsValid(w));
    EXPECT_FALSE(IsValid(button));
    EXPECT_EQ(GetFocus(), nullptr) << "the focus was in the closed window";
    // The window's own events come first, in the order closequery, close, destructor. Its controls
    // follow in creation order, not in tab order.
    EXPECT_THAT(runtime->trace().Only({"closequery", "close", "destructor"}),
                ElementsAre("w_form.closequery", "w_form.close", "w_form.destructor", "st_label.destructor",
                            "cb_second.destructor", "cb_first.destructor", "cb_none.destructor"));
    EXPECT_TRUE(runtime->Windows().empty());
}

TEST(WindowTest, ClosingAWindowClosesTheWindowsItIsParentOfAndRestoresTheFocus) {
    ScopedRuntime runtime;
    Ref<w_form> frame;
    Open(frame);
    // Puts the focus on a button that is not first in tab order, so that getting it back later
    // cannot be mistaken for the default choice of a newly opened window.
    frame->cb_second->SetFocus();
    Ref<w_form> child;
    Open(child, frame.get());
    child->refuse_close = true;  // the parent's close does not ask
    Ref<w_form> grandchild;
    // Opening the third window moves the focus on again. Closing the child must therefore pass
    // over the grandchild, which goes with it, and return to the frame.
    Open(grandchild, child.get());
    EXPECT_EQ(GetFocus(), grandchild->cb_first);
    runtime->trace().Clear();
    // The refusal leaves the child and its grandchild open, so the next close still has both to
    // take away.
    EXPECT_EQ(Close(*child), 0) << "a direct close still asks";
    child->refuse_close = false;
    EXPECT_EQ(Close(*child), 1);
    EXPECT_FALSE(IsValid(grandchild));
    EXPECT_EQ(GetFocus(), frame->cb_second) << "back where it was before the child opened";
    EXPECT_THAT(runtime->Windows(), ElementsAre(frame.get()));
    EXPECT_EQ(Close(*frame), 1);
}

TEST(WindowTest, CloseOfAWindowThatIsNotOpen) {
    ScopedRuntime runtime;
    // Made as a plain object and never passed to Open. Both ways of closing answer -1 for it, as
    // distinct from 0, a refusal.
    w_form never_opened;
    EXPECT_EQ(Close(never_opened), -1);
    EXPECT_EQ(CloseWithReturn(never_opened, 1), -1);
    // A close event that closes again does not recurse.
    Ref<w_form> w;
    Open(w);
    int closes = 0;
    // The inner Close meets a window already on its way out and answers -1, while the outer one
    // goes on and answers 1. The counter proves that the event ran once. `self` is a copied
    // pointer, and `closes` is captured by reference so the count can be read after the window is
    // gone.
    w->close.Bind([&, self = w.get()] {
        ++closes;
        EXPECT_EQ(Close(*self), -1);
        return 0L;
    });
    EXPECT_EQ(Close(*w), 1);
    EXPECT_EQ(closes, 1);
}

// SetRedraw keeps a flag on each object separately, the window and the button here. The runtime's
// revision must have risen by the end of the calls.
TEST(WindowTest, SetRedrawIsKeptForThePainter) {
    ScopedRuntime runtime;
    Ref<w_form> w;
    Open(w);
    const uint64_t before = runtime->revision();
    EXPECT_EQ(w->SetRedraw(false), 1);
    EXPECT_FALSE(w->redraw());
    EXPECT_EQ(w->cb_first->SetRedraw(false), 1);
    EXPECT_FALSE(w->cb_first->redraw());
    w->SetRedraw(true);
    EXPECT_TRUE(w->redraw());
    EXPECT_GT(runtime->revision(), before);
}

TEST(WindowTest, TheWindowSystemsResizeReachesTheWorkSpaceThenTheResizeEvent) {
    ScopedRuntime runtime;
    struct w_sized : w_form {
        w_sized() : w_form("w_form") {}
        // Posted from the resize script below, to show when posted events get their turn.
        Event<long()> ue_after{this, "ue_after"};
    };
    Ref<w_sized> w;
    Open(w);
    // A known place, so that the checks in the loop can tell whether a resize moved the frame.
    w->Move(100, 200);
    w->ResizeWorkSpace(2000, 1000);
    // What the script sees: its arguments, and the work space it is told of already in place.
    struct Seen {
        SizeType type;
        int32_t width, height, work_width, work_height;
    };
    std::vector<Seen> seen;
    // The work space is read while the script runs, not after it, because the order of the two is
    // what is tested: the new size must be in place before the event is raised.
    w->resize.Bind([&, self = w.get()](SizeType type, int32_t width, int32_t height) {
        seen.push_back({type, width, height, self->WorkSpaceWidth(), self->WorkSpaceHeight()});
        self->ue_after.Post();
        return 0L;
    });
    struct Case {
        const char* label;
        SizeType type;
        int32_t width, height;            // told by the window system
        int32_t work_width, work_height;  // the work space afterwards
    };
    // The cases build on each other and must keep their order. Minimising is told as 0 by 0 yet
    // leaves the 8800 by 4100 of the maximised window before it. The last case is also told 0 by
    // 0, but as Restored, and there the work space really shrinks to nothing.
    const Case cases[] = {
        {"dragged larger", SizeType::Restored, 3001, 1799, 3001, 1799},
        {"maximised", SizeType::Maximized, 8800, 4100, 8800, 4100},
        {"minimised: the window keeps its size", SizeType::Minimized, 0, 0, 8800, 4100},
        {"restored", SizeType::Restored, 3001, 1799, 3001, 1799},
        {"dragged smaller than its frame", SizeType::Restored, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both records are emptied for each case, so that exactly one resize event and its three
        // trace entries are expected every time.
        seen.clear();
        runtime->trace().Clear();
        ASSERT_EQ(WindowResized(*w, c.type, c.width, c.height), 1);
        // Stops the test if the event did not run, since seen[0] is read next.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].type, c.type);
        EXPECT_EQ(seen[0].width, c.width);
        EXPECT_EQ(seen[0].height, c.height);
        EXPECT_EQ(seen[0].work_width, c.work_width) << "the work space before the script runs";
        EXPECT_EQ(seen[0].work_height, c.work_height);
        EXPECT_EQ(w->WorkSpaceWidth(), c.work_width);
        EXPECT_EQ(w->WorkSpaceHeight(), c.work_height);
        EXPECT_EQ(w->X, 100) << "the frame's place stays";
        EXPECT_EQ(w->Y, 200);
        // The trace shows the post inside the script and the posted event after it, all before
        // WindowResized returns. The first argument appears as the number behind the SizeType.
        EXPECT_THAT(runtime->trace().TextsWithArguments(),
                    ElementsAre("w_form.resize(" + std::to_string(static_cast<uint32_t>(c.type)) + "," +
                                    std::to_string(c.width) + "," + std::to_string(c.height) + ")",
                                "post w_form.ue_after()", "w_form.ue_after()"))
            << "one dispatch: what the script posted runs after it";
    }
    // The numbers are fixed because scripts and the trace see them as such. They equal the values
    // Windows sends with WM_SIZE.
    EXPECT_EQ(static_cast<uint32_t>(SizeType::Restored), 0u);
    EXPECT_EQ(static_cast<uint32_t>(SizeType::Minimized), 1u);
    EXPECT_EQ(static_cast<uint32_t>(SizeType::Maximized), 2u);

    // Refused, changing nothing: a negative size, a window not open, one that has closed.
    seen.clear();
    // Gives the window a size unlike the refused ones. This call raises no resize event, or `seen`
    // would not be empty at the end.
    w->ResizeWorkSpace(2000, 1000);
    // One negative side is enough to refuse the whole call; the valid 500 beside it must not be
    // taken over either.
    EXPECT_EQ(WindowResized(*w, SizeType::Restored, -1, 500), -1);
    EXPECT_EQ(WindowResized(*w, SizeType::Restored, 500, -1), -1);
    EXPECT_EQ(w->WorkSpaceWidth(), 2000);
    EXPECT_EQ(w->WorkSpaceHeight(), 1000);
    w_form never_opened;
    EXPECT_EQ(WindowResized(never_opened, SizeType::Restored, 500, 500), -1);
    // The refused call must not have sized the window, even though the object itself exists.
    EXPECT_NE(never_opened.WorkSpaceWidth(), 500);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace rt::ui
