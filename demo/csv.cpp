// A strict CSV reader: every malformed input is reported with its line, nothing is guessed.
#include "demo/csv.h"

#include "demo/counts.h"
#include "demo/user_files.h"
#include "platform/core/utf8.h"

namespace vandrelmark::demo {

namespace {

// The length of the line end at `i` ("\r\n", "\n" or a lone "\r"), 0 when none is there.
size_t LineEndAt(std::string_view text, size_t i) {
    // `i` must lie inside the text, since this byte is read without a bounds test; the callers
    // test for the end first.
    if (text[i] == '\n') return 1;
    if (text[i] != '\r') return 0;
    // "\r\n" is taken whole so that it raises the line number once, not twice. The bounds test
    // lets a "\r" that is the last byte of the text count as a line end of one byte.
    return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// The line (from 1) of the first byte that is not well-formed UTF-8, and in `column` its place in that
// line (from 1); 0 when the text is well-formed.
size_t BadUtf8Line(std::string_view text, size_t& column) {
    size_t line = 1;
    size_t line_start = 0;
    for (size_t i = 0; i < text.size();) {
        const rt::Utf8Char c = rt::DecodeUtf8(text, i);
        if (!c.valid()) {
            column = i - line_start + 1;
            return line;
        }
        if (const size_t end = LineEndAt(text, i)) {
            i += end;
            line_start = i;
            ++line;
            continue;
        }
        i += c.bytes;
    }
    return 0;
}

// A cursor over the text: `pos_` is the next unread byte and `line_` the line it is on, so code
// that passes a line end must move both. Only a view is held, so the text must outlive the reader.
// Next returns false at the end of the text and on bad input alike; a non-empty `error` tells the
// second from the first.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Reads the next record into `fields`; false at the end of the text. Sets `error` on bad input.
    bool Next(std::vector<std::string>& fields, std::string& error) {
        fields.clear();
        // A line without a single byte gives no record, so in a file of one column an empty cell
        // has to be written as "".
        while (pos_ < text_.size() && AtLineEnd())
            SkipLineEnd();  // wholly empty lines
        if (pos_ >= text_.size()) return false;
        // Taken after the empty lines and before the fields, because a quoted field that holds
        // line ends moves `line_` past the line the record starts on.
        record_line_ = line_;
        std::string field;
        while (true) {
            field.clear();
            if (pos_ < text_.size() && text_[pos_] == '"') {
                if (!QuotedField(field, error)) return false;
            } else {
                while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
                    if (text_[pos_] == '"') {
                        error = Where(line_) + "a quote inside a field that does not start with one (field " +
                                std::to_string(fields.size() + 1) + ")";
                        return false;
                    }
                    field += text_[pos_++];
                }
            }
            fields.push_back(field);
            // The last record needs no line end. A trailing comma still opens one more field: "a,"
            // at the end of the text gives "a" and an empty field.
            if (pos_ >= text_.size()) return true;
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            SkipLineEnd();
            return true;
        }
    }

    size_t record_line() const { return record_line_; }

  private:
    static std::string Where(size_t line) { return "line " + std::to_string(line) + ": "; }

    bool AtLineEnd() const { return LineEndAt(text_, pos_) > 0; }
    void SkipLineEnd() {
        pos_ += LineEndAt(text_, pos_);
        ++line_;
    }

    bool QuotedField(std::string& field, std::string& error) {
        // An unclosed quote swallows the rest of the text, so the error names the line where the
        // field opened, not the last line.
        const size_t opened = line_;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size()) {
                error = Where(opened) + "a quoted field is never closed";
                return false;
            }
            // A line end inside the field is kept as it is written and counts as one line.
            if (const size_t end = LineEndAt(text_, pos_)) {
                field.append(text_.substr(pos_, end));
                pos_ += end;
                ++line_;
                continue;
            }
            const char c = text_[pos_++];
            if (c != '"') {
                field += c;
                continue;
            }
            // A doubled quote stands for one quote in the value; a single one closes the field.
            // Then `pos_` stays on the comma or line end, which Next handles.
            if (pos_ < text_.size() && text_[pos_] == '"') {
                field += '"';
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
                error = Where(line_) + "text after the closing quote of a field";
                return false;
            }
            return true;
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    size_t line_ = 1;
    size_t record_line_ = 1;
};

}  // namespace

CsvResult ReadCsv(std::string_view text) {
    CsvResult result;
    text = WithoutByteOrderMark(text);
    size_t column = 0;
    if (const size_t line = BadUtf8Line(text, column)) {
        result.error = "line " + std::to_string(line) + ": the text is not UTF-8 (byte " +
                       std::to_string(column) + " of the line)";
        return result;
    }
    Reader reader(text);
    std::vector<std::string> fields;
    if (!reader.Next(fields, result.error)) {
        if (result.error.empty()) result.error = "the file is empty: a header row is needed";
        return result;
    }
    if (fields.size() > kMaxCsvColumns) {
        result.error = "line " + std::to_string(reader.record_line()) + ": " +
                       Grouped(static_cast<int64_t>(fields.size())) + " columns, more than the grid holds (" +
                       Grouped(kMaxCsvColumns) + ")";
        return result;
    }
    CsvTable table;
    table.header = fields;
    while (reader.Next(fields, result.error)) {
        // Every stored row has as many fields as the header; CsvDataSet relies on this when it
        // indexes rows by column number.
        if (fields.size() != table.header.size()) {
            result.error = "line " + std::to_string(reader.record_line()) + ": " +
                           std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                           " where the header has " + std::to_string(table.header.size());
            return result;
        }
        table.rows.push_back(fields);
        table.lines.push_back(reader.record_line());
    }
    // The loop also ends on bad input. The table is moved into the result only on success, so an
    // error never comes with some of the rows.
    if (!result.error.empty()) return result;
    result.table = std::move(table);
    return result;
}

CsvResult ReadCsvFile(const std::string& path) {
    const FileText file = ReadUserFile(path);
    if (!file.error.empty()) return CsvResult{{}, file.error};
    CsvResult result = ReadCsv(file.text);
    if (!result.error.empty()) result.error = path + ": " + result.error;
    return result;
}

}  // namespace vandrelmark::demo
