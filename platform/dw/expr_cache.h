// Internal to platform/dw: the compiled expressions of one DataWindow's current definition.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/format.h"
#include "platform/dw/datawindow.h"
#include "platform/expr/expr.h"

namespace rt::dw {

// Compiled expressions by text, and the computed fields' own; dropped when the definition changes.
struct DataWindow::ExprCache {
    std::map<std::string, expr::CompileResult, std::less<>> by_text;  // texts of kLongText bytes or fewer
    // The last longer text compiled (a filter of a long in-list, say), alone: older ones are not kept.
    static constexpr size_t kLongText = 4096;
    std::string long_text;
    expr::CompileResult long_result{expr::Error{}};
    std::vector<int> computed;  // object index of each computed field, in field order after the columns
    std::vector<std::shared_ptr<const expr::CompiledExpression>> computed_exprs;
    std::vector<uint8_t> computed_state;                        // 0 not compiled, 1 compiling, 2 done
    int compile_depth = 0;                                      // computed fields compiled inside one another
    std::map<std::string, DisplayFormat, std::less<>> formats;  // by format text
};

}  // namespace rt::dw
