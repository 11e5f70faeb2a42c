// The runtime's controls as a whole: position and size in runtime units (relative to the container that
// holds the control), tab order, pointer shape, front-to-back order, focus events and the pointer and key
// notifications that user events are bound to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/keys.h"

namespace rt::ui {

class ControlContainer;

// Where SetPosition puts a control in its container's front-to-back order.
enum class Position : uint8_t { ToTop, ToBottom, Behind };

// A point in runtime units.
struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class Control : public GraphicObject {
  public:
    Property<int32_t> X{this};
    Property<int32_t> Y{this};
    Property<int32_t> Width{this};
    Property<int32_t> Height{this, 0, &Control::OnHeightAssigned};
    Property<int32_t> TabOrder{this};
    // The pointer shape over the control: a stock name such as "SizeNWSE!", or "" for the arrow.
    Property<std::string> Pointer{this};
    // Assigning true puts the control in front of its container's other controls (each time).
    Property<bool> BringToTop{this, false, &Control::OnBringToTop};

    Event<void()> getfocus{this, "getfocus"};
    Event<void()> losefocus{this, "losefocus"};
    // The pointer moved over the control (flags, x, y relative to the control); user events such as
    // ue_mousemove are bound to it. A DataWindow control raises its dwnmousemove instead.
    Event<long(uint32_t, int32_t, int32_t)> mousemove{this, "mousemove"};
    // A key was pressed while the control had the focus (key, keyflags); user events such as ue_key are
    // bound to it. A DataWindow control raises its dwnkey instead. Returning 1 stops the runtime's own
    // handling of the key (Enter, Esc, Tab, Space, a DataWindow's row movement).
    Event<long(KeyCode, uint32_t)> keydown{this, "keydown"};

    // Moves the control's top-left corner to (x, y) in its container; 1.
    virtual int Move(int32_t x, int32_t y);
    int Resize(int32_t width, int32_t height);
    // Changes the front-to-back order: ToTop, ToBottom, or Behind `other` (a control of the same
    // container); 1, or -1 for a Behind without such a control.
    int SetPosition(Position position, const Control* other = nullptr);
    // The pointer relative to the control's top-left corner, in runtime units.
    int32_t PointerX() const;
    int32_t PointerY() const;
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    // Suspends (false) or resumes (true) painting of the control; 1. While painting is suspended the
    // control goes on showing what it showed before.
    virtual int SetRedraw(bool redraw);
    virtual bool redraw() const { return redraw_; }

    // The container that holds the control (nullptr before it is added to one).
    ControlContainer* container() const { return container_; }
    // The control's top-left corner in its window's work space.
    Point WindowPosition() const;
    // True for rectangles, round rectangles and lines: drawn on their container, never hit or focused.
    virtual bool IsDrawObject() const { return false; }
    bool AcceptsFocus() const override { return !IsDrawObject(); }

    // ---- Input as the runtime delivers it (input.h calls these; positions relative to the control) ----
    // The pointer moved over the control, or moved while the control holds the mouse: raises mousemove.
    virtual void InputPointerMove(uint32_t flags, Point local);
    // The left button went down over the control (after the focus has moved to it).
    virtual void InputPress(Point local) { (void)local; }
    // The left button came up; `inside` when the pointer is still over the control.
    virtual void InputRelease(Point local, bool inside) { (void)local, (void)inside; }
    // A key while the control has the focus: raises keydown; its result (1 stops the runtime's handling).
    virtual long InputKey(KeyCode key, uint32_t flags) { return keydown(key, flags); }
    // A key the control's event let through, before the window's own keys: true when the control uses it
    // itself (Enter or Esc in an open drop-down list, Tab between a DataWindow's columns), so that it
    // presses no Default or Cancel button and moves no focus.
    virtual bool InputClaimKey(KeyCode key, uint32_t flags) { return (void)key, (void)flags, false; }
    // The runtime's own handling of a key the control's event let through (Space on a button, ...).
    virtual void InputDefaultKey(KeyCode key, uint32_t flags) { (void)key, (void)flags; }
    // Text that a key produced or an input method committed, while the control has the focus (UTF-8, as
    // it came: the control cleans it).
    virtual void InputText(std::string_view text) { (void)text; }
    // A popup of the control (a drop-down list) may lie outside its rectangle, over the rest of the window:
    // while the control is the context's popup (input().popup), points where PopupContains is true (relative
    // to the control) go to the control first, and a press anywhere else first closes the popup.
    virtual bool PopupContains(Point local) const { return (void)local, false; }
    virtual void ClosePopup() {}
    // The mouse wheel turned by `notches` (positive: down) with the pointer at `local`: true when the
    // control scrolled something.
    virtual bool InputWheel(Point local, int32_t notches) { return (void)local, (void)notches, false; }
    // Whether a click moves the focus to the control (not for the background of a container).
    virtual bool FocusOnClick() const { return AcceptsFocus(); }

  protected:
    Control(ObjectType type, std::string class_name) : GraphicObject(type, std::move(class_name)) {}
    // Runs after every assignment of Height, changed or not.
    virtual void HeightAssigned() {}

  private:
    friend class ControlContainer;
    static void OnBringToTop(Object& self);
    static void OnHeightAssigned(Object& self);
    void RaiseGetFocus() override { getfocus(); }
    void RaiseLoseFocus() override { losefocus(); }

    ControlContainer* container_ = nullptr;
    bool redraw_ = true;
};

}  // namespace rt::ui
