// Reads the attribute syntax of definitions and Modify commands: items, attributes, quoted texts, data.
#include "platform/dw/syntax.h"

#include <algorithm>
#include <cctype>

namespace rt::dw {
namespace {

// Bytes from 0x80 up count as name characters, so a UTF-8 name is read whole. The casts matter
// because std::isalnum is undefined for negative values.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string SyntaxError::ToString() const {
    return "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column) + ": " + message;
}

// One pass, so decoded output is never read again: ~~t becomes ~t and not a tab. A tilde at the
// very end, or before a character that forms no escape, is kept as it is.
std::string DecodeTildes(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '~' || i + 1 >= in.size()) {
            out += c;
            continue;
        }
        char n = in[i + 1];
        switch (n) {
            case '"':
                out += '"';
                break;
            case '\'':
                out += '\'';
                break;
            case '~':
                out += '~';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                out += '~';
                continue;  // not an escape: the tilde stays, the next char is read next
        }
        ++i;
    }
    return out;
}

// DecodeTildes() undoes this exactly: a"b~c becomes a~"b~~c and back. Tildes must be doubled too,
// or a text holding ~t would come back with a tab. Single quotes and line breaks pass through, as
// they do not end a double-quoted text.
std::string EscapeForDoubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '~') {
            out += "~~";
        } else if (c == '"') {
            out += "~\"";
        } else {
            out += c;
        }
    }
    return out;
}

// ---- SyntaxReader --------------------------------------------------------------------------------------

SourcePos SyntaxReader::Pos() const {
    // Positions are asked for in increasing order; count on from the last one asked.
    if (at_ < pos_at_) pos_at_ = 0, pos_line_ = 1, pos_line_start_ = 0;
    for (size_t i = pos_at_; i < at_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++pos_line_;
            pos_line_start_ = i + 1;
        }
    }
    pos_at_ = at_;
    return SourcePos{pos_line_, static_cast<int>(at_ - pos_line_start_) + 1};
}

// Keeps the first error, which is the one closest to the cause, while callers unwind. Returning
// false lets a reader fail and leave in one statement.
bool SyntaxReader::Fail(SourcePos pos, std::string message) {
    if (!error) error = SyntaxError{pos, std::move(message)};
    return false;
}

void SyntaxReader::SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_]))
        ++at_;
}

bool SyntaxReader::AtEnd() {
    SkipBlanks();
    return at_ >= text_.size();
}

// Skips no blanks, so callers do that first. The end check keeps at_ from moving past the text
// whatever Peek() gives there.
bool SyntaxReader::Consume(char c) {
    if (Peek() != c || at_ >= text_.size()) return false;
    ++at_;
    return true;
}

// An empty result means no name starts here; nothing is consumed or reported, and the caller words
// the error. A dot joins two parts only when a name character follows: a.b is one name, while "a."
// stops before the dot.
std::string SyntaxReader::ReadName() {
    size_t start = at_;
    while (at_ < text_.size()) {
        char c = text_[at_];
        if (IsNameChar(c)) {
            ++at_;
        } else if (c == '.' && at_ > start && at_ + 1 < text_.size() && IsNameChar(text_[at_ + 1])) {
            ++at_;
        } else {
            break;
        }
    }
    return std::string(text_.substr(start, at_ - start));
}

// Must be called with at_ on the opening quote, which is taken without a check and decides what
// closes the text. The other kind of quote is plain text inside.
bool SyntaxReader::ReadQuoted(std::string& out) {
    SourcePos start = Pos();
    char quote = text_[at_++];
    size_t begin = at_;
    while (at_ < text_.size()) {
        char c = text_[at_];
        // A tilde and its next character are skipped as a pair, so ~" does not close the text,
        // while in ~~" the quote does.
        if (c == '~' && at_ + 1 < text_.size()) {
            at_ += 2;
            continue;
        }
        if (c == quote) {
            out = DecodeTildes(text_.substr(begin, at_ - begin));
            ++at_;
            return true;
        }
        ++at_;
    }
    // The error points at the opening quote, since the scan has run to the end of the text by now.
    return Fail(start, std::string("unterminated text: no closing ") + quote);
}

