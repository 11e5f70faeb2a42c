// The operators' keys, and the parts of a condition request that are read from its texts.
#include "filterlogic/condition_request.h"

#include <array>
#include <string>

#include "platform/core/strings.h"

namespace vandrelmark {
namespace {

// The keys in the order of the enumerators.
constexpr std::array<std::string_view, 13> kKeys{{
    "equals",
    "does not equal",
    "is greater than",
    "is greater than or equal to",
    "is less than",
    "is less than or equal to",
    "begins with",
    "does not begin with",
    "ends with",
    "does not end with",
    "contains",
    "does not contain",
    "like",
}};

// The keys are indexed by enumerator, so a new operator needs its key at the same position. This
// checks the number only; two swapped keys would still compile.
static_assert(kKeys.size() == static_cast<size_t>(ConditionOperator::Like) + 1);
// Holds only while Like is the last enumerator: its value, 12, is then the count of those before
// it.
static_assert(kDialogOperatorCount == static_cast<int>(ConditionOperator::Like));

bool Empty(const rt::NString& s) {
    return s.IsNull() || s->empty();
}

}  // namespace

std::string_view OperatorKeyText(ConditionOperator op) {
    return kKeys[static_cast<size_t>(op)];
}

std::optional<ConditionOperator> FindOperator(const rt::NString& key) {
    if (Empty(key)) return std::nullopt;
    const std::string lowered = rt::text::Lower(*key);
    for (size_t i = 0; i < kKeys.size(); ++i) {
        // The index is the enumerator: "Is Less Than" lowers to the key at index 4, IsLessThan.
        // Spaces are not trimmed.
        if (kKeys[i] == lowered) return static_cast<ConditionOperator>(i);
    }
    return std::nullopt;
}

bool HasSecondCondition(const ConditionRequest& request) {
    // Tests the key's text, not its operator, so "near" with a value still counts and
    // BuildConditions refuses the request rather than dropping the condition.
    return !request.operator2.empty() && !Empty(request.value2);
}

bool JoinsWithAnd(const rt::NString& join) {
    return !join.IsNull() && rt::text::Upper(*join) == "AND";
}

}  // namespace vandrelmark
