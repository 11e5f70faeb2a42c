// Buttons that can be a window's Default or Cancel button.
#include "platform/ui/buttons.h"

#include "platform/ui/container.h"

namespace rt::ui {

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
    if (key == KeyCode::Space) Select();
}

}  // namespace rt::ui
