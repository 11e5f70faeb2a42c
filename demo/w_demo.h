// The demo host's main window, written as a host application would write it: centred on the screen and
// resizable, the add-on's check box "Filter", a line about the data at the right, and the grid dw_1 on the
// demo's DataWindow object filling the rest; its resize event lays the line and the grid out anew and
// has the add-on re-place its buttons.
// The check box is wired as a host wires it: it attaches to dw_1 before each switching, dw_1's button
// presses go to its ue_buttonclicked, and a change of dw_1's column layout to its ue_positionbuttons. The
// host chooses one option of the add-on, the restore prompt on switching off, and keeps the line about the
// data in step with the rows shown after every filter and every switching.
#pragma once

#include <cstdint>
#include <string>

#include "demo/data_set.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/window.h"
#include "service/u_vandrelmark_checkbox.h"

namespace vandrelmark::demo {

// The grid's control. The viewer triggers ue_layoutchanged after the user resized a column.
class u_dw_grid : public rt::ui::DataWindowControl {
  public:
    u_dw_grid() : DataWindowControl("u_dw_grid") {}

    rt::ui::Event<long()> ue_layoutchanged{this, "ue_layoutchanged"};
};

// The host's descendant of the add-on's check box: its clicked event runs the check box's own script, then
// ue_switched.
class u_cbx_filter : public vandrelmark::u_vandrelmark_checkbox {
  public:
    u_cbx_filter();

    rt::ui::Event<void()> ue_switched{this, "ue_switched"};
};

class w_demo : public rt::ui::Window {
  public:
    // The work space, in runtime units: room for the orders' ten columns.
    static constexpr int32_t kWidth = 4840;
    static constexpr int32_t kHeight = 2400;
    static constexpr int32_t kMargin = 37;
    static constexpr int32_t kTop = 120;
    static constexpr int32_t kInfoWidth = 1500;

    // `label` words the line about the data, which begins with `description` (every row shown);
    // `restore_prompt` is the add-on's promptusertorestore.
    w_demo(RowsLabel label, const std::string& description, bool restore_prompt);

    // Writes the rows dw_1 shows and its total into st_info.
    void wf_showrows();
    // Places st_info and dw_1 for a work space `width` by `height` runtime units.
    void wf_layout(int32_t width, int32_t height);

    u_cbx_filter* cbx_filter;
    rt::ui::StaticText* st_info;
    u_dw_grid* dw_1;

  private:
    RowsLabel label_;
};

}  // namespace vandrelmark::demo
