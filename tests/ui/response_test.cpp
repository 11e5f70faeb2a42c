// Response windows: OpenWithParm blocks in a modal loop fed by the driver, the window answers through the
// Message object, a close from elsewhere is refused and replaced by a posted click, posted events run
// inside the loop, and a driver that runs dry cannot hang a test.
#include "platform/ui/response.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/driver.h"
#include "platform/ui/focus.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;

// Opens response windows and checks how their answers, events and focus travel. OpenWithParm
// stores its parameter in the Message object, raises the open event and runs a loop that handles
// posted events before asking the driver for a step. A step acts as the user would, usually by
// clicking a button, and CloseWithReturn puts the answer into the same Message object, where the
// opener reads it after the call returns. The driver must be installed before the window opens.
// This struct is the answer the prompt sends back.
struct s_answer {
    bool buttonpressed = false;
    bool restorefilter = false;
};

// A prompt built the way the add-on's restore prompt is: both buttons answer with CloseWithReturn, and a
// close that no button started is refused and turned into a posted Cancel.
class w_prompt : public Window {
  public:
    w_prompt() : Window("w_prompt", WindowType::Response) {
        cbx_filter = &AddControl<CheckBox>("cbx_filter");
        cb_ok = &AddControl<CommandButton>("cb_ok");
        cb_cancel = &AddControl<CommandButton>("cb_cancel");
        cbx_filter->Checked = true;
        // The first control in tab order gets the focus on opening. The check box was added first
        // but is given no tab order, so the focus starts on cb_ok.
        cb_ok->TabOrder = 10;
        cb_cancel->TabOrder = 20;
        open.Bind(this, &w_prompt::open_script);
        closequery.Bind(this, &w_prompt::closequery_script);
        cb_ok->clicked.Bind([this] { return Answer(true); });
        cb_cancel->clicked.Bind([this] { return Answer(false); });
    }
    // The parameter is in the Message object before this event is raised. A value of 2.9 gives
    // language 2, and 3.0 gives 3.
    long open_script() {
        language = static_cast<int>(Runtime().message().DoubleParm.value());  // truncated
        return 0;
    }
    // Returning 1 refuses the close and 0 allows it. The Cancel click is posted, not called,
    // because a direct call would start a second close inside the one being asked about. Once the
    // loop runs the click, the flag is set and the next query lets the window go.
    long closequery_script() {
        if (!ib_buttonpressed) {
            cb_cancel->clicked.Post();
            return 1;
        }
        return 0;
    }
    // The flag has to be set before CloseWithReturn, which raises closequery; otherwise the prompt
    // would refuse its own answer. The check box is read first, while the window is still open.
    long Answer(bool ok) {
        s_answer answer{ok, cbx_filter->Checked};
        ib_buttonpressed = true;
        CloseWithReturn(*this, answer);
        return 0;
    }

    CheckBox* cbx_filter;
    CommandButton* cb_ok;
    CommandButton* cb_cancel;
    bool ib_buttonpressed = false;
    int language = 0;
};

class w_host : public Window {
  public:
    w_host() : Window("w_host") {
        cb_go = &AddControl<CommandButton>("cb_go");
        // Makes cb_go the control that has the focus once the host is open, which the focus checks
        // rely on.
        cb_go->TabOrder = 1;
    }
    CommandButton* cb_go;
    // Has no script here; a test binds one to see when a posted event runs.
    Event<void()> ue_later{this, "ue_later"};
};

// The context and the caller share the driver, so steps can still be added after it is installed.
std::shared_ptr<ScriptedDriver> InstallDriver(Context& ctx) {
    auto driver = std::make_shared<ScriptedDriver>();
    ctx.SetResponseDriver(driver);
    return driver;
}

w_prompt& Prompt(Window& w) {
    // The cast is to a reference, so a step that is handed a window of another class throws
    // std::bad_cast instead of going on with a null pointer.
    return dynamic_cast<w_prompt&>(w);
}

TEST(ResponseTest, TheWindowAnswersThroughTheMessageObject) {
    struct Case {
        const char* label;
        std::function<void(w_prompt&)> step;
        bool buttonpressed;
        bool restorefilter;
    };
    const Case cases[] = {
        {"OK", [](w_prompt& w) { w.cb_ok->clicked(); }, true, true},
        {"OK with the box cleared",
         [](w_prompt& w) {
             w.cbx_filter->Checked = false;
             w.cb_ok->clicked();
         },
         true, false},
        {"Cancel", [](w_prompt& w) { w.cb_cancel->clicked(); }, false, true},
        {"a close from elsewhere, refused, and the posted Cancel", [](w_prompt& w) { Close(w); }, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedRuntime runtime;
        Ref<w_host> host;
        Open(host);
        auto driver = InstallDriver(*runtime);
        // Capturing by reference works because the step runs inside the OpenWithParm call below,
        // while the loop variable is still alive.
        driver->Then([&](Window& w) { c.step(Prompt(w)); });
        Ref<w_prompt> prompt;
        ASSERT_EQ(OpenWithParm(prompt, 2.9, host.get()), 1);
        EXPECT_FALSE(IsValid(prompt)) << "OpenWithParm returns once the window has closed";
        const s_answer* answer = runtime->message().ObjectParm<s_answer>();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->buttonpressed, c.buttonpressed);
        EXPECT_EQ(answer->restorefilter, c.restorefilter);
        // The struct answer goes to the object field, so the number passed in stays readable
        // beside it.
        EXPECT_EQ(runtime->message().DoubleParm.value(), 2.9) << "the answer left the parameter alone";
        // The step was used up. In the refused-close case the posted Cancel ends the window
        // without a second step.
        EXPECT_EQ(driver->remaining(), 0u);
    }
}

