// Runs a parsed script (script.h) against the demo's windows as a person would use them: mouse and keys go
// to the Qt window in front as Qt events, so they take the viewer's road into the runtime; "answer" presses
// a button of the message box on the screen. Each step runs from the event loop, so that a step can act
// inside a response window or a message box that an earlier step opened.
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "demo/script.h"
#include "demo/w_demo.h"
#include "platform/dw/datawindow.h"
#include "viewer/viewer.h"

namespace vandrelmark::demo {

// The windows as the screen shows them: `main` and every other open, visible platform window (a response
// window, the add-on's dialogs) in its frame (viewer/window_frame.h) where it lies on the screen, later
// ones in front, on a canvas that holds them all.
QImage Snapshot(const viewer::Viewer& viewer, const rt::ui::Window& main);

// Writes Snapshot as a PNG; "" on success, else what went wrong.
std::string WriteSnapshot(const viewer::Viewer& viewer, const rt::ui::Window& main, const std::string& path);

// The line a "status" step prints: "rows 12 of 300; filter (F); sort S", the rows `grid` shows and all its
// rows but the deleted ones, its filter and sort as Describe answers them, "none" for either when unset.
std::string GridStatus(const rt::dw::DataWindow& grid);

// A key pressed and released as a keyboard does it, with the text it types (flags: rt::ui::KeyFlags): the
// press goes to the window `front` answers, the release to the one it answers then (the key may have
// opened or closed a window).
void SendKey(const std::function<QWidget*()>& front, int qt_key, uint32_t flags, const QString& text);
// Types `text` as a keyboard does: each character a key of the US keyboard types as that key (SendKey),
// any other as an input method's commit.
void SendText(const std::function<QWidget*()>& front, const QString& text);

class ScriptRunner {
  public:
    // `done` runs once, after the last step (0), or at a step that could not be carried out (2, with the
    // message printed, naming `script_file` and the step's line).
    ScriptRunner(viewer::Viewer& viewer, const w_demo& main, std::string script_file,
                 std::vector<ScriptStep> steps, std::function<void(int)> done);
    void Start();

  private:
    void Next();
    bool Run(const ScriptStep& step, std::string& error);
    QWidget* Front() const;

    viewer::Viewer& viewer_;
    const w_demo& main_;
    std::string script_file_;
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    std::function<void(int)> done_;
    bool finished_ = false;
};

}  // namespace vandrelmark::demo
