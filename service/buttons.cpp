// Header buttons: the create command of each column's drop-down button and the re-placing of all buttons
// when the DataWindow's column layout changes.
#include <string>

#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "filterlogic/modify_quoting.h"
#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NDec;
using rt::NInt;
using rt::NString;

namespace {

// Builds Modify text for the header buttons. One method returns a button's create command without
// running it; the positioning script gathers changes for the buttons that exist and runs them
// itself as one command. Both take the place across from PlaceButton, so a button is created where
// a later re-placing would leave it. Column positions are read from the DataWindow on each call
// and not kept.
std::string ButtonName(int32_t n) {
    return std::string(kButtonPrefix) + std::to_string(n);
}

}  // namespace

// A null or empty name reads nothing from the DataWindow and gives column width 0, on which the
// positioning script hides the button.
n_cst_vandrelmark::ButtonPlace n_cst_vandrelmark::PlaceButton(const NString& colname) const {
    const std::string column = colname.IsNull() ? std::string() : *colname;
    NInt li_x = column.empty() ? NInt(0) : rt::Integer(NString(Describe(column + ".x")));
    const NInt li_colwidth = column.empty() ? NInt(0) : rt::Integer(NString(Describe(column + ".width")));
    // The offset is set in runtime units, so it is scaled before it joins an x already in
    // DataWindow units.
    li_x = rt::ToInt(li_x + NInt(buttonxoffset) * NDec(idec_unitxfactor));
    const NDec width = NInt(buttonwidth) * NDec(idec_unitxfactor);
    ButtonPlace place{li_colwidth, li_x, li_colwidth};
    // A wide enough column gets the button at its right edge: x 100, width 400 and a button of 73
    // at factor 1 without offset give 100 + 400 - 73 = 427. A column 50 wide keeps x 100 and
    // narrows the button to 50.
    if (li_colwidth >= width) {
        place.xpos = rt::ToInt((li_x + li_colwidth) - width);
        place.width = rt::ToInt(width);
    }
    return place;
}

NString n_cst_vandrelmark::of_createbutton(const NInt& ai_colnum, const NString& as_title,
                                           const NString& as_colname) const {
    (void)as_title;
    if (!Engine() || ai_colnum.IsNull()) return NString::Null();
    const NInt header = rt::Integer(NString(Describe("DataWindow.Header.Height")));
    NInt li_height = rt::ToInt(NInt(buttonheight) * NDec(idec_unityfactor));
    NInt li_ypos = header - li_height;
    const ButtonPlace place = PlaceButton(as_colname);
    li_ypos = rt::ToInt(li_ypos + NInt(buttonyoffset) * NDec(idec_unityfactor));
    // Tested after the offset, so a negative offset can lead here as well as a low header. At
    // factor 1 without offset, a header of 100 and a height of 64 give 36; a header of 50 gives
    // -14, so the button starts at 1 and is 50 high.
    if (li_ypos < 1) {
        li_ypos = 1;
        li_height = header;
    }
    const std::string visible =
        as_colname.IsNull() ? std::string("0") : AnswerForSingleQuotes(Describe(*as_colname + ".Visible"));

    std::string cmd =
        "create button(band=Foreground text='' filename='VL_DownArrow_VL.bmp' suppresseventprocessing=yes "
        "enabled=yes action='0' border='0' color='33554432' ";
    cmd += "x='" + *rt::String(place.xpos) + "' ";
    cmd += "y='" + *rt::String(li_ypos) + "' ";
    cmd += "height='" + *rt::String(li_height) + "' width='" + *rt::String(place.width) + "' ";
    cmd += "vtextalign='0' htextalign='0' ";
    cmd += "name=" + ButtonName(*ai_colnum);
    cmd += " visible='" + visible + "'";
    cmd +=
        "font.face='Tahoma' font.height='-10' font.weight='400'  font.family='2' font.pitch='2' "
        "font.charset='0' ";
    cmd += "background.mode='2' background.color='67108864' )";
    return NString(std::move(cmd));
}

long n_cst_vandrelmark::ue_positionbuttons_script() {
    rt::dw::DataWindow* dw = Engine();
    if (!checked || !dw) return 0;
    if (rt::ui::IsValid(iu_vandrelmark_dropdown) && iu_vandrelmark_dropdown->Visible) {
        if (u_vandrelmark_dropdown* panel = Panel()) {
            // Closed, not only hidden, so that the window's default and cancel buttons come back; the
            // keyboard does not stay on its hidden controls.
            panel->of_close();
            FocusHostFromHidden(idw_dw);
        } else {
            // Without a panel of the expected class there is no of_close to call, so the three
            // objects are hidden through their flags.
            if (auto* m = iu_vandrelmark_monthopts.get()) m->Visible = false;
            if (auto* p = iu_vandrelmark_predeffilters.get()) p->Visible = false;
            iu_vandrelmark_dropdown->Visible = false;
        }
    }
    std::string ls_mod;
    for (int32_t n = 1; n <= ii_maxcol; ++n) {
        const std::string button = ButtonName(n);
        const std::string button_x = Describe(button + ".x");
        // A button the DataWindow no longer holds would make the one command fail for every column after
        // it; it is left out.
        if (button_x == "!") continue;
        const NString colname = is_colname[n];
        const ButtonPlace place = PlaceButton(colname);
        if (place.colwidth == 0) {
            ls_mod += " " + button + ".visible='0'";
        } else {
            const std::string visible =
                colname.IsNull() ? std::string("0") : AnswerForSingleQuotes(Describe(*colname + ".visible"));
            ls_mod += " " + button + ".visible='" + visible + "'";
        }
        // Place and width are written only where they differ: a column widened by 100 with its x
        // unchanged moves its button from 427 to 527 and leaves the width out.
        if (!(rt::Long(NString(button_x)) == place.xpos)) {
            ls_mod += " " + button + ".x='" + *rt::String(place.xpos) + "'";
        }
        if (!(rt::Integer(NString(Describe(button + ".width"))) == place.width)) {
            ls_mod += " " + button + ".width='" + *rt::String(place.width) + "'";
        }
    }
    if (!ls_mod.empty()) dw->Modify(ls_mod);
    return 0;
}

}  // namespace vandrelmark
