// The add-on's own DataWindow objects, embedded at build time from dataobjects/*.srd.
//
//   auto registry = std::make_shared<rt::dw::ObjectRegistry>();
//   vandrelmark::RegisterDataObjects(*registry);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dw/registry.h"

namespace vandrelmark {

// Registers every embedded definition under its file name. Returns the names and errors of definitions
// that could not be read (none in a correct build); the others are registered all the same.
std::vector<std::string> RegisterDataObjects(rt::dw::ObjectRegistry& registry);

// The embedded text of the definition `name`, or nullopt.
std::optional<std::string_view> EmbeddedDefinition(std::string_view name);

}  // namespace vandrelmark
