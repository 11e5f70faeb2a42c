// The demo program as a person starts it: good runs write their screenshot and end with 0; a command
// line, CSV file or script that cannot be used gives a clear message and exit status 2, never a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "demo/script.h"

namespace {

using ::testing::HasSubstr;

namespace fs = std::filesystem;

// A status of -1 means the demo could not be started at all. No test expects it, so such a run
// fails whichever status is asked for.
struct Outcome {
    int status = -1;
    // Standard output comes first and standard error is appended whole, so the order of lines
    // across the two streams is not kept.
    std::string output;  // standard output and standard error
    std::string errors;  // standard error alone
};

// Makes one shell word of any text. Within single quotes nothing is special but the quote itself,
// so each one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Gives each test a folder of its own and a way to run the real program in it through the shell.
// File fills the folder with input, Path names what a run should write there, and Demo returns
// what the run printed and how it ended.
class DemoProgram : public ::testing::Test {
  protected:
    DemoProgram() {
        // One folder per test and process: several builds of the project may run their tests at once.
        dir_ = fs::temp_directory_path() /
               ("vandrelmark_demo_test_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(getpid()));
        // A process that was killed may have left a folder under the same test name and process
        // number; its old pictures would make a later check pass wrongly.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~DemoProgram() override { fs::remove_all(dir_); }

    std::string File(const std::string& name, const std::string& content) {
        const fs::path p = dir_ / name;
        // Binary mode keeps the bytes as given, which the byte-order mark and the text that is not
        // UTF-8 rely on. The unnamed stream closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Runs the demo with `args` as a bare shell starts it: no display and no runtime folder; the working
    // folder and TMPDIR are this test's folder.
    Outcome Demo(const std::string& args) {
        // The file for standard error lies beside the test's folder, not in it, so tests that list
        // the folder see only what the demo left there.
        const fs::path errors = dir_.parent_path() / (dir_.filename().string() + ".stderr");
        // `args` goes into the command as it stands, so a caller has to put paths through Quote.
        // The && keeps the demo from running in some other folder if cd fails.
        const std::string command =
            "cd " + Quote(dir_.string()) +
            " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR=" +
            Quote(dir_.string()) + " " + Quote(VM_DEMO_PROGRAM) + " " + args + " 2>" + Quote(errors.string());
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> buffer{};
        // The pipe is read to its end before it is closed; otherwise a demo that prints much could
        // block on a full pipe or be ended by writing to a closed one.
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            run.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        // A run ended by a signal gets 128 plus the signal's number, as a shell reports it: a
        // segmentation fault, signal 11, gives 139. A crash can therefore not be mistaken for the
        // refusal status 2.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // pclose has waited for the command to end, so the file is complete by now.
        std::ifstream in(errors, std::ios::binary);
        run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        run.output += run.errors;
        fs::remove(errors);
        return run;
    }

    fs::path dir_;
};

// Compares the eight bytes each PNG file begins with. A missing file or one shorter than that
// fails the read and gives false; the picture itself is not decoded.
bool IsPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> head{};
    in.read(head.data(), head.size());
    return in && std::string(head.data(), 8) == "\x89PNG\r\n\x1a\n";
}

TEST_F(DemoProgram, GoodRunsWriteTheirScreenshot) {
    struct Case {
        const char* label;
        std::string args;
    };
    const std::string csv = File("cities.csv", "City,Founded,Area\nOslo,1048,454.12\nBergen,1070,465.3\n");
    // The script takes a screenshot of its own before the final one, so this run has to leave two
    // files, step.png and script.png.
    const std::string script =
        File("steps.txt", "wheel 400 300 2\nclick 400 200\nkey Down\nscreenshot " + Path("step.png") + "\n");
    const Case cases[] = {
        {"the sample orders", "--screenshot " + Quote(Path("orders.png"))},
        {"generated rows", "--rows 2000 --lang 1 --screenshot " + Quote(Path("rows.png"))},
        {"a CSV file", "--csv " + Quote(csv) + " --screenshot " + Quote(Path("csv.png"))},
        {"a script", "--script " + Quote(script) + " --screenshot " + Quote(Path("script.png"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome run = Demo(c.args);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("screenshot: "));
        EXPECT_EQ(run.errors, "") << "a clean run prints only what the demo says, on standard output";
    }
    // TMPDIR is this folder, so a runtime folder made by one of the runs and not removed would
    // show up here.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("vandrelmark_demo-runtime-"))
            << "the private runtime folder is removed at the end";
    }
    for (const char* png : {"orders.png", "rows.png", "csv.png", "script.png", "step.png"}) {
        SCOPED_TRACE(png);
        EXPECT_TRUE(IsPng(Path(png)));
    }
}

// The width and height a PNG file's header gives.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The signature takes 8 bytes, the first chunk's length and type 4 each, so the width begins
    // at byte 16 and the height at byte 20; 24 bytes hold both.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // PNG numbers have their highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640. The bytes are
    // unsigned and widened before the shift, so a high bit does not turn into a sign.
    auto word = [&](size_t at) {
        return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 |
               head[at + 3];
    };
    return {word(16), word(20)};
}

// Ticks "Filter" and keeps only the cancelled orders through the Status column's panel.
constexpr const char* kFilterCancelled =
    "click 20 14\n"    // "Filter"
    "click 505 40\n"   // the Status column's header button
    "click 330 148\n"  // "(Select All)" off
    "click 330 164\n"  // Cancelled
    "click 377 374\n"  // OK
    "status\n";
// The status line is matched to the letter, with the count, the filter expression and the sort. A
// change to the sample orders or to the way the add-on writes its filter has to be carried over
// here.
constexpr const char* kCancelledOnly =
    "rows 78 of 300; filter (((vlkztcmp_5 in (\"Cancelled\")))); sort none\n";
constexpr const char* kEverything = "rows 300 of 300; filter none; sort none\n";

TEST_F(DemoProgram, AScriptCarriesOnInsideADialogItOpened) {
    // Filter on, the Customer column's panel, its text filters menu, "Begins With...": the custom filter
    // dialog opens and waits; the next steps run inside it: Tab to the value, "Kes", Enter. Opened again,
    // Esc closes it, the filter stays, and the next click is the main window's again: "Filter" off.
    constexpr const char* kBeginsWith = "click 230 40\nmove 100 126\nmove 102 126\nclick 300 172\n";
    // kBeginsWith is used twice because the dialog is opened twice. Each `status` step prints one
    // line: after Enter, after Esc, and after the filter is switched off.
    const std::string script =
        File("dialog.txt", std::string("click 20 14\n") + kBeginsWith +
                               "key Tab\ntype Kes\nkey Enter\nstatus\n" + kBeginsWith + "screenshot " +
                               Path("inside.png") + "\nkey Esc\nstatus\nclick 20 14\nstatus\n");
    // Without the prompt the last click on "Filter" restores at once; with it, the closing
    // `status` would find the prompt still open and the filter in place.
    const Outcome run =
        Demo("--no-restore-prompt --script " + Quote(script) + " --screenshot " + Quote(Path("end.png")));
    ASSERT_EQ(run.status, 0) << run.output;
    // The typed "Kes" appears in lower case because the filter compares lower-cased text on both
    // sides.
    const std::string kestrel =
        "rows 15 of 300; filter ((((LOWER(String(customer)) Like \"kes%\")))); sort none\n";
    // Joining the three lines into one string also checks that they follow each other directly, in
    // this order.
    EXPECT_THAT(run.output, HasSubstr(kestrel + kestrel + kEverything));
    EXPECT_EQ(PngSize(Path("inside.png")), PngSize(Path("end.png")))
        << "the dialog, centred on the screen, lies over the main window, centred too";
}

TEST_F(DemoProgram, StatusStepsShowWhatARoadDidAndTheRestorePromptAsks) {
    // "Filter" off asks first; the prompt's own coordinates: Cancel keeps the filter, OK restores.
    const std::string script = File("prompt.txt", std::string("status\n") + kFilterCancelled +
                                                      "click 20 14\nclick 531 131\nstatus\n"
                                                      "click 20 14\nclick 448 131\nstatus\n");
    const Outcome run = Demo("--script " + Quote(script) + " --screenshot " + Quote(Path("end.png")));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr(std::string(kEverything) + kCancelledOnly + kCancelledOnly + kEverything));
    EXPECT_EQ(run.errors, "");
}

TEST_F(DemoProgram, WithoutTheRestorePromptSwitchingOffRestoresAtOnce) {
    // A single click separates the two status lines, so a prompt that still appeared would leave
    // the filter on and fail the match.
    const std::string script = File("off.txt", std::string(kFilterCancelled) + "click 20 14\nstatus\n");
    const Outcome run =
        Demo("--no-restore-prompt --script " + Quote(script) + " --screenshot " + Quote(Path("end.png")));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(std::string(kCancelledOnly) + kEverything));
}

TEST_F(DemoProgram, ALanguageWithoutTextsIsWarnedAbout) {
    struct Case {
        const char* language;
        std::string warning;  // "" for none
    };
    // The table column read is the language number plus 2, so 2 reads column 4 and 5 reads column
    // 7. A language with some texts and one with none get different wordings.
    const Case cases[] = {
        {"0", ""},
        {"1", ""},
        {"2",
         "vandrelmark_demo: warning: --lang 2 reads column 4 of the language table "
         "(\u7e41\u4f53\u4e2d\u6587), "
         "which holds none of the add-on's 97 texts: the add-on shows no text\n"},
        {"5",
         "vandrelmark_demo: warning: --lang 5 reads column 7 of the language table (\u6cd5\u6587), which "
         "holds "
         "only 2 of the add-on's 97 texts: the others show empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Outcome run =
            Demo("--rows 3 --lang " + std::string(c.language) + " --screenshot " + Quote(Path("lang.png")));
        EXPECT_EQ(run.status, 0) << "the add-on still loads what the table holds";
        // Compared whole, so languages 0 and 1 must print nothing at all on standard error, and
        // the others just their one warning.
        EXPECT_EQ(run.errors, c.warning);
    }
}

// The pictures README.md shows, by their names in docs/.
std::set<std::string> ReadmePictures() {
    // README.md is looked for in the folder above docs/. parent_path only drops the last part, so
    // VM_DOCS_DIR must not end in a slash, or the search would stay in docs/ itself.
    std::ifstream in(fs::path(VM_DOCS_DIR).parent_path() / "README.md", std::ios::binary);
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> pictures;
    // Matches the target of a Markdown link or picture: for ![Grid](docs/grid.png) the captured
    // group is grid.png, without its folder. A picture shown twice counts once in the set.
    const std::regex picture(R"(\]\(docs/([^)]+\.png)\))");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), picture); it != std::sregex_iterator();
         ++it)
        pictures.insert((*it)[1].str());
    return pictures;
}

