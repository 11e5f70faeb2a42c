// Clicks on static texts and pictures.
#include "platform/ui/static_controls.h"

namespace rt::ui {

void StaticText::InputRelease(Point, bool inside) {
    if (inside) clicked();
}

void Picture::InputRelease(Point, bool inside) {
    if (inside) clicked();
}

}  // namespace rt::ui