// closequery appears twice: the first call refuses and posts Cancel, the second is raised by
// Cancel's own answer and allows the close. The close event follows only the second.
TEST(ResponseTest, ARefusedCloseRunsThePostedClickInsideTheLoop) {
    ScopedRuntime runtime;
    Ref<w_host> host;
    Open(host);
    auto driver = InstallDriver(*runtime);
    driver->Then([](Window& w) { Close(w); });
    Ref<w_prompt> prompt;
    OpenWithParm(prompt, 2, host.get());
    EXPECT_THAT(runtime->trace().Only({"open", "closequery", "clicked", "close"}),
                ElementsAre("w_host.open", "w_prompt.open", "w_prompt.closequery", "cb_cancel.clicked",
                            "w_prompt.closequery", "w_prompt.close"));
    // The full trace is needed here, since posting is recorded as an entry of its own, apart from
    // the click it leads to.
    const auto texts = runtime->trace().Texts();
    auto post = std::find(texts.begin(), texts.end(), "post cb_cancel.clicked");
    auto click = std::find(texts.begin(), texts.end(), "cb_cancel.clicked");
    ASSERT_NE(post, texts.end());
    EXPECT_LT(post, click) << "the click was posted by closequery and ran after it";
}

TEST(ResponseTest, AWindowOpensByItsRegisteredClassName) {
    ScopedRuntime runtime;
    runtime->classes().Register<w_prompt>("w_prompt");
    runtime->classes().Register(
        "n_plain", [] { return std::unique_ptr<Object>(std::make_unique<NonVisualObject>("n_plain")); });
    Ref<w_host> host;
    Open(host);
    auto driver = InstallDriver(*runtime);
    int language = 0;
    Window* parent = nullptr;
    // What the test needs is copied out during the step, because the window no longer exists when
    // OpenWithParm returns.
    driver->Then([&](Window& w) {
        language = Prompt(w).language;
        parent = w.ParentWindow();
        Prompt(w).cb_ok->clicked();
    });
    // A plain Window reference is enough when the class comes from its registered name, and the
    // name is matched without regard to case.
    Ref<Window> w;
    ASSERT_EQ(OpenWithParm(w, 3.0, "W_PROMPT", host.get()), 1);
    EXPECT_EQ(language, 3);
    EXPECT_EQ(parent, host.get());
    ASSERT_NE(runtime->message().ObjectParm<s_answer>(), nullptr);
    EXPECT_TRUE(runtime->message().ObjectParm<s_answer>()->buttonpressed);
    EXPECT_FALSE(IsValid(w)) << "OpenWithParm returned once the window had closed";

    struct Case {
        const char* label;
        const char* class_name;
    };
    const Case refused[] = {
        {"a name that is not registered", "w_missing"},
        {"an empty name", ""},
        {"a class that is not a window", "n_plain"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.label);
        // Starts out pointing at the host, so a refusal that cleared or replaced the variable
        // would show.
        Ref<Window> kept(host.get());
        EXPECT_EQ(OpenWithParm(kept, 2, c.class_name), -1);
        EXPECT_EQ(kept, host.get()) << "the variable is left as it was";
        EXPECT_EQ(runtime->Windows().size(), 1u);
    }
}

TEST(ResponseTest, TheOpenEventReadsTheNumericParameter) {
    ScopedRuntime runtime;
    auto driver = InstallDriver(*runtime);
    int language = 0;
    driver->Then([&](Window& w) {
        language = Prompt(w).language;
        Prompt(w).cb_ok->clicked();
    });
    Ref<w_prompt> prompt;
    // Opens without a parent window, so the parameter does not depend on having an opener.
    OpenWithParm(prompt, 3.0);
    EXPECT_EQ(language, 3);
}

// No driver is installed, so the context's own one supplies no steps. The answer is the same as
// for a close from elsewhere: buttonpressed is false.
TEST(ResponseTest, ADriverThatRunsDryClosesTheWindow) {
    ScopedRuntime runtime;
    // No steps at all: the loop asks the window to close; its closequery posts Cancel, which answers.
    Ref<w_prompt> prompt;
    OpenWithParm(prompt, 2);
    const s_answer* answer = runtime->message().ObjectParm<s_answer>();
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->buttonpressed);
    EXPECT_THAT(runtime->trace().Only({"clicked"}), ElementsAre("cb_cancel.clicked"));
}

