// The frame of a runtime window as a screen shows it, painted for pictures made offscreen (on a display
// the window manager draws the frame). A window with a border has a raised dialog frame, kBorderWidth
// across and kBorderHeight down (platform/ui/window.h); one with a title bar has a caption of
// kTitleBarHeight above its work space: its icon and its title, in the system's caption colours, those of
// the active window stronger than the paler ones of an inactive window.
//
//   const QRect frame = FrameRect(w);             // X, Y, Width and Height in pixels
//   painter.translate(-frame.topLeft());
//   PaintFrame(painter, w, Activation::Active, QApplication::windowIcon());
//   painter.drawImage(WorkSpaceRect(w).topLeft(), viewer.Render(w));
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRect>
#include <cstdint>

#include "platform/ui/window.h"

namespace vandrelmark::viewer {

enum class Activation : uint8_t { Inactive, Active };

// The window on the screen in pixels: its frame (X, Y, Width and Height converted), which holds the work
// space, and the work space (WorkSpaceX and WorkSpaceY converted, in the size Viewer::Render draws).
QRect FrameRect(const rt::ui::Window& window);
QRect WorkSpaceRect(const rt::ui::Window& window);

// Paints `window`'s border and caption, in screen pixels from the painter's origin; the work space is left
// for the window's own paint. `icon` is what the caption shows at its left (a null icon: nothing).
void PaintFrame(QPainter& painter, const rt::ui::Window& window, Activation activation, const QIcon& icon);

}  // namespace vandrelmark::viewer
