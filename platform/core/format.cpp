// Display formats: a format text is cut into sections, each section into lexemes (characters, quoted text,
// escapes, bracketed keywords), and each section is compiled once for each way a value reads it: as a number
// mask, a date and time mask, a text mask and a null text. Formatting a value then only walks tokens.
#include "platform/core/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/utf8.h"

namespace rt {
namespace detail {
namespace {

// One token vocabulary serves the number, date and text masks, so a renderer meets the kinds its
// own compiler emits and prints the text of whatever it has no case for. The order matters:
// IsDateCode tests the range Year4 to AmPm, so a new date or time code belongs between those two
// and a number or text code outside them.
enum class Kind : uint8_t {
    Literal,
    General,
    // numbers
    Digit0,
    DigitHash,
    Point,
    // Exists only while CompileNumber runs: its second pass turns each comma into the grouping
    // flag or into literal text, so RenderNumber has no case for it.
    Comma,
    // texts
    At,
    // dates and times
    Year4,
    Year2,
    MonthName,
    MonthAbbr,
    Month2,
    Month1,
    Minute2,
    Minute1,
    DayName,
    DayAbbr,
    Day2,
    Day1,
    Hour2,
    Hour1,
    Second2,
    Second1,
    Fraction,
    AmPm,
};

// The default kind is Literal, so a plain text token needs nothing but its text. The other fields
// have a meaning only for the kinds named beside them.
struct Token {
    Kind kind = Kind::Literal;
    std::string text;     // Literal: the text; AmPm: the morning text
    std::string text2;    // AmPm: the afternoon text
    int width = 0;        // Fraction: digits shown
    bool twelve = false;  // Hour: counted 1 to 12
    bool fixed = false;   // Hour: from [time], always 0 to 23
};

// The counts are gathered at compile time because the renderer must know, at the first
// placeholder, how many integer places follow and how far to round.
struct NumberMask {
    std::vector<Token> tokens;
    int int_places = 0;   // digit placeholders before the point
    int frac_places = 0;  // digit placeholders after it
    bool grouping = false;
    bool percent = false;
    bool general = false;            // holds [general]
    int64_t zero_reach = 0;          // integer position (from the units) of the leftmost "0" placeholder
    // Has frac_places entries, in reading order; RenderNumber indexes it by fraction position
    // without a further check.
    std::vector<uint8_t> frac_hash;  // per fraction placeholder: 1 for "#", 0 for "0"
};

struct TextMask {
    std::vector<Token> tokens;
    bool has_at = false;
    bool general = false;
};

// The same section text read four ways. The type of the value picks the reading when it is
// formatted, so nothing here decides whether "m" in a text was meant as a month or as a plain
// letter.
struct Section {
    NumberMask number;
    std::vector<Token> date;
    bool date_general = false;
    TextMask text;
    std::string null_text;
    bool only_general = false;  // the section is exactly [general]
};

}  // namespace

// What a section is for depends on its position. For numbers: positive (and the fallback),
// negative, zero, null. For other types the first shows the value and the second stands for null.
// Formats hold it through a pointer to const, so it does not change after Compile returns.
struct CompiledFormat {
    std::string source;
    std::vector<Section> sections;  // at least one
    bool general = false;           // the whole format is the default text form
};

namespace {

// ---- Lexing --------------------------------------------------------------------------------------------

struct Lexeme {
    // Keeping the origin of the text lets the compilers tell a code from a literal: a Char "0" is
    // a placeholder, while a Quoted or Escaped "0" is printed as it stands.
    enum class Kind : uint8_t { Char, Quoted, Escaped, Bracket } kind;
    std::string text;  // the character, the quoted or escaped text, or the bracket's content
};

// Touches A to Z only and ignores the locale; the bytes of multi-byte UTF-8 characters pass
// through unchanged.
std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

// Expects lower case. The prefix test accepts numbered colours such as "color12", and also
// whatever else begins with "color".
bool IsColour(const std::string& lower) {
    static constexpr std::array<std::string_view, 8> kColours = {"black", "white",   "red",    "green",
                                                                 "blue",  "magenta", "yellow", "cyan"};
    if (lower.rfind("color", 0) == 0) return true;
    return std::find(kColours.begin(), kColours.end(), lower) != kColours.end();
}

// The sections of a format: split at ";" outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view f) {
    // The views point into `f`, so the caller keeps that text alive while it uses them. There is
    // at least one section even for an empty text, and "0;" gives two: "0" and an empty one.
    std::vector<std::string_view> out;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quoted) {
            // A backslash has no special meaning inside quotes. Lex reads quotes the same way, and
            // the two must agree or a section would be cut in the middle of a quoted text.
            if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\') {
            // Skips the escaped byte, so "\;" does not split and "\"" does not open a quote. One
            // byte is enough for a multi-byte character too: its remaining bytes are 0x80 or
            // higher and cannot be mistaken for a quote, a backslash or a semicolon.
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section has no closing semicolon, so it is added after the loop.
    out.push_back(f.substr(start));
    return out;
}

// Accepts every input: a form that is not completed falls back to something printable, so a bad
// format shows up as odd text and not as an error.
std::vector<Lexeme> Lex(std::string_view s) {
    std::vector<Lexeme> out;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"') {
            const size_t end = s.find('"', i + 1);
            // A quote that is not closed runs to the end of the section.
            const size_t stop = end == std::string_view::npos ? s.size() : end;
            out.push_back({Lexeme::Kind::Quoted, std::string(s.substr(i + 1, stop - i - 1))});
            i = end == std::string_view::npos ? s.size() : end + 1;
            continue;
        }
        // A backslash at the very end has nothing to escape and falls through to become an
        // ordinary character. Otherwise the whole UTF-8 character after it is taken, not just its
        // first byte.
        if (c == '\\' && i + 1 < s.size()) {
            const Utf8Char ch = DecodeUtf8(s, i + 1);
            out.push_back({Lexeme::Kind::Escaped, std::string(s.substr(i + 1, ch.bytes))});
            i += 1 + ch.bytes;
            continue;
        }
        if (c == '[') {
            const size_t end = s.find(']', i + 1);
            // Without a closing bracket the "[" is an ordinary character, and the text after it is
            // lexed as usual.
            if (end != std::string_view::npos) {
                out.push_back({Lexeme::Kind::Bracket, std::string(s.substr(i + 1, end - i - 1))});
                i = end + 1;
                continue;
            }
        }
        const Utf8Char ch = DecodeUtf8(s, i);
        out.push_back({Lexeme::Kind::Char, std::string(s.substr(i, ch.bytes))});
        i += ch.bytes;
    }
    return out;
}

