// What makes a use of a destroyed object loud. A destroyed object stays in memory until the outermost
// dispatch ends (context.h), so code that goes on after a script destroyed it would otherwise read and write
// a dead object unnoticed. Two checks catch that:
//
//   - the destroyed mark: the runtime's entry points (raising an event, reading or assigning a property, a
//     control's, window's or DataWindow control's operations) call Object::RequireLive, which stops the
//     program naming the object's class, its name and the member used. It costs one compare, in every build.
//   - in an AddressSanitizer build the memory of a destroyed object waiting to be freed (and the engine of a
//     DataWindow control) is poisoned, so that any read or write of it, a data member or a reference kept
//     from before included, is reported where it happens; the report names the destroyed object. The memory
//     is unpoisoned just before it is freed.
//
// IsValid and IsDestroyed read no poisoned memory: they are the checks that code after a script that may
// destroy an object makes first.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VM_ASAN 1
#endif
#endif

#ifdef VM_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace rt::ui {

class Object;

namespace detail {

// The destroyed object whose poisoned memory holds `address`, or nullptr (always without AddressSanitizer).
const Object* RetiredOwner(const void* address);

#ifdef VM_ASAN
// True when `address` lies in the poisoned memory of a destroyed object waiting to be freed.
inline bool IsRetired(const void* address) {
    return __asan_address_is_poisoned(address) != 0 && RetiredOwner(address) != nullptr;
}
#else
constexpr bool IsRetired(const void*) {
    return false;
}
#endif

// Poisons the memory of `object`, destroyed and waiting to be freed (nothing without AddressSanitizer).
void PoisonRetired(const Object& object);
// Unpoisons it again, before it is freed or before a report reads its names.
void UnpoisonRetired(const Object& object);

// Stops the program: `member` of the destroyed `object` was used.
[[noreturn]] void UseOfDestroyed(const Object& object, const char* member);
// The same for a use of the poisoned memory at `address` (IsRetired is true): names the object holding it.
[[noreturn]] void UseOfRetired(const void* address, const char* member);

}  // namespace detail
}  // namespace rt::ui
