// Builds the condition, month and checked-value filters of the panel.
#include "dropdown/conditions.h"

#include <array>
#include <optional>

#include "dropdown/filter_text.h"
#include "platform/core/datetime.h"
#include "platform/core/decimal.h"
#include "platform/core/strings.h"

namespace vandrelmark {
namespace {

// One row of the operator table.
struct OperatorSpec {
    // Must be in lower case: BuildOne lowers the requested operator and FindOperator compares
    // exactly.
    std::string_view key;
    std::string_view op_text;  // written between the field and the value
    // Stands before the inner bracket of the condition, so "Not " also covers the null test inside
    // it.
    std::string_view negation;
    bool blank_test;  // a blank value also tests for a null or empty field
    // The two wildcards surround the value, but are left out when the value is empty.
    std::string_view wild_front;
    std::string_view wild_back;
    bool text_form;  // the field is compared as text, the value in double quotes
    bool ordering;   // <, >, <=, >=: a "*" or "?" in the value is a literal character
};

constexpr std::array<OperatorSpec, 13> kOperators{{
    {"equals", "= ", "", true, "", "", false, false},
    {"does not equal", "= ", "Not ", true, "", "", false, false},
    {"is greater than", "> ", "", false, "", "", false, true},
    {"is greater than or equal to", ">= ", "", true, "", "", false, true},
    {"is less than", "< ", "", false, "", "", false, true},
    {"is less than or equal to", "<= ", "", true, "", "", false, true},
    {"begins with", "Like ", "", true, "", "%", true, false},
    {"does not begin with", "Like ", "Not ", true, "", "%", true, false},
    {"ends with", "Like ", "", true, "%", "", true, false},
    {"does not end with", "Like ", "Not ", true, "%", "", true, false},
    {"contains", "Like ", "", true, "%", "%", true, false},
    {"does not contain", "Like ", "Not ", true, "%", "%", true, false},
    {"like", "Like ", "", true, "", "", true, false},
}};

// What "does not equal" becomes when its value holds a wildcard.
constexpr OperatorSpec kNotLike{"not like", "Like ", "Not ", true, "", "", true, false};

// The result points into the constant table and stays valid for the whole run; nullptr means the
// key is unknown.
const OperatorSpec* FindOperator(std::string_view key) {
    for (const OperatorSpec& op : kOperators) {
        if (op.key == key) return &op;
    }
    return nullptr;
}

bool Empty(const rt::NString& s) {
    return s.IsNull() || s->empty();
}

// The canonical text of a value of a number, date or time kind, or nullopt when the kind cannot read it.
std::optional<std::string> CanonicalValue(const ColumnKind& kind, const std::string& value) {
    // Parsing does two jobs: it refuses text that is no value of the kind, and it rewrites
    // accepted text in one uniform form for the filter. Text kinds pass through unchanged.
    switch (kind.kind_class) {
        case KindClass::Number:
        case KindClass::Decimal: {
            auto d = rt::Decimal::Parse(value);
            if (!d) return std::nullopt;
            return d->ToString();
        }
        case KindClass::Date: {
            auto d = rt::ParseDate(value);
            if (!d) return std::nullopt;
            return d->ToString();
        }
        case KindClass::DateTime: {
            auto d = rt::ParseDateTime(value);
            if (!d) return std::nullopt;
            return d->ToString();
        }
        case KindClass::Time: {
            auto t = rt::ParseTime(value);
            if (!t) return std::nullopt;
            return t->ToString();
        }
        case KindClass::Text:
            break;
    }
    return value;
}

// One condition written twice, once over the target's column and once over the kind's condition
// column, plus the operator name to report back.
struct BuiltCondition {
    std::string over_column;
    std::string over_list;
    rt::NString operator_field;
};

// "begins with" and the value Ab on a text column city, with case ignored, gives
// ((LOWER(String(city)) Like "ab%")). The null check sits inside the inner bracket, so a negation
// in front of it reverses the null check and the comparison together.
std::string Compose(std::string_view negation, std::string_view null_check, std::string_view wrap_front,
                    std::string_view field, std::string_view wrap_back, std::string_view op_text,
                    std::string_view delim_front, std::string_view wild_front, std::string_view value,
                    std::string_view wild_back, std::string_view delim_back) {
    std::string s = "(";
    s.append(negation).append("(").append(null_check).append(wrap_front).append(field).append(wrap_back);
    s.append(" ").append(op_text).append(delim_front).append(wild_front).append(value).append(wild_back);
    s.append(delim_back).append("))");
    return s;
}

std::optional<BuiltCondition> BuildOne(const rt::NString& operator_field, const rt::NString& value,
                                       const ColumnKind& kind, const ConditionTarget& target,
                                       bool match_case) {
    // A missing operator or value, an unknown operator and a value the kind cannot read all end in
    // nullopt, which BuildConditions reports as InvalidValue.
    if (operator_field.IsNull() || value.IsNull()) return std::nullopt;
    const std::string key = rt::text::Lower(*operator_field);
    const OperatorSpec* op = FindOperator(key);
    if (op == nullptr) return std::nullopt;

    BuiltCondition out;
    out.operator_field = operator_field;
    const std::string_view list_field = kind.condition_column;
    std::string parm = *value;
    // Compared with the raw value, before wildcards, escaping or lowering change it; the match is
    // exact, including case.
    const bool blank = parm == target.blank_text;

    if (blank) {
        parm.clear();
        if (!kind.is_text()) {
            // A number, date or time field is blank only when it is null.
            if (key != "equals" && key != "does not equal") return std::nullopt;
            out.over_column = "(" + std::string(op->negation) + "(isnull(" + target.column + ")))";
            out.over_list = "(" + std::string(op->negation) + "(isnull(" + std::string(list_field) + ")))";
            return out;
        }
    } else if (!op->ordering) {
        // Noted before the replacements, which remove the very characters it looks for.
        const bool wildcard = parm.find_first_of("*?") != std::string::npos;
        ReplaceAll(parm, "*", "%");
        ReplaceAll(parm, "?", "_");
        // A wildcard needs a Like comparison: equals with A? becomes Like "A_". The switch must
        // come before text_form is read below, because it also turns the comparison into a text
        // one and so keeps a pattern on a number column from being parsed as a number.
        if (wildcard && key == "equals") op = FindOperator("like");
        if (wildcard && key == "does not equal") op = &kNotLike;
    }
    // The internal "like" is reported as Equals, an operator from the user's list. kNotLike needs
    // no such step, as operator_field still holds the name that was passed in.
    if (op->key == "like") out.operator_field = rt::NString("Equals");

    const bool text_form = op->text_form;
    // In text form the field goes through String(), so the value needs double quotes whatever the
    // kind's own delimiters are.
    const std::string_view delim_front = text_form ? "\"" : kind.delim_front;
    const std::string_view delim_back = text_form ? "\"" : kind.delim_back;

    if (!blank) {
        // The decimal comma has to become a point before the value is parsed: 1,5 is read as 1.5.
        if (kind.check_decimal) ReplaceAll(parm, ",", ".");
        // Text-form operators skip the parsing because their value may be just a fragment, such as
        // the first digits of a number.
        if (!text_form && !kind.is_text()) {
            auto canonical = CanonicalValue(kind, parm);
            if (!canonical) return std::nullopt;
            parm = *canonical;
        }
        parm = EscapeFilterValue(parm);
    }

    std::string null_check, list_null_check;
    // Only text kinds get here with a blank value. The column is tested for null or empty text,
    // while the list's field is also compared with the blank entry's display text.
    if (blank && op->blank_test) {
        null_check = " isnull(" + target.column + ") or trim(" + target.column + ") = \"\" or ";
        list_null_check = " isnull(" + std::string(list_field) + ") or string(" + std::string(list_field) +
                          ") = \"" + EscapeFilterValue(target.blank_text) + "\" or ";
    }
    // Without this, "contains" with a blank value would become Like "%%" and match any text
    // instead of empty text.
    std::string_view wild_front = parm.empty() ? "" : op->wild_front;
    std::string_view wild_back = parm.empty() ? "" : op->wild_back;

    std::string wrap_front = text_form ? "String(" : "";
    std::string wrap_back = text_form ? ")" : "";
    // Both sides are lowered, or the comparison would fail on capitals. LOWER( goes outside
    // String( because it needs text to work on.
    if (!match_case && (text_form || kind.is_text())) {
        parm = rt::text::Lower(parm);
        wrap_front = "LOWER(" + wrap_front;
        wrap_back += ")";
    }

    out.over_column = Compose(op->negation, null_check, wrap_front, target.column, wrap_back, op->op_text,
                              delim_front, wild_front, parm, wild_back, delim_back);
    out.over_list = Compose(op->negation, list_null_check, wrap_front, list_field, wrap_back, op->op_text,
                            delim_front, wild_front, parm, wild_back, delim_back);
    return out;
}

// The joining word as it goes into the filters: "and" or "or" as given (any case), else "or", the word the
// tooltip shows for it.
std::string JoinWord(const rt::NString& join) {
    if (!join.IsNull()) {
        // Upper case serves the comparison only; the word is returned as it was given, so "And"
        // stays "And".
        const std::string upper = rt::text::Upper(*join);
        if (upper == "AND" || upper == "OR") return *join;
    }
    return "or";
}

// A month number of one or two digits, 1 to 12.
bool IsMonthNumber(std::string_view s) {
    // Two digits at most keeps the sum small and turns away 007; 07 passes, while 0 and 13 fail
    // the range test.
    if (s.empty() || s.size() > 2) return false;
    int month = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        month = month * 10 + (c - '0');
    }
    return month >= 1 && month <= 12;
}

// "(m,m,...)" of month numbers.
bool IsMonthList(std::string_view s) {
    if (s.size() < 3 || s.front() != '(' || s.back() != ')') return false;
    std::string_view inner = s.substr(1, s.size() - 2);
    // Checks one entry per round. At the last entry comma is npos and substr takes the whole rest.
    // An empty entry fails, so (1,,2) and (1,) are refused, as is a space after a comma.
    while (true) {
        size_t comma = inner.find(',');
        if (!IsMonthNumber(inner.substr(0, comma))) return false;
        if (comma == std::string_view::npos) return true;
        inner.remove_prefix(comma + 1);
    }
}

}  // namespace

