// The scripted host: a fresh runtime with a window that holds a DataWindow control on a definition and its
// data, driven by pointer, click and key steps the way a user would. The suites of the add-on build their
// tests on it.
//
//   ScriptedHost host(kGrid);                 // d_host registered, w_host opened with dw_1 showing it
//   host.AddRows({{"1", "Oslo"}, {"2", std::nullopt}});
//   host.ClickObject("city", 2);              // pointer over row 2's city, press, release
//   host.Key(KeyCode::Down);
//   host.TypeText("Zürich");                 // keys and their text, one character after another
//   EXPECT_EQ(host.engine().GetRow(), 3);
//   EXPECT_THAT(host.trace().Only({"clicked"}), ...);
//
// Each ScriptedHost makes its own runtime (ScopedRuntime), current for the host's lifetime: create one per
// test, after nothing else of the runtime.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/driver.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

namespace rt::ui::testing {

struct HostOptions {
    std::string dataobject = "d_host";
    int32_t workspace_width = 4000;
    int32_t workspace_height = 2500;
    int32_t dw_x = 100;
    int32_t dw_y = 100;
    int32_t dw_width = 3000;
    int32_t dw_height = 1800;
    bool title_bar = false;
    bool resizable = false;
    bool vscroll = true;
    bool hscroll = false;
};

// The host window: one DataWindow control, dw_1, first in the tab order.
class w_host : public Window {
  public:
    w_host();
    DataWindowControl* dw_1;
};

// True when the focus is on nothing or on a live object that shows: no hidden or destroyed control has
// the keyboard.
bool FocusIsLive();

class ScriptedHost {
  public:
    // Registers `definition` under options.dataobject, opens w_host and gives dw_1 that DataObject. A
    // definition that does not read throws std::invalid_argument with the reader's error.
    explicit ScriptedHost(std::string_view definition, HostOptions options = {});
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // Registers another DataWindow object (a drop-down child, the add-on's objects); throws as above.
    void Register(std::string_view name, std::string_view definition);

    Context& runtime() { return *runtime_; }
    w_host& window() { return *window_; }
    DataWindowControl& dw() { return *window_->dw_1; }
    dw::DataWindow& engine() { return window_->dw_1->engine(); }
    EventTrace& trace() { return runtime_->trace(); }
    // The message boxes shown so far; Answer() scripts the next answers.
    RecordedMessageBoxes& message_boxes() { return *boxes_; }
    // The response-window driver: Then() adds the steps a dialog opened later will get.
    ScriptedDriver& driver() { return *driver_; }

    // Appends rows, one text per column in column order (nullopt for a null item); the first new row's
    // number. A text that does not convert to its column's type throws std::invalid_argument.
    int64_t AddRows(std::initializer_list<std::vector<std::optional<std::string>>> rows);

    // Where an object of dw_1 shows at `row` (detail objects) in the window's work space: (dx, dy) from its
    // top-left corner, its middle by default. Throws std::invalid_argument when the object is not shown.
    Point PointOf(std::string_view object, int64_t row = 0, int32_t dx = -1, int32_t dy = -1) const;

    // ---- Steps ----
    void MoveTo(int32_t x, int32_t y);
    void MoveOver(std::string_view object, int64_t row = 0, int32_t dx = -1, int32_t dy = -1);
    void Press();
    void Release();
    void Click(int32_t x, int32_t y);
    void ClickObject(std::string_view object, int64_t row = 0, int32_t dx = -1, int32_t dy = -1);
    void Key(KeyCode key, uint32_t flags = NoKeyFlags);
    // Types `text` into whatever has the focus, key by key as a person does (input.h TypeText).
    void TypeText(std::string_view text);

  private:
    ScopedRuntime runtime_;
    std::shared_ptr<RecordedMessageBoxes> boxes_;
    std::shared_ptr<ScriptedDriver> driver_;
    Ref<w_host> window_;
};

}  // namespace rt::ui::testing
