// Escaping texts for the single quotes of Modify commands.
#include "filterlogic/modify_quoting.h"

namespace vandrelmark {

namespace {

void AppendQuotesEscaped(std::string_view text, std::string& out) {
    for (char c : text) {
        if (c == '\'') out += '~';
        out += c;
    }
}

}  // namespace

std::string EscapeForSingleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '~' || c == '\'') out += '~';
        out += c;
    }
    return out;
}

std::string AnswerForSingleQuotes(std::string_view answer) {
    // Only an expression holds a tab, so a plain value in double quotes is not taken for one.
    if (answer.size() >= 2 && answer.front() == '"' && answer.back() == '"' &&
        answer.find('\t') != std::string_view::npos) {
        std::string out;
        AppendQuotesEscaped(answer.substr(1, answer.size() - 2), out);
        return out;
    }
    return EscapeForSingleQuotes(answer);
}

}  // namespace vandrelmark