bool HasSecondCondition(const ConditionRequest& request) {
    // A second condition with just an operator or just a value is ignored, not refused.
    return !Empty(request.operator2) && !Empty(request.value2);
}

bool JoinsWithAnd(const rt::NString& join) {
    // Anything but "and" in some casing, null included, counts as or, in agreement with JoinWord.
    return !join.IsNull() && rt::text::Upper(*join) == "AND";
}

// Either a refusal is set or the filters are complete. The first condition is required; the second
// is built only when both of its parts are filled in.
ConditionResult BuildConditions(const ConditionRequest& request, const ConditionTarget& target) {
    ConditionResult result;
    const ColumnKind* kind = FindColumnKind(target.kind);
    if (kind == nullptr) {
        result.refusal = ConditionRefusal::UnknownKind;
        return result;
    }
    auto first = BuildOne(request.operator1, request.value1, *kind, target, request.match_case);
    if (!first) {
        result.refusal = ConditionRefusal::InvalidValue;
        return result;
    }
    ConditionFilters& f = result.filters;
    f.column_filter = first->over_column;
    f.list_filter = first->over_list;
    f.operator1 = first->operator_field;
    // Passed on even when the second condition is ignored, so f.second, not this field, tells
    // whether two conditions are in force.
    f.operator2 = request.operator2;
    if (HasSecondCondition(request)) {
        auto second = BuildOne(request.operator2, request.value2, *kind, target, request.match_case);
        if (!second) {
            result.refusal = ConditionRefusal::InvalidValue;
            // Drops the first condition already stored, so that a refused request leaves no
            // half-built filter behind.
            result.filters = {};
            return result;
        }
        const std::string join = JoinWord(request.join);
        f.column_filter += " " + join + " " + second->over_column;
        f.list_filter += " " + join + " " + second->over_list;
        f.operator2 = second->operator_field;
        f.second = true;
    }
    // Only the column filter gets the outer bracket. With two conditions the list filter reads A
    // or B without one, which matters to code that joins it to a further term.
    f.column_filter = "(" + f.column_filter + ")";
    return result;
}

