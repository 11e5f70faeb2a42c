// The scripted host fixture.
#include "tests/support/host_fixture.h"

#include <stdexcept>

#include "platform/ui/focus.h"

namespace rt::ui::testing {

// Turns a definition and some options into an open window with a working DataWindow, then plays a
// user's input on it. The constructor installs the message box handler and response driver,
// registers the definition and prepares dw_1 before the window opens. Steps aimed at an object go
// through PointOf to window coordinates and then move the pointer; Press and Release carry no
// position, so a move must come first.
w_host::w_host() : Window("w_host") {
    dw_1 = &AddControl<DataWindowControl>("dw_1");
    dw_1->TabOrder = 10;
}

ScriptedHost::ScriptedHost(std::string_view definition, HostOptions options)
    : boxes_(std::make_shared<RecordedMessageBoxes>()), driver_(std::make_shared<ScriptedDriver>()) {
    runtime_->SetMessageBoxHandler(boxes_);
    runtime_->SetResponseDriver(driver_);
    Register(options.dataobject, definition);
    auto window = std::make_unique<w_host>();
    window->ResizeWorkSpace(options.workspace_width, options.workspace_height);
    DataWindowControl& dw = *window->dw_1;
    dw.Move(options.dw_x, options.dw_y);
    dw.Resize(options.dw_width, options.dw_height);
    dw.TitleBar = options.title_bar;
    dw.Resizable = options.resizable;
    dw.VScrollBar = options.vscroll;
    dw.HScrollBar = options.hscroll;
    if (dw.SetDataObject(options.dataobject) != 1) {
        throw std::invalid_argument("the registry has no DataWindow object " + options.dataobject);
    }
    // Taken before the move below, because the unique_ptr is empty afterwards.
    window_ = Ref<w_host>(window.get());
    OpenWindow(std::move(window));
}

// No focus at all counts as live. Validity is tested before IsShown so that a destroyed object is
// not examined further.
bool FocusIsLive() {
    GraphicObject* focus = GetFocus();
    return focus == nullptr || (IsValid(focus) && IsShown(*focus));
}

void ScriptedHost::Register(std::string_view name, std::string_view definition) {
    if (auto error = runtime_->object_registry().Register(name, definition)) {
        throw std::invalid_argument("definition of " + std::string(name) + ": " + error->ToString());
    }
}

// Columns are filled from 1, so a row with fewer entries leaves the rest as InsertRow made them.
// No rows gives 0. When a text fails to convert, the rows inserted so far stay, including the
// failing one.
int64_t ScriptedHost::AddRows(std::initializer_list<std::vector<std::optional<std::string>>> rows) {
    int64_t first = 0;
    for (const auto& items : rows) {
        const int64_t row = engine().InsertRow(0);
        if (first == 0) first = row;
        int column = 1;
        for (const auto& item : items) {
            const int r = item ? engine().SetItem(row, column, *item)
                               : engine().SetItem(row, column, Value::Null(ValueType::String));
            if (r != 1) {
                throw std::invalid_argument("row " + std::to_string(row) + " column " +
                                            std::to_string(column) + ": " +
                                            (item ? *item : std::string("null")) + " does not convert");
            }
            ++column;
        }
    }
    return first;
}

// A negative offset selects the middle, separately for each axis. With the control at x 100 and an
// object at 20, 300 wide, dx -1 gives 100 + 20 + 150 = 270 and dx 5 gives 125.
Point ScriptedHost::PointOf(std::string_view object, int64_t row, int32_t dx, int32_t dy) const {
    const DataWindowControl& d = *window_->dw_1;
    auto area = d.ObjectArea(object, row);
    if (!area) throw std::invalid_argument("object " + std::string(object) + " is not shown");
    const Point at = d.WindowPosition();
    return {at.x + area->x + (dx < 0 ? area->width / 2 : dx),
            at.y + area->y + (dy < 0 ? area->height / 2 : dy)};
}

void ScriptedHost::MoveTo(int32_t x, int32_t y) {
    InjectPointerMove(*window_, x, y);
}

void ScriptedHost::MoveOver(std::string_view object, int64_t row, int32_t dx, int32_t dy) {
    const Point p = PointOf(object, row, dx, dy);
    MoveTo(p.x, p.y);
}

void ScriptedHost::Press() {
    InjectButtonDown();
}
void ScriptedHost::Release() {
    InjectButtonUp();
}

void ScriptedHost::Click(int32_t x, int32_t y) {
    ClickAt(*window_, x, y);
}

// The object is located first, so one that is not shown throws before any button goes down.
void ScriptedHost::ClickObject(std::string_view object, int64_t row, int32_t dx, int32_t dy) {
    MoveOver(object, row, dx, dy);
    Press();
    Release();
}

void ScriptedHost::Key(KeyCode key, uint32_t flags) {
    PressKey(key, flags);
}

void ScriptedHost::TypeText(std::string_view text) {
    // Qualified, since the bare name would find this member and call it without end.
    rt::ui::TypeText(text);
}

}  // namespace rt::ui::testing
