// The demo host's main window.
#include "demo/w_demo.h"

#include <algorithm>

namespace vandrelmark::demo {

// The window's constructor creates the controls and binds their events, so that switching the
// check box and filtering both end in wf_showrows, which rewrites the line about the data. Here
// the check box's own script runs before ue_switched, so the handler sees the rows as the
// switching left them, and the script's result is still what clicked answers.
u_cbx_filter::u_cbx_filter() {
    clicked.Bind([this] {
        const long result = clicked_script();
        ue_switched();
        return result;
    });
}

w_demo::w_demo(RowsLabel label, const std::string& description, bool restore_prompt)
    : Window("w_demo"), label_(std::move(label)) {
    // The program's name: a count here would go stale as the filter changes (the line below keeps it).
    Title = "vandrelmark demo";
    ResizeWorkSpace(kWidth, kHeight);
    // Opens in the middle of the screen, as a person's application usually does; the add-on's dialogs,
    // centred too, then show over it.
    Center = true;
    Resizable = true;
    st_info = &AddControl<rt::ui::StaticText>("st_info");
    st_info->Resize(kInfoWidth, 64);
    st_info->Text = description;
    st_info->BackColor = BackColor;
    dw_1 = &AddControl<u_dw_grid>("dw_1");
    dw_1->VScrollBar = true;
    dw_1->HScrollBar = true;
    dw_1->TabOrder = 10;

    cbx_filter = &AddControl<u_cbx_filter>("cbx_filter");
    cbx_filter->Move(kMargin, 24);
    cbx_filter->TabOrder = 20;
    cbx_filter->BackColor = BackColor;
    cbx_filter->promptusertorestore = restore_prompt;
    cbx_filter->ue_init.Bind([this] { cbx_filter->of_setdw(rt::ui::Ref<rt::ui::DataWindowControl>(dw_1)); });
    cbx_filter->ue_switched.Bind([this] { wf_showrows(); });
    cbx_filter->iu_vandrelmark->ue_postfilter.Bind([this] {
        wf_showrows();
        return 1L;
    });
    dw_1->buttonclicked.Bind([this](int64_t, int64_t, rt::ui::DwObject dwo) {
        cbx_filter->ue_buttonclicked(dwo.type, dwo.name);
        return 0L;
    });
    dw_1->ue_layoutchanged.Bind([this] { return cbx_filter->ue_positionbuttons(); });
    wf_layout(kWidth, kHeight);
    resize.Bind([this](rt::ui::SizeType sizetype, int32_t newwidth, int32_t newheight) {
        if (sizetype == rt::ui::SizeType::Minimized) return 0L;
        wf_layout(newwidth, newheight);
        // The panel, placed for the old size, goes; the next one opens within the new work space.
        cbx_filter->ue_positionbuttons();
        return 0L;
    });
}

void w_demo::wf_layout(int32_t width, int32_t height) {
    // The line keeps to the right, but never over the check box.
    st_info->Move(std::max(cbx_filter->X + cbx_filter->Width + kMargin, width - kInfoWidth - kMargin), 30);
    dw_1->Move(kMargin, kTop);
    dw_1->Resize(std::max(0, width - 2 * kMargin), std::max(0, height - kTop - kMargin));
}

void w_demo::wf_showrows() {
    const rt::dw::DataWindow& grid = dw_1->engine();
    // The total adds the filtered rows back, because RowCount covers just the rows that pass the
    // filter.
    st_info->Text = label_.Text(grid.RowCount(), grid.RowCount() + grid.FilteredCount());
}

}  // namespace vandrelmark::demo
