// Object identity, events by name, construction and destruction.
#include "platform/ui/object.h"

#include <cassert>
#include <cstdio>

#include "platform/ui/context.h"
#include "platform/ui/text.h"

namespace rt::ui {

std::string_view ObjectTypeName(ObjectType type) {
    switch (type) {
        case ObjectType::NonVisualObject:
            return "nonvisualobject";
        case ObjectType::Window:
            return "window";
        case ObjectType::UserObject:
            return "userobject";
        case ObjectType::Tab:
            return "tab";
        case ObjectType::TabPage:
            return "tabpage";
        case ObjectType::CommandButton:
            return "commandbutton";
        case ObjectType::PictureButton:
            return "picturebutton";
        case ObjectType::OleCustomControl:
            return "olecustomcontrol";
        case ObjectType::CheckBox:
            return "checkbox";
        case ObjectType::RadioButton:
            return "radiobutton";
        case ObjectType::StaticText:
            return "statictext";
        case ObjectType::Picture:
            return "picture";
        case ObjectType::Rectangle:
            return "rectangle";
        case ObjectType::RoundRectangle:
            return "roundrectangle";
        case ObjectType::Line:
            return "line";
        case ObjectType::DataWindow:
            return "datawindow";
        case ObjectType::DataStore:
            return "datastore";
    }
    // Every enumerator returns above, so only a value cast from outside the enum gets this name.
    return "object";
}

// Registers the object with the current context but raises no event: the derived parts do not
// exist yet, so Construct raises the constructor event afterwards.
Object::Object(ObjectType type, std::string class_name)
    : type_(type),
      class_name_(class_name.empty() ? std::string(ObjectTypeName(type)) : std::move(class_name)),
      name_(class_name_),
      context_(&Runtime()),
      anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {
    context_->Register(this);
    context_->NoteChange();
}

// Raises no destructor event; that is the work of DestroyInPlace. Clearing the anchor here also
// covers an object deleted without it, so that Refs still read as nullptr.
Object::~Object() {
    anchor_->object = nullptr;
    if (context_) {
        context_->Unregister(this);
        context_->NoteChange();
    }
}

EventBase* Object::FindEvent(std::string_view name) const {
    for (EventBase* e : events_) {
        if (EqualsIgnoringCase(e->name(), name)) return e;
    }
    return nullptr;
}

int Object::TriggerEvent(std::string_view name) {
    if (IsDestroyed()) return -1;
    EventBase* e = FindEvent(name);
    if (!e) return -1;
    return e->TriggerWithDefaults();
}

int Object::PostEvent(std::string_view name) {
    if (IsDestroyed()) return -1;
    EventBase* e = FindEvent(name);
    if (!e) return -1;
    e->PostWithDefaults();
    return 1;
}

void Construct(Object& object) {
    if (object.state_ != Object::State::Created) return;
    // Set before any script runs, so that a nested Construct on the same object returns at once
    // and the event is raised only once.
    object.state_ = Object::State::Constructed;
    DispatchScope scope(object.context_);
    object.ConstructOwned();
    // A script run by an owned object may have destroyed this one meanwhile; its state has then
    // moved on and its constructor event is skipped.
    if (object.state_ == Object::State::Constructed) object.constructor();
}

void DestroyInPlace(Object& object) {
    if (object.state_ == Object::State::Destroying || object.state_ == Object::State::Destroyed) return;
    DispatchScope scope(object.context_);
    // Set before the event, so that a destructor script that destroys its own object again returns
    // at the check above.
    object.state_ = Object::State::Destroying;
    object.destructor();
    object.DestroyOwned();
    // Cleared only after the destructor event and the owned objects' destruction, so scripts run
    // by either can still reach this object through a Ref.
    object.anchor_->object = nullptr;
    object.state_ = Object::State::Destroyed;
    if (object.context_) object.context_->NoteChange();
}

void Destroy(Object& object) {
    if (object.state_ == Object::State::Destroying || object.state_ == Object::State::Destroyed) return;
    // Held across both steps, so the dispatch opened inside DestroyInPlace is not the outermost
    // one and ends before the holder gives up the object.
    DispatchScope scope(object.context_);
    DestroyInPlace(object);
    // An object from Create has no holder to release it: it is marked destroyed here, and its
    // memory stays until the last shared_ptr goes and DeleteShared runs.
    if (detail::Holder* holder = object.holder_) {
        object.holder_ = nullptr;
        detail::Retire(object.context_, holder->Release(object));
    }
}

namespace detail {

std::shared_ptr<const Anchor> AnchorOf(const Object& o) {
    return o.anchor_;
}

void NullObjectReference() {
    std::fputs("runtime error: null object reference\n", stderr);
    std::abort();
}

void NotePropertyChange(Object& owner) {
    if (owner.context_) owner.context_->NoteChange();
}

void MarkShared(Object& object) {
    object.shared_ = true;
}

// The deleter of the shared_ptr that Create hands out. After an earlier Destroy the DestroyInPlace
// call does nothing, and only the memory is handed on.
void DeleteShared(Object* object) {
    Context* ctx = object->context_;
    DestroyInPlace(*object);
    Retire(ctx, std::unique_ptr<Object>(object));
}

void Retire(Context* context, std::unique_ptr<Object> object) {
    if (context) {
        context->Retire(std::move(object));
    }
    // Without a context nobody can be running the object's code: it is freed here.
}

}  // namespace detail

}  // namespace rt::ui