TEST_F(DemoProgram, TheScriptsOfReadmesPicturesRun) {
    // As scripts/screenshots.sh runs them, here with this test's folder to write into.
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(VM_DOCS_DIR)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        // The demo's own parser reads the script, so the test learns which files to expect from
        // the same steps the program carries out.
        const vandrelmark::demo::ParsedScript script =
            vandrelmark::demo::ParseScriptFile(entry.path().string());
        ASSERT_EQ(script.error, "");
        const Outcome run =
            Demo("--script " + Quote(entry.path().string()) + " --screenshot " + Quote(Path("end.png")));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.errors, "");
        int pictures = 0;
        for (const vandrelmark::demo::ScriptStep& step : script.steps) {
            if (step.kind != vandrelmark::demo::StepKind::Screenshot) continue;
            ++pictures;
            made.insert(step.file);
            // The script names its file without a folder, and the demo runs with the test's folder
            // as its working folder, so the new picture lands there and the one in docs/ stays
            // untouched.
            EXPECT_TRUE(IsPng(Path(step.file))) << step.file;
            EXPECT_TRUE(fs::exists(fs::path(VM_DOCS_DIR) / step.file)) << "README's picture, in docs/";
        }
        // A script in docs/ that takes no picture would otherwise pass unnoticed.
        EXPECT_GT(pictures, 0);
    }
    // Two empty sets would be equal too, so this lower bound keeps the comparison below from
    // passing when no script or no link was found.
    EXPECT_GE(made.size(), 3u);
    EXPECT_EQ(made, ReadmePictures()) << "every picture README shows is made by a script, and no other";
}