Token Literal(std::string text) {
    Token t;
    t.text = std::move(text);
    return t;
}
Token Code(Kind k) {
    Token t;
    t.kind = k;
    return t;
}

// Joins neighbouring literals into one token, so a word spelled letter by letter costs one append
// when rendered. Empty text adds no token.
void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (text.empty()) return;
    if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
        tokens.back().text.append(text);
    } else {
        tokens.push_back(Literal(std::string(text)));
    }
}

// What a bracket stands for in every kind of mask: [general], a colour (dropped) or literal text.
enum class BracketUse { General, Dropped, Literal, Other };

BracketUse ClassifyBracket(const std::string& lower) {
    if (lower == "general") return BracketUse::General;
    if (IsColour(lower)) return BracketUse::Dropped;
    // Other marks the keywords that only CompileDate expands. The number, text and null readings
    // print them with their brackets, like unknown ones.
    if (lower == "shortdate" || lower == "date" || lower == "longdate" || lower == "time") {
        return BracketUse::Other;
    }
    return BracketUse::Literal;
}

std::string BracketText(const Lexeme& l) {
    return "[" + l.text + "]";
}

// ---- Compiling a section -------------------------------------------------------------------------------

NumberMask CompileNumber(const std::vector<Lexeme>& lexemes) {
    // Works in three passes: lexemes to tokens, then commas resolved by what surrounds them, then
    // the placeholder positions measured. The last two need the complete token list, because a
    // comma's meaning and the distance to the units depend on what comes later.
    NumberMask m;
    bool seen_point = false;
    for (const Lexeme& l : lexemes) {
        if (l.kind == Lexeme::Kind::Quoted || l.kind == Lexeme::Kind::Escaped) {
            AddLiteral(m.tokens, l.text);
            continue;
        }
        if (l.kind == Lexeme::Kind::Bracket) {
            const BracketUse use = ClassifyBracket(AsciiLower(l.text));
            if (use == BracketUse::General) {
                // The value's default text goes here. Colours are dropped just below, and other
                // brackets become literal text.
                m.tokens.push_back(Code(Kind::General));
                m.general = true;
            } else if (use != BracketUse::Dropped) {
                AddLiteral(m.tokens, BracketText(l));
            }
            continue;
        }
        const char c = l.text[0];
        if (c == '0' || c == '#') {
            m.tokens.push_back(Code(c == '0' ? Kind::Digit0 : Kind::DigitHash));
            (seen_point ? m.frac_places : m.int_places) += 1;
        } else if (c == '.' && !seen_point) {
            // Only the first point is the decimal point; later points, and commas after it, end up
            // as literals in the last branch.
            m.tokens.push_back(Code(Kind::Point));
            seen_point = true;
        } else if (c == ',' && !seen_point) {
            m.tokens.push_back(Code(Kind::Comma));
        } else {
            // The sign is printed as well as noted. It is a flag, so two "%" still scale by 100
            // once, and a quoted or escaped "%" does not scale at all.
            if (c == '%') m.percent = true;
            AddLiteral(m.tokens, l.text);
        }
    }
    // A comma between two digit placeholders of the integer part groups; any other comma is literal.
    std::vector<Token> resolved;
    // Counts placeholders passed so far. In "#,##0" the comma has one before it and three after
    // it, so it groups; in "0," nothing follows, so the comma is printed.
    int places_before = 0;
    for (size_t i = 0; i < m.tokens.size(); ++i) {
        Token& t = m.tokens[i];
        if (t.kind == Kind::Digit0 || t.kind == Kind::DigitHash) ++places_before;
        if (t.kind != Kind::Comma) {
            if (t.kind == Kind::Literal) {
                // Goes through AddLiteral again because a comma that turned out to be literal, or
                // was removed, can leave two literals side by side.
                AddLiteral(resolved, t.text);
            } else {
                resolved.push_back(std::move(t));
            }
            continue;
        }
        bool placeholder_after = false;
        // Looks ahead no further than the point: a placeholder in the fraction does not make an
        // integer comma group.
        for (size_t k = i + 1; k < m.tokens.size() && m.tokens[k].kind != Kind::Point; ++k) {
            if (m.tokens[k].kind == Kind::Digit0 || m.tokens[k].kind == Kind::DigitHash) {
                placeholder_after = true;
                break;
            }
        }
        if (places_before > 0 && placeholder_after) {
            // One flag for the whole mask: where the comma stood no longer matters, and "0,0"
            // shows 1234567 as 1,234,567.
            m.grouping = true;
        } else {
            AddLiteral(resolved, ",");
        }
    }
    m.tokens = std::move(resolved);
    // Numbers the integer placeholders from the left, starting at int_places and ending at 1 for
    // the units. In "#,#00" they get 4, 3, 2 and 1, the leftmost "0" is at 2, so zero_reach is 2
    // and the value 7 is shown as 07.
    int64_t p = m.int_places;
    bool after_point = false;
    for (const Token& t : m.tokens) {
        if (t.kind == Kind::Point) after_point = true;
        if (t.kind != Kind::Digit0 && t.kind != Kind::DigitHash) continue;
        if (after_point) {
            m.frac_hash.push_back(t.kind == Kind::DigitHash ? 1 : 0);
        } else {
            if (t.kind == Kind::Digit0) m.zero_reach = std::max(m.zero_reach, p);
            --p;
        }
    }
    return m;
}

