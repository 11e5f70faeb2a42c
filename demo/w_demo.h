// The demo host's main window, written as a host application would write it: a line about the data, and
// the grid dw_1 on the demo's DataWindow object.
#pragma once

#include <string>

#include "platform/ui/datawindow_control.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/window.h"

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
    static constexpr int32_t kWidth = 4000;
    static constexpr int32_t kHeight = 2400;
    static constexpr int32_t kMargin = 37;
    static constexpr int32_t kTop = 120;

    explicit w_demo(const std::string& description);

    rt::ui::StaticText* st_info;
    u_dw_grid* dw_1;
};

}  // namespace vandrelmark::demo
