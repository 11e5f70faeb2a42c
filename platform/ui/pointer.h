// The mouse pointer's shape. A control names the shape shown over it (its Pointer property); a script can
// set one for everything with SetPointer until it returns to the runtime (an hourglass while it works).
// Shapes are the runtime's stock names: "Arrow!", "HourGlass!", "SizeNWSE!", ...
#pragma once

#include <string>
#include <string_view>

namespace rt::ui {

enum class PointerShape : int32_t {
    Arrow = 1,
    Cross = 2,
    Beam = 3,
    Icon = 4,
    Size = 5,
    SizeNESW = 6,
    SizeNS = 7,
    HourGlass = 8,
    SizeNWSE = 9,
    SizeWE = 10,
    UpArrow = 11,
    Hand = 12,
};

// "HourGlass!" for HourGlass, and so on.
std::string_view PointerShapeName(PointerShape shape);
// The shape of a stock name ("sizenwse!" in any case, with or without the "!"); Arrow for any other name.
PointerShape PointerShapeFromName(std::string_view name);

// Sets the pointer shape until the current script returns to the runtime; returns the previous shape. A
// number outside the shapes counts as Arrow.
PointerShape SetPointer(PointerShape shape);
PointerShape SetPointer(int32_t shape);

// What the viewer shows: the shape set by SetPointer during a script, else the Pointer of the control under
// the pointer (or the control holding the mouse), else the arrow.
PointerShape CurrentPointerShape();

}  // namespace rt::ui
