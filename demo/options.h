// The demo host's command line.
//
//   vandrelmark_demo [--csv FILE | --rows N] [--lang N] [--script FILE] [--screenshot FILE]
//
// Arguments that begin with a single "-" (other than -h) are left to Qt ("-platform offscreen").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vandrelmark::demo {

struct Options {
    std::optional<std::string> csv;
    std::optional<int64_t> rows;
    int language = 0;  // the add-on's language number, 0 (English) to 5
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // "" when the command line is good
};

// Reads the arguments after the program name. Errors: an unknown "--" option, an option without its
// value, a value that is no whole number or lies outside its range (--rows 1 to 10,000,000, --lang 0 to
// 5), an option given twice, and --csv together with --rows.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string HelpText();

}  // namespace vandrelmark::demo
