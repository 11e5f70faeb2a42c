// The attribute syntax of DataWindow object definitions and of Modify's commands, read into a small tree.
//
// One reader serves both: a definition file is a sequence of items `kind( name=value ... )`, and a Modify
// create command holds one such item. Names are lower-cased here; values keep their case, and quoted values
// are returned with their tilde escapes decoded.
//
//   auto r = ParseItems("table(column=(type=char(20) name=city) sort=\"city A\")");
//   if (r.error) report(r.error->ToString());   // "line 1, column 7: ..."
//   r.items[0].attrs[0].group[0].value;          // "char(20)"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::dw {

// A 1-based line and column (in bytes) of a text.
struct SourcePos {
    int line = 1;
    int column = 1;
};

struct SyntaxError {
    SourcePos pos;
    std::string message;
    // "line L, column C: message".
    std::string ToString() const;
};

// One `name=value`. A value is a bare token, a quoted text (decoded), a parenthesised group of attributes
// (`column=(type=long name=id)`), or a parenthesised list of values (`by=("dept" "city")`).
struct SyntaxAttr {
    enum class Kind { Bare, Quoted, Group, List };
    std::string name;  // lower case
    Kind kind = Kind::Bare;
    std::string value;              // Bare and Quoted
    std::vector<SyntaxAttr> group;  // Group
    std::vector<std::string> list;  // List
    SourcePos pos;                  // of the name
    SourcePos value_pos;            // of the value
};

// One value of a `data(...)` item.
struct SyntaxDatum {
    enum class Kind { Number, Text, Null };
    Kind kind = Kind::Null;
    std::string text;
    SourcePos pos;
};

// One item: `kind( attrs )`, or `release 9;`, or `data( values )`.
struct SyntaxItem {
    std::string kind;  // lower case: "datawindow", "header", "table", "column", "release", "data", ...
    std::vector<SyntaxAttr> attrs;
    std::vector<SyntaxDatum> data;  // for "data"
    std::string release;            // for "release"
    SourcePos pos;
};

struct ParseResult {
    std::vector<SyntaxItem> items;
    std::optional<SyntaxError> error;
};

// Reads every item of `text`. On an error the items read so far are kept and `error` is set.
ParseResult ParseItems(std::string_view text);

// Decodes the tilde escapes of a quoted text's inside (~" ~' ~~ ~t ~n ~r; any other tilde stays).
std::string DecodeTildes(std::string_view inside);
// Writes `text` so that it reads back between double quotes: "~" to "~~", then '"' to '~"'.
std::string EscapeForDoubleQuotes(std::string_view text);

// A reader over one text, shared by the item parser and Modify's command parser.
class SyntaxReader {
  public:
    explicit SyntaxReader(std::string_view text) : text_(text) {}

    bool AtEnd();  // after skipping blanks
    void SkipBlanks();
    SourcePos Pos() const;
    size_t Offset() const { return at_; }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Consume(char c);
    // A name: letters, digits, "_", "#", "$", and dots between them. Empty when none stands here.
    std::string ReadName();
    // A value after "=": quoted, bare, a group or a list, into `attr`. False and `error` on bad input.
    bool ReadValue(SyntaxAttr& attr);
    // The attributes up to a closing ")", which is consumed.
    bool ReadAttrs(std::vector<SyntaxAttr>& attrs);
    // A quoted text (the quote char at the current position), decoded.
    bool ReadQuoted(std::string& out);
    // A bare token: anything up to a blank, ")" or "(" (with balanced parentheses after a name, for
    // `char(20)`).
    bool ReadBare(std::string& out);

    std::optional<SyntaxError> error;
    bool Fail(SourcePos pos, std::string message);

  private:
    static constexpr int kMaxDepth = 16;
    bool ReadAttrsAt(std::vector<SyntaxAttr>& attrs);

    std::string_view text_;
    size_t at_ = 0;
    int depth_ = 0;
    mutable size_t pos_at_ = 0;
    mutable int pos_line_ = 1;
    mutable size_t pos_line_start_ = 0;
};

}  // namespace rt::dw
