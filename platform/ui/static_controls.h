// Controls that show something and are clicked or pointed at: static texts and pictures.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/buttons.h"

namespace rt::ui {

// Where a static text's text lies across its box (the runtime's Left!, Center!, Right!).
enum class TextAlignment : uint8_t { Left, Center, Right };

// A static text; it does not take the focus.
class StaticText : public TextControl {
  public:
    explicit StaticText(std::string class_name = {})
        : TextControl(ObjectType::StaticText, std::move(class_name)) {}

    Property<bool> FocusRectangle{this, false};
    Property<TextAlignment> Alignment{this, TextAlignment::Left};

    Event<long()> clicked{this, "clicked"};

    bool AcceptsFocus() const override { return false; }
    void InputRelease(Point local, bool inside) override;
};

// A picture: an image file found by name, with its tooltip and pointer shape.
class Picture : public Control {
  public:
    explicit Picture(std::string class_name = {}) : Control(ObjectType::Picture, std::move(class_name)) {}

    Property<std::string> PictureName{this};
    // The tooltip shown while the pointer rests on the picture.
    Property<std::string> PowerTipText{this};
    // True: shown at the image's own size; false: stretched to the control's size.
    Property<bool> OriginalSize{this, false};
    Property<int32_t> BorderStyle{this, 0};  // 0 none, 1 box, 2 raised, 3 lowered
    Property<bool> FocusRectangle{this, true};
    // True: the image's 3D colours take the system's.
    Property<bool> Map3DColors{this, false};

    Event<long()> clicked{this, "clicked"};

    void InputRelease(Point local, bool inside) override;
};

}  // namespace rt::ui
