// Opening the panel under a column's header button: where the DataWindow's content begins in the window
// (the control, its containers, title bar, frame, print margins and rulers), where the button stands in it
// (units, scrolling and zoom), the checks against the pointer and the window's bottom, and the showing.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "platform/core/rounding.h"
#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

namespace {

// The number a Describe answer or a property holds; 0 when it holds none.
int32_t Number(const std::string& text) {
    const rt::NInt n = rt::Integer(rt::NString(text));
    return n.IsNull() ? 0 : *n;
}

// `value` ÷ `divisor` in decimal arithmetic, stored as a whole unit by the one rounding rule. A divisor the
// arithmetic refuses (zero) leaves the value as it is.
int32_t Quotient(const rt::Decimal& value, const rt::Decimal& divisor) {
    const std::optional<rt::Decimal> q = rt::Div(value, divisor);
    return q ? rt::RoundToInt32(*q) : rt::RoundToInt32(value);
}

// (value × zoom) ÷ 100: the product as a whole number, the division in decimal arithmetic.
int32_t Zoomed(int32_t value, int32_t zoom) {
    return Quotient(rt::Decimal::FromInt64(int64_t{value} * zoom), rt::Decimal(100));
}

int32_t Sum(int64_t a, int64_t b) {
    const int64_t s = a + b;
    return s > INT32_MAX ? INT32_MAX : (s < INT32_MIN ? INT32_MIN : static_cast<int32_t>(s));
}

}  // namespace

int u_vandrelmark_dropdown::of_open(int32_t ai_colnum, const NString& as_colname, const NString& as_title,
                                    const NString& as_coltype, const NString& as_columnfilter) {
    rt::ui::DataWindowControl* dw = idw_dw.get();
    if (!HasColumn(ai_colnum) || !dw) return -1;
    ii_colnum = ai_colnum;
    is_colname = as_colname;
    is_title = as_title;
    is_coltype = as_coltype;
    is_columnfilter = as_columnfilter;

    const n_cst_vandrelmark* service = iu_vandrelmark_checkbox.get();
    const rt::Decimal xfactor = service ? service->idec_unitxfactor : rt::Decimal(1);
    const rt::Decimal yfactor = service ? service->idec_unityfactor : rt::Decimal(1);
    rt::ui::Window* parent = iw_parent.get();
    const rt::dw::DataWindow& engine = dw->engine();

    const int32_t li_pointerx = parent ? parent->PointerX() : 0;
    const int32_t li_pointery = parent ? parent->PointerY() : 0;
    int32_t li_height = Quotient(Number(engine.Describe("DataWindow.Header.Height")), yfactor);
    int32_t li_scrolloffset =
        Quotient(Number(engine.GetProperty("DataWindow.HorizontalScrollPosition")), xfactor);

    // Where the DataWindow's content begins in the window.
    int32_t li_dwoffsetx = dw->X;
    int32_t li_dwoffsety = dw->Y;
    const rt::ui::Object* lpo_parentobject = dw->GetParent();
    while (rt::ui::IsValid(lpo_parentobject) && lpo_parentobject->TypeOf() != rt::ui::ObjectType::Window) {
        const auto* lpo_parent = dynamic_cast<const rt::ui::Control*>(lpo_parentobject);
        if (!lpo_parent) break;
        li_dwoffsetx = Sum(li_dwoffsetx, lpo_parent->X);
        li_dwoffsety = Sum(li_dwoffsety, lpo_parent->Y);
        lpo_parentobject = lpo_parent->GetParent();
    }
    if (dw->TitleBar) li_dwoffsety = Sum(li_dwoffsety, 108);
    if (dw->Resizable) li_dwoffsetx = Sum(li_dwoffsetx, 32);
    if (rt::Upper(engine.GetProperty("DataWindow.Print.Preview")) == "YES") {
        const std::optional<rt::Decimal> top =
            rt::Div(Number(engine.GetProperty("DataWindow.Print.Margin.Top")), yfactor);
        const std::optional<rt::Decimal> left =
            rt::Div(Number(engine.GetProperty("DataWindow.Print.Margin.Left")), xfactor);
        if (top) {
            if (auto s = rt::Add(rt::Decimal(li_dwoffsety), *top)) li_dwoffsety = rt::RoundToInt32(*s);
        }
        if (left) {
            if (auto s = rt::Add(rt::Decimal(li_dwoffsetx), *left)) li_dwoffsetx = rt::RoundToInt32(*s);
        }
    }
    if (rt::Upper(engine.GetProperty("DataWindow.Print.Preview.Rulers")) == "YES") {
        li_dwoffsety = Sum(li_dwoffsety, 76);
        li_dwoffsetx = Sum(li_dwoffsetx, 80);
    }

    // The pressed header button, in runtime units, then zoomed with the header and the scrolling.
    const std::string button = "b_vandrelmark" + std::to_string(ii_colnum);
    int32_t ll_xpos = Quotient(Number(engine.Describe(button + ".x")), xfactor);
    int32_t li_width = Quotient(Number(engine.Describe(button + ".width")), xfactor);
    const int32_t ll_zoomoffset = Number(engine.GetProperty("DataWindow.Zoom"));
    ll_xpos = Zoomed(ll_xpos, ll_zoomoffset);
    li_width = Zoomed(li_width, ll_zoomoffset);
    li_height = Zoomed(li_height, ll_zoomoffset);
    li_scrolloffset = Zoomed(li_scrolloffset, ll_zoomoffset);

    // Across: the panel's right edge 8 right of the button's, unless that is more than 100 from the
    // pointer; never left of the window.
    int64_t li_x = int64_t{ll_xpos} + li_width - Width - li_scrolloffset + li_dwoffsetx + 8;
    if (std::llabs(li_x - (int64_t{li_pointerx} - Width)) > 100) li_x = int64_t{li_pointerx} - Width + 45;
    if (li_x < 1) li_x = 1;
    // Down: the bottom of the header band, unless that is more than 100 from 40 below the pointer; above
    // the DataWindow's content when there is no room below and room above.
    int64_t li_y = int64_t{li_dwoffsety} + li_height;
    if (std::llabs(li_y - (int64_t{li_pointery} + 40)) > 100) li_y = int64_t{li_pointery} + 40;
    if (li_y < 1) li_y = 1;
    if (parent && li_y + Height > parent->WorkSpaceHeight() && int64_t{li_dwoffsety} - Height > 0) {
        li_y = int64_t{li_dwoffsety} - Height;
    }
    int32_t li_ddxoffset = 0;
    int32_t li_ddyoffset = 0;
    if (service) service->of_getdropdownoffset(li_ddxoffset, li_ddyoffset);
    Move(Sum(li_x, li_ddxoffset), Sum(li_y, li_ddyoffset));

    // A column shown through a display-value field is listed, sorted and filtered as that field's text.
    NString ls_colname = as_colname;
    NString ls_coltype = is_coltype;
    if (service && !service->is_lookup[ii_colnum].IsNull()) {
        ls_colname = service->is_lookup[ii_colnum];
        ls_coltype = "char";
    }
    PrepareMenu(ls_coltype);
    of_getvalues(ls_colname);

    BringToTop = true;
    dw_buttons->SetFocus();
    Visible = true;
    cb_cancel->Cancel = true;
    of_cleardefaultcontrol();
    return 0;
}

}  // namespace vandrelmark
