// Painting of a platform window and of every control kind the runtime has, read from the runtime at each
// paint: drawing objects beneath the other controls of their container, then the controls back to front,
// each container clipped to its own rectangle. Positions come from the controls' places in the window's
// work space, turned into pixels by the runtime's conversion.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/ui/buttons.h"
#include "platform/ui/window.h"
#include "viewer/picture_store.h"

namespace vandrelmark::viewer {

// What a paint needs beyond the objects themselves.
struct PaintContext {
    const PictureStore* pictures = nullptr;
    // The object that has the focus (drawn with a focus mark), or nullptr.
    const rt::ui::GraphicObject* focus = nullptr;
    // The control held pressed by the left button with the pointer still over it (drawn sunken).
    const rt::ui::Control* pressed = nullptr;
    // The window's work space as it was last painted, or nullptr: a window or control whose redraw is off
    // shows its part of it until its redraw is on again.
    const QImage* previous = nullptr;
};

// Paints the window's background and its controls; the painter's origin is the work space's top-left.
void PaintWindow(QPainter& painter, const rt::ui::Window& window, const PaintContext& context);

// Paints one control (and what it holds) where it lies in its window's work space.
void PaintControl(QPainter& painter, const rt::ui::Control& control, const PaintContext& context);

// The font of a text control: its face, its size (negative: points at 96 dots per inch; positive: pixels)
// and its weight.
QFont ControlFont(const std::string& face, int32_t text_size, int32_t weight);

}  // namespace vandrelmark::viewer