// Parentheses inside a token belong to it, with the blanks and commas in them: decimal(10, 2) is
// one value. In type=char(20)) the last parenthesis is met at depth 0 and left for the enclosing
// group to consume.
bool SyntaxReader::ReadBare(std::string& out) {
    size_t start = at_;
    int depth = 0;
    while (at_ < text_.size()) {
        char c = text_[at_];
        if (c == '(') {
            if (at_ == start) break;  // a bare token does not begin with a parenthesis
            ++depth;
        } else if (c == ')') {
            if (depth == 0) break;
            --depth;
        } else if (depth == 0 && (IsBlank(c) || c == '"' || c == '\'' || c == '=' || c == ',')) {
            break;
        } else if (depth > 0 && (c == '"' || c == '\'' || c == '\n')) {
            // A quote or line break inside open parentheses ends the scan with depth above 0, so a
            // forgotten parenthesis is reported here and does not swallow the following lines.
            break;
        }
        ++at_;
    }
    if (depth != 0) {
        // Going back to the start makes Pos() report where the value begins.
        at_ = start;
        return Fail(Pos(), "unbalanced parenthesis in a value");
    }
    out = std::string(text_.substr(start, at_ - start));
    if (out.empty()) return Fail(Pos(), "a value is expected");
    return true;
}

bool SyntaxReader::ReadValue(SyntaxAttr& attr) {
    SkipBlanks();
    attr.value_pos = Pos();
    char c = Peek();
    if (at_ >= text_.size()) return Fail(attr.value_pos, "a value is expected after \"" + attr.name + "=\"");
    if (c == '"' || c == '\'') {
        attr.kind = SyntaxAttr::Kind::Quoted;
        return ReadQuoted(attr.value);
    }
    if (c == '(') {
        ++at_;
        SkipBlanks();
        char n = Peek();
        // The first character inside decides: a quote or a closing parenthesis makes a list, so ()
        // is an empty list, and anything else begins a group such as (name=city). Later list
        // values may be bare, and commas between them are optional.
        if (n == '"' || n == '\'' || n == ')') {
            // A list of values: ("a" "b") or ("a", "b").
            attr.kind = SyntaxAttr::Kind::List;
            for (;;) {
                SkipBlanks();
                if (at_ >= text_.size()) return Fail(attr.value_pos, "unterminated list: no closing )");
                if (Consume(')')) return true;
                if (Consume(',')) continue;
                std::string v;
                if (Peek() == '"' || Peek() == '\'') {
                    if (!ReadQuoted(v)) return false;
                } else if (!ReadBare(v)) {
                    return false;
                }
                attr.list.push_back(std::move(v));
            }
        }
        attr.kind = SyntaxAttr::Kind::Group;
        return ReadAttrs(attr.group);
    }
    attr.kind = SyntaxAttr::Kind::Bare;
    return ReadBare(attr.value);
}

// The opening parenthesis must be consumed already; on success the closing one is too. ReadValue()
// calls back here for a nested group, and depth_ is lowered on failure as well as success.
bool SyntaxReader::ReadAttrs(std::vector<SyntaxAttr>& attrs) {
    // Groups nest only a level or two in any real definition; a deeper text is refused before it can
    // exhaust the stack.
    if (depth_ >= kMaxDepth) return Fail(Pos(), "groups are nested too deeply");
    ++depth_;
    bool ok = ReadAttrsAt(attrs);
    --depth_;
    return ok;
}