// Relies on the declaration order of Kind. Literal and General lie outside the range, so the
// search for neighbouring codes in CompileDate skips them.
bool IsDateCode(Kind k) {
    return k >= Kind::Year4 && k <= Kind::AmPm;
}

// The letter of a one-character lexeme in lower case, or 0.
char LetterAt(const std::vector<Lexeme>& lexemes, size_t i) {
    // Answering 0 past the end lets callers look ahead without a bounds check. Quoted and escaped
    // letters answer 0 as well, which keeps them from being read as date codes.
    if (i >= lexemes.size() || lexemes[i].kind != Lexeme::Kind::Char || lexemes[i].text.size() != 1) return 0;
    const char c = lexemes[i].text[0];
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The first loop turns runs of letters into codes and reads "m" as a month; the second corrects
// the months that are minutes, once the neighbours on both sides are known. `general` is only ever
// set to true here, so the caller passes it in as false.
std::vector<Token> CompileDate(const std::vector<Lexeme>& lexemes, bool& general) {
    std::vector<Token> tokens;
    auto add_time_keyword = [&tokens] {
        Token h = Code(Kind::Hour2);
        // Keeps the hour of [time] on the 24-hour count even when the same section also holds
        // am/pm.
        h.fixed = true;
        tokens.push_back(h);
        AddLiteral(tokens, ":");
        tokens.push_back(Code(Kind::Minute2));
        AddLiteral(tokens, ":");
        tokens.push_back(Code(Kind::Second2));
    };
    for (size_t i = 0; i < lexemes.size();) {
        const Lexeme& l = lexemes[i];
        if (l.kind == Lexeme::Kind::Quoted || l.kind == Lexeme::Kind::Escaped) {
            AddLiteral(tokens, l.text);
            ++i;
            continue;
        }
        if (l.kind == Lexeme::Kind::Bracket) {
            const std::string lower = AsciiLower(l.text);
            const BracketUse use = ClassifyBracket(lower);
            if (use == BracketUse::General) {
                tokens.push_back(Code(Kind::General));
                general = true;
            } else if (lower == "shortdate" || lower == "date") {
                tokens.push_back(Code(Kind::Year4));
                AddLiteral(tokens, "-");
                tokens.push_back(Code(Kind::Month2));
                AddLiteral(tokens, "-");
                tokens.push_back(Code(Kind::Day2));
            } else if (lower == "longdate") {
                tokens.push_back(Code(Kind::DayName));
                AddLiteral(tokens, ", ");
                tokens.push_back(Code(Kind::MonthName));
                AddLiteral(tokens, " ");
                tokens.push_back(Code(Kind::Day1));
                AddLiteral(tokens, ", ");
                tokens.push_back(Code(Kind::Year4));
            } else if (lower == "time") {
                add_time_keyword();
            } else if (use != BracketUse::Dropped) {
                AddLiteral(tokens, BracketText(l));
            }
            ++i;
            continue;
        }
        const char letter = LetterAt(lexemes, i);
        if (letter == 'y' || letter == 'm' || letter == 'd' || letter == 'h' || letter == 's' ||
            letter == 'f') {
            size_t run = 1;
            // Letters compare in lower case, so "MM", "mm" and "Mm" are the same run.
            while (LetterAt(lexemes, i + run) == letter)
                ++run;
            size_t left = run;
            // A run longer than the longest code is split greedily from the left: "yyyyyy" gives a
            // four-digit year and then a two-digit one, "mmmmm" the month name and then its
            // number. Each branch lowers `left`, so the loop ends.
            while (left > 0) {
                if (letter == 'y') {
                    if (left >= 4) {
                        tokens.push_back(Code(Kind::Year4));
                        left -= 4;
                    } else if (left >= 2) {
                        tokens.push_back(Code(Kind::Year2));
                        left -= 2;
                    } else {
                        // A single "y" is no code and is printed in its own case. "yyy" thus gives
                        // a two-digit year followed by the letter.
                        AddLiteral(tokens, lexemes[i + run - 1].text);
                        left = 0;
                    }
                } else if (letter == 'm' || letter == 'd') {
                    const bool m = letter == 'm';
                    const size_t take = std::min<size_t>(left, 4);
                    static constexpr Kind kMonth[] = {Kind::Month1, Kind::Month2, Kind::MonthAbbr,
                                                      Kind::MonthName};
                    static constexpr Kind kDay[] = {Kind::Day1, Kind::Day2, Kind::DayAbbr, Kind::DayName};
                    // The run length, 1 to 4, selects the form: number, padded number, short name,
                    // full name.
                    tokens.push_back(Code(m ? kMonth[take - 1] : kDay[take - 1]));
                    left -= take;
                } else if (letter == 'f') {
                    Token t = Code(Kind::Fraction);
                    // At most six digits, because RenderDate cuts this many from a six-digit
                    // microsecond text.
                    t.width = static_cast<int>(std::min<size_t>(left, 6));
                    tokens.push_back(t);
                    left -= static_cast<size_t>(t.width);
                } else {
                    const bool two = left >= 2;
                    if (letter == 'h') {
                        tokens.push_back(Code(two ? Kind::Hour2 : Kind::Hour1));
                    } else {
                        tokens.push_back(Code(two ? Kind::Second2 : Kind::Second1));
                    }
                    left -= two ? 2 : 1;
                }
            }
            i += run;
            continue;
        }
        if (letter == 'a') {
            // Compares the lexeme `k` places on with a lower-case letter or a slash; past the end
            // it answers false.
            auto is = [&](size_t k, char want) {
                return want == '/' ? (i + k < lexemes.size() && lexemes[i + k].kind == Lexeme::Kind::Char &&
                                      lexemes[i + k].text == "/")
                                   : LetterAt(lexemes, i + k) == want;
            };
            // The long form is tried before "a/p". Both must be recognised at the "a", since the
            // loop would otherwise take the "m" that follows for a month.
            if (is(1, 'm') && is(2, '/') && is(3, 'p') && is(4, 'm')) {
                Token t = Code(Kind::AmPm);
                // The markers keep the case they were written in: "AM/PM" prints AM or PM, "am/pm"
                // prints am or pm.
                t.text = lexemes[i].text + lexemes[i + 1].text;
                t.text2 = lexemes[i + 3].text + lexemes[i + 4].text;
                tokens.push_back(t);
                i += 5;
                continue;
            }
            if (is(1, '/') && is(2, 'p')) {
                Token t = Code(Kind::AmPm);
                t.text = lexemes[i].text;
                t.text2 = lexemes[i + 2].text;
                tokens.push_back(t);
                i += 3;
                continue;
            }
        }
        AddLiteral(tokens, l.text);
        ++i;
    }
    // "m" and "mm" are minutes next to hours or seconds, the month otherwise; "h" counts 1 to 12 with am/pm.
    const bool twelve =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::AmPm; });
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        // One am/pm anywhere in the section, before or after the hour, switches its hours to the
        // 12-hour count.
        if (t.kind == Kind::Hour1 || t.kind == Kind::Hour2) t.twelve = twelve && !t.fixed;
        if (t.kind != Kind::Month1 && t.kind != Kind::Month2) continue;
        bool minutes = false;
        // Finds the nearest date code to the left, stepping over literals. In "yyyy-mm-dd hh:mm"
        // the first "mm" finds the year and stays a month, the second finds the hour and becomes
        // minutes.
        for (size_t k = i; k-- > 0;) {
            if (!IsDateCode(tokens[k].kind)) continue;
            minutes = tokens[k].kind == Kind::Hour1 || tokens[k].kind == Kind::Hour2;
            break;
        }
        if (!minutes) {
            // With no hour just before it, seconds as the next code decide: the "mm" in "mm:ss" is
            // minutes.
            for (size_t k = i + 1; k < tokens.size(); ++k) {
                if (!IsDateCode(tokens[k].kind)) continue;
                minutes = tokens[k].kind == Kind::Second1 || tokens[k].kind == Kind::Second2;
                break;
            }
        }
        if (minutes) t.kind = t.kind == Kind::Month1 ? Kind::Minute1 : Kind::Minute2;
    }
    return tokens;
}

