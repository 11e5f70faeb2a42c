// Placeholders for the menus' operations while they are being written; each file that defines the real
// ones removes its entries here.
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"

namespace vandrelmark {

using P = u_vandrelmark_predeffilters;
using M = u_vandrelmark_monthopts;

// Gives the two menu classes bodies that mostly do nothing: they ignore their arguments, change no
// state and return 0, or a null decimal for the average. The exception is of_initialize, which in
// both classes hides the menu, keeps the host DataWindow and the service, and clears the
// remembered row of each column. The two classes share no state here; each is set up by its own
// call.
int P::of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw,
                     const std::shared_ptr<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t ai_maxcol) {
    Visible = false;
    idw_dw = a_dw;
    iu_vandrelmark_checkbox = a_vandrelmark_checkbox;
    // Columns count from 1: with ai_maxcol 3 the entries 1, 2 and 3 become 0, and with 0 the loop
    // sets nothing.
    for (int32_t c = 1; c <= ai_maxcol; ++c)
        ii_selectedrow.Set(c, 0);
    return 0;
}
int P::of_setdropdown(const rt::ui::Ref<rt::ui::UserObject>&) {
    return 0;
}
int P::of_setmonthopts(const rt::ui::Ref<rt::ui::UserObject>&) {
    return 0;
}
int P::of_setlist(const NString&, const NString&, const NString&, int32_t) {
    return 0;
}
int P::of_flagrow(const NInt&) {
    return 0;
}
int P::of_restorestate() {
    return 0;
}
rt::NDec P::of_getaverage() {
    // Null says that there is no average, which a 0 could not, since 0 can be a real average.
    return NDec::Null();
}
int P::of_position() {
    return 0;
}
int P::of_setlanguage(const NInt&) {
    return 0;
}
long P::dw_1_clicked(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}
void P::dw_1_getfocus() {}
void P::dw_1_losefocus() {}
long P::dw_1_ue_dwnkey(KeyCode, uint32_t) {
    return 0;
}
long P::dw_1_ue_mousemove(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}

int M::of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw,
                     const std::shared_ptr<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t ai_maxcol) {
    Visible = false;
    idw_dw = a_dw;
    iu_vandrelmark_checkbox = a_vandrelmark_checkbox;
    // Row 0 stands for no marked row, as list rows count from 1. A repeated call therefore forgets
    // the earlier choices for these columns.
    for (int32_t c = 1; c <= ai_maxcol; ++c)
        ii_selectedrow.Set(c, 0);
    return 0;
}
int M::of_setlanguage(const NInt&) {
    return 0;
}
int M::of_setdropdown(const rt::ui::Ref<rt::ui::UserObject>&) {
    return 0;
}
int M::of_setpredef(const rt::ui::Ref<rt::ui::UserObject>&) {
    return 0;
}
int M::of_setlist(const NString&, const NString&, const NString&, int32_t) {
    return 0;
}
int M::of_restorestate() {
    return 0;
}
int M::of_flagrow(const NInt&) {
    return 0;
}
int M::of_position() {
    return 0;
}
long M::dw_1_clicked(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}
void M::dw_1_getfocus() {}
void M::dw_1_losefocus() {}
long M::dw_1_ue_dwnkey(KeyCode, uint32_t) {
    return 0;
}
long M::dw_1_ue_mousemove(int32_t, int32_t, int64_t, DwObject) {
    return 0;
}

}  // namespace vandrelmark
