// Sort texts item by item, and expressions compared but for their spelling.
#include "filterlogic/sort_items.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace vandrelmark {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Calls `at(i, c)` for every character of `s` that stands outside a quoted text (a tilde in a quoted text
// escapes the character after it) and `quoted(c)` for every other one.
template <typename Outside, typename Inside>
void ForEachOutsideQuotes(std::string_view s, Outside at, Inside quoted) {
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            quoted(c);
            if (c == '~' && i + 1 < s.size()) {
                quoted(s[++i]);
            } else if (c == quote) {
                quote = 0;
            }
        } else {
            if (c == '"' || c == '\'') quote = c;
            at(i, c);
        }
    }
}

// `expression` without blanks outside quoted texts, its letters there in lower case, and without the
// parentheses that enclose the whole.
std::string Spelled(std::string_view expression) {
    std::string out;
    ForEachOutsideQuotes(
        expression,
        [&out](size_t, char c) {
            if (!IsBlank(c)) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        },
        [&out](char c) { out += c; });
    // "(a)" loses its parentheses, "(a)+(b)" keeps them: the first one must close at the very end.
    while (out.size() >= 2 && out.front() == '(' && out.back() == ')') {
        int depth = 0;
        size_t closes = std::string::npos;
        ForEachOutsideQuotes(
            out,
            [&](size_t i, char c) {
                if (closes != std::string::npos) return;
                if (c == '(') ++depth;
                if (c == ')' && --depth == 0) closes = i;
            },
            [](char) {});
        if (closes != out.size() - 1) break;
        out = out.substr(1, out.size() - 2);
    }
    return out;
}

}  // namespace

std::vector<SortItem> ReadSortItems(std::string_view sort) {
    std::vector<SortItem> items;
    std::vector<size_t> commas;
    int depth = 0;
    ForEachOutsideQuotes(
        sort,
        [&](size_t i, char c) {
            if (c == '(') ++depth;
            if (c == ')') --depth;
            if (c == ',' && depth <= 0) commas.push_back(i);
        },
        [](char) {});
    commas.push_back(sort.size());
    size_t from = 0;
    for (const size_t comma : commas) {
        SortItem item;
        item.text = TrimBlanks(sort.substr(from, comma - from));
        from = comma + 1;
        if (item.text.empty()) continue;
        item.expression = item.text;
        const size_t blank = item.text.find_last_of(" \t\r\n");
        if (blank != std::string_view::npos) {
            const std::string_view word = item.text.substr(blank + 1);
            if (rt::text::EqualsAsciiNoCase(word, "a") || rt::text::EqualsAsciiNoCase(word, "d")) {
                item.descending = rt::text::EqualsAsciiNoCase(word, "d");
                item.expression = TrimBlanks(item.text.substr(0, blank));
            }
        }
        items.push_back(item);
    }
    return items;
}

bool SameSortExpression(std::string_view a, std::string_view b) {
    return Spelled(a) == Spelled(b);
}

bool SortsOnAny(const SortItem& item, const std::vector<std::string>& expressions) {
    return std::any_of(expressions.begin(), expressions.end(),
                       [&item](const std::string& e) { return SameSortExpression(item.expression, e); });
}

std::string DisplayExpression(std::string_view column) {
    return "lookupdisplay(" + std::string(column) + ")";
}

}  // namespace vandrelmark
