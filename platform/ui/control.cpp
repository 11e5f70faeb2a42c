// Windows' and controls' common behaviour: focus, visibility in the tree, geometry, front-to-back order.
#include "platform/ui/control.h"

#include "platform/ui/container.h"
#include "platform/ui/context.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace rt::ui {

// Walks the parent chain to find an object's window and to tell whether the object is shown or
// enabled, and adds container origins to get window positions. Neither the focus nor the stacking
// order is kept here: the context changes the one, the container the other. Calls that change the
// object go through RequireLive first, while the tree walks and property hooks do not.
int GraphicObject::SetFocus() {
    RequireLive("SetFocus");
    Context* c = context();
    return c ? c->SetFocusTo(this) : -1;
}

Window* GraphicObject::HoldingWindow() const {
    const Object* o = this;
    while (o && o->TypeOf() != ObjectType::Window)
        o = o->GetParent();
    return const_cast<Window*>(static_cast<const Window*>(o));
}

// One hidden ancestor hides everything below it, and a tab page also counts as hidden while
// another page is selected, whatever its own Visible says. The walk ends at the window, where
// is_open decides.
bool IsShown(const GraphicObject& o) {
    const Object* cur = &o;
    while (cur) {
        const auto* g = dynamic_cast<const GraphicObject*>(cur);
        if (!g || g->IsDestroyed() || !g->Visible) return false;
        if (cur->TypeOf() == ObjectType::Window) return static_cast<const Window*>(cur)->is_open();
        if (cur->TypeOf() == ObjectType::TabPage) {
            const auto* tab = dynamic_cast<const Tab*>(cur->GetParent());
            if (tab && tab->SelectedPage() != cur) return false;
        }
        cur = cur->GetParent();
    }
    return false;  // not on a window
}

// More lenient than IsShown: ancestors that are not graphic objects are skipped, and an object on
// no window counts as enabled.
bool IsEnabledInTree(const GraphicObject& o) {
    const Object* cur = &o;
    while (cur) {
        const auto* g = dynamic_cast<const GraphicObject*>(cur);
        if (g && !g->Enabled) return false;
        if (cur->TypeOf() == ObjectType::Window) return true;
        cur = cur->GetParent();
    }
    return true;
}

int Control::Move(int32_t x, int32_t y) {
    RequireLive("Move");
    X = x;
    Y = y;
    return 1;
}

int Control::Resize(int32_t width, int32_t height) {
    RequireLive("Resize");
    Width = width;
    // Assigned after Width, so HeightAssigned, which this triggers, already sees the new width.
    Height = height;
    return 1;
}

int Control::SetPosition(Position position, const Control* other) {
    RequireLive("SetPosition");
    if (!container_) return -1;
    if (position == Position::Behind && (!other || other->container_ != container_ || other == this))
        return -1;
    container_->Restack(*this, position, other);
    return 1;
}

void Control::OnBringToTop(Object& self) {
    auto& c = static_cast<Control&>(self);
    // Assigning false leaves the control where it is in the order.
    if (c.BringToTop && c.container_) c.container_->Restack(c, Position::ToTop, nullptr);
}

void Control::OnHeightAssigned(Object& self) {
    static_cast<Control&>(self).HeightAssigned();
}

Point Control::WindowPosition() const {
    Point p{X, Y};
    if (container_) {
        Point origin = container_->ClientOrigin();
        p.x += origin.x;
        p.y += origin.y;
    }
    return p;
}

int32_t Control::PointerX() const {
    RequireLive("PointerX");
    Window* w = HoldingWindow();
    // With the window's pointer at 130 and the control at 110 this gives 20; it is negative left
    // of the control, and 0 without a window.
    return w ? w->PointerX() - WindowPosition().x : 0;
}

int32_t Control::PointerY() const {
    RequireLive("PointerY");
    Window* w = HoldingWindow();
    return w ? w->PointerY() - WindowPosition().y : 0;
}

int Control::SetRedraw(bool redraw) {
    RequireLive("SetRedraw");
    redraw_ = redraw;
    if (Context* c = context()) c->NoteChange();
    return 1;
}

void Control::InputPointerMove(uint32_t flags, Point local) {
    mousemove(flags, local.x, local.y);
}

}  // namespace rt::ui
