// Buttons that can be a window's Default or Cancel button.
#include "platform/ui/buttons.h"

#include <algorithm>

#include "platform/ui/container.h"
#include "platform/ui/context.h"

namespace rt::ui {

// Turns mouse releases and keys into clicks for push buttons, check boxes and radio buttons. A
// release counts only if it is inside the control, and Space acts like such a release. Check boxes
// and radio buttons update Checked before calling clicked, so its handlers see the new state.
// AsPushButton picks its cast by TypeOf, so a type listed there must derive from PushButtonBase.
PushButtonBase* AsPushButton(Control* control) {
    if (!control) return nullptr;
    switch (control->TypeOf()) {
        case ObjectType::CommandButton:
        case ObjectType::PictureButton:
        case ObjectType::OleCustomControl:
            return static_cast<PushButtonBase*>(control);
        default:
            return nullptr;
    }
}

void PushButtonBase::InputRelease(Point, bool inside) {
    if (inside) clicked();
}

void PushButtonBase::InputDefaultKey(KeyCode key, uint32_t) {
    if (key == KeyCode::Space) clicked();
}

void CheckBox::Toggle() {
    Checked = !Checked;
    clicked();
}

void CheckBox::InputRelease(Point, bool inside) {
    if (inside) Toggle();
}

void CheckBox::InputDefaultKey(KeyCode key, uint32_t) {
    if (key == KeyCode::Space) Toggle();
}

void RadioButton::Select() {
    // Clears hidden and disabled siblings too, unlike RadioGroup, which leaves them out. Without a
    // container there is nothing to clear.
    if (ControlContainer* box = container()) {
        for (Control* c : box->Controls()) {
            if (c != this && c->TypeOf() == ObjectType::RadioButton)
                static_cast<RadioButton*>(c)->Checked = false;
        }
    }
    Checked = true;
    clicked();
}

void RadioButton::InputRelease(Point, bool inside) {
    if (inside) Select();
}

void RadioButton::InputDefaultKey(KeyCode key, uint32_t) {
    if (key == KeyCode::Space) {
        Select();
        return;
    }
    int step = 0;
    if (key == KeyCode::Down || key == KeyCode::Right) step = 1;
    if (key == KeyCode::Up || key == KeyCode::Left) step = -1;
    if (step == 0) return;
    const std::vector<RadioButton*> group = RadioGroup(*this);
    if (group.size() < 2) return;
    const auto at = static_cast<ptrdiff_t>(std::find(group.begin(), group.end(), this) - group.begin());
    const auto size = static_cast<ptrdiff_t>(group.size());
    // Adding `size` keeps the index from going negative: in a group of 3, Up from index 0 gives (0
    // - 1 + 3) % 3 = 2.
    RadioButton* next = group[static_cast<size_t>((at + step + size) % size)];
    // The focus moves first; the button is checked only if its getfocus left the focus on it.
    Ref<RadioButton> target(next);
    next->SetFocus();
    // Handlers run by SetFocus may destroy the button, so the Ref is checked before it is used.
    if (IsValid(target) && Runtime().focus() == target.get()) target->Select();
}

std::vector<RadioButton*> RadioGroup(RadioButton& button) {
    std::vector<RadioButton*> group;
    const ControlContainer* box = button.container();
    if (!box) return {&button};
    for (Control* c : box->Controls()) {
        if (c->TypeOf() != ObjectType::RadioButton) continue;
        // The button itself stays in even when hidden or disabled, so that the arrow keys can find
        // their starting point.
        if (c != &button && !(IsShown(*c) && IsEnabledInTree(*c))) continue;
        group.push_back(static_cast<RadioButton*>(c));
    }
    // Buttons with equal TabOrder keep their order in the container.
    std::stable_sort(group.begin(), group.end(),
                     [](const RadioButton* a, const RadioButton* b) { return a->TabOrder < b->TabOrder; });
    return group;
}

}  // namespace rt::ui
