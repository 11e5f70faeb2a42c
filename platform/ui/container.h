// What windows, user objects, tabs and tab pages share: they own controls. The Control array lists them in
// creation order; a separate front-to-back order decides what is painted on top and what the pointer hits.
// A control added later goes in front of the others.
//
//   class u_panel : public UserObject {
//   public:
//       u_panel() : UserObject("u_panel") {
//           cb_ok = &AddControl<CommandButton>("cb_ok");
//           cb_ok->clicked.Bind(this, &u_panel::cb_ok_clicked);
//       }
//       CommandButton* cb_ok;   // owned by the panel, valid for the panel's whole life
//   };
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace rt::ui {

class UserObject;

class ControlContainer : public detail::Holder {
  public:
    // The Control array: the controls in creation order (user objects opened here included).
    const std::vector<Control*>& Controls() const { return controls_; }
    // The same controls from back to front.
    const std::vector<Control*>& BackToFront() const { return back_to_front_; }
    // The control named `name` (case-insensitive), or nullptr.
    Control* FindControl(std::string_view name) const;

    // Creates a control of class T named `name` at the end of the Control array and in front of the others.
    // A control added to a container that is already constructed raises its constructor event at once.
    template <class T, class... Args>
    T& AddControl(std::string name, Args&&... args) {
        static_assert(std::is_base_of_v<Control, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& control = *owned;
        Adopt(std::move(owned), std::move(name));
        return control;
    }

    // Opens a user object of the class registered as `class_name` here, at (x, y), in front of the other
    // controls, raises its constructor events and stores it in `variable`: 1. An unknown class, or one that
    // is not a user object of type T, gives -1 and leaves `variable` unchanged.
    template <class T>
    int OpenUserObject(Ref<T>& variable, std::string_view class_name, int32_t x = 0, int32_t y = 0) {
        UserObject* opened = OpenUserObjectByName(
            class_name, x, y, [](UserObject* u) { return dynamic_cast<T*>(u) != nullptr; });
        if (!opened) return -1;
        variable = Ref<T>(dynamic_cast<T*>(opened));
        return 1;
    }
    // Closes and destroys a user object held here: 1, or -1 when `object` is not one of this container's.
    int CloseUserObject(const Object* object);
    template <class T>
    int CloseUserObject(const Ref<T>& object) {
        return CloseUserObject(static_cast<const Object*>(object.get()));
    }

    // The object that is this container.
    Object& container_object() const { return self_; }
    // The container's top-left corner in its window's work space (0, 0 for a window).
    virtual Point ClientOrigin() const = 0;

  protected:
    explicit ControlContainer(Object& self) : self_(self) {}
    ~ControlContainer() = default;

    void ConstructControls();
    void DestroyControls();
    std::unique_ptr<Object> Release(Object& object) override;

  private:
    friend class Control;
    void Adopt(std::unique_ptr<Control> control, std::string name);
    UserObject* OpenUserObjectByName(std::string_view class_name, int32_t x, int32_t y,
                                     bool (*fits)(UserObject*));
    void Restack(Control& control, Position position, const Control* other);
    bool Holds(const Object* object) const;

    Object& self_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> controls_;
    std::vector<Control*> back_to_front_;
};

// `object` as a container when it is a window, user object, tab or tab page; nullptr otherwise.
ControlContainer* AsContainer(Object* object);
const ControlContainer* AsContainer(const Object* object);

}  // namespace rt::ui