// Attributes follow one another without commas. A repeated name is kept as a further entry, in
// text order. Names are stored in lower case, while the error below quotes the spelling in the
// text.
bool SyntaxReader::ReadAttrsAt(std::vector<SyntaxAttr>& attrs) {
    for (;;) {
        SkipBlanks();
        if (at_ >= text_.size()) return Fail(Pos(), "unexpected end: \")\" is missing");
        if (Consume(')')) return true;
        SyntaxAttr attr;
        attr.pos = Pos();
        std::string name = ReadName();
        if (name.empty()) {
            return Fail(attr.pos, std::string("an attribute name is expected, not \"") + Peek() + "\"");
        }
        attr.name = Lower(name);
        SkipBlanks();
        if (!Consume('=')) return Fail(Pos(), "\"=\" is expected after \"" + name + "\"");
        if (!ReadValue(attr)) return false;
        attrs.push_back(std::move(attr));
    }
}

// ---- Items ---------------------------------------------------------------------------------------------

namespace {

// Called after the opening parenthesis, and consumes the closing one. Unlike a list value, each
// datum must be followed by a comma or the closing parenthesis, so "a" "b" is an error here.
bool ReadData(SyntaxReader& r, SyntaxItem& item) {
    for (;;) {
        r.SkipBlanks();
        if (r.AtEnd()) return r.Fail(r.Pos(), "unexpected end: \")\" is missing after the data");
        if (r.Consume(')')) return true;
        if (r.Consume(',')) continue;
        SyntaxDatum d;
        d.pos = r.Pos();
        char c = r.Peek();
        if (c == '"' || c == '\'') {
            d.kind = SyntaxDatum::Kind::Text;
            if (!r.ReadQuoted(d.text)) return false;
        } else {
            std::string tok;
            if (!r.ReadBare(tok)) return false;
            // Only the bare word, in any case, is a null; a quoted "null" is a text. Other bare
            // tokens are filed as numbers with their characters unconverted.
            if (Lower(tok) == "null") {
                d.kind = SyntaxDatum::Kind::Null;
            } else {
                d.kind = SyntaxDatum::Kind::Number;
                d.text = tok;
            }
        }
        item.data.push_back(std::move(d));
        r.SkipBlanks();
        char n = r.Peek();
        if (n != ',' && n != ')') return r.Fail(r.Pos(), "\",\" or \")\" is expected between data values");
    }
}

}  // namespace

// Stops at the first error but still returns the items read before it, so a caller must look at
// `error` before using `items`. For table(column=(name=city type=char(20))) the result is one item
// holding one group attribute with two bare attributes inside.
ParseResult ParseItems(std::string_view text) {
    ParseResult result;
    SyntaxReader r(text);
    // A leading byte-order mark is not part of the text.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        r.Consume('\xEF'), r.Consume('\xBB'), r.Consume('\xBF');
    while (!r.AtEnd()) {
        SyntaxItem item;
        item.pos = r.Pos();
        std::string kind = r.ReadName();
        if (kind.empty()) {
            r.Fail(item.pos, std::string("an item name is expected, not \"") + r.Peek() + "\"");
            break;
        }
        item.kind = Lower(kind);
        r.SkipBlanks();
        if (item.kind == "release") {
            std::string v;
            if (!r.ReadBare(v)) break;
            item.release = v;
            // ReadBare() does not stop at a semicolon, so "release 9;" gives the token "9;" and
            // the mark is cut off. With a blank before it, the mark is consumed separately below.
            if (!v.empty() && v.back() == ';') {
                item.release.pop_back();
            } else {
                r.SkipBlanks();
                if (!r.Consume(';')) {
                    r.Fail(r.Pos(), "\";\" is expected after the release");
                    break;
                }
            }
            result.items.push_back(std::move(item));
            continue;
        }
        if (!r.Consume('(')) {
            r.Fail(r.Pos(), "\"(\" is expected after \"" + kind + "\"");
            break;
        }
        // Data holds plain values and other items hold name=value pairs, so the kind picks the
        // reader. It is in lower case by now, so DATA( works too.
        bool ok = item.kind == "data" ? ReadData(r, item) : r.ReadAttrs(item.attrs);
        if (!ok) break;
        result.items.push_back(std::move(item));
    }
    result.error = r.error;
    return result;
}

}  // namespace rt::dw
