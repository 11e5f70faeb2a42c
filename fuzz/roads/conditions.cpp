// The fuzzer's model of typed conditions and month choices.
#include "fuzz/roads/conditions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace roads {

namespace {

// The order of the enumerators matters: OneTest takes everything from Begins onward as a text
// operator, so a new comparison belongs before Begins and a new text operator after it.
enum class Op { Eq, Ne, Gt, Ge, Lt, Le, Begins, NotBegins, Ends, NotEnds, Contains, NotContains };

// Folds byte by byte, so the length stays the same. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which a plain char above 0x7F can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Matches the whole key in any case, without trimming blanks. An unknown key gives nullopt, which
// OneTest passes on, so the condition ends up not modelled.
std::optional<Op> OperatorOf(std::string_view key) {
    static const std::array<std::pair<std::string_view, Op>, 12> table = {{
        {"equals", Op::Eq},
        {"does not equal", Op::Ne},
        {"is greater than", Op::Gt},
        {"is greater than or equal to", Op::Ge},
        {"is less than", Op::Lt},
        {"is less than or equal to", Op::Le},
        {"begins with", Op::Begins},
        {"does not begin with", Op::NotBegins},
        {"ends with", Op::Ends},
        {"does not end with", Op::NotEnds},
        {"contains", Op::Contains},
        {"does not contain", Op::NotContains},
    }};
    const std::string k = Lower(key);
    for (const auto& [name, op] : table) {
        if (name == k) return op;
    }
    return std::nullopt;
}

// These four operators also keep a null cell; the other eight drop it.
bool Negated(Op op) {
    return op == Op::Ne || op == Op::NotBegins || op == Op::NotEnds || op == Op::NotContains;
}

// Whether a comparison holds for a value that compares `cmp` (<0, 0, >0) with the one typed.
bool Holds(Op op, int cmp) {
    // The default stands for Le alone. Text operators must not get here: TextTest always builds a
    // pattern for them, and OrderedTest turns them away.
    switch (op) {
        case Op::Eq:
            return cmp == 0;
        case Op::Ne:
            return cmp != 0;
        case Op::Gt:
            return cmp > 0;
        case Op::Ge:
            return cmp >= 0;
        case Op::Lt:
            return cmp < 0;
        default:
            return cmp <= 0;
    }
}

// A pattern: literal bytes, and -1 for any run of characters, -2 for one character.
using Pattern = std::vector<int>;
// Negative, so that neither marker can equal a literal, which PatternOf stores as 0 to 255.
constexpr int kAny = -1;
constexpr int kOne = -2;

// The two flags turn one matcher into begins, ends and contains: "b?" with wildcards and any_back
// becomes 'b', kOne, kAny. Without wildcards, '*' and '?' are stored as ordinary bytes.
Pattern PatternOf(std::string_view value, bool wildcards, bool any_front, bool any_back) {
    Pattern p;
    if (any_front) p.push_back(kAny);
    for (const char c : value) {
        if (wildcards && c == '*') {
            p.push_back(kAny);
        } else if (wildcards && c == '?') {
            p.push_back(kOne);
        } else {
            p.push_back(static_cast<unsigned char>(c));
        }
    }
    if (any_back) p.push_back(kAny);
    return p;
}

bool Matches(const Pattern& p, size_t pi, std::string_view s, size_t si) {
    while (pi < p.size()) {
        if (p[pi] == kAny) {
            // Tries each possible length of the run, including the empty one and the whole rest,
            // hence `<=`. For kAny, 'b' on "abb", k = 0 fails on 'a', k = 1 leaves a 'b' over, and
            // k = 2 matches.
            for (size_t k = si; k <= s.size(); ++k) {
                if (Matches(p, pi + 1, s, k)) return true;
            }
            return false;
        }
        if (si >= s.size()) return false;
        if (p[pi] != kOne && p[pi] != static_cast<unsigned char>(s[si])) return false;
        ++pi;
        ++si;
    }
    // The match is anchored at both ends: text left over after the pattern is a mismatch unless a
    // trailing kAny took it.
    return si == s.size();
}

// The text a value shows as under a text operator (String(x)): a text as it is, a whole number in its
// digits, a date or time in its default text form.
std::string TextForm(const Cell& c) {
    // Going through an integer gives "17", where std::to_string on a double would give
    // "17.000000". Kind::Number never comes this way, since OneTest keeps it from TextTest.
    return c.kind == Kind::Integer ? std::to_string(static_cast<long long>(c.number)) : c.text;
}

// One condition over a column's text, or the text form of its values.
std::optional<CellTest> TextTest(Op op, const std::string& value, bool match_case, bool wildcards) {
    // Lower folds single bytes, so a typed value beyond ASCII is left unmodelled.
    if (!Ascii(value)) return std::nullopt;
    const std::string v = match_case ? value : Lower(value);
    auto prepared = [match_case](const Cell& c) { return match_case ? TextForm(c) : Lower(TextForm(c)); };
    const bool wild = wildcards && v.find_first_of("*?") != std::string::npos;
    std::optional<Pattern> pattern;
    switch (op) {
        case Op::Eq:
        case Op::Ne:
            // Without a wildcard no pattern is built, and equality is decided by the comparison at
            // the end, like the ordering operators.
            if (wild) pattern = PatternOf(v, true, false, false);
            break;
        case Op::Begins:
        case Op::NotBegins:
            pattern = PatternOf(v, wildcards, false, true);
            break;
        case Op::Ends:
        case Op::NotEnds:
            pattern = PatternOf(v, wildcards, true, false);
            break;
        case Op::Contains:
        case Op::NotContains:
            pattern = PatternOf(v, wildcards, true, true);
            break;
        default:
            break;
    }
    const bool negated = Negated(op);
    if (pattern) {
        // Pattern and settings are captured by value because the test outlives this call. A null
        // counts as no match before the negation, so "does not contain" keeps nulls and "contains"
        // drops them.
        return [pattern = *pattern, negated, prepared](const Cell& c) {
            const bool kept = !c.null && Matches(pattern, 0, prepared(c), 0);
            return negated ? !kept : kept;
        };
    }
    return [op, v, negated, prepared, match_case](const Cell& c) {
        // Of the operators that get here, only Ne is negated, so a null passes "does not equal"
        // and fails the other comparisons.
        if (c.null) return negated;
        // Lowered on both sides, the case-folded order is the order of the bytes.
        const std::string t = prepared(c);
        // With match_case, case only breaks ties: "apple" is still less than "Bob", although 'a'
        // is the greater byte, while "bob" and "Bob" are unequal.
        return Holds(op, match_case ? CompareText(t, v) : t.compare(v));
    };
}

// A plain number as a person types it: digits, a minus sign, one point; no grouping, no exponent.
std::optional<double> PlainNumber(const std::string& value, bool integer) {
    size_t i = value.empty() || value[0] != '-' ? 0 : 1;
    size_t digits = 0, point = std::string::npos;
    for (; i < value.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(value[i]))) {
            ++digits;
        } else if (value[i] == '.' && point == std::string::npos && !integer) {
            point = i;
        } else {
            return std::nullopt;
        }
    }
    // Refuses "-", "5." and more than nine digits, counted on both sides of the point, but takes
    // ".5". Without a point, npos + 1 wraps to 0, which cannot equal the size once a digit was
    // seen.
    if (digits == 0 || digits > 9 || point + 1 == value.size()) return std::nullopt;
    return std::strtod(value.c_str(), nullptr);
}