// Only an unquoted, unescaped "@" is a placeholder. Digit and date letters have no meaning here
// and become literal text.
TextMask CompileText(const std::vector<Lexeme>& lexemes) {
    TextMask m;
    for (const Lexeme& l : lexemes) {
        if (l.kind == Lexeme::Kind::Bracket) {
            const BracketUse use = ClassifyBracket(AsciiLower(l.text));
            if (use == BracketUse::General) {
                m.tokens.push_back(Code(Kind::General));
                m.general = true;
            } else if (use != BracketUse::Dropped) {
                AddLiteral(m.tokens, BracketText(l));
            }
        } else if (l.kind == Lexeme::Kind::Char && l.text == "@") {
            m.tokens.push_back(Code(Kind::At));
            m.has_at = true;
        } else {
            AddLiteral(m.tokens, l.text);
        }
    }
    return m;
}

// A null has no value to place, so [general] and colours vanish and the rest is kept as written: a
// section "0" shows a null as the text 0.
std::string CompileNullText(const std::vector<Lexeme>& lexemes) {
    std::string out;
    for (const Lexeme& l : lexemes) {
        if (l.kind != Lexeme::Kind::Bracket) {
            out += l.text;
            continue;
        }
        const BracketUse use = ClassifyBracket(AsciiLower(l.text));
        if (use != BracketUse::General && use != BracketUse::Dropped) out += BracketText(l);
    }
    return out;
}

