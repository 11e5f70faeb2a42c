// Header button pictures, which show each column's filter and sort, and the colour-name lookup.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NString;

// Rebuilds each button's picture from current state: the column's stored filter text and the
// DataWindow's own sort string. SwitchOn calls it after creating the buttons and display-value
// fields, since it needs both. Returns -1 without a DataWindow.
int n_cst_vandrelmark::of_setbuttonpics() {
    rt::dw::DataWindow* dw = Engine();
    if (!dw) return -1;
    NString ls_sort = "";
    // With quick sort off the string stays empty, so no sort arrow is chosen even if the
    // DataWindow is sorted.
    if (allowquicksort) ls_sort = rt::Lower(NString(Describe("DataWindow.Table.Sort")));
    for (int32_t n = 1; n <= ii_maxcol; ++n) {
        const bool filtered = rt::Len(is_columnfilter[n]) > 0;
        // A column shown through a display-value field is looked for in the sort under that
        // field's name.
        const NString ls_colname = !is_lookup[n].IsNull() ? is_lookup[n] : is_colname[n];
        // The leading comma anchors the name at the start of a sort term: in "region a,net_amount
        // d", ",net_amount d" is found but ",amount d" is not.
        const bool descending = rt::IsTrue(rt::Match("," + ls_sort, "," + rt::Lower(ls_colname + " d")));
        const bool ascending = rt::IsTrue(rt::Match("," + ls_sort, "," + rt::Lower(ls_colname + " a")));
        std::string_view picture;
        if (filtered) {
            picture = descending  ? "VL_FilteredDown_VL6.bmp"
                      : ascending ? "VL_FilteredUp_VL6.bmp"
                                  : "VL_Filtered_VL6.bmp";
        } else {
            picture = descending  ? "VL_SortedDown_VL6.bmp"
                      : ascending ? "VL_SortedUp_VL6.bmp"
                                  : "VL_DownArrow_VL6.bmp";
        }
        dw->Modify(std::string(kButtonPrefix) + std::to_string(n) + ".FileName='" + std::string(picture) +
                   "'");
    }
    return 0;
}

namespace {

struct NamedColour {
    std::string_view name;
    int32_t value;
};

// Names must be lower case, as the lookup lowers its argument. The last entry doubles as the
// fallback, so add new colours above it and keep the array size equal to the number of entries.
constexpr std::array<NamedColour, 22> kColours = {{
    {"silver", 12632256},
    {"buttonface", 67108864},
    {"scrollbar", 134217728},
    {"desktop", 134217729},
    {"activetitlebar", 134217730},
    {"inactivetitlebar", 134217731},
    {"menubar", 134217732},
    {"windowframe", 134217734},
    {"activeborder", 134217738},
    {"inactiveborder", 134217739},
    {"highlight", 134217741},
    {"buttonshadow", 134217744},
    {"buttonhighlight", 134217748},
    {"buttondarkshadow", 134217749},
    {"buttonlightshadow", 134217750},
    {"tooltip", 134217752},
    {"link", 134217856},
    {"linkhover", 134217857},
    {"linkactive", 134217858},
    {"linkvisited", 134217859},
    {"applicationworkspace", 268435456},
    {"windowbackground", 1073741824},
}};

}  // namespace

int32_t n_cst_vandrelmark::of_setbackgroundcolor(const NString& as_color) {
    const NString lower = rt::Lower(as_color);
    bool found = false;
    for (const NamedColour& c : kColours) {
        if (lower == c.name) {
            backgroundcolor = std::to_string(c.value);
            found = true;
            break;
        }
    }
    if (!found) {
        // Numeric text is kept as given, so "255" stores "255" and returns 255; an unknown name
        // such as "teal" gives 1073741824.
        backgroundcolor =
            rt::IsTrue(rt::IsNumber(as_color)) ? *as_color : std::to_string(kColours.back().value);
    }
    return *rt::Long(NString(backgroundcolor));
}

}  // namespace vandrelmark
