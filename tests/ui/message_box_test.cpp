// MessageBox through the context's handler: recorded, answered from a script, never blocking.
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include "platform/ui/context.h"

namespace rt::ui {
namespace {

// Passes message boxes to the handler of the current context and checks the button number that
// comes back. ScopedRuntime provides that context, and a fresh one already has a recording handler
// that answers with the default button. A scripted answer replaces that default for one box, and
// an answer outside the button set comes back as -1. A null title or text gives a null result
// before the handler records anything.
TEST(MessageBoxTest, AFreshContextRecordsAndAnswersTheDefaultButton) {
    ScopedRuntime runtime;
    EXPECT_EQ(*MessageBox("Error", "Not a DataWindowChild"), 1);
    EXPECT_EQ(*MessageBox("Ask", "Sure?", MessageIcon::Question, MessageButtons::YesNo, 2), 2);
    RecordedMessageBoxes* boxes = runtime->recorded_message_boxes();
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "Error");
    EXPECT_EQ(boxes->calls()[0].text, "Not a DataWindowChild");
    EXPECT_EQ(boxes->calls()[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(runtime->trace().Texts().front(), "MessageBox");
}

TEST(MessageBoxTest, ScriptedAnswersAndBadInput) {
    ScopedRuntime runtime;
    auto boxes = std::make_shared<RecordedMessageBoxes>();
    runtime->SetMessageBoxHandler(boxes);
    struct Case {
        const char* label;
        int answer;
        MessageButtons buttons;
        int default_button;
        NInt expected;
    };
    const Case cases[] = {
        {"second of two", 2, MessageButtons::OKCancel, 1, 2},
        {"third of three", 3, MessageButtons::YesNoCancel, 1, 3},
        {"answer outside the set", 4, MessageButtons::YesNoCancel, 1, -1},
        {"zero", 0, MessageButtons::OK, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each answer serves one box. If the last one, 0, stayed in force, the box after the loop
        // would return -1 instead of its default button.
        boxes->Answer(c.answer);
        EXPECT_EQ(*MessageBox("t", "x", MessageIcon::Information, c.buttons, c.default_button), *c.expected);
    }
    // A default button outside the set counts as the first.
    EXPECT_EQ(*MessageBox("t", "x", MessageIcon::Information, MessageButtons::OK, 7), 1);
    // The handler is given the corrected button 1, not the 7 that was passed.
    EXPECT_EQ(boxes->calls().back().default_button, 1);
    // A null title or text shows nothing.
    const size_t shown = boxes->calls().size();
    EXPECT_TRUE(IsNull(MessageBox(NString::Null(), "x")));
    EXPECT_TRUE(IsNull(MessageBox("t", NString::Null())));
    EXPECT_EQ(boxes->calls().size(), shown);
}

}  // namespace
}  // namespace rt::ui