Section CompileSection(std::string_view text) {
    const std::vector<Lexeme> lexemes = Lex(text);
    Section s;
    s.number = CompileNumber(lexemes);
    s.date = CompileDate(lexemes, s.date_general);
    s.text = CompileText(lexemes);
    s.null_text = CompileNullText(lexemes);
    // Exactly one lexeme: a colour or a space beside [general] makes this false, and the section
    // is then rendered token by token.
    s.only_general = lexemes.size() == 1 && lexemes[0].kind == Lexeme::Kind::Bracket &&
                     AsciiLower(lexemes[0].text) == "general";
    return s;
}

// ---- Numbers -------------------------------------------------------------------------------------------

// A number as its significant digits: value = 0.d1d2d3... x 10^point. No leading zeros; "" for zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int64_t point = 0;

    bool IsZero() const { return digits.empty(); }

    // From a plain decimal text such as "-12.345" or "0.001".
    static Digits FromPlain(std::string_view s) {
        Digits d;
        if (!s.empty() && s[0] == '-') {
            d.negative = true;
            s.remove_prefix(1);
        }
        const size_t dot = s.find('.');
        // Without a dot, `dot` is npos and the whole text is the integer part.
        const std::string_view int_part = s.substr(0, dot);
        d.digits = std::string(int_part);
        if (dot != std::string_view::npos) d.digits.append(s.substr(dot + 1));
        // The point is set before zeros are stripped and corrected by Normalise: "0.001" starts as
        // "0001" with point 1, loses three leading zeros and ends as "1" with point -2.
        d.point = static_cast<int64_t>(int_part.size());
        d.Normalise();
        return d;
    }

    void Normalise() {
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0')
            ++lead;
        digits.erase(0, lead);
        point -= static_cast<int64_t>(lead);
        // Dropping trailing zeros leaves the point alone, because it is counted from the front:
        // 1200 becomes "12" with point 4.
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty()) {
            // Zero has one form, without a sign, so IsZero can look at the digits alone.
            point = 0;
            negative = false;
        }
    }

    // Rounds to `places` digits after the point, halves away from zero.
    void Round(int64_t places) {
        // The number of leading digits that survive. If the value has no more than that there is
        // nothing to round; if it is negative the first digit lies more than one place below the
        // last one kept, so the result is zero.
        const int64_t keep = point + places;
        if (keep >= static_cast<int64_t>(digits.size())) return;
        if (keep < 0) {
            digits.clear();
            Normalise();
            return;
        }
        // Only the first dropped digit matters for rounding halves away from zero. It exists
        // because `keep` is below the length here. With `keep` at 0, as for 0.5 to no places, it
        // is the first digit: the text empties and the carry below makes it 1.
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            size_t i = digits.size();
            // Carries through nines. 9.99 to one place keeps "99", which becomes "00"; the
            // inserted 1 gives "100" with point 2, and Normalise leaves "1" with point 2, that is
            // 10.
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[i - 1];
            }
        }
        Normalise();
    }

    // The digit at position p of the integer part counted from the units (p = 1), or of the fraction (p = 0
    // is the first digit after the point, p = -1 the second ...): '0' where there is none.
    char IntegerDigit(int64_t p) const {
        const int64_t idx = point - p;
        return idx >= 0 && idx < static_cast<int64_t>(digits.size()) ? digits[static_cast<size_t>(idx)] : '0';
    }
    char FractionDigit(int64_t j) const {  // j = 0 is the first digit after the point
        const int64_t idx = point + j;
        return idx >= 0 && idx < static_cast<int64_t>(digits.size()) ? digits[static_cast<size_t>(idx)] : '0';
    }
    // A value below 1 has a point of 0 or less and so no integer digits: 0.5 shows its leading
    // zero only if the mask has a "0" there.
    int64_t IntegerLength() const { return IsZero() ? 0 : std::max<int64_t>(point, 0); }
};

