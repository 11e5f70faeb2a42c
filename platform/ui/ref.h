// References to runtime objects that can never dangle: a Ref is unset, null, or refers to an object, and
// once that object is destroyed the Ref reads as referring to nothing (IsValid false).
//
// Parents own their objects; everyone else observes them through a Ref. Code that goes on after a script
// that may destroy an object (a host's hook, a modal window) asks IsValid of a Ref to it first: a use of the
// destroyed object through a plain pointer or reference stops the program with a report (retired.h).
//
//   Ref<CommandButton> b = w.cb_ok;   // refers to the button
//   Close(w);                         // the window and its controls are destroyed
//   IsValid(b);                       // false, and b.get() is nullptr
//   Ref<Window> n = Ref<Window>::Null();
//   IsNull(n);                        // true; IsNull of an unset or stale Ref is false
#pragma once

#include <cassert>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace rt::ui {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `object` when it is destroyed.
struct Anchor {
    Object* object = nullptr;
};
// The anchor of `o` (defined in object.cpp, so that this header needs no complete Object).
std::shared_ptr<const Anchor> AnchorOf(const Object& o);
[[noreturn]] void NullObjectReference();
}  // namespace detail

template <class T>
class Ref {
  public:
    // Unset: refers to no object and is not null.
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: unset, like a default Ref
    // Refers to `object`; a nullptr gives an unset Ref.
    Ref(T* object) : object_(object) {  // NOLINT: a pointer converts implicitly
        if (object_) anchor_ = detail::AnchorOf(*object_);
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : object_(other.object_), anchor_(other.anchor_), null_(other.null_) {}  // NOLINT

    static Ref Null() {
        Ref r;
        r.null_ = true;
        return r;
    }

    // The object, or nullptr when the Ref is unset, null, or its object has been destroyed.
    T* get() const { return anchor_ && anchor_->object ? object_ : nullptr; }
    // The object; referring to no live object is a program error (the runtime's null object reference).
    T* operator->() const {
        T* p = get();
        if (!p) detail::NullObjectReference();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    bool IsNull() const { return null_; }
    void SetNull() { *this = Null(); }
    void Reset() { *this = Ref(); }

    // Two Refs are equal when both refer to the same live object; a comparison that involves a Ref to no
    // object (null, unset or stale) is never true.
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        const Object* x = a.get();
        return x != nullptr && x == static_cast<const Object*>(b.get());
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() != nullptr && a.get() == b; }

  private:
    template <class U>
    friend class Ref;

    T* object_ = nullptr;
    std::shared_ptr<const detail::Anchor> anchor_;
    bool null_ = false;
};

// True when `r` refers to an object that still exists.
template <class T>
bool IsValid(const Ref<T>& r) {
    return r.get() != nullptr;
}
// True only for a Ref set to null (not for an unset or stale one).
template <class T>
bool IsNull(const Ref<T>& r) {
    return r.IsNull();
}

// The object as a U when it is one (the runtime's assignment of an ancestor reference to a descendant
// variable); an unset Ref otherwise.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace rt::ui
