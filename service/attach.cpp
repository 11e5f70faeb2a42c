// The service's creation and its attachment to a DataWindow: the original filter and sort, the unit
// factors, the windows above the DataWindow, the drop-down offsets and the replace-all routine.
#include <optional>

#include "filterlogic/replace_all.h"
#include "platform/ui/units.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::ui::Ref;
using rt::ui::Window;

n_cst_vandrelmark::n_cst_vandrelmark() : NonVisualObject("n_cst_vandrelmark") {
    ue_positionbuttons.Bind(this, &n_cst_vandrelmark::ue_positionbuttons_script);
    ue_postfilter.Bind([] { return 1L; });
    ue_clicked.Bind(this, &n_cst_vandrelmark::ue_clicked_script);
    ue_buttonclicked.Bind(this, &n_cst_vandrelmark::ue_buttonclicked_script);
}

rt::dw::DataWindow* n_cst_vandrelmark::Engine() const {
    rt::ui::DataWindowControl* dw = idw_dw.get();
    return dw ? &dw->engine() : nullptr;
}

std::string n_cst_vandrelmark::Describe(std::string_view path) const {
    rt::dw::DataWindow* dw = Engine();
    return dw ? dw->Describe(path) : std::string("!");
}

namespace {

// Pixels per runtime unit along `axis`, held to three places as the conversion of 1000 units gives it.
rt::Decimal PixelFactor(rt::ui::Axis axis) {
    const std::optional<rt::Decimal> f =
        rt::Div(rt::Decimal(rt::ui::UnitsToPixels(1000, axis)), rt::Decimal(1000));
    return f ? *f : rt::Decimal(1);
}

}  // namespace

int n_cst_vandrelmark::of_setdw(const Ref<rt::ui::DataWindowControl>& a_dw) {
    if (!rt::ui::IsValid(a_dw) || ib_switchedon) return -1;
    idw_dw = a_dw;
    of_setoriginalfilter();
    of_setoriginalsort();
    is_dwunits = Describe("DataWindow.Units");
    if (is_dwunits == "0") {
        idec_unitxfactor = 1;
        idec_unityfactor = 1;
    } else if (is_dwunits == "1") {
        idec_unitxfactor = PixelFactor(rt::ui::Axis::Horizontal);
        idec_unityfactor = PixelFactor(rt::ui::Axis::Vertical);
    } else if (is_dwunits == "2") {
        idec_unitxfactor = *rt::Decimal::Parse("2.264368");
        idec_unityfactor = *rt::Decimal::Parse("2.592105");
    } else if (is_dwunits == "3") {
        idec_unitxfactor = *rt::Decimal::Parse("5.770115");
        idec_unityfactor = *rt::Decimal::Parse("6.605263");
    } else {
        // An units value the runtime does not know keeps the factors, but never leaves them 0: buttons of
        // no size and a panel placed by dividing by 0 are of no use.
        if (idec_unitxfactor.IsZero()) idec_unitxfactor = 1;
        if (idec_unityfactor.IsZero()) idec_unityfactor = 1;
    }
    return 0;
}

int n_cst_vandrelmark::of_setoriginalfilter() {
    if (!Engine()) return -1;
    // Kept exactly as the DataWindow answers it: escaped quotes and literal tildes belong to the filter.
    is_originalfilter = Describe("DataWindow.Table.Filter");
    if (is_originalfilter == "?") is_originalfilter.clear();
    return 0;
}

int n_cst_vandrelmark::of_setoriginalsort() {
    if (!Engine()) return -1;
    is_originalsort = Describe("DataWindow.Table.Sort");
    if (is_originalsort == "?") is_originalsort.clear();
    return 0;
}

int n_cst_vandrelmark::of_getoriginalfilter(NString& as_originalfilter) const {
    as_originalfilter = is_originalfilter;
    return 0;
}

int n_cst_vandrelmark::of_setparentwindow(const Ref<Window>& aw_parent) {
    if (!rt::ui::IsValid(aw_parent)) return -1;
    iw_parent = aw_parent;
    return 1;
}

int n_cst_vandrelmark::of_getparentwindow(Ref<Window>& aw_parent) const {
    rt::ui::Object* lpo_parent = idw_dw ? idw_dw->GetParent() : nullptr;
    while (rt::ui::IsValid(lpo_parent) && lpo_parent->TypeOf() != rt::ui::ObjectType::Window) {
        lpo_parent = lpo_parent->GetParent();
    }
    if (!rt::ui::IsValid(lpo_parent)) {
        aw_parent = Ref<Window>::Null();
        return -1;
    }
    aw_parent = Ref<Window>(static_cast<Window*>(lpo_parent));
    return 1;
}

int n_cst_vandrelmark::of_getframe(Ref<Window>& aw_parent) const {
    Ref<Window> lw_window;
    if (of_getparentwindow(lw_window) != 1) {
        aw_parent = Ref<Window>::Null();
        return -1;
    }
    Window* lw_topwindow = lw_window.get();
    for (Window* w = lw_topwindow; rt::ui::IsValid(w); w = w->ParentWindow()) {
        lw_topwindow = w;
    }
    aw_parent = Ref<Window>(lw_topwindow);
    return 1;
}

int n_cst_vandrelmark::of_setdropdownoffset(int32_t ai_xoffset, int32_t ai_yoffset) {
    dropdownxoffset = ai_xoffset;
    dropdownyoffset = ai_yoffset;
    return 0;
}

int n_cst_vandrelmark::of_getdropdownoffset(int32_t& ai_xoffset, int32_t& ai_yoffset) const {
    ai_xoffset = dropdownxoffset;
    ai_yoffset = dropdownyoffset;
    return 0;
}

int n_cst_vandrelmark::of_replace(NString& as_string, const NString& as_old, const NString& as_new) const {
    ReplaceAll(as_string, as_old, as_new);
    return 0;
}

}  // namespace vandrelmark