TEST_F(DemoProgram, WithoutADisplayItRunsOffscreenAndSaysWhereTheScreenshotIs) {
    // With no --screenshot the demo picks the file itself. The working folder and TMPDIR are both
    // the test's folder, and the message has to give the full path so that the user can find it.
    const Outcome run = Demo("--rows 10");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("no display"));
    EXPECT_THAT(run.output, HasSubstr(Path("vandrelmark_demo.png")));
    EXPECT_TRUE(IsPng(Path("vandrelmark_demo.png")));
}

TEST_F(DemoProgram, HelpDescribesTheOptions) {
    const Outcome run = Demo("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("Usage: vandrelmark_demo"));
    for (const char* text : {"--screenshot FILE", "--no-restore-prompt", "1 Simplified Chinese", "status;",
                             "window in front (a dialog's own", "at most 32,767 columns"}) {
        EXPECT_THAT(run.output, HasSubstr(text));
    }
}

TEST_F(DemoProgram, BadInputEndsWithAMessageAndStatusTwo) {
    struct Case {
        const char* label;
        std::string args;
        std::string message;
    };
    const std::string empty = File("empty.csv", "");
    // This file is a valid CSV, so the case using it fails only because its name comes without
    // --csv.
    const std::string csv_file = File("my.csv", "a\n1\n");
    std::string wide_header = "c";
    // One "c" and 39,999 more make 40,000 columns, past the 32,767 the grid holds; the message has
    // to give both numbers.
    for (int i = 1; i < 40'000; ++i)
        wide_header += ",c";
    const std::string wide = File("wide.csv", wide_header + "\n");
    const std::string ragged = File("ragged.csv", "a,b\n1,2\n3\n");
    const std::string quoted = File("quoted.csv", "a,b\n\"x,2\n");
    const std::string stray = File("stray.csv", "a,b\nx\"y,2\n");
    // The byte F8 occurs nowhere in valid UTF-8. The literal is split after it because a hex
    // escape takes in every hex digit that follows, and "be" would be read as part of the number.
    const std::string latin1 = File("latin1.csv",
                                    "city\nK\xF8"
                                    "benhavn\n");
    const std::string bad_script = File("bad.txt", "move 1 2\nclick here\n");
    // This script and the next one are well formed, so they pass the parser and fail only at the
    // step that cannot be done. The message still has to name the script and the line.
    const std::string no_box = File("nobox.txt", "answer 1\n");
    const std::string bad_shot = File("shot.txt", "move 1 1\nscreenshot " + Path("no/such/x.png") + "\n");
    // /proc/self/mem can be opened, but reading from its start fails with EIO because nothing is
    // mapped at address zero. It thus reaches the failed read rather than the failed open, which
    // the missing files cover.
    const Case cases[] = {
        {"missing CSV", "--csv " + Quote(Path("missing.csv")), "missing.csv: cannot be read"},
        {"empty CSV", "--csv " + Quote(empty), "empty.csv: the file is empty"},
        {"ragged CSV", "--csv " + Quote(ragged), "ragged.csv: line 3: 1 field where the header has 2"},
        {"unclosed quote", "--csv " + Quote(quoted), "quoted.csv: line 2: a quoted field is never closed"},
        {"stray quote", "--csv " + Quote(stray), "stray.csv: line 2: a quote inside a field"},
        {"not UTF-8", "--csv " + Quote(latin1), "latin1.csv: line 2: the text is not UTF-8"},
        {"more columns than the grid holds", "--csv " + Quote(wide),
         "wide.csv: line 1: 40,000 columns, more than the grid holds (32,767)"},
        {"a folder as CSV", "--csv " + Quote(dir_.string()), "not a file"},
        {"rows zero", "--rows 0", "--rows needs a whole number from 1 to 10,000,000"},
        {"rows too many", "--rows 10000001", "--rows needs a whole number from 1 to 10,000,000"},
        {"rows not a number", "--rows lots", "--rows needs a whole number from 1 to 10,000,000"},
        {"malformed script", "--script " + Quote(bad_script), "bad.txt: line 2: click needs x and y"},
        {"missing script", "--script " + Quote(Path("none.txt")), "none.txt: cannot be read"},
        {"a CSV file that cannot be read", "--csv /proc/self/mem",
         "/proc/self/mem: cannot be read: " + std::string(std::strerror(EIO))},
        {"a script that cannot be read", "--script /proc/self/mem",
         "/proc/self/mem: cannot be read: " + std::string(std::strerror(EIO))},
        {"a script step that cannot be done",
         "--script " + Quote(no_box) + " --screenshot " + Quote(Path("x.png")),
         no_box + ": line 1: answer: no message box is showing"},
        {"a screenshot step that cannot be written", "--script " + Quote(bad_shot),
         bad_shot + ": line 2: " + Path("no/such/x.png") + ": the screenshot cannot be written"},
        {"unwritable screenshot", "--rows 3 --screenshot " + Quote(Path("no/such/folder/x.png")),
         "the screenshot cannot be written"},
        {"unknown option", "--frobnicate", "unknown option --frobnicate\n\nUsage: vandrelmark_demo"},
        {"a bare file name", Quote(csv_file),
         "unexpected argument \"" + csv_file +
             "\" (a CSV file goes after --csv, a script after --script)\n\nUsage:"},
        {"a single-dash option", "-rows 5", "unknown option -rows (did you mean --rows?)\n\nUsage:"},
        {"language out of range", "--lang 9", "--lang needs a whole number from 0 to 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome run = Demo(c.args);
        // The status has to be exactly 2: a crash gives 128 or more, and a demo that never started
        // gives -1.
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_THAT(run.output, HasSubstr("vandrelmark_demo: "));
        EXPECT_THAT(run.output, HasSubstr(c.message));
    }
}

// A screenshot that cannot be written ends the demo before its script runs: no step is done.
TEST_F(DemoProgram, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheScriptRuns) {
    const std::string script = File("steps.txt", "status\nscreenshot " + Path("step.png") + "\n");
    // The two targets fail for different reasons: the first is an existing folder, the second lies
    // in a folder that does not exist.
    for (const std::string& shot : {dir_.string(), Path("no/such/folder/x.png")}) {
        SCOPED_TRACE(shot);
        const Outcome run = Demo("--script " + Quote(script) + " --screenshot " + Quote(shot));
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_THAT(run.errors,
                    HasSubstr("vandrelmark_demo: " + shot + ": the screenshot cannot be written"));
        // A status line begins with "rows ", so finding none shows that the script's first step
        // was not carried out.
        EXPECT_THAT(run.output, ::testing::Not(HasSubstr("rows "))) << "the script's status step did not run";
        EXPECT_FALSE(fs::exists(Path("step.png"))) << "nor its screenshot step";
    }
    // The folder was itself given as the screenshot's target, and the attempt must not have
    // removed or replaced it.
    EXPECT_TRUE(fs::is_directory(dir_));
}

// A script that begins with a byte-order mark runs; a CSV column read as text for an impossible date says
// so on standard error and the demo goes on.
TEST_F(DemoProgram, AByteOrderMarkAndAnImpossibleDate) {
    // The three bytes are the UTF-8 byte-order mark. Were they taken as part of the first word,
    // the step would not be known as `status`. The "s" after them is no hex digit, so the literal
    // needs no split.
    const std::string script = File("bom.txt", "\xEF\xBB\xBFstatus\n");
    const std::string csv = File("people.csv", "Name,Born\nAda,1815-12-10\nBob,2024-02-30\n");
    const Outcome run = Demo("--csv " + Quote(csv) + " --script " + Quote(script) + " --screenshot " +
                             Quote(Path("end.png")));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("rows 2 of 2; filter none; sort none\n"));
    // The program puts its own name and "warning:" before the text the data set gives. The match
    // is exact, so nothing else may appear on standard error.
    EXPECT_EQ(
        run.errors,
        "vandrelmark_demo: warning: people.csv: line 3: \"2024-02-30\" in column \"Born\" is no date: the "
        "column is read as text\n");
}

}  // namespace
