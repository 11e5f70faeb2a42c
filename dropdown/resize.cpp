// Resizing the panel: of_resize makes a pointer position the panel's bottom-right corner, between the
// minimum size and the parent window's work space, and lays the controls out for the new size; the grip
// calls it while it is dragged with the left button down.
#include <algorithm>
#include <cstdint>
#include <string>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "platform/core/strings.h"
#include "platform/ui/keys.h"

namespace vandrelmark {

namespace {

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A number read from a DataWindow attribute; 0 when the text holds none.
int64_t AttributeNumber(const rt::dw::DataWindow& dw, std::string_view path) {
    const rt::NInt n = rt::Integer(rt::NString(dw.GetProperty(path)));
    return n.IsNull() ? 0 : *n;
}

// One dimension: the pointer between the smallest accepted position and the work space's edge gives the
// size up to it; past the edge the size up to the edge; before the smallest position the minimum size.
// The size never goes below the minimum.
int64_t NewSize(int64_t pointer, int64_t origin, int64_t minimum, int64_t maximum) {
    const int64_t smallest = origin + minimum;
    int64_t size = minimum;
    if (smallest <= pointer && pointer <= maximum) {
        size = pointer - origin;
    } else if (pointer > maximum) {
        size = maximum - origin;
    }
    return std::max(size, minimum);
}

}  // namespace

int u_vandrelmark_dropdown::of_resize(int32_t ai_x, int32_t ai_y) {
    rt::ui::Window* parent = iw_parent.get();
    if (parent) parent->SetRedraw(false);
    SetRedraw(false);
    HideMenus();
    p_resizer->SetPosition(rt::ui::Position::ToTop);

    if (parent) {
        ii_maxwidth = parent->WorkSpaceWidth();
        ii_maxheight = parent->WorkSpaceHeight();
    } else {
        ii_maxwidth = ii_minwidth;
        ii_maxheight = ii_minheight;
    }
    const int32_t li_width = Clamp32(NewSize(ai_x, X, ii_minwidth, ii_maxwidth));
    const int32_t li_height = Clamp32(NewSize(ai_y, Y, ii_minheight, ii_maxheight));

    if (li_width != Width || li_height != Height) {
        Width = li_width;
        Height = li_height;
        p_resizer->X = Clamp32(int64_t{li_width} - p_resizer->Width - ii_resizerxoffset);
        p_resizer->Y = Clamp32(int64_t{li_height} - p_resizer->Height - ii_resizeryoffset);
        cb_ok->X = Clamp32(int64_t{li_width} - cb_ok->Width - ii_okxoffset);
        cb_ok->Y = Clamp32(int64_t{li_height} - cb_ok->Height - ii_okyoffset);
        cb_cancel->X = Clamp32(int64_t{li_width} - cb_cancel->Width - ii_canxoffset);
        cb_cancel->Y = Clamp32(int64_t{li_height} - cb_cancel->Height - ii_canyoffset);
        dw_vandrelmark->Width = Clamp32(int64_t{li_width} - dw_vandrelmark->X - ii_dwxoffset);
        dw_vandrelmark->Height = Clamp32(int64_t{li_height} - dw_vandrelmark->Y - ii_dwyoffset);

        // The command rows stretch across; their highlight, divider, text and arrow follow the new width.
        dw_buttons->Width = Clamp32(int64_t{li_width} - dw_buttons->X - ii_dwbxoffset);
        rt::dw::DataWindow& rows = dw_buttons->engine();
        const int64_t w = dw_buttons->Width;
        rows.SetProperty("rr_1.Width", w - AttributeNumber(rows, "rr_1.X"));
        rows.SetProperty("l_1.X2", w);
        rows.SetProperty("buttonname.Width", w - AttributeNumber(rows, "buttonname.X"));
        rows.SetProperty("p_arrow.X", w - 45);

        // The value columns take the list's width, unless the values are shown as pictures.
        rt::dw::DataWindow& list = dw_vandrelmark->engine();
        if (dw_vandrelmark->DataObject() == "d_vandrelmark" &&
            rt::Lower(list.GetProperty("item.BitmapName")) == "no") {
            const int64_t li_objectwidth =
                int64_t{dw_vandrelmark->Width} - AttributeNumber(list, "item.X") - 4;
            for (const char* object :
                 {"item", "timeitem", "dateitem", "datetimeitem", "numericitem", "t_blank"}) {
                list.SetProperty(std::string(object) + ".Width", li_objectwidth);
            }
        }

        ln_1->EndY = Clamp32(int64_t{li_height} - ii_lineyoffset);
        r_2->Width = Clamp32(int64_t{li_width} - r_2->X - ii_rectxoffset);
        r_2->Height = Clamp32(int64_t{li_height} - r_2->Y - ii_rectyoffset);

        // The predefined-filter menu moves to the new right edge, or left of the panel when it would pass
        // the work space.
        if (rt::ui::UserObject* predef = PredefinedMenu()) {
            predef->X = Clamp32(int64_t{X} + li_width);
            if (parent && int64_t{predef->X} + predef->Width > parent->WorkSpaceWidth()) {
                predef->X = Clamp32(int64_t{X} - predef->Width);
            }
        }
    }

    SetRedraw(true);
    if (parent) parent->SetRedraw(true);
    return 0;
}

long u_vandrelmark_dropdown::p_resizer_ue_mousemove(uint32_t, int32_t, int32_t) {
    if (!rt::ui::KeyDown(rt::ui::KeyCode::LeftButton)) return 0;
    HideMenus();
    rt::ui::Window* parent = iw_parent.get();
    if (!parent) return 0;
    of_resize(parent->PointerX(), parent->PointerY());
    return 1;
}

void u_vandrelmark_dropdown::p_resizer_constructor() {
    p_resizer->SetPosition(rt::ui::Position::ToTop);
}

}  // namespace vandrelmark
