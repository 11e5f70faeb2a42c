// The registry of named DataWindow objects: where a DataStore or a DataWindow finds the definition that
// its DataObject names.
//
// A registry is an explicit object; the runtime context owns one and installs it. CurrentRegistry() is the
// single entry point the engine uses; tests install their own with ScopedRegistry.
//
//   auto reg = std::make_shared<ObjectRegistry>();
//   if (auto err = reg->Register("d_cities", text)) report(err->ToString());
//   ScopedRegistry scope(reg);
//   DataStore ds("d_cities");
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dw/definition.h"

namespace rt::dw {

class ObjectRegistry {
  public:
    // Reads `text` and registers it under `name` (any case; a second registration replaces the first).
    // On an error nothing is registered and the error, with its line and column, is returned.
    std::optional<SyntaxError> Register(std::string_view name, std::string_view text);
    // Registers a definition already read.
    void Add(std::shared_ptr<const Definition> definition);
    // The definition named `name` (any case), or nullptr.
    std::shared_ptr<const Definition> Find(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, std::shared_ptr<const Definition>> by_name_;  // lower-case names
};

// The registry in force: an empty one until one is installed.
const ObjectRegistry& CurrentRegistry();
// Installs `registry` (nullptr: back to the empty one) and returns the one it replaces.
std::shared_ptr<const ObjectRegistry> InstallRegistry(std::shared_ptr<const ObjectRegistry> registry);

// Installs a registry for the lifetime of the object.
class ScopedRegistry {
  public:
    explicit ScopedRegistry(std::shared_ptr<const ObjectRegistry> r)
        : previous_(InstallRegistry(std::move(r))) {}
    ~ScopedRegistry() { InstallRegistry(std::move(previous_)); }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

  private:
    std::shared_ptr<const ObjectRegistry> previous_;
};

}  // namespace rt::dw
