// Finding the topmost control under a point.
#include "platform/ui/hit_test.h"

#include "platform/ui/user_object.h"

namespace rt::ui {

namespace {

// Finds the control under a point by walking a container's controls from front to back and
// rebasing the point at each level it enters. HitTest starts the recursion at the window, while
// Contains checks one control's rectangle alone. Right and bottom edges are exclusive, so controls
// that merely touch never both match.
bool Inside(const Control& c, Point p) {
    return p.x >= c.X && p.y >= c.Y && p.x < c.X + c.Width && p.y < c.Y + c.Height;
}

// `p` is relative to the container's client origin.
Hit HitIn(ControlContainer& container, Point p) {
    const auto& order = container.BackToFront();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible || c->IsDrawObject() || !Inside(*c, p)) continue;
        Point local{p.x - c->X, p.y - c->Y};
        if (auto* tab = dynamic_cast<Tab*>(c)) {
            if (TabPage* page = tab->SelectedPage(); page && page->Visible && Inside(*page, local)) {
                // The page's position counts from the tab, so the point is shifted a second time
                // here.
                Hit inner = HitIn(*page, {local.x - page->X, local.y - page->Y});
                if (inner.control) return inner;
                return {page, {local.x - page->X, local.y - page->Y}};
            }
            return {c, local};
        }
        if (ControlContainer* inner_container = AsContainer(c)) {
            Hit inner = HitIn(*inner_container, local);
            if (inner.control) return inner;
        }
        // Nothing inside was hit, so the control answers for itself and those behind it are not
        // tried.
        return {c, local};
    }
    return {};
}

}  // namespace

Hit HitTest(Window& window, Point point) {
    if (!window.Visible || !window.is_open()) return {};
    return HitIn(window, point);
}

bool Contains(const Control& control, Point point) {
    Point at = control.WindowPosition();
    return point.x >= at.x && point.y >= at.y && point.x < at.x + control.Width &&
           point.y < at.y + control.Height;
}

}  // namespace rt::ui
