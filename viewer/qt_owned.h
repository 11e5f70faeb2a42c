// Ownership of Qt objects that have no Qt parent (top-level windows): a unique_ptr whose deleter hides the
// widget and leaves the deletion to Qt's event loop, so that a widget can be let go inside one of its own
// event handlers.
#pragma once

#include <memory>
#include <utility>

namespace vandrelmark::viewer {

struct DeleteLater {
    template <class T>
    void operator()(T* object) const {
        object->hide();
        object->deleteLater();
    }
};

template <class T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;

template <class T, class... Args>
LaterPtr<T> MakeLater(Args&&... args) {
    return LaterPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace vandrelmark::viewer
