// The runtime's clipboard.
#include "platform/ui/clipboard.h"

namespace rt::ui {

// Keeps one text in its own string or passes it through a linked reader and writer; Link takes
// both functions or neither, so testing one tells the mode.
std::string Clipboard::Text() const {
    return read_ ? read_() : text_;
}

void Clipboard::SetText(std::string_view text) {
    if (write_) {
        write_(text);
    } else {
        text_ = std::string(text);
    }
}

void Clipboard::Link(Reader read, Writer write) {
    if (!read || !write) return;
    read_ = std::move(read);
    write_ = std::move(write);
}

void Clipboard::Unlink() {
    read_ = nullptr;
    write_ = nullptr;
}

}  // namespace rt::ui
