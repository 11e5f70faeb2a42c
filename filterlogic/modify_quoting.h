// Texts put between the single quotes of a Modify command, so that the command reads them back unchanged.
//
//   EscapeForSingleQuotes("O'Neil ~1");            // "O~'Neil ~~1"
//   AnswerForSingleQuotes("\"1\tif(a = 'x',1,0)\"");  // "1\tif(a = ~'x~',1,0)"
#pragma once

#include <string>
#include <string_view>

namespace vandrelmark {

// `text` escaped for single quotes: every "~" doubled first, then every "'" written "~'".
std::string EscapeForSingleQuotes(std::string_view text);

// A Describe answer made ready to be assigned between single quotes. An attribute that carries an
// expression is answered in double quotes around its default, a tab and the expression, with tildes and
// double quotes already escaped: it loses the outer quotes, keeps those escapes, and has every "'" written
// "~'". Any other answer (one without a tab) is escaped as EscapeForSingleQuotes does.
std::string AnswerForSingleQuotes(std::string_view answer);

}  // namespace vandrelmark
