// The runtime's Message object, through which OpenWithParm hands a parameter to a window and
// CloseWithReturn hands an answer back to the opener. Each transfer sets the field of its kind and leaves the
// others as they were: a number goes to DoubleParm, a text to StringParm, anything else (a structure, an
// object reference) to PowerObjectParm.
//
//   OpenWithParm(w, 2);                        // the window's open event reads DoubleParm 2
//   CloseWithReturn(*w, restore_parms);         // the opener then reads it back:
//   const auto* answer = Runtime().message().ObjectParm<s_restore_parms>();
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/nullable.h"

namespace rt::ui {

// A parameter or an answer: a number, a text, or any other value.
using Parm = std::variant<double, std::string, std::any>;

// `value` as a Parm of its kind.
template <class T>
Parm MakeParm(T&& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, Parm>) {
        return std::forward<T>(value);
    } else if constexpr (std::is_arithmetic_v<D>) {
        return Parm(std::in_place_index<0>, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return Parm(std::in_place_index<1>, std::string(std::string_view(value)));
    } else {
        return Parm(std::in_place_index<2>, std::any(std::forward<T>(value)));
    }
}

struct Message {
    NDouble DoubleParm;
    NString StringParm;
    std::any PowerObjectParm;

    // PowerObjectParm as a T, or nullptr when it holds something else or nothing.
    template <class T>
    const T* ObjectParm() const {
        return std::any_cast<T>(&PowerObjectParm);
    }
    // Stores `parm` in the field of its kind.
    void Set(const Parm& parm);
};

}  // namespace rt::ui
