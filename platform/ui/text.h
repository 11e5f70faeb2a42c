// Small text helpers of the window layer: names of objects, events and classes compare without regard to
// case (ASCII letters only, as the runtime's identifiers are ASCII).
#pragma once

#include <string>
#include <string_view>

namespace rt::ui {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string LowerAscii(std::string_view s);

}  // namespace rt::ui
