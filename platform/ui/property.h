// Properties of runtime objects, assigned and read as the runtime's dot notation does (`cb_ok->Default =
// true`, `int w = panel->Width`), and reported to the object's context so that a viewer knows when to paint.
//
// A fraction never reaches an integer property unnoticed: assigning a double to one does not compile, so
// callers go through the one rounding rule (ToInt). A property may carry a hook that runs after every
// assignment, changed or not (BringToTop = true raises the control again each time).
//
// A property of a destroyed object is neither read nor assigned: either stops the program (retired.h).
#pragma once

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/ui/retired.h"

namespace rt::ui {

class Object;

namespace detail {
// Counts a change of `owner` for the viewer (defined in object.cpp).
void NotePropertyChange(Object& owner);
// Stops the program when `owner` has been destroyed (defined in object.h).
inline void RequireLiveOwner(const Object& owner);
}  // namespace detail

namespace detail {
struct PropertyTag {};
}  // namespace detail

template <class T>
class Property : detail::PropertyTag {
  public:
    using Hook = void (*)(Object& owner);

    explicit Property(Object* owner, T initial = T{}, Hook on_assign = nullptr)
        : owner_(owner), value_(std::move(initial)), on_assign_(on_assign) {}
    Property(const Property&) = delete;
    Property& operator=(const Property& other) { return *this = other.get(); }

    Property& operator=(T value) {
        RequireOwner();
        if (!(value == value_)) {
            value_ = std::move(value);
            detail::NotePropertyChange(*owner_);
        }
        if (on_assign_) on_assign_(*owner_);
        return *this;
    }
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, Property> &&
             !(std::is_integral_v<T> && std::is_floating_point_v<std::remove_cvref_t<U>>)) Property&
    operator=(U&& value) {
        return *this = T(std::forward<U>(value));
    }

    const T& get() const {
        RequireOwner();
        return value_;
    }
    operator const T&() const { return get(); }  // NOLINT: a property reads as its value
    const T* operator->() const { return &get(); }

    // Assigns without running the hook or counting a change (the runtime's own bookkeeping).
    void SetQuietly(T value) {
        RequireOwner();
        value_ = std::move(value);
    }

    template <class U>
    requires(!std::is_base_of_v<detail::PropertyTag, U>) friend bool operator==(const Property& p,
                                                                                const U& v) {
        return p.get() == v;
    }
    friend std::ostream& operator<<(std::ostream& os, const Property& p) requires
        requires(std::ostream& o, const T& t) {
        o << t;
    }
    { return os << p.get(); }

  private:
    void RequireOwner() const {
        if (detail::IsRetired(this)) [[unlikely]]
            detail::UseOfRetired(this, "a property");
        detail::RequireLiveOwner(*owner_);
    }

    Object* owner_;
    T value_;
    Hook on_assign_;
};

}  // namespace rt::ui
