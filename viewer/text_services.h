// The runtime's clipboard and text measure linked to Qt's for as long as an object of this class lives: the
// edit controls then cut, copy and paste through the system's clipboard, and a click in an edit puts the
// caret between the characters as the viewer paints them (measured in the fonts paint_edit.h paints with).
#pragma once

#include "platform/ui/context.h"

namespace vandrelmark::viewer {

class TextServices {
  public:
    explicit TextServices(rt::ui::Context& context);
    ~TextServices();
    TextServices(const TextServices&) = delete;
    TextServices& operator=(const TextServices&) = delete;

  private:
    rt::ui::Context& context_;
};

}  // namespace vandrelmark::viewer