// equals with 3 on column d gives ((month(d) = 3)) for the column, and the same term with one
// bracket pair fewer over the list's field. The months go into the text as given, which is why
// only digits, commas and the enclosing brackets get past the checks.
std::optional<MonthFilters> BuildMonthFilters(const rt::NString& operator_key, const rt::NString& months,
                                              std::string_view column, const ColumnKind& kind) {
    if (operator_key.IsNull() || months.IsNull()) return std::nullopt;
    const std::string key = rt::text::Lower(*operator_key);
    std::string_view op_text;
    if (key == "in" && IsMonthList(*months)) {
        op_text = "in ";
    } else if (key == "equals" && IsMonthNumber(*months)) {
        op_text = "= ";
    } else {
        return std::nullopt;
    }
    auto term = [&](std::string_view field) {
        return "(month(" + std::string(field) + ") " + std::string(op_text) + *months + ")";
    };
    return MonthFilters{"(" + term(column) + ")", term(kind.condition_column)};
}

std::string ValueListFilter(std::string_view column, const ColumnKind& kind,
                            const std::vector<rt::NString>& items, bool negate, std::string_view blank_text) {
    bool blank = false;
    std::string list;
    for (const rt::NString& item : items) {
        // Null items are skipped and add no null test; that test comes from the blank entry's text
        // alone.
        if (item.IsNull()) continue;
        if (!blank && *item == blank_text) {
            blank = true;
            continue;
        }
        std::string text = EscapeFilterValue(*item);
        // Done on each item before the separators are added, so the commas between items are not
        // touched.
        if (kind.check_decimal) ReplaceAll(text, ",", ".");
        if (!list.empty()) list += ",";
        list.append(kind.delim_front).append(text).append(kind.delim_back);
    }
    // Nothing was selected that could be filtered on, so the result is an empty filter, whatever
    // negate says.
    if (!blank && list.empty()) return "";
    const std::string c(column);
    std::string body;
    if (blank) {
        body = "(isnull(" + c + ") or trim(string(" + c + ")) = \"\" ";
        if (!list.empty()) body += " or " + c + " in (" + list;
    } else {
        body = c + " in (" + list;
    }
    // The body still has open brackets at this point. Items 1 and 2 of column c, with empty
    // delimiters, leave c in (1,2 open and end as ((c in (1,2))). With the blank entry as well,
    // both the isnull group and the in list are open, hence the extra bracket below.
    std::string filter = "(" + std::string(negate ? "Not " : "") + "(" + body + ")))";
    if (blank && !list.empty()) filter += ")";
    return filter;
}

}  // namespace vandrelmark
