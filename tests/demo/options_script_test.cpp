// The demo host's command line and its scripts: what is read, and a clear error for everything else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "demo/options.h"
#include "demo/script.h"

namespace vandrelmark::demo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks the demo's two text readers and the key lookup. ParseOptions turns an argument list into
// options, and ParseScript turns text into steps that remember their line. Both report a failure
// in an error string that is empty on success, so a test looks at that string as well as at the
// values read. The refusal tests are tables holding the exact messages: rewording a message means
// changing its row here too. ParseScriptFile is tested only for files it cannot read, and
// KeyByName on its own, where None is the answer to a name it does not know.
TEST(ParseOptions, ReadsEveryOption) {
    // The -platform pair belongs to Qt and leaves no trace in the options; the empty error shows
    // that its value was passed over with it.
    const ParsedOptions p = ParseOptions({"--rows", "1000000", "--lang", "3", "--script", "s.txt",
                                          "--screenshot", "out.png", "-platform", "offscreen"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.rows, 1000000);
    EXPECT_EQ(p.options.language, 3);
    EXPECT_EQ(p.options.script, "s.txt");
    EXPECT_EQ(p.options.screenshot, "out.png");
    EXPECT_FALSE(p.options.csv.has_value());
    EXPECT_FALSE(p.options.help);

    // A call of its own, because --csv is refused beside the --rows of the long command line
    // above.
    EXPECT_EQ(ParseOptions({"--csv", "orders.csv"}).options.csv, "orders.csv");
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    EXPECT_TRUE(ParseOptions({"-h"}).options.help);
    EXPECT_EQ(ParseOptions({}).options.language, 0);
    EXPECT_TRUE(ParseOptions({}).options.restore_prompt) << "the demo asks to restore on switching off";
    EXPECT_FALSE(ParseOptions({"--no-restore-prompt"}).options.restore_prompt);
    EXPECT_FALSE(ParseOptions({}).options.grouped);
    EXPECT_TRUE(ParseOptions({"--grouped", "--rows", "50"}).options.grouped);
    // Both ends of the range are accepted. Their neighbours outside it, 0 and 10000001, are in the
    // table of refusals.
    EXPECT_EQ(ParseOptions({"--rows", "1"}).options.rows, 1);
    EXPECT_EQ(ParseOptions({"--rows", "10000000"}).options.rows, 10000000);
}

TEST(ParseOptions, LeavesQtsOwnOptionsToQt) {
    // Three shapes of Qt option are mixed: with the value in the next argument (-platform), with
    // it after an equals sign (-style=fusion), and without one (-reverse). Taking the wrong shape
    // shows up as an error: if -reverse swallowed the argument after it, -qwindowgeometry would be
    // gone and 800x600 would be left over as an unexpected argument.
    const ParsedOptions p =
        ParseOptions({"-platform", "offscreen", "-style=fusion", "-stylesheet", "a.qss", "-reverse",
                      "-qwindowgeometry", "800x600", "--rows", "5", "-widgetcount", "-qmljsdebugger=port:1"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.rows, 5) << "a value of Qt's is not taken for one of ours, nor ours for Qt's";
    // An option that takes a value takes the next argument even when it looks like another option,
    // so no row count is read.
    EXPECT_EQ(ParseOptions({"-style", "--rows"}).options.rows, std::nullopt)
        << "\"--rows\" is -style's value";
}

TEST(ParseOptions, RefusesBadCommandLines) {
    struct Case {
        const char* label;
        std::vector<std::string> args;
        const char* error;
    };
    // Messages quote the argument as it was typed. The twenty-digit row count does not fit in 64
    // bits and must get the same message as 10000001, not wrap round to a number within the range.
    // The equals form is not open to every Qt option: -style=fusion passes in the test above,
    // while -platform=offscreen is refused here.
    const Case cases[] = {
        {"unknown option", {"--colour"}, "unknown option --colour"},
        {"a bare file name",
         {"my.csv"},
         "unexpected argument \"my.csv\" (a CSV file goes after --csv, a script after --script)"},
        {"one of ours with a single dash", {"-rows", "5"}, "unknown option -rows (did you mean --rows?)"},
        {"a single-dash option nobody knows", {"-x"}, "unknown option -x"},
        {"a lone dash",
         {"-"},
         "unexpected argument \"-\" (a CSV file goes after --csv, a script after --script)"},
        {"Qt's option with the value ours would take",
         {"-platform=offscreen"},
         "unknown option -platform=offscreen"},
        {"Qt's option without its value", {"--rows", "5", "-platform"}, "-platform needs a value"},
        {"missing value", {"--csv"}, "--csv needs a value"},
        {"rows zero", {"--rows", "0"}, "--rows needs a whole number from 1 to 10,000,000, not \"0\""},
        {"rows past the limit",
         {"--rows", "10000001"},
         "--rows needs a whole number from 1 to 10,000,000, not \"10000001\""},
        {"rows negative", {"--rows", "-5"}, "--rows needs a whole number from 1 to 10,000,000, not \"-5\""},
        {"rows not a number",
         {"--rows", "many"},
         "--rows needs a whole number from 1 to 10,000,000, not \"many\""},
        {"rows with a fraction",
         {"--rows", "1.5"},
         "--rows needs a whole number from 1 to 10,000,000, not \"1.5\""},
        {"rows beyond 64 bits",
         {"--rows", "99999999999999999999"},
         "--rows needs a whole number from 1 to 10,000,000, not \"99999999999999999999\""},
        {"language past 5", {"--lang", "6"}, "--lang needs a whole number from 0 to 5, not \"6\""},
        {"csv and rows", {"--csv", "a.csv", "--rows", "5"}, "--csv and --rows cannot be used together"},
        {"given twice", {"--rows", "5", "--rows", "6"}, "--rows is given twice"},
        {"no prompt twice",
         {"--no-restore-prompt", "--no-restore-prompt"},
         "--no-restore-prompt is given twice"},
        {"empty screenshot name", {"--screenshot", ""}, "--screenshot needs a file name"},
        {"grouped twice", {"--grouped", "--grouped"}, "--grouped is given twice"},
        {"grouped with a csv file",
         {"--csv", "a.csv", "--grouped"},
         "--grouped groups the sample orders; it cannot be used with --csv"},
        {"grouped with a single dash", {"-grouped"}, "unknown option -grouped (did you mean --grouped?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ParsedOptions p = ParseOptions(c.args);
        EXPECT_EQ(p.error, c.error);
        // In this table only "unknown option" and "unexpected argument" begin with "un"; the other
        // messages begin with the option's name. A new message starting with "un" would be
        // expected to bring the usage text as well, whatever it is about.
        EXPECT_EQ(p.usage, std::string(c.error).starts_with("un"))
            << "the usage text comes with an unknown argument";
    }
    EXPECT_THAT(HelpText(), HasSubstr("--rows N"));
}

TEST(ParseScript, ReadsEachStep) {
    // Fifteen lines give thirteen steps: the comment line and the blank line yield none. The text
    // also mixes letter case, puts a comment after a step and ends one line with CR LF.
    const ParsedScript s = ParseScript(
        "# a demo\n"
        "move 10 20\n"
        "click 30 40   # the header button\n"
        "\n"
        "press 1 2\r\n"
        "release 3 4\n"
        "drag 1 2 300 4\n"
        "wheel 5 6 -3\n"
        "key Down\n"
        "KEY tab SHIFT ctrl\n"
        "key f5 alt\n"
        "answer 2\n"
        "wait 250\n"
        "screenshot out/step.png\n"
        "Status\n");
    ASSERT_EQ(s.error, "");
    // Stops the test on a wrong count, since the checks below index up to steps[12].
    ASSERT_EQ(s.steps.size(), 13u);
    EXPECT_EQ(s.steps[0].kind, StepKind::Move);
    EXPECT_THAT(s.steps[0].numbers, ElementsAre(10, 20));
    EXPECT_EQ(s.steps[0].line, 2);
    EXPECT_EQ(s.steps[1].kind, StepKind::Click);
    EXPECT_EQ(s.steps[2].kind, StepKind::Press);
    EXPECT_EQ(s.steps[2].line, 5);
    EXPECT_EQ(s.steps[3].kind, StepKind::Release);
    EXPECT_THAT(s.steps[4].numbers, ElementsAre(1, 2, 300, 4));
    // The third number of wheel may be negative, unlike the two before it, which are a position.
    EXPECT_THAT(s.steps[5].numbers, ElementsAre(5, 6, -3));
    EXPECT_EQ(s.steps[6].key, rt::ui::KeyCode::Down);
    EXPECT_EQ(s.steps[7].key, rt::ui::KeyCode::Tab);
    // Modifiers follow the key name and are joined as bits, so their order does not matter.
    EXPECT_EQ(s.steps[7].key_flags, rt::ui::ShiftFlag | rt::ui::ControlFlag);
    EXPECT_EQ(s.steps[8].key, static_cast<rt::ui::KeyCode>(116)) << "F5";
    EXPECT_EQ(s.steps[8].key_flags, rt::ui::AltFlag);
    EXPECT_THAT(s.steps[9].numbers, ElementsAre(2));
    EXPECT_THAT(s.steps[10].numbers, ElementsAre(250));
    EXPECT_EQ(s.steps[11].file, "out/step.png");
    EXPECT_EQ(s.steps[12].kind, StepKind::Status);
    // A script without text is valid and simply has no steps.
    EXPECT_EQ(ParseScript("").steps.size(), 0u);
    EXPECT_EQ(ParseScript("").error, "");
}

// A byte-order mark at the start is dropped, as a CSV file's is; anywhere else it is no step.
TEST(ParseScript, DropsAByteOrderMarkAtTheStart) {
    // In the second text a mark left in place would stand as a word before the #, so the comment
    // line would be read as a step. When adding texts, mind that a hex escape takes in every hex
    // digit after it: a word starting with a to f needs a split literal.
    for (const char* text : {"\xEF\xBB\xBFstatus\n", "\xEF\xBB\xBF# a comment\nstatus\n"}) {
        SCOPED_TRACE(text);
        const ParsedScript s = ParseScript(text);
        EXPECT_EQ(s.error, "");
        ASSERT_EQ(s.steps.size(), 1u);
        EXPECT_EQ(s.steps[0].kind, StepKind::Status);
    }
    EXPECT_THAT(ParseScript("status\n\xEF\xBB\xBFstatus\n").error, HasSubstr("line 2: "));
}

// A file that opens but cannot be read is an error naming the file and the reason, not an empty script.
TEST(ParseScriptFile, AReadErrorIsAnError) {
    // On Linux a process can open its own memory file, but a read at offset 0 fails with EIO
    // because nothing is mapped there. That gives a failing read after a successful open without
    // any set-up.
    const ParsedScript s = ParseScriptFile("/proc/self/mem");
    EXPECT_EQ(s.error, "/proc/self/mem: cannot be read: " + std::string(std::strerror(EIO)));
    EXPECT_TRUE(s.steps.empty());
}

TEST(ParseScript, RefusesMalformedScripts) {
    struct Case {
        const char* label;
        const char* text;
        const char* error;
    };
    // Each message starts with the line number. A wrong count of numbers gives the bare rule,
    // while a number that is malformed or out of range is quoted after it. The bad byte in the
    // click line is reported as an encoding error, not as a bad number. In the last row the first
    // line is valid, yet its step is dropped with the rest.
    const Case cases[] = {
        {"unknown step", "move 1 2\nclik 3 4\n", "line 2: unknown step \"clik\""},
        {"too few numbers", "click 3\n", "line 1: click needs x and y, whole pixels from 0"},
        {"too many numbers", "move 1 2 3\n", "line 1: move needs x and y, whole pixels from 0"},
        {"not a number", "click a 4\n", "line 1: click needs x and y, whole pixels from 0, not \"a\""},
        {"negative position", "click -1 4\n", "line 1: click needs x and y, whole pixels from 0, not \"-1\""},
        {"huge position", "click 100001 4\n",
         "line 1: click needs x and y, whole pixels from 0, not \"100001\""},
        {"wheel position negative", "wheel -1 4 1\n",
         "line 1: wheel needs x, y and a number of notches, not \"-1\""},
        {"wheel notches out of range", "wheel 1 4 1001\n",
         "line 1: wheel needs x, y and a number of notches, not \"1001\""},
        {"wait too long", "wait 60001\n", "line 1: wait needs milliseconds, 0 to 60000, not \"60001\""},
        {"answer zero", "answer 0\n",
         "line 1: answer needs the number of a message box button, 1 to 3, not \"0\""},
        {"key without a name", "key\n", "line 1: key needs the name of a key"},
        {"unknown key", "key Hyper\n", "line 1: unknown key \"Hyper\""},
        {"unknown modifier", "key A super\n", "line 1: unknown modifier \"super\" (shift, ctrl or alt)"},
        {"screenshot without a file", "screenshot\n",
         "line 1: screenshot needs one file name (without blanks)"},
        {"not UTF-8", "move 1 2\nclick \xFF 1\n", "line 2: the text is not UTF-8"},
        {"status with an argument", "status now\n", "line 1: status takes nothing after it"},
        {"no step is kept", "move 1 2\nmove 1\n", "line 2: move needs x and y, whole pixels from 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ParsedScript s = ParseScript(c.text);
        EXPECT_EQ(s.error, c.error);
        EXPECT_TRUE(s.steps.empty());
    }
    EXPECT_EQ(ParseScriptFile("/no/such/script.txt").error,
              "/no/such/script.txt: cannot be read (no such file, or no permission)");
}

TEST(ParseScript, TypeTakesTheRestOfItsLineWhateverItHolds) {
    struct Case {
        const char* label;
        const char* line;
        // The text the step must hold; in the second table, the error message instead.
        const char* text;
    };
    // One blank ends the verb and everything after it is text. In the second row two blanks follow
    // the verb, so the text starts with one, and its # opens no comment.
    const Case cases[] = {
        {"a word", "type Oslo", "Oslo"},
        {"blanks, a hash and quotes stay", "type  O'Brien \"#2\" ~ ", " O'Brien \"#2\" ~ "},
        {"any letter case of the verb, leading blanks", "  TYPE *?%_", "*?%_"},
        {"UTF-8", "type \xE5\x8C\x97\xE4\xBA\xAC Z\xC3\xBCrich", "\xE5\x8C\x97\xE4\xBA\xAC Z\xC3\xBCrich"},
        {"a tab as the blank", "type\tx", "x"},
        {"a CR of a CRLF line is no part of it", "type a\r", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ParsedScript s = ParseScript(std::string(c.line) + "\nkey Enter\n");
        ASSERT_EQ(s.error, "");
        ASSERT_EQ(s.steps.size(), 2u);
        EXPECT_EQ(s.steps[0].kind, StepKind::Type);
        EXPECT_EQ(s.steps[0].text, c.text);
        EXPECT_EQ(s.steps[1].line, 2);
    }
    // These lines are parsed without a line feed after them, so a last line without an ending is
    // checked too.
    const Case refused[] = {
        {"nothing to type", "type", "line 1: type needs the text to type after one blank"},
        {"only the blank", "type ", "line 1: type needs the text to type after one blank"},
        {"not UTF-8", "type \xFF", "line 1: the text is not UTF-8"},
        {"a longer word is no type step", "typed x", "line 1: unknown step \"typed\""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ParseScript(c.line).error, c.text);
    }
}

TEST(KeyByName, NamesEveryKeyAScriptCanType) {
    using rt::ui::KeyCode;
    EXPECT_EQ(KeyByName("Enter"), KeyCode::Enter);
    EXPECT_EQ(KeyByName("esc"), KeyCode::Escape);
    EXPECT_EQ(KeyByName("PageDown"), KeyCode::PageDown);
    // Letters and digits map to the character code of the capital letter or digit: q gives 81, the
    // code of Q, and 7 gives 55.
    EXPECT_EQ(KeyByName("q"), static_cast<KeyCode>(81));
    EXPECT_EQ(KeyByName("7"), static_cast<KeyCode>(55));
    EXPECT_EQ(KeyByName("F12"), KeyCode::F12);
    // Function keys run from F1 to F12; the numbers on either side give None.
    EXPECT_EQ(KeyByName("F13"), KeyCode::None);
    EXPECT_EQ(KeyByName("F0"), KeyCode::None);
    EXPECT_EQ(KeyByName(""), KeyCode::None);
    EXPECT_EQ(KeyByName("ab"), KeyCode::None);
    // A punctuation key answers to its character and to its name.
    EXPECT_EQ(KeyByName("."), KeyCode::Period);
    EXPECT_EQ(KeyByName("Period"), KeyCode::Period);
    EXPECT_EQ(KeyByName("'"), KeyCode::Quote);
    EXPECT_EQ(KeyByName("\\"), KeyCode::Backslash);
    EXPECT_EQ(KeyByName("leftbracket"), KeyCode::LeftBracket);
    EXPECT_EQ(KeyByName("*"), KeyCode::None) << "a shifted character is its key with shift: key 8 shift";
}

}  // namespace
}  // namespace vandrelmark::demo
