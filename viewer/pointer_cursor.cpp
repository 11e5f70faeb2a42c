// Pointer shapes as Qt cursors, and the script's shape as the application's override cursor.
#include "viewer/pointer_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vandrelmark::viewer {

// Maps runtime pointer shapes to Qt cursors and keeps at most one entry on Qt's application-wide
// override stack for the script's shape. Update compares the context's current shape with
// overriding_ and sets, changes or restores that entry; Pause objects suspend it through a shared
// count.
Qt::CursorShape CursorOf(rt::ui::PointerShape shape) {
    using rt::ui::PointerShape;
    switch (shape) {
        case PointerShape::Cross:
            return Qt::CrossCursor;
        case PointerShape::Beam:
            return Qt::IBeamCursor;
        case PointerShape::Size:
            return Qt::SizeAllCursor;
        // Qt names diagonals by slash direction: BDiag is "/", FDiag is "\".
        case PointerShape::SizeNESW:
            return Qt::SizeBDiagCursor;
        case PointerShape::SizeNS:
            return Qt::SizeVerCursor;
        case PointerShape::HourGlass:
            return Qt::WaitCursor;
        case PointerShape::SizeNWSE:
            return Qt::SizeFDiagCursor;
        case PointerShape::SizeWE:
            return Qt::SizeHorCursor;
        case PointerShape::UpArrow:
            return Qt::UpArrowCursor;
        case PointerShape::Hand:
            return Qt::PointingHandCursor;
        default:
            return Qt::ArrowCursor;
    }
}

ScriptPointer::~ScriptPointer() {
    if (overriding_) QGuiApplication::restoreOverrideCursor();
}

void ScriptPointer::Update() {
    const rt::ui::PointerShape shape = rt::ui::PointerShapeFromName(context_.pointer_shape());
    // An arrow needs no override, which lets each widget's own cursor show.
    if (shape == rt::ui::PointerShape::Arrow || paused_ > 0) {
        if (overriding_) QGuiApplication::restoreOverrideCursor();
        overriding_ = false;
        return;
    }
    // Qt hands an override cursor to the window system as it is set: it shows while the script runs.
    const QCursor cursor(CursorOf(shape));
    // Changing replaces the top entry; setting again would push a second one that the single
    // restore leaves behind.
    if (overriding_) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        overriding_ = true;
    }
}

ScriptPointer::Pause::Pause(ScriptPointer& pointer) : pointer_(pointer) {
    // A count lets pauses nest: with two alive, ending one leaves 1 and the override stays off.
    ++pointer_.paused_;
    pointer_.Update();
}

ScriptPointer::Pause::~Pause() {
    --pointer_.paused_;
    // The shape is read afresh, so one the script chose during the pause appears now.
    pointer_.Update();
}

}  // namespace vandrelmark::viewer