// closequery refuses each time and posts nothing, so the window cannot close by itself. The loop
// asks kMaxRefusedCloses times, then closes it by force, leaves a trace entry and still raises the
// destructor event.
TEST(ResponseTest, AWindowThatRefusesEveryCloseIsClosedByForceAndCannotHang) {
    ScopedRuntime runtime;
    struct w_stubborn : Window {
        w_stubborn() : Window("w_stubborn", WindowType::Response) {
            closequery.Bind([] { return 1L; });
        }
    };
    Ref<w_stubborn> w;
    OpenWithParm(w, 0);
    EXPECT_FALSE(IsValid(w));
    auto texts = runtime->trace().Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "w_stubborn.closequery"), kMaxRefusedCloses);
    EXPECT_EQ(texts.back(), "w_stubborn.destructor");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "close-forced w_stubborn"), texts.end());

    // A driver that never runs dry ends too.
    struct Busy : ResponseDriver {
        // Returning true claims that there was something to do, so the loop is not told that the
        // driver has run dry and needs a bound of its own to end.
        bool Step(Window&) override { return true; }
    };
    runtime->SetResponseDriver(std::make_shared<Busy>());
    Ref<w_stubborn> w2;
    OpenWithParm(w2, 0);
    EXPECT_FALSE(IsValid(w2));
}

TEST(ResponseTest, PostedEventsRunInsideTheModalLoopBeforeTheDriver) {
    ScopedRuntime runtime;
    Ref<w_host> host;
    Open(host);
    std::vector<std::string> log;
    // The opener's script is still running when the modal loop starts. The event it posted is
    // therefore handled by the inner loop, not after the script returns.
    host->cb_go->clicked.Bind([&, h = host.get()] {
        h->ue_later.Post();  // posted by the opener's event, which has not returned yet
        Ref<w_prompt> prompt;
        OpenWithParm(prompt, 2, h);
        log.push_back("opener continues");
        return 0L;
    });
    host->ue_later.Bind([&] { log.push_back("posted event"); });
    auto driver = InstallDriver(*runtime);
    driver->Then([&](Window& w) {
        log.push_back("driver step");
        Prompt(w).cb_ok->clicked();
    });
    host->cb_go->clicked();
    // The posted event comes before the driver's first step, and the opener goes on only when the
    // prompt has closed.
    EXPECT_THAT(log, ElementsAre("posted event", "driver step", "opener continues"));
}

// Both loops draw from one queue of steps. The first step is still running when it opens the inner
// prompt, so the inner loop takes the second. The inner Cancel closes that prompt, and only then
// does the outer step click OK.
TEST(ResponseTest, TheFocusReturnsToTheOpenerAndNestedWindowsCloseInOrder) {
    ScopedRuntime runtime;
    Ref<w_host> host;
    Open(host);
    ASSERT_EQ(GetFocus(), host->cb_go);
    auto driver = InstallDriver(*runtime);
    std::vector<std::string> log;
    // The first prompt opens a second one from its own script; each answers in turn.
    driver->Then([&](Window& outer) {
        EXPECT_EQ(GetFocus(), Prompt(outer).cb_ok) << "the first control in tab order";
        EXPECT_EQ(ModalWindow(), &outer);
        Ref<w_prompt> inner;
        OpenWithParm(inner, 2, &outer);
        log.push_back("inner closed");
        EXPECT_EQ(GetFocus(), Prompt(outer).cb_ok) << "back in the outer prompt";
        Prompt(outer).cb_ok->clicked();
    });
    driver->Then([&](Window& inner) {
        EXPECT_EQ(ModalWindow(), &inner);
        log.push_back("inner step");
        Prompt(inner).cb_cancel->clicked();
    });
    Ref<w_prompt> outer;
    OpenWithParm(outer, 2, host.get());
    EXPECT_THAT(log, ElementsAre("inner step", "inner closed"));
    EXPECT_EQ(GetFocus(), host->cb_go);
    EXPECT_EQ(ModalWindow(), nullptr);
    // Both prompts write to the same Message field: the inner one stores false, then the outer one
    // replaces it with true.
    EXPECT_TRUE(runtime->message().ObjectParm<s_answer>()->buttonpressed) << "the outer answer came last";
}

TEST(ResponseTest, TextAndNumberAnswersGoToTheirFields) {
    ScopedRuntime runtime;
    struct w_echo : Window {
        w_echo() : Window("w_echo", WindowType::Response) {}
    };
    auto driver = InstallDriver(*runtime);
    // A text answer goes into StringParm and replaces the "hello" passed on opening.
    driver->Then([](Window& w) { CloseWithReturn(w, "picked"); });
    Ref<w_echo> w;
    OpenWithParm(w, "hello");
    EXPECT_EQ(runtime->message().StringParm.value(), "picked");
    // The first step is spent, so the second opening needs its own. The number goes into
    // DoubleParm and leaves the text field as the opening set it.
    driver->Then([](Window& w) { CloseWithReturn(w, 42); });
    // The same variable is used again; its reference went stale when the first window closed.
    OpenWithParm(w, std::string("again"));
    EXPECT_EQ(runtime->message().DoubleParm.value(), 42.0);
    EXPECT_EQ(runtime->message().StringParm.value(), "again") << "the parameter of the second opening";
}

}  // namespace
}  // namespace rt::ui
