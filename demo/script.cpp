// Reading the demo's scripts.
#include "demo/script.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "demo/user_files.h"
#include "platform/core/utf8.h"

namespace vandrelmark::demo {

namespace {

using rt::ui::KeyCode;

// Turns script text into a list of steps, or into one error and no steps. Each line is checked as
// UTF-8, then tried as a typed text, and only after that cut at "#" and split into words, because
// a typed text keeps its "#" and its blanks. The first word picks the step: key, status and
// screenshot have branches of their own, and the steps that take only numbers share one table of
// counts and ranges. Nothing is kept between calls, and no step is run here.
constexpr int kMaxPosition = 100'000;
// The message in the table's wait row spells this limit out as 60000, so the two must change
// together.
constexpr int kMaxWait = 60'000;
// Bounds the wheel's third number in both directions, -1000 to 1000.
constexpr int kMaxNotches = 1'000;

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters pass
// through and the length stays the same.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The words are views into the line, so they are valid only as long as the script's text is.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of a line leave start at the line's end; without this test they would
        // add an empty word and upset the word counts.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12px" stops early and is refused, as are "+5" and a value
// too large for int. A number outside low to high has already been written to out, so out counts
// only when the result is true.
bool Number(std::string_view word, int low, int high, int& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out >= low && out <= high;
}

// Describes a step whose arguments are all whole numbers; `what` completes the error message
// "<name> needs ...".
struct Shape {
    const char* name;
    StepKind kind;
    int count;  // numbers it takes
    int low, high;
    const char* what;
};

// The array's size is written out, so a new row needs a larger one. A size above the number of
// rows would leave a null name for the lookup to compare with.
constexpr std::array<Shape, 8> kShapes = {{
    {"move", StepKind::Move, 2, 0, kMaxPosition, "x and y, whole pixels from 0"},
    {"click", StepKind::Click, 2, 0, kMaxPosition, "x and y, whole pixels from 0"},
    {"press", StepKind::Press, 2, 0, kMaxPosition, "x and y, whole pixels from 0"},
    {"release", StepKind::Release, 2, 0, kMaxPosition, "x and y, whole pixels from 0"},
    {"drag", StepKind::Drag, 4, 0, kMaxPosition, "x1 y1 x2 y2, whole pixels from 0"},
    {"wheel", StepKind::Wheel, 3, -kMaxPosition, kMaxPosition, "x, y and a number of notches"},
    {"answer", StepKind::Answer, 1, 1, 3, "the number of a message box button, 1 to 3"},
    {"wait", StepKind::Wait, 1, 0, kMaxWait, "milliseconds, 0 to 60000"},
}};

// The text of a "type" step's line (the rest after "type" and one blank; empty when nothing follows), or
// nullopt for a line of another step.
std::optional<std::string_view> TypedText(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    constexpr std::string_view kVerb = "type";
    // i is at most the line's size, so the subtraction cannot wrap around.
    if (line.size() - i < kVerb.size() || Lower(line.substr(i, kVerb.size())) != kVerb) return std::nullopt;
    i += kVerb.size();
    if (i == line.size()) return std::string_view();
    if (line[i] != ' ' && line[i] != '\t') return std::nullopt;  // a longer word
    // Just one blank is dropped, so further ones are typed: "type  a#b" with two blanks gives "
    // a#b".
    return line.substr(i + 1);
}

std::string Where(int line) {
    return "line " + std::to_string(line) + ": ";
}

}  // namespace

// Tries the named keys first, then a single letter or digit, then the function keys. "f" alone is
// therefore the letter, while "f5" goes on to the last test.
KeyCode KeyByName(std::string_view name) {
    const std::string n = Lower(name);
    static const std::array<std::pair<const char*, KeyCode>, 42> kNamed = {{
        {"enter", KeyCode::Enter},
        {"return", KeyCode::Enter},
        {"esc", KeyCode::Escape},
        {"escape", KeyCode::Escape},
        {"tab", KeyCode::Tab},
        {"space", KeyCode::Space},
        {"back", KeyCode::Back},
        {"backspace", KeyCode::Back},
        {"delete", KeyCode::Delete},
        {"insert", KeyCode::Insert},
        {"home", KeyCode::Home},
        {"end", KeyCode::End},
        {"pageup", KeyCode::PageUp},
        {"pagedown", KeyCode::PageDown},
        {"left", KeyCode::Left},
        {"right", KeyCode::Right},
        {"up", KeyCode::Up},
        {"down", KeyCode::Down},
        {"shift", KeyCode::Shift},
        {"ctrl", KeyCode::Control},
        {"semicolon", KeyCode::Semicolon},
        {";", KeyCode::Semicolon},
        {"equals", KeyCode::Equals},
        {"=", KeyCode::Equals},
        {"comma", KeyCode::Comma},
        {",", KeyCode::Comma},
        {"minus", KeyCode::Minus},
        {"-", KeyCode::Minus},
        {"period", KeyCode::Period},
        {".", KeyCode::Period},
        {"slash", KeyCode::Slash},
        {"/", KeyCode::Slash},
        {"backquote", KeyCode::Backquote},
        {"`", KeyCode::Backquote},
        {"leftbracket", KeyCode::LeftBracket},
        {"[", KeyCode::LeftBracket},
        {"backslash", KeyCode::Backslash},
        {"\\", KeyCode::Backslash},
        {"rightbracket", KeyCode::RightBracket},
        {"]", KeyCode::RightBracket},
        {"quote", KeyCode::Quote},
        {"'", KeyCode::Quote},
    }};
    for (const auto& [word, code] : kNamed) {
        if (n == word) return code;
    }
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
        // Relies on the key codes for A to Z following one another, as the digits and F1 to F12
        // must too: "c" is A + 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    }
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Key0) + (n[0] - '0'));
    }
    int f = 0;
    // The range 1 to 12 keeps the sum within the function keys: "f12" gives F1 + 11, and "f13"
    // falls through to None.
    if (n.size() >= 2 && n[0] == 'f' && Number(std::string_view(n).substr(1), 1, 12, f)) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    return KeyCode::None;
}

