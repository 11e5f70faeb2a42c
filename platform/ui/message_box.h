// MessageBox: the runtime's modal message, shown by whatever handler the context has. Tests record the
// calls and answer from a script; the viewer shows a real dialog. A fresh context records and answers
// every box with its default button, so no test can wait on one.
//
//   auto boxes = std::make_shared<RecordedMessageBoxes>();
//   Runtime().SetMessageBoxHandler(boxes);
//   boxes->Answer(2);                                    // the next box answers its second button
//   MessageBox("Error", "Not a DataWindowChild");         // 1, recorded in boxes->calls()
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/nullable.h"

namespace rt::ui {

enum class MessageIcon : uint8_t { Information, StopSign, Exclamation, Question, None };
enum class MessageButtons : uint8_t { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// The number of buttons of a set (1 to 3).
int ButtonCount(MessageButtons buttons);

struct MessageBoxRequest {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::OK;
    int default_button = 1;
};

class MessageBoxHandler {
  public:
    virtual ~MessageBoxHandler() = default;
    // The number of the button chosen, 1 to the set's button count.
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Records every box and answers from a queue of button numbers, then with each box's default button.
class RecordedMessageBoxes : public MessageBoxHandler {
  public:
    int Show(const MessageBoxRequest& request) override;
    void Answer(int button) { answers_.push_back(button); }
    const std::vector<MessageBoxRequest>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    std::vector<MessageBoxRequest> calls_;
    std::deque<int> answers_;
};

// Shows a message box through the current context's handler and returns the chosen button's number.
// A null title or text shows nothing and answers null. A default button outside the set counts as 1; an
// answer outside the set gives -1.
NInt MessageBox(const NString& title, const NString& text, MessageIcon icon = MessageIcon::Information,
                MessageButtons buttons = MessageButtons::OK, int default_button = 1);

}  // namespace rt::ui
