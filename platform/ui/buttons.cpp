// Buttons that can be a window's Default or Cancel button.
#include "platform/ui/buttons.h"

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

}  // namespace rt::ui
