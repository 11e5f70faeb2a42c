// The demo host's main window.
#include "demo/w_demo.h"

namespace vandrelmark::demo {

w_demo::w_demo(const std::string& description) : Window("w_demo") {
    Title = "vandrelmark demo: " + description;
    ResizeWorkSpace(kWidth, kHeight);
    st_info = &AddControl<rt::ui::StaticText>("st_info");
    st_info->Move(kWidth - 1500 - kMargin, 30);
    st_info->Resize(1500, 64);
    st_info->Text = description;
    st_info->BackColor = BackColor;
    dw_1 = &AddControl<u_dw_grid>("dw_1");
    dw_1->Move(kMargin, kTop);
    dw_1->Resize(kWidth - 2 * kMargin, kHeight - kTop - kMargin);
    dw_1->VScrollBar = true;
    dw_1->HScrollBar = true;
    dw_1->TabOrder = 10;
}

}  // namespace vandrelmark::demo
