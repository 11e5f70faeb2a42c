// The restore prompt: its design, the width it takes for the language's longer message line, its answer
// for each way out, and the keyboard.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/response.h"
#include "tests/dialogs/dialog_fixture.h"

namespace vandrelmark::testing {
namespace {

using rt::ui::Control;
using ::testing::ElementsAre;

using RestorePromptTest = DialogTest;

// Opens the restore prompt through RunPrompt, acts on it as a user would, and checks either the
// open window or the answer it leaves. The layout tests read positions and sizes after the
// language texts are in, since the width follows from the longer message line. The closing tests
// go through buttons, keys and a plain close, and compare the three flags that come back.
// RunPrompt returns only after the prompt has closed, so an answer is complete when it is
// compared.
TEST_F(RestorePromptTest, DesignedAsAResponseWindowWithTwoButtons) {
    RunPrompt(kEnglish, [](w_vandrelmark_prompt_to_restore& w) {
        EXPECT_EQ(w.window_type(), rt::ui::WindowType::Response);
        EXPECT_TRUE(w.Center);
        EXPECT_EQ(w.Height, 712);
        EXPECT_EQ(w.ParentWindow()->ClassName(), "w_host");
        std::vector<std::string> names;
        for (const Control* c : w.Controls())
            names.push_back(c->Name());
        EXPECT_THAT(names, ElementsAre("st_2", "st_1", "cbx_filter", "cbx_sort", "cb_cancel", "cb_ok"));
        // Both boxes start checked, so pressing OK straight away asks for both the sort order and
        // the filter to be restored.
        EXPECT_TRUE(w.cbx_sort->Checked);
        EXPECT_TRUE(w.cbx_filter->Checked);
        // These two flags are what let Enter and Esc stand for OK and Cancel in the tests below.
        EXPECT_TRUE(w.cb_ok->Default);
        EXPECT_TRUE(w.cb_cancel->Cancel);
        EXPECT_FALSE(w.st_1->Enabled);
        EXPECT_FALSE(w.st_2->Enabled);
        EXPECT_EQ(w.st_1->Y, 52);
        EXPECT_EQ(w.st_2->Y, 124);
        EXPECT_EQ(w.cbx_sort->Y, 276);
        EXPECT_EQ(w.cbx_filter->Y, 356);
        // Tab moves between the two buttons only.
        EXPECT_EQ(rt::ui::GetFocus(), w.cb_ok);
        // Two presses lead from OK to Cancel and back, which shows that the check boxes are no
        // stops on the way.
        rt::ui::PressKey(rt::ui::KeyCode::Tab);
        EXPECT_EQ(rt::ui::GetFocus(), w.cb_cancel);
        rt::ui::PressKey(rt::ui::KeyCode::Tab);
        EXPECT_EQ(rt::ui::GetFocus(), w.cb_ok);
        w.cb_cancel->clicked();
    });
}

TEST_F(RestorePromptTest, TheWindowWidensForTheLongerMessageLineOnly) {
    struct Case {
        const char* label;
        // The number is cut, not rounded: 2.9 must give column 2 and its 2700 units, where
        // rounding to 3 would load Chinese and leave 2171.
        double parm;
        int32_t width;  // of the window and both message lines
        // Of the 529 extra units the buttons move by all and the boxes by half, cut to a whole
        // unit: 529 / 2 = 264, so 713 becomes 977, while 1358 becomes 1887 and 1737 becomes 2266.
        // The 48 characters of Chinese need 48 × 27 = 1296 units, less than the design, and the
        // window does not shrink.
        int32_t boxes_x, ok_x, cancel_x;
    };
    // English: 81 and 100 characters, 100 × 27 = 2700 units, 529 more than the design's 2171.
    const Case cases[] = {
        {"English", 2, 2700, 713 + 264, 1358 + 529, 1737 + 529},
        {"a fraction is dropped", 2.9, 2700, 977, 1887, 2266},
        {"Simplified Chinese, 48 counted characters", 3, 2171, 713, 1358, 1737},
        {"empty texts", 4, 2171, 713, 1358, 1737},
        {"texts that are mostly null", 7, 2171, 713, 1358, 1737},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunPrompt(c.parm, [&](w_vandrelmark_prompt_to_restore& w) {
            EXPECT_EQ(w.Width, c.width);
            // Without widening, the lines keep their design width, 28 units more than the window;
            // once it widens, lines and window are equally wide.
            EXPECT_EQ(w.st_1->Width, c.width == 2171 ? 2199 : c.width) << "the design line is 2199 wide";
            EXPECT_EQ(w.st_2->Width, w.st_1->Width);
            EXPECT_EQ(w.st_1->X, 0);
            EXPECT_EQ(w.cbx_sort->X, c.boxes_x);
            EXPECT_EQ(w.cbx_filter->X, c.boxes_x);
            EXPECT_EQ(w.cb_ok->X, c.ok_x);
            EXPECT_EQ(w.cb_cancel->X, c.cancel_x);
            // Heights, y positions and the boxes' and buttons' widths stay as designed.
            EXPECT_EQ(w.Height, 712);
            EXPECT_EQ(w.cb_ok->Y, 476);
            EXPECT_EQ(w.cbx_sort->Width, 1454);
            EXPECT_EQ(w.cbx_filter->Width, 1458);
            EXPECT_EQ(w.cb_ok->Width, 347);
            w.cb_ok->clicked();
        });
    }
}

TEST_F(RestorePromptTest, EachWayOutAnswersWithTheCheckBoxesStates) {
    struct Case {
        const char* label;
        std::function<void(w_vandrelmark_prompt_to_restore&)> user;
        // The box states come back on Cancel as well, so restoresort or restorefilter alone does
        // not mean that anything is to be restored; buttonpressed must be true too.
        bool buttonpressed, restoresort, restorefilter;
    };
    const Case cases[] = {
        {"OK with both boxes checked", [](auto& w) { Click(*w.cb_ok); }, true, true, true},
        {"OK with both boxes cleared",
         [](auto& w) {
             Click(*w.cbx_sort);
             Click(*w.cbx_filter);
             Click(*w.cb_ok);
         },
         true, false, false},
        {"OK with the sort box cleared",
         [](auto& w) {
             Click(*w.cbx_sort);
             Click(*w.cb_ok);
         },
         true, false, true},
        {"Enter", [](auto&) { rt::ui::PressKey(rt::ui::KeyCode::Enter); }, true, true, true},
        {"Cancel", [](auto& w) { Click(*w.cb_cancel); }, false, true, true},
        {"Cancel with the filter box cleared",
         [](auto& w) {
             Click(*w.cbx_filter);
             Click(*w.cb_cancel);
         },
         false, true, false},
        {"Esc", [](auto&) { rt::ui::PressKey(rt::ui::KeyCode::Escape); }, false, true, true},
        {"a close from elsewhere", [](auto& w) { rt::ui::Close(w); }, false, true, true},
        {"the driver running dry", [](auto&) {}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const s_vandrelmark_restore_parms answer = RunPrompt(kEnglish, c.user);
        EXPECT_EQ(answer.buttonpressed, c.buttonpressed);
        EXPECT_EQ(answer.restoresort, c.restoresort);
        EXPECT_EQ(answer.restorefilter, c.restorefilter);
    }
}

TEST_F(RestorePromptTest, ACloseNoButtonStartedIsRefusedOnceAndBecomesCancel) {
    // Cleared before the opening, so the trace holds the events of this one prompt.
    host_.trace().Clear();
    RunPrompt(kEnglish, [](w_vandrelmark_prompt_to_restore& w) {
        // A refused Close still returns 0, so the result does not tell whether the window went;
        // is_open does.
        EXPECT_EQ(rt::ui::Close(w), 0) << "refused";
        EXPECT_TRUE(w.is_open());
        EXPECT_FALSE(w.ib_buttonpressed);
    });
    // The first closequery refuses and brings on the click on Cancel; the second finds a button
    // behind the close and lets it through.
    EXPECT_THAT(
        host_.trace().Only({"closequery", "clicked", "close"}),
        ElementsAre("w_vandrelmark_prompt_to_restore.closequery", "cb_cancel.clicked",
                    "w_vandrelmark_prompt_to_restore.closequery", "w_vandrelmark_prompt_to_restore.close"));
    EXPECT_EQ(rt::ui::GetFocus(), &host_.dw()) << "the focus goes back to the opener";
}

TEST_F(RestorePromptTest, AColumnTheTableDoesNotHaveKeepsTheDesignTexts) {
    // 1e300 and NaN have no integer value, yet they must end like 0 or 8, as a column the table
    // does not have.
    const double numbers[] = {0, 1, 8, -2, 1e300, std::numeric_limits<double>::quiet_NaN()};
    for (double parm : numbers) {
        SCOPED_TRACE(parm);
        const s_vandrelmark_restore_parms answer = RunPrompt(parm, [](w_vandrelmark_prompt_to_restore& w) {
            EXPECT_EQ(w.Title, "Restore Original?");
            EXPECT_EQ(w.cb_ok->Text, "OK");
            // Title and OK read the same in the design and in English, so this field is what shows
            // that no language was loaded.
            EXPECT_EQ(w.is_ok, "") << "nothing loaded";
            EXPECT_EQ(w.st_2->Text,
                      "Would you like to restore the original definitions, or keep the current Sort and "
                      "Filter definitions?");
            // The width is worked out even when no text was loaded: the longer design line has 100
            // characters, 100 × 27 = 2700.
            EXPECT_EQ(w.Width, 2700) << "the design lines are English";
            w.cb_ok->clicked();
        });
        EXPECT_TRUE(answer.buttonpressed) << "the prompt still answers";
    }
}

}  // namespace
}  // namespace vandrelmark::testing
