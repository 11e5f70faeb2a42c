// The files a person names on the demo's command line: reading one whole, with the reason when it cannot
// be, and whether a file can be written where a screenshot is to go.
#pragma once

#include <string>
#include <string_view>

namespace vandrelmark::demo {

struct FileText {
    std::string text;
    std::string error;  // "" when read; else "path: not a file", "path: cannot be read: Input/output error"
};

// The whole of the file at `path`.
FileText ReadUserFile(const std::string& path);

// `text` without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// Why no file can be written at `path` ("Is a directory", "No such file or directory"), or "" when one can.
// A file that was not there is not left behind.
std::string WriteProblem(const std::string& path);

}  // namespace vandrelmark::demo
