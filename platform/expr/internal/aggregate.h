// Aggregates over all rows of the source: avg, sum, count, max and min "for all". Each is computed once
// per evaluation call and kept in the EvalState. Internal to platform/expr.
#pragma once

#include "platform/expr/internal/node.h"

namespace rt::expr::detail {

enum class AggKind : uint8_t { Avg, Sum, Count, Max, Min };

// The result type of an aggregate over values of type `arg`.
ValueType AggregateType(AggKind kind, ValueType arg);
NodePtr MakeAggregate(AggKind kind, NodePtr arg, int id);

}  // namespace rt::expr::detail
