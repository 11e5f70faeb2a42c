// The demo host: a window with a DataWindow grid over the sample orders or a CSV file, shown by the viewer.
// Bad input (a command line, a CSV file or a script that cannot be used, a screenshot that cannot be
// written) ends it with a message and exit status 2 before any window opens.
#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "demo/app_icon.h"
#include "demo/data_set.h"
#include "demo/host.h"
#include "demo/language_check.h"
#include "demo/options.h"
#include "demo/runtime_folder.h"
#include "demo/script.h"
#include "demo/script_runner.h"
#include "demo/user_files.h"
#include "platform/ui/context.h"
#include "viewer/viewer.h"

namespace {

using namespace vandrelmark::demo;

// Checks options, data, script and screenshot target before the QApplication exists, then opens
// the window and runs the event loop. The data set goes to OpenDemo, and the parsed steps go to a
// ScriptRunner that works on the viewer and the opened window. The runner reports back through the
// finish callback, which writes the screenshot and may quit the viewer. A failure reported there
// decides the exit status; otherwise the event loop's own code does.
int Fail(const std::string& message) {
    std::cerr << "vandrelmark_demo: " << message << "\n";
    return 2;
}

// A variable that is set but empty counts as no display. Only the environment is read, so a
// display that is named but cannot be reached still gives true.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        const int code = Fail(parsed.error);
        if (parsed.usage) std::cerr << "\n" << HelpText();
        return code;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << HelpText();
        return 0;
    }

    // Everything the user gave is read before any window opens.
    DataSet data;
    if (options.csv) {
        CsvResult csv = ReadCsvFile(*options.csv);
        if (!csv.error.empty()) return Fail(csv.error);
        // The last part of the path names the data set: "data/orders.csv" gives "orders.csv".
        data = CsvDataSet(std::move(csv.table),
                          QDir(QString::fromStdString(*options.csv)).dirName().toStdString());
    } else {
        data = OrdersDataSet(options.rows.value_or(kDefaultOrders));
    }
    for (const std::string& warning : data.warnings)
        std::cerr << "vandrelmark_demo: warning: " << warning << "\n";
    if (const std::string warning = LanguageWarning(options.language); !warning.empty())
        std::cerr << "vandrelmark_demo: warning: " << warning << "\n";
    std::vector<ScriptStep> steps;
    if (options.script) {
        ParsedScript script = ParseScriptFile(*options.script);
        if (!script.error.empty()) return Fail(script.error);
        steps = std::move(script.steps);
    }

    const bool display = HasDisplay();
    std::optional<std::string> screenshot = options.screenshot;
    // options.screenshot itself stays empty here, which is how finish later knows that the file
    // was not asked for and says why it was written.
    if (!display && !screenshot) screenshot = QDir::temp().filePath("vandrelmark_demo.png").toStdString();
    if (screenshot) {
        if (const std::string problem = WriteProblem(*screenshot); !problem.empty())
            return Fail(*screenshot + ": the screenshot cannot be written: " + problem);
    }
    // Qt picks its platform when the QApplication is built, so this must come first. A screenshot
    // run goes offscreen even where a display exists, unless the variable already names a
    // platform.
    if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    // Declared before the QApplication so that it is destroyed after it, and the folder outlasts
    // Qt's use of it.
    const PrivateRuntimeFolder runtime_folder;
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(DemoIcon());
    vandrelmark::viewer::Viewer::SilencePlatformNotices();
    rt::ui::Context& runtime = rt::ui::Runtime();
    // The event trace is for tests; a session of a person would keep every event it ever raised.
    runtime.trace().SetEnabled(false);
    int code = 0;
    {
        // The enclosing block ends before app does, so the viewer, the window reference and the
        // runner go while the QApplication still exists.
        vandrelmark::viewer::Viewer viewer(runtime);
        std::string error;
        const HostChoices choices{options.language, options.restore_prompt, options.grouped};
        rt::ui::Ref<w_demo> window = OpenDemo(runtime, data, choices, error);
        if (!rt::ui::IsValid(window)) return Fail(error);
        viewer.Sync();

        int finished = -1;
        // Success without a screenshot leaves the window open; a failure or a screenshot run
        // quits. A snapshot that cannot be written turns result 0 into 2.
        auto finish = [&](int result) {
            if (result == 0 && screenshot && rt::ui::IsValid(window)) {
                const std::string failed = WriteSnapshot(viewer, *window, *screenshot);
                if (!failed.empty()) {
                    std::cerr << "vandrelmark_demo: " << failed << "\n";
                    result = 2;
                } else if (!display && !options.screenshot) {
                    std::cout << "vandrelmark_demo: no display, so the demo ran offscreen; screenshot: "
                              << *screenshot << "\n";
                } else {
                    std::cout << "vandrelmark_demo: screenshot: " << *screenshot << "\n";
                }
            }
            finished = result;
            if (result != 0 || screenshot) viewer.Quit(result);
        };
        ScriptRunner runner(viewer, *window, options.script.value_or(""), std::move(steps), finish);
        runner.Start();
        code = app.exec();
        // finished stays -1 until the callback runs, so neither that nor a 0 replaces the loop's
        // code.
        if (finished > 0) code = finished;
        rt::ui::RunAsDispatch([&] {
            for (rt::ui::Window* w : runtime.Windows())
                rt::ui::ForceClose(*w);
        });
    }
    return code;
}