Digits DigitsOfDouble(double v) {
    char buf[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, so 0.1 has the single digit 1 and no binary tail.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = s.find('e');
    Digits d = Digits::FromPlain(s.substr(0, e));  // "-1.2345": point 1
    if (e != std::string_view::npos) {
        int exponent = 0;
        const std::string_view ex = s.substr(e + 1);
        // from_chars accepts a minus sign but not a plus, so the plus in "1.2345e+02" is stepped
        // over. The mantissa has point 1 and the exponent 2 moves it to 3: 123.45.
        std::from_chars(ex.data() + (ex[0] == '+' ? 1 : 0), ex.data() + ex.size(), exponent);
        if (!d.IsZero()) d.point += exponent;
    }
    return d;
}

// Renders the magnitude `d` by the mask; appends to `out` and answers whether a digit other than 0 was
// written.
bool RenderNumber(const NumberMask& m, Digits d, std::string_view general, std::string& out) {
    bool nonzero = false;
    // No placeholder to fill: the number appears only where [general] stands, neither scaled nor
    // rounded, and a mask of pure text prints just that text.
    if (m.int_places + m.frac_places == 0) {
        for (const Token& t : m.tokens) {
            if (t.kind == Kind::General) {
                out.append(general);
                // Here the default text is the only source of digits, so it is searched to learn
                // whether the value shown is other than zero.
                nonzero = nonzero || general.find_first_of("123456789") != std::string_view::npos;
            } else if (t.kind == Kind::Point) {
                out.push_back('.');
            } else {
                out.append(t.text);
            }
        }
        return nonzero;
    }
    // Moving the point two places multiplies by 100 exactly, and it comes before the rounding so
    // that the percentage is what gets rounded: 0.256 with "0%" becomes 25.6 and prints 26%. Zero
    // is left in its normal form.
    if (m.percent && !d.IsZero()) d.point += 2;
    d.Round(m.frac_places);
    // Integer positions shown: those of the value, and as far left as the leftmost "0" placeholder.
    const int64_t shown = std::max(d.IntegerLength(), m.zero_reach);
    auto emit_digit = [&](int64_t p) {
        const char c = d.IntegerDigit(p);
        out.push_back(c);
        nonzero = nonzero || c != '0';
        // Positions count from the units, so a comma follows positions 4, 7, 10 and so on wherever
        // the literals stand; position 1 gets none.
        if (m.grouping && p > 1 && (p - 1) % 3 == 0) out.push_back(',');
    };
    // Fraction placeholders shown: trailing "#" drop their zero digits.
    int64_t frac_shown = m.frac_places;
    // Stops at the first "0" placeholder or nonzero digit from the right. With "0.0##" the value
    // 1.5 shows one fraction digit and prints 1.5, and 2 prints 2.0. The point itself is written
    // even if no fraction digit remains.
    while (frac_shown > 0 && m.frac_hash[static_cast<size_t>(frac_shown - 1)] != 0 &&
           d.FractionDigit(frac_shown - 1) == '0') {
        --frac_shown;
    }
    int64_t p = m.int_places;  // position of the next integer placeholder, from the units
    int64_t j = 0;             // index of the next fraction placeholder
    bool in_fraction = false;
    for (const Token& t : m.tokens) {
        switch (t.kind) {
            case Kind::Digit0:
            case Kind::DigitHash:
                if (in_fraction) {
                    if (j < frac_shown) {
                        const char c = d.FractionDigit(j);
                        out.push_back(c);
                        nonzero = nonzero || c != '0';
                    }
                    ++j;
                } else {
                    // A mask with fewer places than the value loses no digits: "000-000" with
                    // 12345678 writes positions 8 and 7 at its first placeholder, then carries on,
                    // giving 12345-678.
                    if (p == m.int_places) {  // the leftmost takes the surplus
                        for (int64_t q = shown; q > p; --q)
                            emit_digit(q);
                    }
                    // Placeholders left of the digits to show write nothing, but the position
                    // still counts down so that the last one lands on the units.
                    if (p <= shown) emit_digit(p);
                    --p;
                }
                break;
            case Kind::Point:
                // For a mask such as ".00" this is the one place where integer digits can go: 12.5
                // prints 12.50, while 0.5 prints .50.
                if (m.int_places == 0) {  // no integer placeholder: the integer digits go before the point
                    for (int64_t q = shown; q >= 1; --q)
                        emit_digit(q);
                }
                out.push_back('.');
                in_fraction = true;
                break;
            case Kind::General:
                out.append(general);
                break;
            default:
                out.append(t.text);
                break;
        }
    }
    return nonzero;
}

// ---- Dates and times -----------------------------------------------------------------------------------

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// Indexed with DayNumber() - 1, so day number 1 selects Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// The width is a minimum: a longer number is written in full. The buffer holds any int at the
// widths used here, and an error from snprintf, a negative count, appends nothing.
void AppendPadded(int v, int width, std::string& out) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out.append(buf, static_cast<size_t>(std::max(n, 0)));
}

// Serves dates, times and both together. The caller supplies a default Date or Time for the half
// its value lacks, and `general` is empty unless the section holds [general].
void RenderDate(const std::vector<Token>& tokens, const Date& date, const Time& time,
                std::string_view general, std::string& out) {
    const int hour = time.hour();
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Kind::Year4:
                AppendPadded(date.year(), 4, out);
                break;
            case Kind::Year2:
                AppendPadded(date.year() % 100, 2, out);
                break;
            case Kind::MonthName:
                out.append(kMonthNames[static_cast<size_t>(date.month() - 1)]);
                break;
            case Kind::MonthAbbr:
                out.append(kMonthNames[static_cast<size_t>(date.month() - 1)].substr(0, 3));
                break;
            case Kind::Month2:
                AppendPadded(date.month(), 2, out);
                break;
            case Kind::Month1:
                AppendPadded(date.month(), 1, out);
                break;
            case Kind::DayName:
                out.append(kDayNames[static_cast<size_t>(date.DayNumber() - 1)]);
                break;
            case Kind::DayAbbr:
                out.append(kDayNames[static_cast<size_t>(date.DayNumber() - 1)].substr(0, 3));
                break;
            case Kind::Day2:
                AppendPadded(date.day(), 2, out);
                break;
            case Kind::Day1:
                AppendPadded(date.day(), 1, out);
                break;
            case Kind::Hour2:
            case Kind::Hour1: {
                // On the 12-hour count 0 and 12 both show as 12, and 13 shows as 1.
                const int h = t.twelve ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                AppendPadded(h, t.kind == Kind::Hour2 ? 2 : 1, out);
                break;
            }
            case Kind::Minute2:
                AppendPadded(time.minute(), 2, out);
                break;
            case Kind::Minute1:
                AppendPadded(time.minute(), 1, out);
                break;
            case Kind::Second2:
                AppendPadded(time.second(), 2, out);
                break;
            case Kind::Second1:
                AppendPadded(time.second(), 1, out);
                break;
            case Kind::Fraction: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "%06d", time.microsecond());
                // Cuts the padded microseconds without rounding: 123987 at width 3 prints 123.
                // Rounding up could carry into the seconds, which may already be written.
                out.append(buf, static_cast<size_t>(t.width));
                break;
            }
            case Kind::AmPm:
                out.append(hour < 12 ? t.text : t.text2);
                break;
            case Kind::General:
                out.append(general);
                break;
            default:
                out.append(t.text);
                break;
        }
    }
}

