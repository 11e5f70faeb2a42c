// The predefined filter menu's keys, hover, focus and placement: it places itself beside the panel's last
// command row whenever its list takes the focus, moves through its rows with the arrow keys (wrapping at
// both ends), opens the quarter and month menu from "All Dates in the Period...", goes back to the panel
// with Left, and hides itself when the focus leaves for anything but the panel or the month menu.

#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/column_kinds.h"
#include "menus/menu_rows.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/ui/focus.h"

namespace vandrelmark {

using P = u_vandrelmark_predeffilters;
using rt::ui::KeyCode;
using rt::ui::KeyDown;

int P::of_position() {
    u_vandrelmark_dropdown* panel = iu_vandrelmark_dropdown.get();
    if (!panel) return -1;
    const int64_t command_rows = panel->dw_buttons->engine().RowCount();
    // Level with the top of the panel's last command row; the command rows start 4 below the panel's top.
    const int32_t top = static_cast<int32_t>((command_rows - 1) * menu_rows::kRowHeight + 4);
    menu_rows::PlaceBeside(*this, *panel, top);
    return 0;
}

bool P::OpensMonthMenu() const {
    const ColumnKind* kind = FindColumnKindIgnoringCase(is_coltype);
    return kind && (kind->kind_class == KindClass::Date || kind->kind_class == KindClass::DateTime);
}

void P::OpenMonthMenu() {
    u_vandrelmark_monthopts* months = iu_vandrelmark_monthopts.get();
    if (!months) return;
    months->dw_1->SetFocus();
    months->Visible = true;
}

void P::dw_1_getfocus() {
    of_position();
}

void P::dw_1_losefocus() {
    rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    const rt::ui::Object* owner = focus ? focus->GetParent() : nullptr;
    u_vandrelmark_dropdown* panel = iu_vandrelmark_dropdown.get();
    if (owner && owner == panel) {
        // The panel's controls other than its command rows hide the menu themselves.
        panel->ue_checkfocus();
        return;
    }
    if (owner && owner == iu_vandrelmark_monthopts.get()) return;
    Visible = false;
    if (panel) panel->ue_checkfocus();
}

long P::dw_1_ue_dwnkey(KeyCode key, uint32_t) {
    rt::dw::DataWindow& list = dw_1->engine();
    const int64_t row = list.GetRow();
    const int64_t rows = list.RowCount();
    // The row "All Dates in the Period..." of the date list.
    const bool on_period = OpensMonthMenu() && rows > 1 && row == rows - 1;
    switch (key) {
        case KeyCode::Left:
            if (u_vandrelmark_dropdown* panel = iu_vandrelmark_dropdown.get()) {
                panel->dw_buttons->SetFocus();
                panel->dw_buttons->engine().SetRow(panel->dw_buttons->engine().RowCount());
            }
            Visible = false;
            return 1;
        case KeyCode::Right:
            if (!on_period) return 0;
            OpenMonthMenu();
            return 1;
        case KeyCode::Enter:
            // Enter on "All Dates in the Period..." opens the month menu, as Right does.
            if (on_period) {
                OpenMonthMenu();
            } else {
                menu_rows::ChooseRow(*this, row);
            }
            return 1;
        default:
            return menu_rows::WrapRows(list, key) ? 1 : 0;
    }
}

long P::dw_1_ue_mousemove(int32_t, int32_t, int64_t row, DwObject) {
    // A button held since a row of the hidden menu acted keeps moving over it; only a shown menu hovers.
    if (!rt::ui::IsShown(*dw_1)) return 0;
    if (KeyDown(KeyCode::Left) || KeyDown(KeyCode::Right) || KeyDown(KeyCode::Up) || KeyDown(KeyCode::Down) ||
        KeyDown(KeyCode::Tab)) {
        return 0;
    }
    const int64_t rows = dw_1->engine().RowCount();
    if (row > 0 && row == rows - 1) {
        // The next-to-last row: "All Dates in the Period..." in the date list, an ordinary row elsewhere.
        if (OpensMonthMenu()) OpenMonthMenu();
    } else {
        if (auto* months = iu_vandrelmark_monthopts.get()) months->Visible = false;
        dw_1->SetFocus();
    }
    menu_rows::FollowPointer(dw_1->engine(), row);
    return 0;
}

void P::dw_1_ue_setrow(int64_t row) {
    dw_1->engine().SetRow(row);
}

}  // namespace vandrelmark
