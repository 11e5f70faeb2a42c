// The held-key query.
#include "platform/ui/keys.h"

#include "platform/ui/context.h"

namespace rt::ui {

// Reads the context's held table; the range check keeps a foreign code from indexing outside it.
bool KeyDown(int32_t key) {
    if (key < 0 || key > 255) return false;
    return Runtime().input().held[static_cast<size_t>(key)];
}

bool KeyDown(KeyCode key) {
    return KeyDown(static_cast<int32_t>(key));
}

}  // namespace rt::ui