// ---- Texts ---------------------------------------------------------------------------------------------

void RenderText(const TextMask& m, std::string_view s, std::string& out) {
    // A section without "@" or [general] has no place for the text, so the text is shown unchanged
    // and the literals are ignored: "0.00" leaves a text as it is.
    if (!m.has_at && !m.general) {
        out.append(s);
        return;
    }
    size_t next = 0;  // byte of the next character the "@"s take
    for (const Token& t : m.tokens) {
        if (t.kind == Kind::At) {
            // When the text runs out, later "@" write nothing but the literals still appear:
            // "@@-@" turns "a" into "a-".
            if (next < s.size()) {
                const Utf8Char c = DecodeUtf8(s, next);
                out.append(s.substr(next, c.bytes));
                next += c.bytes;
            }
        } else if (t.kind == Kind::General) {
            out.append(s);
        } else {
            out.append(t.text);
        }
    }
    // Characters beyond the last "@" follow at the end, so nothing is cut off: "@@-@" turns "abcd"
    // into "ab-cd". [general] alone has already written the whole text.
    if (m.has_at && next < s.size()) out.append(s.substr(next));
}

std::shared_ptr<const CompiledFormat> Compile(std::string_view format) {
    auto c = std::make_shared<CompiledFormat>();
    c->source = std::string(format);
    // An empty format behaves as [general], while `source` keeps the empty text, so text() answers
    // what was given.
    const std::string_view effective = format.empty() ? std::string_view("[general]") : format;
    for (std::string_view part : SplitSections(effective)) {
        // Sections after the fourth have no role and are not compiled.
        if (c->sections.size() == 4) break;
        c->sections.push_back(CompileSection(part));
    }
    // Lets the Append functions for numbers skip the mask altogether. "[general];" has two
    // sections and does not qualify, because its second one applies to negative numbers.
    c->general = c->sections.size() == 1 && c->sections[0].only_general;
    return c;
}

const std::shared_ptr<const CompiledFormat>& GeneralFormat() {
    // Built once, on first use; C++ makes that initialisation safe between threads. Default
    // formats share this object instead of compiling their own.
    static const std::shared_ptr<const CompiledFormat> kGeneral = Compile("[general]");
    return kGeneral;
}

// The section for a number and whether it shows the sign itself.
const Section& NumberSection(const CompiledFormat& f, const Digits& d, bool& add_sign) {
    const size_t n = f.sections.size();
    add_sign = false;
    if (d.IsZero() && n >= 3) return f.sections[2];
    if (d.negative && n >= 2) return f.sections[1];
    add_sign = d.negative;
    return f.sections[0];
}

void AppendNumber(const CompiledFormat& f, const Digits& d, std::string_view general_abs, std::string& out) {
    bool add_sign = false;
    const Section& s = NumberSection(f, d, add_sign);
    // `out` may already hold other text, so the place for the sign is remembered before anything
    // is rendered.
    const size_t mark = out.size();
    Digits magnitude = d;
    magnitude.negative = false;
    const bool nonzero = RenderNumber(s.number, std::move(magnitude), general_abs, out);
    // The minus goes before the section's literals: -5 with "$0" gives -$5. It is left out when no
    // digit other than 0 was written, so -0.004 with "0.00" gives 0.00 and not -0.00.
    if (add_sign && nonzero) out.insert(mark, 1, '-');
}

}  // namespace
}  // namespace detail

using detail::CompiledFormat;

DisplayFormat::DisplayFormat() : compiled_(detail::GeneralFormat()) {}
DisplayFormat::DisplayFormat(std::string_view format) : compiled_(detail::Compile(format)) {}

const std::string& DisplayFormat::text() const {
    return compiled_->source;
}
bool DisplayFormat::IsGeneral() const {
    return compiled_->general;
}

std::string DisplayFormat::Format(const Value& v) const {
    std::string out;
    AppendTo(v, out);
    return out;
}