ParsedScript ParseScript(std::string_view text) {
    text = WithoutByteOrderMark(text);
    ParsedScript parsed;
    // Drops the steps gathered so far and returns a copy of the result, so that a caller never
    // gets half a script.
    auto fail = [&](int line, std::string message) {
        parsed.steps.clear();
        parsed.error = Where(line) + std::move(message);
        return parsed;
    };
    int line_number = 0;
    size_t pos = 0;
    // pos may equal the size, so a text ending in a newline yields one more, empty line, which is
    // skipped. An empty text gives no steps and no error.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        // Must come before the typed text is taken, or a file with CRLF line ends would type the
        // carriage return too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The check covers comments as well, so a bad byte after a "#" also refuses the script.
        for (size_t i = 0; i < line.size();) {
            const rt::Utf8Char c = rt::DecodeUtf8(line, i);
            if (!c.valid()) return fail(line_number, "the text is not UTF-8");
            i += c.bytes;
        }
        // A typed text is the whole rest of its line, a "#" in it too.
        if (std::optional<std::string_view> typed = TypedText(line)) {
            // Both a bare "type" and "type" with a single blank after it end here.
            if (typed->empty()) return fail(line_number, "type needs the text to type after one blank");
            ScriptStep step;
            step.kind = StepKind::Type;
            step.line = line_number;
            step.text = std::string(*typed);
            parsed.steps.push_back(std::move(step));
            continue;
        }
        // The cut is made even inside a word: "click 10 20#x" reads as "click 10 20", and a
        // screenshot's file name cannot hold a "#".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        const std::string verb = Lower(words[0]);
        ScriptStep step;
        step.line = line_number;
        if (verb == "key") {
            step.kind = StepKind::Key;
            if (words.size() < 2) return fail(line_number, "key needs the name of a key");
            step.key = KeyByName(words[1]);
            if (step.key == KeyCode::None)
                return fail(line_number, "unknown key \"" + std::string(words[1]) + "\"");
            // Modifiers may come in any order, and repeating one changes nothing, since the flags
            // are combined with "or".
            for (size_t i = 2; i < words.size(); ++i) {
                const std::string m = Lower(words[i]);
                if (m == "shift") {
                    step.key_flags |= rt::ui::ShiftFlag;
                } else if (m == "ctrl") {
                    step.key_flags |= rt::ui::ControlFlag;
                } else if (m == "alt") {
                    step.key_flags |= rt::ui::AltFlag;
                } else {
                    return fail(line_number,
                                "unknown modifier \"" + std::string(words[i]) + "\" (shift, ctrl or alt)");
                }
            }
        } else if (verb == "status") {
            step.kind = StepKind::Status;
            if (words.size() != 1) return fail(line_number, "status takes nothing after it");
        } else if (verb == "screenshot") {
            step.kind = StepKind::Screenshot;
            if (words.size() != 2)
                return fail(line_number, "screenshot needs one file name (without blanks)");
            step.file = std::string(words[1]);
        } else {
            const Shape* shape = nullptr;
            for (const Shape& s : kShapes) {
                if (verb == s.name) shape = &s;
            }
            if (!shape) return fail(line_number, "unknown step \"" + std::string(words[0]) + "\"");
            step.kind = shape->kind;
            // The verb is a word too, so drag with its four numbers must have five words; extra
            // words are refused like missing ones.
            if (static_cast<int>(words.size()) != shape->count + 1) {
                return fail(line_number, std::string(shape->name) + " needs " + shape->what);
            }
            for (int i = 1; i <= shape->count; ++i) {
                int v = 0;
                // The wheel mixes two ranges: its x and y run from 0 to 100000 like other
                // positions, its third number from -1000 to 1000.
                const bool notches = step.kind == StepKind::Wheel && i == 3;
                const int low = notches ? -kMaxNotches : step.kind == StepKind::Wheel ? 0 : shape->low;
                const int high = notches ? kMaxNotches : shape->high;
                if (!Number(words[static_cast<size_t>(i)], low, high, v)) {
                    return fail(line_number, std::string(shape->name) + " needs " + shape->what + ", not \"" +
                                                 std::string(words[static_cast<size_t>(i)]) + "\"");
                }
                step.numbers.push_back(v);
            }
        }
        // Reached only once every check of the line has passed; typed texts were added earlier.
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

ParsedScript ParseScriptFile(const std::string& path) {
    const FileText file = ReadUserFile(path);
    if (!file.error.empty()) return ParsedScript{{}, file.error};
    ParsedScript parsed = ParseScript(file.text);
    if (!parsed.error.empty()) parsed.error = path + ": " + parsed.error;
    return parsed;
}

}  // namespace vandrelmark::demo
