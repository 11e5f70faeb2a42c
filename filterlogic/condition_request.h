// One request of up to two conditions on a column, as it travels from a menu row or a host's call through
// the panel to the custom filter dialog and back to the filter building. Each condition is an operator,
// read once from its key, and a value as text; the two are joined by a word, "And" unless said otherwise.
// The request keeps each key's text as it was given, since the column's record holds that text.
//
//   ConditionRequest r{"Is Greater Than or equal to", "2025-01-01", "Is Less Than", "2025-04-01"};
//   r.operator1.op();          // ConditionOperator::IsGreaterThanOrEqualTo
//   r.operator1.text();        // "Is Greater Than or equal to", as given
//   OperatorKey("near").op();  // nullopt: the building refuses the condition
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/nullable.h"

namespace vandrelmark {

// The operators of a condition: the custom filter dialog's twelve, in the order its list shows them, and
// Like, a pattern as given (a caller's key "like", or "equals" whose value holds a wildcard).
enum class ConditionOperator : uint8_t {
    Equals,
    DoesNotEqual,
    IsGreaterThan,
    IsGreaterThanOrEqualTo,
    IsLessThan,
    IsLessThanOrEqualTo,
    BeginsWith,
    DoesNotBeginWith,
    EndsWith,
    DoesNotEndWith,
    Contains,
    DoesNotContain,
    Like,
};

// The number of operators the custom filter dialog offers: the enumerators before Like.
inline constexpr int kDialogOperatorCount = 12;

// The fixed English key of `op`, lower case, never translated: "equals", "is greater than or equal to",
// "like". The dialog's operator lists hold the first twelve as their keys.
std::string_view OperatorKeyText(ConditionOperator op);

// The operator whose key is `key` in any case; nullopt for a null or empty key or one no operator has.
std::optional<ConditionOperator> FindOperator(const rt::NString& key);

// An operator key as a request gives it: the text, kept as given ("Is Greater Than or equal to",
// "EQUALS", or a key that names nothing), and the operator it names, read once from the text.
class OperatorKey {
  public:
    // No key: "" naming no operator.
    OperatorKey() = default;
    OperatorKey(rt::NString text) : text_(std::move(text)), op_(FindOperator(text_)) {}  // NOLINT
    OperatorKey(const char* text) : OperatorKey(rt::NString(text)) {}                    // NOLINT

    const rt::NString& text() const { return text_; }
    // The operator named, or nullopt (a condition with it is refused when built).
    std::optional<ConditionOperator> op() const { return op_; }
    // True for a null or empty text: the request names no operator here.
    bool empty() const { return text_.IsNull() || text_->empty(); }

    friend bool operator==(const OperatorKey& a, const OperatorKey& b) {
        return a.text_.IsNull() == b.text_.IsNull() && *a.text_ == *b.text_ && a.op_ == b.op_;
    }

  private:
    rt::NString text_ = "";
    std::optional<ConditionOperator> op_;
};

// Whether a "*" or "?" in a value is the user's wildcard (a typed value) or the character itself (a value
// taken from a cell, which the quick filter matches exactly).
enum class Wildcards { Yes, No };

// Up to two conditions: operator keys, value texts, the joining word and Match Case. A request that
// names no first operator brings no conditions of its own (the column's kept conditions, or the dialog,
// supply them).
struct ConditionRequest {
    OperatorKey operator1{};
    rt::NString value1 = "";
    OperatorKey operator2{};
    rt::NString value2 = "";
    rt::NString join = "And";
    bool match_case = false;
    Wildcards wildcards = Wildcards::Yes;
    friend bool operator==(const ConditionRequest&, const ConditionRequest&) = default;
};

// True when the request has a second condition: a second operator key and a second value, both neither
// null nor empty.
bool HasSecondCondition(const ConditionRequest& request);

// True when the joining word is "and" in any case (else the conditions are joined with "or").
bool JoinsWithAnd(const rt::NString& join);

}  // namespace vandrelmark
