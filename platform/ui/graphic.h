// What windows and controls share: visibility, enabling, the tag, and taking the focus.
#pragma once

#include <string>

#include "platform/ui/object.h"

namespace rt::ui {

class Window;

class GraphicObject : public Object {
  public:
    Property<bool> Visible{this, true};
    Property<bool> Enabled{this, true};
    Property<std::string> Tag{this};

    // Gives this object the focus by the runtime's rule (focus.h): 1, or -1 when it cannot take it.
    int SetFocus();
    // The window that holds this object (for a window, the window itself), or nullptr.
    Window* HoldingWindow() const;

    // Whether the object can hold the focus at all (a drawing object or a static text cannot).
    virtual bool AcceptsFocus() const { return true; }

  protected:
    GraphicObject(ObjectType type, std::string class_name) : Object(type, std::move(class_name)) {}

  private:
    friend class Context;
    virtual void RaiseGetFocus() {}
    virtual void RaiseLoseFocus() {}
};

// True when `o` and every container above it up to its window are visible (a tab page also only while
// it is its tab's selected page).
bool IsShown(const GraphicObject& o);
// True when `o` and every container above it are enabled.
bool IsEnabledInTree(const GraphicObject& o);

}  // namespace rt::ui
