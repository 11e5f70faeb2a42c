// The binder: resolves the names of a syntax tree against a schema, checks types, folds constants and
// builds the compiled node tree. Internal to platform/expr.
#pragma once

#include <optional>
#include <vector>

#include "platform/expr/expr.h"
#include "platform/expr/internal/node.h"
#include "platform/expr/internal/syntax.h"

namespace rt::expr::detail {

struct Bound {
    NodePtr root;
    StateShape shape;
    std::vector<int> fields_read;  // ascending, each once
    bool depends_on_other_rows = false;
};

std::optional<Bound> Bind(const Syntax& tree, const Schema& schema, Error& error);

}  // namespace rt::expr::detail
