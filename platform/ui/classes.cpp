// The class registry.
#include "platform/ui/classes.h"

#include "platform/ui/text.h"

namespace rt::ui {

// Keeps class factories in a plain list that Find searches from the front, ignoring case; Contains
// and Create both go through it, so a name registered in one casing is found in another.
bool ClassRegistry::Register(std::string name, Factory factory) {
    if (name.empty() || !factory) return false;
    for (auto& e : entries_) {
        if (EqualsIgnoringCase(e.name, name)) {
            // Only the factory changes; the entry keeps its place and first spelling, so no two
            // entries differ in case alone.
            e.factory = std::move(factory);
            return true;
        }
    }
    entries_.push_back({std::move(name), std::move(factory)});
    return true;
}

const ClassRegistry::Entry* ClassRegistry::Find(std::string_view name) const {
    for (const auto& e : entries_) {
        if (EqualsIgnoringCase(e.name, name)) return &e;
    }
    return nullptr;
}

bool ClassRegistry::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

std::unique_ptr<Object> ClassRegistry::Create(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->factory() : nullptr;
}

}  // namespace rt::ui
