// The registry of classes that the runtime creates by name: the user-object classes that OpenUserObject
// opens ("u_vandrelmark_dropdown") and any other class a script names as text. Names are compared without
// regard to case. Each context has its own registry; whoever sets a context up registers its classes.
//
//   Runtime().classes().Register<u_vandrelmark_dropdown>("u_vandrelmark_dropdown");
//   std::unique_ptr<Object> o = Runtime().classes().Create("U_VANDRELMARK_DROPDOWN");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/object.h"

namespace rt::ui {

class ClassRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    // Registers `factory` under `name`, replacing an earlier registration of the same name. An empty name
    // or a missing factory is refused (false).
    bool Register(std::string name, Factory factory);
    template <class T>
    bool Register(std::string name) {
        return Register(std::move(name), [] { return std::unique_ptr<Object>(std::make_unique<T>()); });
    }

    bool Contains(std::string_view name) const;
    // A new, not yet constructed object of the class, or nullptr for a name that is not registered.
    std::unique_ptr<Object> Create(std::string_view name) const;

  private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> entries_;
};

}  // namespace rt::ui
