// The registry of named DataWindow objects and the one in force.
#include "platform/dw/registry.h"

namespace rt::dw {

// nullopt means success. On an error nothing is added, and a definition already held under the
// name stays.
std::optional<SyntaxError> ObjectRegistry::Register(std::string_view name, std::string_view text) {
    LoadResult loaded = LoadDefinition(name, text);
    if (!loaded.definition) return loaded.error;
    Add(std::move(loaded.definition));
    return std::nullopt;
}

void ObjectRegistry::Add(std::shared_ptr<const Definition> definition) {
    if (!definition) return;
    // The key is made before `definition` is moved from. A name differing only in case replaces
    // the earlier entry.
    std::string key = ToLower(definition->name);
    by_name_[key] = std::move(definition);
}

std::shared_ptr<const Definition> ObjectRegistry::Find(std::string_view name) const {
    auto it = by_name_.find(ToLower(name));
    return it == by_name_.end() ? nullptr : it->second;
}

std::vector<std::string> ObjectRegistry::Names() const {
    std::vector<std::string> out;
    // Names come as written in the definitions, not as the lower-case keys.
    for (const auto& [key, def] : by_name_)
        out.push_back(def->name);
    return out;
}

namespace {
std::shared_ptr<const ObjectRegistry>& Installed() {
    // Local to the function, so it is ready even when first used during static initialisation.
    static std::shared_ptr<const ObjectRegistry> installed;
    return installed;
}
}  // namespace

// The reference is good only while that registry is kept alive, so it should not be held across
// InstallRegistry.
const ObjectRegistry& CurrentRegistry() {
    static const ObjectRegistry kEmpty;
    const auto& r = Installed();
    return r ? *r : kEmpty;
}

// Hands back the previous registry so that the caller can restore it; installing null leaves the
// empty one in force.
std::shared_ptr<const ObjectRegistry> InstallRegistry(std::shared_ptr<const ObjectRegistry> registry) {
    auto previous = std::move(Installed());
    Installed() = std::move(registry);
    return previous;
}

}  // namespace rt::dw
