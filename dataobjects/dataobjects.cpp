// Registers the embedded definitions of the add-on's DataWindow objects.
#include "dataobjects/dataobjects.h"

#include <utility>

namespace vandrelmark {
namespace detail {
// Each pair holds an object's name without the ".srd" suffix and a function that returns its text,
// called only for the entries a caller needs.
std::vector<std::pair<std::string_view, std::string_view (*)()>> EmbeddedDefinitions();
}  // namespace detail

std::vector<std::string> RegisterDataObjects(rt::dw::ObjectRegistry& registry) {
    std::vector<std::string> errors;
    for (const auto& [name, text] : detail::EmbeddedDefinitions()) {
        // Register's result tests true on failure, so an empty list means that every definition
        // was read.
        if (auto error = registry.Register(name, text())) {
            errors.push_back(std::string(name) + ".srd " + error->ToString());
        }
    }
    return errors;
}

std::optional<std::string_view> EmbeddedDefinition(std::string_view name) {
    for (const auto& [n, text] : detail::EmbeddedDefinitions()) {
        // Case is ignored, and the first match in table order wins.
        if (rt::dw::EqualsNoCase(n, name)) return text();
    }
    return std::nullopt;
}

}  // namespace vandrelmark
