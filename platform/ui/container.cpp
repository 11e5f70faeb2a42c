// Owning controls: the Control array, the front-to-back order, opening and closing user objects.
#include "platform/ui/container.h"

#include <algorithm>

#include "platform/ui/context.h"
#include "platform/ui/text.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace rt::ui {

// Keeps three lists of the same controls in step: owned_ holds the memory, controls_ the creation
// order and back_to_front_ the stacking. Adopt brings a control in; Release and DestroyControls
// take controls out, and all three functions update every list. Constructor and destructor events
// can change the lists while a loop runs, so the loops that raise them walk a copy and test each
// pointer with IsValid first.
Control* ControlContainer::FindControl(std::string_view name) const {
    for (Control* c : controls_) {
        if (EqualsIgnoringCase(c->Name(), name)) return c;
    }
    return nullptr;
}

void ControlContainer::Adopt(std::unique_ptr<Control> control, std::string name) {
    Control& c = *control;
    // The links and lists below are complete before Construct runs, so the constructor event
    // already finds the control in its container. An empty name leaves the one the control was
    // created with.
    if (!name.empty()) c.name_ = std::move(name);
    c.parent_ = &self_;
    c.container_ = this;
    c.holder_ = this;
    controls_.push_back(&c);
    back_to_front_.push_back(&c);
    owned_.push_back(std::move(control));
    if (Context* ctx = self_.context()) ctx->NoteChange();
    // A container that is already constructed raises the newcomer's constructor event at once.
    if (self_.state_ == Object::State::Constructed) Construct(c);
}

void ControlContainer::ConstructControls() {
    // Controls added while a constructor event runs are constructed by Adopt; copy the list first.
    std::vector<Control*> controls = controls_;
    for (Control* c : controls) {
        if (IsValid(c)) Construct(*c);
    }
}

void ControlContainer::DestroyControls() {
    std::vector<Control*> controls = controls_;
    for (Control* c : controls) {
        if (IsValid(c)) DestroyInPlace(*c);
    }
    // The controls' memory goes to the context with the container's own; it is freed after the dispatch.
    Context* ctx = self_.context();
    // The lists are emptied before the first Retire: outside a dispatch the context frees a
    // retired object at once, and a pointer still listed here would dangle.
    std::vector<std::unique_ptr<Control>> owned = std::move(owned_);
    owned_.clear();
    controls_.clear();
    back_to_front_.clear();
    for (auto& c : owned) {
        c->holder_ = nullptr;
        c->container_ = nullptr;
        detail::Retire(ctx, std::move(c));
    }
}

// Hands the memory to the caller, or returns nullptr for an object not owned here. No event is
// raised.
std::unique_ptr<Object> ControlContainer::Release(Object& object) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& c) { return c.get() == &object; });
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<Control> out = std::move(*it);
    owned_.erase(it);
    std::erase(controls_, out.get());
    std::erase(back_to_front_, out.get());
    out->container_ = nullptr;
    if (Context* ctx = self_.context()) ctx->NoteChange();
    return out;
}

bool ControlContainer::Holds(const Object* object) const {
    return std::any_of(controls_.begin(), controls_.end(), [&](const Control* c) { return c == object; });
}

void ControlContainer::Restack(Control& control, Position position, const Control* other) {
    auto it = std::find(back_to_front_.begin(), back_to_front_.end(), &control);
    if (it == back_to_front_.end()) return;
    // The control comes out before its new place is looked up, because the erase would invalidate
    // an iterator found earlier.
    back_to_front_.erase(it);
    switch (position) {
        case Position::ToTop:
            back_to_front_.push_back(&control);
            break;
        case Position::ToBottom:
            back_to_front_.insert(back_to_front_.begin(), &control);
            break;
        case Position::Behind: {
            // With A, B, C from back to front, putting C behind A leaves A, B after the erase,
            // finds A at index 0 and gives C, A, B. If `other` is not in the list, find returns
            // the end and the control lands on top.
            auto at = std::find(back_to_front_.begin(), back_to_front_.end(), other);
            back_to_front_.insert(at, &control);
            break;
        }
    }
    if (Context* ctx = self_.context()) ctx->NoteChange();
}

UserObject* ControlContainer::OpenUserObjectByName(std::string_view class_name, int32_t x, int32_t y,
                                                   bool (*fits)(UserObject*)) {
    Context* ctx = self_.context();
    if (!ctx || self_.IsDestroyed()) return nullptr;
    std::unique_ptr<Object> made = ctx->classes().Create(class_name);
    auto* user_object = dynamic_cast<UserObject*>(made.get());
    if (!user_object || !fits(user_object)) return nullptr;
    // Ownership passes from `made` to `owned` only after the type checks; until then an early
    // return frees the unfit object.
    made.release();
    std::unique_ptr<Control> owned(user_object);
    DispatchScope scope(ctx);
    // The position is set before Adopt, so the constructor event already sees it.
    user_object->X = x;
    user_object->Y = y;
    const std::string name = user_object->ClassName();
    Adopt(std::move(owned), name);
    // Adopt constructs the newcomer only in a container that is itself constructed; this call
    // covers the other case.
    Construct(*user_object);
    return user_object;
}

int ControlContainer::CloseUserObject(const Object* object) {
    // IsValid comes first because TypeOf needs a live object. Holds looks at direct children only,
    // so a user object nested inside another one gives -1 here.
    if (!IsValid(object) || object->TypeOf() != ObjectType::UserObject || !Holds(object)) return -1;
    Destroy(*const_cast<Object*>(object));
    return 1;
}

ControlContainer* AsContainer(Object* object) {
    if (!object) return nullptr;
    // Object and ControlContainer are separate bases, so the cast goes through the concrete class,
    // where the compiler can adjust the pointer.
    switch (object->TypeOf()) {
        case ObjectType::Window:
            return static_cast<Window*>(object);
        case ObjectType::UserObject:
        case ObjectType::TabPage:
            return static_cast<UserObject*>(object);
        case ObjectType::Tab:
            return static_cast<Tab*>(object);
        default:
            return nullptr;
    }
}

const ControlContainer* AsContainer(const Object* object) {
    return AsContainer(const_cast<Object*>(object));
}

}  // namespace rt::ui
