// Case-insensitive comparison of identifiers.
#include "platform/ui/text.h"

namespace rt::ui {

namespace {
// Folds ASCII capitals to lower case one byte at a time, for comparing and for copying; other
// bytes, including those of multi-byte UTF-8 characters, stay as they are.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = Lower(c);
    return out;
}

}  // namespace rt::ui
