// The runtime's objects: what every window, control, user object and non-visual object has in common
// (its type, class name, name, parent, constructor and destructor events, and its life).
//
// Ownership: a window owns its controls and the user objects opened on it, a container owns its controls,
// the context owns the open windows, and a non-visual object is owned by the shared holders that Create
// gives out. Everyone else observes through Ref (ref.h). Destroying an object raises its destructor event,
// destroys what it owns, and makes every Ref to it invalid at once; its memory is released when the
// outermost runtime dispatch ends, so a script may destroy its own object. Until then any further use of it
// stops the program with a report (retired.h): the runtime's entry points check the destroyed mark
// (RequireLive), and an AddressSanitizer build poisons the memory. Code that goes on after a script that
// may destroy an object checks IsValid of a Ref to it first.
//
//   auto service = Create<n_cst_service>();   // constructor event raised
//   Ref<n_cst_service> r = service.get();
//   service.reset();                           // last holder gone: destructor event, r no longer valid
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/event.h"
#include "platform/ui/property.h"
#include "platform/ui/ref.h"
#include "platform/ui/retired.h"

namespace rt::ui {

class Context;
class Object;

namespace detail {
// Whoever owns objects by unique_ptr (a container, the context for windows) and hands one over when it is
// destroyed.
class Holder {
  public:
    virtual std::unique_ptr<Object> Release(Object& object) = 0;

  protected:
    ~Holder() = default;
};
void MarkShared(Object& object);
// Releases a shared non-visual object once its last holder lets go (see Create).
void DeleteShared(Object* object);
// Hands a destroyed object's memory to its context, which frees it when the outermost dispatch ends.
void Retire(Context* context, std::unique_ptr<Object> object);
}  // namespace detail

// The runtime's object types, as TypeOf answers them.
enum class ObjectType : uint8_t {
    NonVisualObject,
    Window,
    UserObject,
    Tab,
    TabPage,
    CommandButton,
    PictureButton,
    OleCustomControl,
    CheckBox,
    RadioButton,
    StaticText,
    Picture,
    Rectangle,
    RoundRectangle,
    Line,
    DataWindow,
    DataStore,
};

// The runtime's name of a type: "window", "commandbutton", "olecustomcontrol", ...
std::string_view ObjectTypeName(ObjectType type);

class Object {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The object's type (window, command button, user object, ...).
    ObjectType TypeOf() const { return type_; }
    // The class the object was created from: "u_vandrelmark_dropdown", or the type's name for a plain
    // control ("commandbutton").
    const std::string& ClassName() const { return class_name_; }
    // The name under which its parent holds it ("cb_ok"); the class name for windows and for user objects
    // opened by class.
    const std::string& Name() const { return name_; }
    // The holding user object, tab, tab page or window; a window's parent window; nullptr for others.
    virtual Object* GetParent() const { return parent_; }

    // True once destruction has finished; the destructor event still sees a valid object. Also for an
    // object whose memory waits to be freed, which this reads nothing of.
    bool IsDestroyed() const { return detail::IsRetired(this) || state_ == State::Destroyed; }
    // Stops the program, naming the object's class, its name and `member`, once it has been destroyed: the
    // runtime's entry points call it, so that a use of a destroyed object is reported, not silent.
    void RequireLive(const char* member) const {
        if (IsDestroyed()) [[unlikely]]
            detail::UseOfDestroyed(*this, member);
    }
    // The context the object was created in; nullptr once that context has ended.
    Context* context() const { return context_; }

    // Runs the event named `name` (case-insensitive) with default arguments: 1 when a script ran, -1 when
    // the object has no such event or the event has no script.
    int TriggerEvent(std::string_view name);
    // Queues the event named `name`: 1 when queued, -1 when the object has no such event.
    int PostEvent(std::string_view name);
    // The event named `name` (case-insensitive), or nullptr.
    EventBase* FindEvent(std::string_view name) const;
    const std::vector<EventBase*>& Events() const { return events_; }

  private:
    std::vector<EventBase*> events_;  // declared before the events, which register themselves here

  public:
    Event<void()> constructor{this, "constructor"};
    Event<void()> destructor{this, "destructor"};

  protected:
    Object(ObjectType type, std::string class_name);

    // Called while the object is destroyed, after its destructor event: a container destroys what it owns.
    virtual void DestroyOwned() {}
    // Called once after construction, before the object's own constructor event: a container raises its
    // controls' constructor events first.
    virtual void ConstructOwned() {}
    // Memory apart from the object's own that dies with it (a DataWindow control's engine): poisoned with
    // the object while it waits to be freed.
    virtual const void* DependentMemory() const { return nullptr; }

  private:
    friend class EventBase;
    friend class Context;
    friend class ControlContainer;
    friend class Window;
    friend std::shared_ptr<const detail::Anchor> detail::AnchorOf(const Object&);
    friend void Construct(Object& object);
    friend void DestroyInPlace(Object& object);
    friend void Destroy(Object& object);
    friend void detail::NotePropertyChange(Object&);
    friend void detail::MarkShared(Object&);
    friend void detail::DeleteShared(Object*);
    friend void detail::PoisonRetired(const Object&);

    enum class State : uint8_t { Created, Constructed, Destroying, Destroyed };

    ObjectType type_;
    State state_ = State::Created;
    bool shared_ = false;               // owned by the holders that Create gave out
    detail::Holder* holder_ = nullptr;  // owned by unique_ptr here
    std::string class_name_;
    std::string name_;
    Object* parent_ = nullptr;
    Context* context_;
    std::shared_ptr<detail::Anchor> anchor_;
};

// A non-visual object (the runtime's NonVisualObject), created with Create.
class NonVisualObject : public Object {
  public:
    explicit NonVisualObject(std::string class_name)
        : Object(ObjectType::NonVisualObject, std::move(class_name)) {}

  protected:
    NonVisualObject(ObjectType type, std::string class_name) : Object(type, std::move(class_name)) {}
};

// True when `o` is an object that has not been destroyed.
inline bool IsValid(const Object* o) {
    return o != nullptr && !o->IsDestroyed();
}

inline void detail::RequireLiveOwner(const Object& owner) {
    owner.RequireLive("a property");
}

// Raises the constructor events of `object` and of everything it owns (owned objects first), once.
void Construct(Object& object);

// Destroys `object`: its destructor event, then everything it owns, then it is released by its owner.
// Destroying an object twice, or a destroyed one, does nothing. For a non-visual object the memory stays
// with its shared holders, who see it as destroyed.
void Destroy(Object& object);

// Destroys `object` without releasing it from its owner (the owner is being destroyed too).
void DestroyInPlace(Object& object);

// Creates a non-visual object of class T, raises its constructor event and hands out shared ownership;
// the destructor event runs when the last holder lets go (or at Destroy).
template <class T, class... Args>
std::shared_ptr<T> Create(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    std::shared_ptr<T> shared(owned.release(), [](T* p) { detail::DeleteShared(p); });
    detail::MarkShared(*raw);
    Construct(*raw);
    return shared;
}

}  // namespace rt::ui
