// The panel's keyboard, hover and focus protocol: the arrow keys pass the focus around the ring of command
// rows, "(Select All)", value list, OK and Cancel; Enter runs the current command row and Right on the last
// one opens the predefined-filter menu; the pointer over either list takes the focus and the row; each
// control's focus events set the Default button, the command-row highlight and the menus, and hand every
// loss of focus to ue_checkfocus.
#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

namespace {

using rt::ui::KeyCode;

bool AnyHeld(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) {
        if (rt::ui::KeyDown(k)) return true;
    }
    return false;
}

}  // namespace

// ---- The ring ----

long u_vandrelmark_dropdown::dw_buttons_ue_dwnkey(KeyCode key, uint32_t) {
    rt::dw::DataWindow& rows = dw_buttons->engine();
    const int64_t current = rows.GetRow();
    const int64_t last = rows.RowCount();
    if (current == last) {
        if (key == KeyCode::Down) {
            cbx_1->SetFocus();
        } else if (key == KeyCode::Right) {
            OpenPredefinedMenu();
        }
    }
    if (current == 1 && key == KeyCode::Up) cb_cancel->SetFocus();
    if (key == KeyCode::Enter) {
        // The current row acts as if clicked; the key is spent, so that it presses no Default button
        // the row's action may have given back to the window.
        dw_buttons->clicked(dw_buttons->PointerX(), dw_buttons->PointerY(), rows.GetRow(),
                            DwObject{"buttonname", "column", "detail"});
        return 1;
    }
    return 0;
}

long u_vandrelmark_dropdown::cbx_1_ue_key(KeyCode key, uint32_t) {
    if (key == KeyCode::Down) {
        dw_vandrelmark->SetFocus();
    } else if (key == KeyCode::Up) {
        dw_buttons->engine().SetRow(dw_buttons->engine().RowCount());
        dw_buttons->SetFocus();
    }
    return 0;
}

long u_vandrelmark_dropdown::dw_vandrelmark_ue_dwnkey(KeyCode key, uint32_t) {
    rt::dw::DataWindow& list = dw_vandrelmark->engine();
    const int64_t current = list.GetRow();
    if (current == 1 && key == KeyCode::Up) {
        cbx_1->SetFocus();
    } else if (current == list.RowCount() && key == KeyCode::Down) {
        cb_ok->SetFocus();
    }
    return 0;
}

long u_vandrelmark_dropdown::cb_ok_ue_key(KeyCode key, uint32_t) {
    if (key == KeyCode::Up || key == KeyCode::Left) {
        dw_vandrelmark->SetFocus();
    } else if (key == KeyCode::Down || key == KeyCode::Right) {
        cb_cancel->SetFocus();
    }
    return 0;
}

long u_vandrelmark_dropdown::cb_cancel_ue_key(KeyCode key, uint32_t) {
    if (key == KeyCode::Up || key == KeyCode::Left) {
        cb_ok->SetFocus();
    } else if (key == KeyCode::Down || key == KeyCode::Right) {
        dw_buttons->engine().SetRow(1);
        dw_buttons->SetFocus();
    }
    return 0;
}

// ---- Hover ----
// A button held down since a row acted and put the panel away keeps sending moves to that row's list:
// hovering acts only while the list shows, so that no hidden control takes the keyboard.

long u_vandrelmark_dropdown::dw_vandrelmark_ue_mousemove(int32_t, int32_t, int64_t row, DwObject) {
    if (!rt::ui::IsShown(*dw_vandrelmark)) return 0;
    if (AnyHeld({KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Space, KeyCode::Tab})) {
        return 0;
    }
    dw_vandrelmark->SetFocus();
    dw_vandrelmark->engine().SetRow(row);
    HideMenus();
    return 0;
}

long u_vandrelmark_dropdown::dw_buttons_ue_mousemove(int32_t, int32_t, int64_t row, DwObject) {
    if (!rt::ui::IsShown(*dw_buttons)) return 0;
    if (AnyHeld({KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Tab})) return 0;
    if (row == dw_buttons->engine().RowCount()) {
        OpenPredefinedMenu();
    } else {
        HideMenus();
        dw_buttons->SetFocus();
    }
    dw_buttons->engine().SetRow(row);
    return 0;
}

// ---- Horizontal scrolling: both lists stay at their left edge ----

long u_vandrelmark_dropdown::dw_vandrelmark_scrollhorizontal(int64_t, int32_t) {
    dw_vandrelmark->engine().SetProperty("DataWindow.HorizontalScrollPosition", int64_t{1});
    return 0;
}

long u_vandrelmark_dropdown::dw_buttons_scrollhorizontal(int64_t, int32_t) {
    dw_buttons->engine().SetProperty("DataWindow.HorizontalScrollPosition", int64_t{1});
    return 0;
}

// ---- Focus gained and lost ----

void u_vandrelmark_dropdown::dw_buttons_getfocus() {
    ShowRowHighlight("if(getrow() = currentRow(),1,0)");
    cb_ok->Default = false;
}

void u_vandrelmark_dropdown::dw_buttons_losefocus() {
    HideRowHighlight();
    ue_checkfocus();
}

void u_vandrelmark_dropdown::cbx_1_getfocus() {
    HideMenus();
    cb_ok->Default = true;
}

void u_vandrelmark_dropdown::cbx_1_losefocus() {
    ue_checkfocus();
    cb_ok->Default = false;
}

void u_vandrelmark_dropdown::dw_vandrelmark_getfocus() {
    HideMenus();
    cb_ok->Default = true;
}

void u_vandrelmark_dropdown::dw_vandrelmark_losefocus() {
    cb_ok->Default = false;
    ue_checkfocus();
}

void u_vandrelmark_dropdown::cb_ok_getfocus() {
    HideMenus();
    cb_ok->Default = true;
}

void u_vandrelmark_dropdown::cb_ok_losefocus() {
    cb_ok->Default = false;
    ue_checkfocus();
}

void u_vandrelmark_dropdown::cb_cancel_getfocus() {
    HideMenus();
    cb_cancel->Default = true;
}

void u_vandrelmark_dropdown::cb_cancel_losefocus() {
    ue_checkfocus();
    cb_cancel->Default = false;
}

void u_vandrelmark_dropdown::p_1_losefocus() {
    ue_checkfocus();
}

void u_vandrelmark_dropdown::p_resizer_getfocus() {
    HideMenus();
}

void u_vandrelmark_dropdown::p_resizer_losefocus() {
    ue_checkfocus();
}

}  // namespace vandrelmark
