// The demo host's command line.
//
//   vandrelmark_demo [--csv FILE | --rows N] [--grouped] [--lang N] [--no-restore-prompt]
//                    [--script FILE] [--screenshot FILE]
//
// The options Qt documents for its applications pass to Qt ("-platform offscreen", "-style=fusion"); every
// other argument is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vandrelmark::demo {

struct Options {
    std::optional<std::string> csv;
    std::optional<int64_t> rows;
    int language = 0;            // the add-on's language number, 0 (English) to 5
    bool restore_prompt = true;  // the add-on asks on switching off whether to restore the original
    bool grouped = false;        // the sample orders grouped by region
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;   // "" when the command line is good
    bool usage = false;  // the error is an argument the demo does not know: show the usage text with it
};

// Reads the arguments after the program name. Errors: an argument that is none of the demo's options and
// none of Qt's (a bare file name, "-rows"), an option without its value, a value that is no whole number or
// lies outside its range (--rows 1 to 10,000,000, --lang 0 to 5), an option given twice, and --csv together
// with --rows or --grouped.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string HelpText();

}  // namespace vandrelmark::demo
