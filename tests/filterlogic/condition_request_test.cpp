// The operator keys a request names: every operator read from its key in any case, the key's text kept as
// given, and the texts that name none; and when a request has a second condition.
#include "filterlogic/condition_request.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/strings.h"

namespace vandrelmark {
namespace {

using rt::NString;

// The table is checked in both directions: the enum value must give back the lower-case key, and
// the key must give back the enum value. An operator added to the enum is covered here only once
// it has its own row.
TEST(ConditionRequest, EveryOperatorIsReadFromItsKeyInAnyCase) {
    struct Case {
        const char* key;
        ConditionOperator op;
    } cases[] = {
        {"equals", ConditionOperator::Equals},
        {"does not equal", ConditionOperator::DoesNotEqual},
        {"is greater than", ConditionOperator::IsGreaterThan},
        {"is greater than or equal to", ConditionOperator::IsGreaterThanOrEqualTo},
        {"is less than", ConditionOperator::IsLessThan},
        {"is less than or equal to", ConditionOperator::IsLessThanOrEqualTo},
        {"begins with", ConditionOperator::BeginsWith},
        {"does not begin with", ConditionOperator::DoesNotBeginWith},
        {"ends with", ConditionOperator::EndsWith},
        {"does not end with", ConditionOperator::DoesNotEndWith},
        {"contains", ConditionOperator::Contains},
        {"does not contain", ConditionOperator::DoesNotContain},
        {"like", ConditionOperator::Like},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(OperatorKeyText(c.op), c.key);
        // Upper-casing the whole key shows that the lookup ignores case, while text() must still
        // return the upper-case spelling, so the folding may not reach the stored text.
        for (const std::string& text : {std::string(c.key), rt::text::Upper(c.key)}) {
            const OperatorKey key(text);
            EXPECT_EQ(key.op(), c.op);
            EXPECT_EQ(*key.text(), text) << "the text is kept as given";
            EXPECT_FALSE(key.empty());
        }
    }
    // The two spellings the menu's rows pass for one operator.
    EXPECT_EQ(OperatorKey("Is Greater Than or equal to").op(), ConditionOperator::IsGreaterThanOrEqualTo);
    EXPECT_EQ(OperatorKey("Is Greater Than Or Equal To").op(), ConditionOperator::IsGreaterThanOrEqualTo);
}

TEST(ConditionRequest, TextsThatNameNoOperator) {
    struct Case {
        const char* label;
        NString text;
        bool empty;
    } cases[] = {
        {"null", NString::Null(), true},
        {"empty", "", true},
        {"a key of none", "approximately", false},
        {"a key with a blank more", "equals ", false},
        {"the dialog's display text", "is greater than or equal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const OperatorKey key(c.text);
        // An absent key and an unknown one both yield no operator, so op() alone cannot tell them
        // apart; empty() does. Keys are not trimmed: "equals " with its trailing blank names
        // nothing.
        EXPECT_EQ(key.op(), std::nullopt);
        EXPECT_EQ(key.empty(), c.empty);
        // Null and "" are both empty(), yet the text keeps which of the two was given.
        EXPECT_EQ(key.text().IsNull(), c.text.IsNull());
    }
    EXPECT_TRUE(OperatorKey().empty()) << "no key at all";
    // A key built from nothing holds an empty text, not a null one.
    EXPECT_FALSE(OperatorKey().text().IsNull());
}

TEST(ConditionRequest, ASecondConditionNeedsItsOperatorAndItsValue) {
    struct Case {
        const char* label;
        NString operator2, value2;
        bool second;
    } cases[] = {
        {"both", "equals", "x", true},
        {"a key of none still counts (and is refused when built)", "near", "x", true},
        {"no value", "equals", "", false},
        {"a null value", "equals", NString::Null(), false},
        {"no operator", "", "x", false},
        {"a null operator", NString::Null(), "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The first condition stays the same in each case, so the result depends on the second
        // pair alone. Both parts must be non-empty, but the operator need not be known: "near"
        // with "x" counts, which lets the builder refuse it instead of silently dropping it.
        EXPECT_EQ(HasSecondCondition({"equals", "a", c.operator2, c.value2}), c.second);
    }
}

}  // namespace
}  // namespace vandrelmark