// One condition over a number, date or time column: the comparisons only.
std::optional<CellTest> OrderedTest(Op op, const std::string& value, Kind kind) {
    if (op != Op::Eq && op != Op::Ne && op != Op::Gt && op != Op::Ge && op != Op::Lt && op != Op::Le)
        return std::nullopt;
    if (kind == Kind::Integer || kind == Kind::Number) {
        const std::optional<double> against = PlainNumber(value, kind == Kind::Integer);
        if (!against) return std::nullopt;
        return [op, against = *against](const Cell& c) {
            return c.null ? op == Op::Ne : Holds(op, c.number < against ? -1 : (c.number > against ? 1 : 0));
        };
    }
    const std::optional<Cell> typed = ReadCell(kind, value);
    // A date and time typed whole; the model does not guess how a shorter text reads.
    if (!typed || (kind == Kind::DateTime && value.size() < 19)) return std::nullopt;
    // Compares by the cell's `order` alone, so the typed value must be read with the same kind as
    // the column's cells.
    return [op, against = typed->order](const Cell& c) {
        return c.null ? op == Op::Ne : Holds(op, c.order < against ? -1 : (c.order > against ? 1 : 0));
    };
}

std::optional<CellTest> OneTest(const Condition& c, const Request& r, Kind kind) {
    const std::optional<Op> op = OperatorOf(c.op);
    if (!op || c.value.empty()) return std::nullopt;
    // Checked before the wildcards and the column's kind, so the blank entry means the same for
    // every kind. The comparison is exact, including case.
    if (c.value == r.blank) {
        // The blank entry: equal to it is blank, not equal is not blank.
        if (*op != Op::Eq && *op != Op::Ne) return std::nullopt;
        const bool want = *op == Op::Eq;
        return [want](const Cell& cell) { return IsBlank(cell) == want; };
    }
    const bool wild = r.wildcards && c.value.find_first_of("*?") != std::string::npos;
    // A wildcard turns Eq and Ne into text operators: "equals 1?" on an integer column matches the
    // digits of 17. The ordering operators stay comparisons whatever the value holds.
    const bool text_operator = *op >= Op::Begins || ((*op == Op::Eq || *op == Op::Ne) && wild);
    if (kind == Kind::Text || (text_operator && kind != Kind::Number)) {
        return TextTest(*op, c.value, r.match_case, r.wildcards);
    }
    // A decimal's text form is not the model's to state.
    return text_operator ? std::nullopt : OrderedTest(*op, c.value, kind);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Differences beyond case decide first, then the raw bytes, so 0 means identical texts. "bob"
    // against "Bob" folds equal and gives 1, because 'b' is the greater byte.
    if (const int folded = la.compare(lb); folded != 0) return folded < 0 ? -1 : 1;
    const int bytes = a.compare(b);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

std::optional<CellTest> ConditionTest(const Request& request, Kind kind) {
    std::optional<CellTest> first = OneTest(request.first, request, kind);
    if (!first) return std::nullopt;
    // A half-filled second condition is ignored, but a complete one that cannot be modelled voids
    // the whole request, as the first alone would give a different filter.
    if (request.second.op.empty() || request.second.value.empty()) return first;
    std::optional<CellTest> second = OneTest(request.second, request, kind);
    if (!second) return std::nullopt;
    // Any join other than "and", in whatever case, is taken as or.
    if (Lower(request.join) == "and") {
        return [a = *first, b = *second](const Cell& c) { return a(c) && b(c); };
    }
    return [a = *first, b = *second](const Cell& c) { return a(c) || b(c); };
}

std::optional<CellTest> MonthTest(std::string_view key) {
    static const std::array<std::string_view, 12> months = {"january",   "february", "march",    "april",
                                                            "may",       "june",     "july",     "august",
                                                            "september", "october",  "november", "december"};
    const std::string k = Lower(key);
    // Months count from 1, so 0 is left to mean that no key matched.
    int first = 0, last = 0;
    for (size_t m = 0; m < months.size(); ++m) {
        if (months[m] == k) first = last = static_cast<int>(m) + 1;
    }
    // The size test comes first so that k[8] exists. "quarter 3" gives first = 2 * 3 + 1 = 7 and
    // last = 9, July to September.
    if (k.size() == 9 && k.rfind("quarter ", 0) == 0 && k[8] >= '1' && k[8] <= '4') {
        first = (k[8] - '1') * 3 + 1;
        last = first + 2;
    }
    if (first == 0) return std::nullopt;
    // Looks at the month alone, so the same month of different years is kept alike.
    return [first, last](const Cell& c) { return !c.null && c.month >= first && c.month <= last; };
}

}  // namespace roads
