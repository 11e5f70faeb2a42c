// Reading the demo host's command line.
#include "demo/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "demo/data_set.h"

namespace vandrelmark::demo {

namespace {

// Turns the argument list into a ParsedOptions in one pass, stopping at the first error. Each
// argument is tried as a flag of the demo, then as one of Qt's options, and last as a demo option
// with a value; whatever is left is refused with a hint. Qt's options are stepped over and not
// stored, as Qt reads them itself from the same command line. Conflicts between options are tested
// after the pass, so the order of the arguments does not matter there.
std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character that does not fit, so `p` must have reached the end:
    // "12a" stops at the "a" and is refused. A number too large for 64 bits is reported in `ec`. A
    // leading "+" or blank is refused too.
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

// The options Qt documents for QGuiApplication and QApplication, which Qt reads from the same command
// line: those followed by a value, those that carry it after "=", and those without one.
constexpr std::array<std::string_view, 12> kQtValueOptions = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
// Matched as prefixes, with the value in the same argument, so the argument after them is not
// skipped.
constexpr std::array<std::string_view, 3> kQtJoinedOptions = {"-style=", "-stylesheet=", "-qmljsdebugger="};
constexpr std::array<std::string_view, 2> kQtFlags = {"-reverse", "-widgetcount"};

// Each name here needs its own branch in ParseOptions. The last branch there takes whatever the
// others left as --screenshot, so a name added only to this list would be stored as the screenshot
// file.
constexpr std::array<std::string_view, 5> kValueOptions = {"--csv", "--rows", "--lang", "--script",
                                                           "--screenshot"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view arg) {
    // Whole names only: "-style=fusion" is not found under "-style" and is left to QtJoined.
    return std::find(names.begin(), names.end(), arg) != names.end();
}

bool QtJoined(std::string_view arg) {
    return std::any_of(kQtJoinedOptions.begin(), kQtJoinedOptions.end(),
                       [&](std::string_view prefix) { return arg.starts_with(prefix); });
}

// What is wrong with an argument that is none of ours and none of Qt's.
std::string Unknown(const std::string& arg) {
    if (arg.starts_with("--")) return "unknown option " + arg;
    // A lone "-" is not treated as an option and gets the message for a stray argument below.
    if (arg.starts_with("-") && arg.size() > 1) {
        // One more dash may give a known option: "-rows" becomes "--rows", which is then
        // suggested.
        const std::string ours = "-" + arg;
        if (OneOf(kValueOptions, ours) || ours == "--help" || ours == "--no-restore-prompt" ||
            ours == "--grouped") {
            return "unknown option " + arg + " (did you mean " + ours + "?)";
        }
        return "unknown option " + arg;
    }
    return "unexpected argument \"" + arg + "\" (a CSV file goes after --csv, a script after --script)";
}

}  // namespace

// The limits and defaults are written out as plain text here, so a change to kMaxRows,
// kDefaultOrders or the language range has to be made in this text as well.
std::string HelpText() {
    return "Usage: vandrelmark_demo [options]\n"
           "\n"
           "A host application with a DataWindow grid and the column-filter add-on's check box \"Filter\".\n"
           "\n"
           "  --csv FILE           show FILE instead of the sample orders: a header row, then the records;\n"
           "                       each column is read as a number, date (yyyy-mm-dd), datetime, time or\n"
           "                       text; at most 32,767 columns\n"
           "  --rows N             show N generated orders (1 to 10,000,000) instead of the 300 sample ones\n"
           "  --grouped            group the orders by region: a header over each region's orders, a line\n"
           "                       under them, their count at the end; the add-on's sorts keep the groups\n"
           "  --lang N             the add-on's language: 0 English, 1 Simplified Chinese; the language\n"
           "                       table's columns for 2 to 5 (Traditional Chinese, Japanese, Korean,\n"
           "                       French) hold next to no texts, and a warning says so\n"
           "  --no-restore-prompt  switch the add-on off without asking whether to restore the original\n"
           "                       filter and sort (the demo asks by default, as a host may choose)\n"
           "  --script FILE        run the steps in FILE, one a line: move X Y, click X Y, press X Y,\n"
           "                       release X Y, drag X1 Y1 X2 Y2, wheel X Y N,\n"
           "                       key NAME [shift] [ctrl] [alt], type TEXT (the rest of the line),\n"
           "                       answer N, wait MS, screenshot FILE, status; X and Y are pixels in the\n"
           "                       work space of the window in front (a dialog's own while one is open)\n"
           "  --screenshot FILE    render offscreen, run the script if one is given, write FILE (PNG), exit\n"
           "  --help               show this text\n"
           "\n"
           "Qt's own options (-platform, -style and the others Qt documents) pass to Qt. Without a display\n"
           "($DISPLAY and $WAYLAND_DISPLAY unset) the demo renders offscreen and writes a screenshot. Bad\n"
           "input ends it with exit status 2 and a message saying what is wrong (in a file: which file\n"
           "and line).\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    // `language` starts at 0, which is also a valid value, so a first "--lang 0" could not be told
    // from none without this flag.
    bool lang_seen = false;
    // Returns a copy of `parsed` with the message set; the options read so far stay in it, so
    // callers must test `error` first.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Reading goes on after --help, so a later bad argument still makes the whole command
            // line an error.
            o.help = true;
            continue;
        }
        if (arg == "--no-restore-prompt") {
            // The flag starts out true, so false here can only come from an earlier
            // --no-restore-prompt.
            if (!o.restore_prompt) return fail("--no-restore-prompt is given twice");
            o.restore_prompt = false;
            continue;
        }
        if (arg == "--grouped") {
            if (o.grouped) return fail("--grouped is given twice");
            o.grouped = true;
            continue;
        }
        if (OneOf(kQtValueOptions, arg)) {
            if (i + 1 >= args.size()) return fail(arg + " needs a value");
            // Steps over the value as well, which would otherwise be refused as an unexpected
            // argument: in "-platform offscreen" the second word belongs to Qt.
            ++i;
            continue;
        }
        if (OneOf(kQtFlags, arg) || QtJoined(arg)) continue;
        // Has to come after the tests for flags and Qt's options, since everything not in the list
        // is refused here.
        if (!OneOf(kValueOptions, arg)) {
            parsed.usage = true;
            return fail(Unknown(arg));
        }
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        // The next argument is the value whatever it looks like, so a file name may begin with a
        // dash.
        const std::string& value = args[++i];
        if (arg == "--csv") {
            if (o.csv) return fail("--csv is given twice");
            o.csv = value;
        } else if (arg == "--rows") {
            if (o.rows) return fail("--rows is given twice");
            auto n = WholeNumber(value);
            // The test for no number comes first, because `*n` may only be read when there is one.
            if (!n || *n < 1 || *n > kMaxRows) {
                return fail("--rows needs a whole number from 1 to 10,000,000, not \"" + value + "\"");
            }
            o.rows = *n;
        } else if (arg == "--lang") {
            if (lang_seen) return fail("--lang is given twice");
            lang_seen = true;
            auto n = WholeNumber(value);
            if (!n || *n < 0 || *n > 5)
                return fail("--lang needs a whole number from 0 to 5, not \"" + value + "\"");
            o.language = static_cast<int>(*n);
        } else if (arg == "--script") {
            if (o.script) return fail("--script is given twice");
            o.script = value;
        } else {
            if (o.screenshot) return fail("--screenshot is given twice");
            // An empty name would still count as a screenshot asked for, and main would then go
            // offscreen with no file to write.
            if (value.empty()) return fail("--screenshot needs a file name");
            o.screenshot = value;
        }
    }
    if (o.csv && o.rows) return fail("--csv and --rows cannot be used together");
    if (o.csv && o.grouped) return fail("--grouped groups the sample orders; it cannot be used with --csv");
    return parsed;
}

}  // namespace vandrelmark::demo
