// Pointer shapes and SetPointer.
#include "platform/ui/pointer.h"

#include <array>

#include "platform/ui/context.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace rt::ui {

namespace {
// The order must follow PointerShape, whose values start at 1: HourGlass is 8 and its name stands
// at index 7.
constexpr std::array<std::string_view, 12> kNames = {
    "Arrow!",  "Cross!",     "Beam!",     "Icon!",   "Size!",    "SizeNESW!",
    "SizeNS!", "HourGlass!", "SizeNWSE!", "SizeWE!", "UpArrow!", "Hand!",
};
}  // namespace

std::string_view PointerShapeName(PointerShape shape) {
    const auto i = static_cast<int32_t>(shape);
    return (i >= 1 && i <= static_cast<int32_t>(kNames.size())) ? kNames[static_cast<size_t>(i - 1)]
                                                                : kNames[0];
}

PointerShape PointerShapeFromName(std::string_view name) {
    std::string n(name);
    // The stock names end in "!", so "sizewe" is compared as "sizewe!" and matches index 9, giving
    // SizeWE (10). An empty name stays empty and falls through to Arrow.
    if (!n.empty() && n.back() != '!') n += '!';
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoringCase(kNames[i], n)) return static_cast<PointerShape>(i + 1);
    }
    return PointerShape::Arrow;
}

PointerShape SetPointer(PointerShape shape) {
    Context& ctx = Runtime();
    // Read before the new shape overwrites it, since the caller gets the old one back.
    PointerShape previous = PointerShapeFromName(ctx.pointer_shape());
    ctx.SetPointerShape(std::string(PointerShapeName(shape)));
    ctx.NoteChange();
    return previous;
}

PointerShape SetPointer(int32_t shape) {
    // Checked before the cast, so 0 or 13 becomes Arrow.
    const bool known = shape >= 1 && shape <= static_cast<int32_t>(kNames.size());
    return SetPointer(known ? static_cast<PointerShape>(shape) : PointerShape::Arrow);
}

PointerShape CurrentPointerShape() {
    Context& ctx = Runtime();
    PointerShape set = PointerShapeFromName(ctx.pointer_shape());
    // Arrow also stands for no shape set, as an unknown name reads as Arrow too; the control then
    // decides, the one holding the mouse before the one under it.
    if (set != PointerShape::Arrow) return set;
    const auto& in = ctx.input();
    const Control* under = in.capture ? in.capture.get() : in.hover.get();
    return under ? PointerShapeFromName(under->Pointer.get()) : PointerShape::Arrow;
}

}  // namespace rt::ui
