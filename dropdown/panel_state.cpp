// The panel's set-up for a service and its per-column state: of_initialize (one value store and an
// unfiltered state per column, the sort rows removed when quick sort is not allowed, the margins and the
// minimum size that resizing keeps), of_savestate and of_restorestate, and the panel's replace-all.
#include <cmath>
#include <limits>
#include <string>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/replace_all.h"

namespace vandrelmark {

namespace {

// Two command rows of 88: what the panel loses without the sort rows.
constexpr int32_t kSortRowsHeight = 176;

// A row flag read as a number, truncated to an integer; null stays null.
rt::NInt TruncatedFlag(const rt::NDouble& value) {
    if (value.IsNull() || !std::isfinite(*value)) return rt::NInt::Null();
    const double t = std::trunc(*value);
    if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max()) {
        return rt::NInt::Null();
    }
    return static_cast<int32_t>(t);
}

rt::Value FlagValue(const rt::NInt& flag) {
    return flag.IsNull() ? rt::Value::Null(rt::ValueType::Long) : rt::Value::Long(*flag);
}

}  // namespace

int u_vandrelmark_dropdown::of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& adw_dw,
                                          const rt::ui::Ref<n_cst_vandrelmark>& a_vandrelmark_checkbox,
                                          int32_t a_maxitems, int32_t ai_maxcol, bool ab_allowquicksort,
                                          const NString& as_defaulttiptext) {
    if (ai_maxcol > kMaxPanelColumns) return -1;
    idw_dw = adw_dw;
    iu_vandrelmark_checkbox = a_vandrelmark_checkbox;
    ii_maxitems = a_maxitems == std::numeric_limits<int32_t>::min() ? a_maxitems : a_maxitems - 1;
    is_defaulttiptext = as_defaulttiptext;
    ib_allowquicksort = ab_allowquicksort;

    // A second set-up replaces every store and state; columns beyond the new count are forgotten.
    ids_vandrelmark.Clear();
    ib_picturevisible.Clear();
    ib_selectall.Clear();
    ii_buttonsrow3.Clear();
    ii_buttonsrow4.Clear();
    ii_columncount = ai_maxcol < 0 ? 0 : ai_maxcol;
    for (int32_t col = 1; col <= ii_columncount; ++col) {
        ids_vandrelmark.Set(col, std::make_shared<rt::dw::DataStore>("d_vandrelmark"));
        ib_picturevisible.Set(col, false);
        ib_selectall.Set(col, true);
        ii_buttonsrow3.Set(col, 0);
        ii_buttonsrow4.Set(col, 0);
    }

    // Without quick sort the two sort rows go, once, and everything below them moves up.
    if (!ib_allowquicksort && dw_buttons->engine().RowCount() == 4) {
        dw_buttons->engine().DeleteRow(1);
        dw_buttons->engine().DeleteRow(1);
        dw_buttons->Height = dw_buttons->Height - kSortRowsHeight;
        for (rt::ui::Control* c :
             {static_cast<rt::ui::Control*>(p_1), static_cast<rt::ui::Control*>(p_resizer),
              static_cast<rt::ui::Control*>(cb_cancel), static_cast<rt::ui::Control*>(cb_ok),
              static_cast<rt::ui::Control*>(cbx_1), static_cast<rt::ui::Control*>(dw_vandrelmark)}) {
            c->Y = c->Y - kSortRowsHeight;
        }
        ln_1->BeginY = ln_1->BeginY - kSortRowsHeight;
        ln_1->EndY = ln_1->EndY - kSortRowsHeight;
        r_2->Height = r_2->Height - kSortRowsHeight;
        Height = Height - kSortRowsHeight;
    }

    // The margins resizing keeps, from the layout as it now stands.
    const int32_t w = Width;
    const int32_t h = Height;
    ii_dwxoffset = w - dw_vandrelmark->X - dw_vandrelmark->Width;
    ii_dwyoffset = h - dw_vandrelmark->Y - dw_vandrelmark->Height;
    ii_dwbxoffset = w - dw_buttons->X - dw_buttons->Width;
    ii_okxoffset = w - cb_ok->X - cb_ok->Width;
    ii_okyoffset = h - cb_ok->Y - cb_ok->Height;
    ii_canxoffset = w - cb_cancel->X - cb_cancel->Width;
    ii_canyoffset = h - cb_cancel->Y - cb_cancel->Height;
    ii_resizerxoffset = w - p_resizer->X - p_resizer->Width;
    ii_resizeryoffset = h - p_resizer->Y - p_resizer->Height;
    ii_rectxoffset = w - r_2->X - r_2->Width;
    ii_rectyoffset = h - r_2->Y - r_2->Height;
    ii_lineyoffset = h - ln_1->EndY;
    ii_minwidth = w;
    ii_minheight = h;

    of_getparentwindow(iw_parent);
    of_getdefaultcontrol(iw_parent);
    return 0;
}

int u_vandrelmark_dropdown::of_savestate() {
    if (!HasColumn(ii_colnum)) return -1;
    rt::dw::DataWindow& rows = dw_buttons->engine();
    const int64_t last = rows.RowCount();
    ib_picturevisible.Set(ii_colnum, p_1->Visible.get());
    ib_selectall.Set(ii_colnum, cbx_1->Checked.get());
    ii_buttonsrow3.Set(ii_colnum, TruncatedFlag(rows.GetItemNumber(last - 1, "Active")));
    ii_buttonsrow4.Set(ii_colnum, TruncatedFlag(rows.GetItemNumber(last, "Selected")));
    return 0;
}

int u_vandrelmark_dropdown::of_restorestate() {
    if (!HasColumn(ii_colnum)) return -1;
    rt::dw::DataWindow& rows = dw_buttons->engine();
    const int64_t last = rows.RowCount();
    p_1->Visible = rt::IsTrue(ib_picturevisible[ii_colnum]);
    cbx_1->Checked = rt::IsTrue(ib_selectall[ii_colnum]);
    rows.SetItem(last - 1, "Active", FlagValue(ii_buttonsrow3[ii_colnum]));
    rows.SetItem(last, "Selected", FlagValue(ii_buttonsrow4[ii_colnum]));
    return 0;
}

int u_vandrelmark_dropdown::of_replace(NString& as_string, const NString& as_old, const NString& as_new) {
    ReplaceAll(as_string, as_old, as_new);
    return 0;
}

}  // namespace vandrelmark
