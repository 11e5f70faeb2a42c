// MessageBox and the recording handler.
#include "platform/ui/message_box.h"

#include "platform/ui/context.h"

namespace rt::ui {

int ButtonCount(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OK:
            return 1;
        case MessageButtons::OKCancel:
        case MessageButtons::YesNo:
        case MessageButtons::RetryCancel:
            return 2;
        case MessageButtons::YesNoCancel:
        case MessageButtons::AbortRetryIgnore:
            return 3;
    }
    // Reached only by a value that is none of the enumerators; it counts as a one-button set.
    return 1;
}

int RecordedMessageBoxes::Show(const MessageBoxRequest& request) {
    calls_.push_back(request);
    // Scripted answers are used up in the order they were queued; once none are left, the box
    // takes its default button.
    if (answers_.empty()) return request.default_button;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

NInt MessageBox(const NString& title, const NString& text, MessageIcon icon, MessageButtons buttons,
                int default_button) {
    if (IsNull(title) || IsNull(text)) return NInt::Null();
    Context& ctx = Runtime();
    MessageBoxRequest request{*title, *text, icon, buttons, default_button};
    const int count = ButtonCount(buttons);
    // Corrected before the handler sees the request: a default of 3 on OKCancel, which has two
    // buttons, becomes 1.
    if (request.default_button < 1 || request.default_button > count) request.default_button = 1;
    ctx.trace().Record({TraceKind::Action, "", "MessageBox", request.title + "," + request.text});
    DispatchScope scope(ctx);
    int answer = ctx.message_box_handler().Show(request);
    // The handler's answer is checked against the same count, so a scripted 3 on a YesNo box gives
    // -1.
    if (answer < 1 || answer > count) return -1;
    return answer;
}

}  // namespace rt::ui
