// The demo host's main window, written as a host application would write it: the add-on's check box
// "Filter", a line about the data, and the grid dw_1 on the demo's DataWindow object. The check box is
// wired as a host wires it: it attaches to dw_1 before each switching, dw_1's button presses go to its
// ue_buttonclicked, and a change of dw_1's column layout to its ue_positionbuttons.
#pragma once

#include <string>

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

class w_demo : public rt::ui::Window {
  public:
    // The work space, in runtime units: room for the orders' ten columns.
    static constexpr int32_t kWidth = 4400;
    static constexpr int32_t kHeight = 2400;
    static constexpr int32_t kMargin = 37;
    static constexpr int32_t kTop = 120;

    explicit w_demo(const std::string& description);

    vandrelmark::u_vandrelmark_checkbox* cbx_filter;
    rt::ui::StaticText* st_info;
    u_dw_grid* dw_1;
};

}  // namespace vandrelmark::demo
