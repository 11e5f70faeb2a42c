// Placeholders for the panel's own operations while they are being written; each file that defines the
// real ones removes its entries here.
#include "dropdown/u_vandrelmark_dropdown.h"

namespace vandrelmark {

using D = u_vandrelmark_dropdown;

// BindEvents takes the address of this member and of the event handlers below, so each needs a
// definition with the header's exact signature even while it does nothing. With an empty body,
// raising ue_checkfocus neither hides the menus nor closes the panel.
void D::ue_checkfocus_script() {}
// Answers 0 as a completed close would, but leaves the panel's visibility, its size and the Cancel
// role of cb_cancel untouched.
int D::of_close() {
    return 0;
}
int D::of_open(int32_t, const NString&, const NString&, const NString&, const NString&) {
    return 0;
}
int D::of_resize(int32_t, int32_t) {
    return 0;
}
// Neither reference is stored or checked: both menu members keep their previous values, and even a
// null menu gets 0, not -1.
int D::of_setpredef(const rt::ui::Ref<rt::ui::UserObject>&, const rt::ui::Ref<rt::ui::UserObject>&) {
    return 0;
}

long D::p_resizer_ue_mousemove(uint32_t, int32_t, int32_t) {
    return 0;
}
void D::p_resizer_constructor() {}
void D::p_resizer_getfocus() {}
void D::p_resizer_losefocus() {}
// Parameterless like its binding; the key handlers below leave their parameters unnamed because
// the bodies ignore them.
long D::cb_cancel_clicked() {
    return 0;
}
long D::cb_cancel_ue_key(KeyCode, uint32_t) {
    return 0;
}
void D::cb_cancel_getfocus() {}
void D::cb_cancel_losefocus() {}
long D::cb_ok_ue_key(KeyCode, uint32_t) {
    return 0;
}
void D::cb_ok_getfocus() {}
void D::cb_ok_losefocus() {}
long D::cbx_1_clicked() {
    return 0;
}
long D::cbx_1_ue_key(KeyCode, uint32_t) {
    return 0;
}
void D::cbx_1_getfocus() {}
void D::cbx_1_losefocus() {}
long D::dw_vandrelmark_clicked(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}
void D::dw_vandrelmark_constructor() {}
long D::dw_vandrelmark_ue_dwnkey(KeyCode, uint32_t) {
    return 0;
}
long D::dw_vandrelmark_ue_mousemove(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}
void D::dw_vandrelmark_getfocus() {}
void D::dw_vandrelmark_losefocus() {}
long D::dw_vandrelmark_scrollhorizontal(int64_t, int32_t) {
    return 0;
}
// A click on a command row gives 0 whichever row was hit, and changes no filter or sort.
long D::dw_buttons_clicked(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}
long D::dw_buttons_ue_dwnkey(KeyCode, uint32_t) {
    return 0;
}
long D::dw_buttons_ue_mousemove(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}
void D::dw_buttons_getfocus() {}
void D::dw_buttons_losefocus() {}
long D::dw_buttons_scrollhorizontal(int64_t, int32_t) {
    return 0;
}

}  // namespace vandrelmark
