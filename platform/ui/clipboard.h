// The runtime's clipboard: one text, owned by the runtime context, which the edit control of a DataWindow
// cuts, copies and pastes through. On its own it keeps the text itself; a viewer links it to the system's
// clipboard, and every read and write then goes there.
//
//   Runtime().clipboard().SetText("Oslo");
//   Runtime().clipboard().Text();                       // "Oslo"
//   clipboard.Link([] { return system_text(); },        // the viewer: the system's clipboard
//                  [](std::string_view t) { set_system_text(t); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt::ui {

class Clipboard {
  public:
    using Reader = std::function<std::string()>;
    using Writer = std::function<void(std::string_view)>;

    // The text on the clipboard ("" when it holds none).
    std::string Text() const;
    void SetText(std::string_view text);

    // Sends reads and writes to `read` and `write` from now on (both needed); Unlink goes back to the
    // clipboard's own text, which a link leaves as it was.
    void Link(Reader read, Writer write);
    void Unlink();
    bool linked() const { return static_cast<bool>(read_); }

  private:
    std::string text_;
    Reader read_;
    Writer write_;
};

}  // namespace rt::ui