void DisplayFormat::AppendTo(const Value& v, std::string& out) const {
    // Comes before the switch, whose accessors need a value to read. The type is still passed on,
    // since it decides which section stands for null.
    if (v.is_null()) return AppendNull(v.type(), out);
    switch (v.type()) {
        case ValueType::String:
            return AppendText(v.str(), out);
        case ValueType::Boolean:
            // The format has no influence on a boolean that is not null.
            out.append(v.boolean() ? "true" : "false");
            return;
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            return AppendInteger(v.integer(), out);
        case ValueType::Real:
        case ValueType::Double:
            return AppendDouble(v.real(), out);
        case ValueType::Decimal:
            return AppendDecimal(v.dec(), out);
        case ValueType::Date:
            return AppendDate(v.date(), out);
        case ValueType::DateTime:
            return AppendDateTime(v.datetime(), out);
        case ValueType::Time:
            return AppendTime(v.time(), out);
    }
}

void DisplayFormat::AppendDecimal(const Decimal& d, std::string& out) const {
    if (compiled_->general) {
        out.append(d.ToString());
        return;
    }
    // Text and digits are taken without the sign, because NumberSection decides whether a minus is
    // shown; a "-" in the [general] text would appear twice or inside the brackets of a negative
    // section.
    const std::string abs_text = d.Abs().ToString();
    detail::Digits digits = detail::Digits::FromPlain(abs_text);
    digits.negative = d.IsNegative();
    detail::AppendNumber(*compiled_, digits, abs_text, out);
}

void DisplayFormat::AppendDouble(double d, std::string& out) const {
    // Infinity and NaN have no digits to put in a mask, so they use the default text whatever the
    // format says.
    if (compiled_->general || !std::isfinite(d)) {
        out.append(DoubleToText(d));
        return;
    }
    detail::Digits digits = detail::DigitsOfDouble(std::fabs(d));
    // Negative zero counts as plain zero and shows no sign.
    digits.negative = d < 0 && !digits.IsZero();
    detail::AppendNumber(*compiled_, digits, DoubleToText(std::fabs(d)), out);
}

void DisplayFormat::AppendInteger(int64_t i, std::string& out) const {
    if (compiled_->general) {
        out.append(std::to_string(i));
        return;
    }
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
    // 9223372036854775808 does not fit in int64_t.
    const uint64_t magnitude = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    const std::string abs_text = std::to_string(magnitude);
    detail::Digits digits = detail::Digits::FromPlain(abs_text);
    digits.negative = i < 0;
    detail::AppendNumber(*compiled_, digits, abs_text, out);
}

void DisplayFormat::AppendDate(const Date& d, std::string& out) const {
    // Dates and times use the first section; the second is read only by AppendNull. The default
    // text is built only if the section asks for it.
    const auto& s = compiled_->sections[0];
    detail::RenderDate(s.date, d, Time(), s.date_general ? d.ToString() : std::string(), out);
}

void DisplayFormat::AppendTime(const Time& t, std::string& out) const {
    const auto& s = compiled_->sections[0];
    detail::RenderDate(s.date, Date(), t, s.date_general ? t.ToString() : std::string(), out);
}

void DisplayFormat::AppendDateTime(const DateTime& dt, std::string& out) const {
    const auto& s = compiled_->sections[0];
    detail::RenderDate(s.date, dt.date(), dt.time(), s.date_general ? dt.ToString() : std::string(), out);
}

void DisplayFormat::AppendText(std::string_view s, std::string& out) const {
    detail::RenderText(compiled_->sections[0].text, s, out);
}

void DisplayFormat::AppendNull(ValueType type, std::string& out) const {
    // Numbers have their null text in the fourth section, after positive, negative and zero; other
    // types have it in the second. "@;none" shows a null text as none, and a format without that
    // section adds nothing.
    const size_t index = IsNumericType(type) ? 3 : 1;
    if (compiled_->sections.size() > index) out.append(compiled_->sections[index].null_text);
}

namespace {

// String(value, format) is often called in a loop with one format: keep the last one parsed.
const DisplayFormat& CachedFormat(std::string_view format) {
    // The starting text matches the default-constructed format below it, so the pair agrees before
    // the first parse. Being thread_local, it needs no lock.
    thread_local std::string last_text = "[general]";
    thread_local DisplayFormat last;
    if (format != last_text) {
        // The format is replaced before its text: if parsing throws, the old text still describes
        // the old format. The returned reference holds the requested format only until this thread
        // asks for a different one.
        last = DisplayFormat(format);
        last_text.assign(format);
    }
    return last;
}

}  // namespace

NString String(const Value& v, std::string_view format) {
    // A null stays null here, so the null section of the format has no effect through String; it
    // takes effect through DisplayFormat::Format and AppendTo.
    if (v.is_null()) return NString::Null();
    return NString(CachedFormat(format).Format(v));
}

namespace {
// A nullable value through one of the format's Append functions; null stays null.
template <class T, class Append>
NString FormatNullable(const Nullable<T>& v, std::string_view format, Append append) {
    // Tested before the format is looked up, so a null neither parses the format nor replaces the
    // cached one.
    if (v.IsNull()) return NString::Null();
    std::string out;
    (CachedFormat(format).*append)(*v, out);
    return NString(std::move(out));
}
}  // namespace

NString String(const NString& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendText);
}
NString String(const NInt& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendInteger);
}
NString String(const NDec& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendDecimal);
}
NString String(const NDouble& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendDouble);
}
NString String(const NDate& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendDate);
}
NString String(const NTime& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendTime);
}
NString String(const NDateTime& v, std::string_view format) {
    return FormatNullable(v, format, &DisplayFormat::AppendDateTime);
}

}  // namespace rt
