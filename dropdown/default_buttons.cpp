// The parent window's default and cancel buttons: found once when the panel is set up, set aside while
// the panel is open (Enter and Esc then belong to the panel) and given back when it closes.
#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

namespace {

constexpr const char* kCommandButton = "CommandButton";
constexpr const char* kPictureButton = "PictureButton";
constexpr const char* kOleCustomControl = "OLECustomControl";

// Sets Default (or Cancel) of the kept button of kind `type`; a button that no longer exists is skipped.
void SetRole(const rt::NString& type, const rt::ui::Ref<rt::ui::CommandButton>& cb,
             const rt::ui::Ref<rt::ui::PictureButton>& pb, const rt::ui::Ref<rt::ui::OleCustomControl>& occ,
             bool is_default, bool value) {
    if (type.IsNull()) return;
    rt::ui::PushButtonBase* button = nullptr;
    if (*type == kCommandButton) {
        button = cb.get();
    } else if (*type == kPictureButton) {
        button = pb.get();
    } else if (*type == kOleCustomControl) {
        button = occ.get();
    }
    if (!button) return;
    if (is_default) {
        button->Default = value;
    } else {
        button->Cancel = value;
    }
}

}  // namespace

int u_vandrelmark_dropdown::of_getparentwindow(rt::ui::Ref<rt::ui::Window>& aw_parent) {
    rt::ui::Object* object = GetParent();
    while (rt::ui::IsValid(object) && object->TypeOf() != rt::ui::ObjectType::Window) {
        object = object->GetParent();
    }
    if (!rt::ui::IsValid(object)) {
        aw_parent.SetNull();
        return -1;
    }
    aw_parent = rt::ui::Ref<rt::ui::Window>(static_cast<rt::ui::Window*>(object));
    return 1;
}

int u_vandrelmark_dropdown::of_getdefaultcontrol(const rt::ui::Ref<rt::ui::Window>& aw_parentwindow) {
    rt::ui::Window* window = aw_parentwindow.get();
    if (!window) return 0;
    // Two passes over the window's own controls: the first default button, then the first cancel button.
    for (const bool want_default : {true, false}) {
        for (rt::ui::Control* control : window->Controls()) {
            rt::ui::PushButtonBase* button = rt::ui::AsPushButton(control);
            if (!button || !(want_default ? button->Default.get() : button->Cancel.get())) continue;
            NString& type = want_default ? is_defaulttype : is_canceltype;
            switch (control->TypeOf()) {
                case rt::ui::ObjectType::CommandButton:
                    (want_default ? icb_default : icb_cancel) = static_cast<rt::ui::CommandButton*>(button);
                    type = kCommandButton;
                    break;
                case rt::ui::ObjectType::PictureButton:
                    (want_default ? ipb_default : ipb_cancel) = static_cast<rt::ui::PictureButton*>(button);
                    type = kPictureButton;
                    break;
                case rt::ui::ObjectType::OleCustomControl:
                    (want_default ? iocc_default : iocc_cancel) =
                        static_cast<rt::ui::OleCustomControl*>(button);
                    type = kOleCustomControl;
                    break;
                default:
                    continue;
            }
            break;
        }
    }
    return 0;
}

int u_vandrelmark_dropdown::of_cleardefaultcontrol() {
    SetRole(is_defaulttype, icb_default, ipb_default, iocc_default, true, false);
    SetRole(is_canceltype, icb_cancel, ipb_cancel, iocc_cancel, false, false);
    return 0;
}

int u_vandrelmark_dropdown::of_restoredefaultcontrol() {
    SetRole(is_defaulttype, icb_default, ipb_default, iocc_default, true, true);
    SetRole(is_canceltype, icb_cancel, ipb_cancel, iocc_cancel, false, true);
    return 0;
}

}  // namespace vandrelmark
