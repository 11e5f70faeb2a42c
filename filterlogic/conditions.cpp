// Builds the condition, month and checked-value filters of the panel.
#include "filterlogic/conditions.h"

#include <array>
#include <cmath>
#include <optional>

#include "filterlogic/filter_text.h"
#include "platform/core/datetime.h"
#include "platform/core/decimal.h"
#include "platform/core/strings.h"
#include "platform/core/value.h"

namespace vandrelmark {
namespace {

// One row of the operator table.
struct OperatorSpec {
    std::string_view op_text;  // written between the field and the value
    std::string_view negation;
    bool blank_test;  // a blank value also tests for a null or empty field
    std::string_view wild_front;
    std::string_view wild_back;
    bool text_form;  // the field is compared as text, the value in double quotes
    bool ordering;   // <, >, <=, >=: a "*" or "?" in the value is a literal character
};

// In the order of ConditionOperator.
constexpr std::array<OperatorSpec, 13> kOperators{{
    {"= ", "", true, "", "", false, false},          // equals
    {"= ", "Not ", true, "", "", false, false},      // does not equal
    {"> ", "", false, "", "", false, true},          // is greater than
    {">= ", "", true, "", "", false, true},          // is greater than or equal to
    {"< ", "", false, "", "", false, true},          // is less than
    {"<= ", "", true, "", "", false, true},          // is less than or equal to
    {"Like ", "", true, "", "%", true, false},       // begins with
    {"Like ", "Not ", true, "", "%", true, false},   // does not begin with
    {"Like ", "", true, "%", "", true, false},       // ends with
    {"Like ", "Not ", true, "%", "", true, false},   // does not end with
    {"Like ", "", true, "%", "%", true, false},      // contains
    {"Like ", "Not ", true, "%", "%", true, false},  // does not contain
    {"Like ", "", true, "", "", true, false},        // like
}};
static_assert(kOperators.size() == static_cast<size_t>(ConditionOperator::Like) + 1);

const OperatorSpec& SpecOf(ConditionOperator op) {
    return kOperators[static_cast<size_t>(op)];
}

// What "does not equal" becomes when its value holds a wildcard.
constexpr OperatorSpec kNotLike{"Like ", "Not ", true, "", "", true, false};

// True for the digits of a group, "0" to "9".
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when `s` is a number whose commas group its digits in threes before the point or the end, as the
// grid shows numbers: "1,000", "-12,345.5", "1,000,000". The first group has one to three digits and does
// not begin with 0 ("0,500" is a decimal comma).
bool IsGroupedNumber(std::string_view s) {
    s = rt::text::Trim(s);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    size_t i = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    if (i == 0 || i > 3 || s[0] == '0' || i >= s.size() || s[i] != ',') return false;
    while (i < s.size() && s[i] == ',') {
        for (size_t k = i + 1; k <= i + 3; ++k) {
            if (k >= s.size() || !IsDigit(s[k])) return false;
        }
        i += 4;
    }
    if (i == s.size()) return true;
    if (s[i] != '.') return false;
    for (++i; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return false;
    }
    return true;
}

// A typed value of a number kind made readable: thousands separators dropped from a grouped number, else
// each comma turned into a point where the kind reads a decimal comma.
std::string NumberText(std::string value, bool decimal_comma) {
    if (IsGroupedNumber(value)) {
        ReplaceAll(value, ",", "");
    } else if (decimal_comma) {
        ReplaceAll(value, ",", ".");
    }
    return value;
}

// True when a digit of the number text `s` before its exponent is not 0.
bool HasNonZeroDigit(std::string_view s) {
    for (char c : s) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// The text of the double a number text reads to, in the shortest form that reads back the same; nullopt
// when the text is no number or lies beyond the doubles, too large (infinite) or so small that it would
// read as zero.
std::optional<std::string> DoubleValue(const std::string& value) {
    if (!rt::text::IsNumber(value)) return std::nullopt;
    const rt::NDouble d = rt::Double(rt::NString(value));
    if (d.IsNull() || !std::isfinite(*d) || (*d == 0 && HasNonZeroDigit(value))) return std::nullopt;
    return rt::DoubleToText(*d);
}

// The canonical text of a value of a number, date or time kind, or nullopt when the kind cannot read it;
// a number is read as the column holds it: as a double where it holds doubles, else only when a decimal
// holds it exactly.
std::optional<std::string> CanonicalValue(const ColumnKind& kind, const std::string& value) {
    switch (kind.kind_class) {
        case KindClass::Number:
        case KindClass::Decimal: {
            if (kind.holds_doubles) return DoubleValue(value);
            auto d = rt::Decimal::ParseExact(value);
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

// The Match pattern of a text-form condition whose value holds a character that Like would take for a
// wildcard: the user's "*" and "?" become ".*" and ".", every other character stands for itself, and the
// pattern is anchored at each end that the operator adds no wildcard to.
std::string MatchPatternOf(std::string_view value, Wildcards wildcards, bool anchor_front, bool anchor_back) {
    std::string pattern = anchor_front ? "^" : "";
    const bool wild = wildcards == Wildcards::Yes;
    for (char c : value) {
        if (c == '*' && wild) {
            pattern += ".*";
        } else if (c == '?' && wild) {
            pattern += '.';
        } else {
            if (std::string_view("\\^$.[]+*?").find(c) != std::string_view::npos) pattern += '\\';
            pattern += c;
        }
    }
    if (anchor_back) pattern += '$';
    return pattern;
}

struct BuiltCondition {
    std::string over_column;
    std::string over_list;
    rt::NString operator_field;
};

// One condition: "(", the negation, "(", the blank test, the test of `field`, "))". The test is
// `wrap_front` field `wrap_back` " " `comparison`, or Match(`wrap_front` field `wrap_back`, `comparison`).
std::string Compose(std::string_view negation, std::string_view null_check, bool match,
                    std::string_view wrap_front, std::string_view field, std::string_view wrap_back,
                    std::string_view comparison) {
    std::string s = "(";
    s.append(negation).append("(").append(null_check);
    if (match) s.append("Match(");
    s.append(wrap_front).append(field).append(wrap_back);
    s.append(match ? ", " : " ").append(comparison);
    if (match) s.append(")");
    s.append("))");
    return s;
}

std::optional<BuiltCondition> BuildOne(const OperatorKey& key, const rt::NString& value,
                                       const ColumnKind& kind, const ConditionTarget& target, bool match_case,
                                       Wildcards wildcards) {
    if (!key.op() || value.IsNull()) return std::nullopt;
    const ConditionOperator asked = *key.op();
    const OperatorSpec* op = &SpecOf(asked);
    const OperatorSpec* const like = &SpecOf(ConditionOperator::Like);

    BuiltCondition out;
    out.operator_field = key.text();
    const std::string_view list_field = kind.condition_column;
    std::string parm = *value;
    const bool blank = parm == target.blank_text;

    if (blank) {
        parm.clear();
        if (!kind.is_text()) {
            // A number, date or time field is blank only when it is null.
            if (asked != ConditionOperator::Equals && asked != ConditionOperator::DoesNotEqual)
                return std::nullopt;
            out.over_column = "(" + std::string(op->negation) + "(isnull(" + target.column + ")))";
            out.over_list = "(" + std::string(op->negation) + "(isnull(" + std::string(list_field) + ")))";
            return out;
        }
    } else if (!op->ordering && wildcards == Wildcards::Yes) {
        const bool wildcard = parm.find_first_of("*?") != std::string::npos;
        if (wildcard && asked == ConditionOperator::Equals) op = like;
        if (wildcard && asked == ConditionOperator::DoesNotEqual) op = &kNotLike;
    }
    if (op == like) out.operator_field = rt::NString("Equals");

    const bool text_form = op->text_form;
    const std::string_view delim_front = text_form ? "\"" : kind.delim_front;
    const std::string_view delim_back = text_form ? "\"" : kind.delim_back;

    if (!blank) {
        if (kind.kind_class == KindClass::Number || kind.kind_class == KindClass::Decimal)
            parm = NumberText(std::move(parm), kind.check_decimal);
        if (!text_form && !kind.is_text()) {
            auto canonical = CanonicalValue(kind, parm);
            if (!canonical) return std::nullopt;
            parm = *canonical;
        }
    }

    std::string null_check, list_null_check;
    if (blank && op->blank_test) {
        null_check = " isnull(" + target.column + ") or trim(" + target.column + ") = \"\" or ";
        list_null_check = " isnull(" + std::string(list_field) + ") or string(" + std::string(list_field) +
                          ") = \"" + EscapeFilterValue(target.blank_text) + "\" or ";
    }
    std::string_view wild_front = parm.empty() ? "" : op->wild_front;
    std::string_view wild_back = parm.empty() ? "" : op->wild_back;

    std::string wrap_front = text_form ? "String(" : "";
    std::string wrap_back = text_form ? ")" : "";
    if (!match_case && (text_form || kind.is_text())) {
        parm = rt::text::Lower(parm);
        wrap_front = "LOWER(" + wrap_front;
        wrap_back += ")";
    }

    // Like has no escape: a value holding a character that Like would take for a wildcard is tested with
    // Match, so that it matches itself. The key "like" from a caller is a Like pattern as given.
    const std::string_view literal = wildcards == Wildcards::Yes ? "%_" : "%_*?";
    const bool match =
        text_form && asked != ConditionOperator::Like && parm.find_first_of(literal) != std::string::npos;
    std::string comparison;
    if (match) {
        const std::string pattern = MatchPatternOf(parm, wildcards, wild_front.empty(), wild_back.empty());
        comparison = "\"" + EscapeFilterValue(pattern) + "\"";
    } else {
        if (text_form) {
            ReplaceAll(parm, "*", "%");
            ReplaceAll(parm, "?", "_");
        }
        comparison = std::string(op->op_text) + std::string(delim_front) + std::string(wild_front) +
                     EscapeFilterValue(parm) + std::string(wild_back) + std::string(delim_back);
    }
    out.over_column =
        Compose(op->negation, null_check, match, wrap_front, target.column, wrap_back, comparison);
    out.over_list =
        Compose(op->negation, list_null_check, match, wrap_front, list_field, wrap_back, comparison);
    return out;
}

// The joining word as it goes into the filters: "and" or "or" as given (any case), else "or", the word the
// tooltip shows for it.
std::string JoinWord(const rt::NString& join) {
    if (!join.IsNull()) {
        const std::string upper = rt::text::Upper(*join);
        if (upper == "AND" || upper == "OR") return *join;
    }
    return "or";
}

// A month number of one or two digits, 1 to 12.
bool IsMonthNumber(std::string_view s) {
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
    while (true) {
        size_t comma = inner.find(',');
        if (!IsMonthNumber(inner.substr(0, comma))) return false;
        if (comma == std::string_view::npos) return true;
        inner.remove_prefix(comma + 1);
    }
}

}  // namespace

ConditionResult BuildConditions(const ConditionRequest& request, const ConditionTarget& target) {
    ConditionResult result;
    const ColumnKind* kind = target.kind;
    if (kind == nullptr) {
        result.refusal = ConditionRefusal::UnknownKind;
        return result;
    }
    auto first =
        BuildOne(request.operator1, request.value1, *kind, target, request.match_case, request.wildcards);
    if (!first) {
        result.refusal = ConditionRefusal::InvalidValue;
        return result;
    }
    ConditionFilters& f = result.filters;
    f.column_filter = first->over_column;
    f.list_filter = first->over_list;
    f.operator1 = first->operator_field;
    f.operator2 = request.operator2.text();
    if (HasSecondCondition(request)) {
        auto second =
            BuildOne(request.operator2, request.value2, *kind, target, request.match_case, request.wildcards);
        if (!second) {
            result.refusal = ConditionRefusal::InvalidValue;
            result.filters = {};
            return result;
        }
        const std::string join = JoinWord(request.join);
        f.column_filter += " " + join + " " + second->over_column;
        f.list_filter += " " + join + " " + second->over_list;
        f.operator2 = second->operator_field;
        f.second = true;
    }
    f.column_filter = "(" + f.column_filter + ")";
    return result;
}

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
        if (item.IsNull()) continue;
        if (!blank && *item == blank_text) {
            blank = true;
            continue;
        }
        std::string text = EscapeFilterValue(*item);
        if (kind.check_decimal) ReplaceAll(text, ",", ".");
        if (!list.empty()) list += ",";
        list.append(kind.delim_front).append(text).append(kind.delim_back);
    }
    if (!blank && list.empty()) return "";
    const std::string c(column);
    std::string body;
    if (blank) {
        body = "(isnull(" + c + ") or trim(string(" + c + ")) = \"\" ";
        if (!list.empty()) body += " or " + c + " in (" + list;
    } else {
        body = c + " in (" + list;
    }
    std::string filter = "(" + std::string(negate ? "Not " : "") + "(" + body + ")))";
    if (blank && !list.empty()) filter += ")";
    return filter;
}

}  // namespace vandrelmark
