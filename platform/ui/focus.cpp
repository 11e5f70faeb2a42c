// GetFocus.
#include "platform/ui/focus.h"

#include "platform/ui/context.h"

namespace rt::ui {

// Asks the current context for its focus holder on each call.
GraphicObject* GetFocus() {
    return Runtime().focus();
}

}  // namespace rt::ui
