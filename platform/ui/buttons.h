// Buttons and boxes: command buttons, picture buttons and OLE custom controls (which can be a window's
// Default or Cancel button, pressed by Enter and Esc), check boxes and radio buttons.
//
// Assigning Checked raises no event; the user's click toggles the box and then raises clicked.
//
// The radio buttons of one container form one group: checking one unchecks the others, Tab stops on the
// group once (on its checked button), and the arrow keys move the focus and the check through it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace rt::ui {

// What every control showing a text has.
class TextControl : public Control {
  public:
    Property<std::string> Text{this};
    Property<int32_t> TextColor{this, 33554432};
    Property<int32_t> BackColor{this, 67108864};
    Property<std::string> FaceName{this, "Tahoma"};
    Property<int32_t> TextSize{this, -8};  // negative: points
    Property<int32_t> Weight{this, 400};

  protected:
    using Control::Control;
};

// A button that Enter (Default) or Esc (Cancel) can press; see input.h for which one is pressed.
class PushButtonBase : public TextControl {
  public:
    Property<bool> Default{this, false};
    Property<bool> Cancel{this, false};

    Event<long()> clicked{this, "clicked"};

    // A click (release over the button) or Space raises clicked.
    void InputRelease(Point local, bool inside) override;
    void InputDefaultKey(KeyCode key, uint32_t flags) override;

  protected:
    using TextControl::TextControl;
};

class CommandButton : public PushButtonBase {
  public:
    explicit CommandButton(std::string class_name = {})
        : PushButtonBase(ObjectType::CommandButton, std::move(class_name)) {}
};

class PictureButton : public PushButtonBase {
  public:
    explicit PictureButton(std::string class_name = {})
        : PushButtonBase(ObjectType::PictureButton, std::move(class_name)) {}

    Property<std::string> PictureName{this};
    Property<std::string> DisabledName{this};
};

// An OLE custom control, as far as the runtime needs one: a control that can be Default or Cancel.
class OleCustomControl : public PushButtonBase {
  public:
    explicit OleCustomControl(std::string class_name = {})
        : PushButtonBase(ObjectType::OleCustomControl, std::move(class_name)) {}
};

class CheckBox : public TextControl {
  public:
    explicit CheckBox(std::string class_name = {})
        : TextControl(ObjectType::CheckBox, std::move(class_name)) {}

    Property<bool> Checked{this, false};

    // Raised after the user's click (or Space) has toggled Checked.
    Event<long()> clicked{this, "clicked"};

    void InputRelease(Point local, bool inside) override;
    void InputDefaultKey(KeyCode key, uint32_t flags) override;

  private:
    void Toggle();
};

// A radio button; the user's click checks it and unchecks the other radio buttons of its container.
class RadioButton : public TextControl {
  public:
    explicit RadioButton(std::string class_name = {})
        : TextControl(ObjectType::RadioButton, std::move(class_name)) {}

    Property<bool> Checked{this, false};

    // Raised after the user's click, Space or an arrow key has checked the button.
    Event<long()> clicked{this, "clicked"};

    void InputRelease(Point local, bool inside) override;
    // Space checks the button; Down and Right move to the next button of the group, Up and Left to the
    // one before (wrapping around), giving it the focus and checking it.
    void InputDefaultKey(KeyCode key, uint32_t flags) override;

  private:
    void Select();
};

// The buttons of `button`'s group that are shown and enabled (`button` itself always among them), in tab
// order and then creation order.
std::vector<RadioButton*> RadioGroup(RadioButton& button);

// `control` as a button that can be Default or Cancel (command button, picture button, OLE control), or
// nullptr.
PushButtonBase* AsPushButton(Control* control);

}  // namespace rt::ui
