// The function library of the expression language: type checks and nodes for every function a call can
// name, aggregates included. Internal to platform/expr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/internal/node.h"

namespace rt::expr::detail {

// What building a call needs from the binder.
class BindContext {
  public:
    virtual ~BindContext() = default;
    virtual int NewScratch() = 0;
    virtual int NewAggregate() = 0;
    // Reports the first error; later ones are ignored.
    virtual void Fail(size_t pos, std::string message) = 0;
    // Notes that the expression reads rows other than the one it is evaluated at.
    virtual void DependsOnOtherRows() = 0;
};

struct Call {
    std::string name;  // lower case
    size_t pos = 0;    // of the name
    bool for_all = false;
    std::vector<NodePtr> args;
    std::vector<size_t> arg_pos;
};

// Whether `name` (lower case) is a function of the language.
bool IsFunctionName(std::string_view name);
// The node for a call, or nullptr after ctx.Fail().
NodePtr BuildCall(BindContext& ctx, Call& call);

}  // namespace rt::expr::detail
