// Header button pictures, which show each column's filter and sort, and the colour-name lookup.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filterlogic/sort_items.h"
#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NString;

// Shows each column's state as a button picture and turns colour names into numbers. The pictures
// come from the DataWindow's sort, read and parsed once, and from the stored column filters, so
// the method has to run again after either changes. The colour lookup is separate: it searches a
// fixed table and touches only backgroundcolor.
int n_cst_vandrelmark::of_setbuttonpics() {
    rt::dw::DataWindow* dw = Engine();
    if (!dw) return -1;
    std::string ls_sort;
    // With quick sort off the text stays empty, so the pictures tell only whether a column is
    // filtered.
    if (allowquicksort) ls_sort = Describe("DataWindow.Table.Sort");
    if (ls_sort == "?") ls_sort.clear();
    const std::vector<SortItem> items = ReadSortItems(ls_sort);
    for (int32_t n = 1; n <= ii_maxcol; ++n) {
        const bool filtered = rt::Len(is_columnfilter[n]) > 0;
        // A column shown through a display-value field is sorted on the field (the panel sorts so), or on
        // the expression the field stands for; any other column on its name.
        std::vector<std::string> forms;
        if (!is_lookup[n].IsNull()) {
            forms = {*is_lookup[n], DisplayExpression(is_colname[n].IsNull() ? "" : *is_colname[n])};
        } else if (!is_colname[n].IsNull()) {
            forms = {*is_colname[n]};
        }
        // The first item that sorts on the column is the order its rows are in.
        std::optional<bool> descending;
        // For a sort on city ascending, then grade descending, both columns get an arrow, each by
        // its own direction and not by its rank in the sort.
        for (const SortItem& item : items) {
            if (SortsOnAny(item, forms)) {
                descending = item.descending;
                break;
            }
        }
        std::string_view picture;
        if (filtered) {
            // The first test asks whether a direction was found at all, the second which one: a
            // filtered column sorted descending gets "VL_FilteredDown_VL6.bmp", a filtered one
            // outside the sort "VL_Filtered_VL6.bmp".
            picture = !descending   ? "VL_Filtered_VL6.bmp"
                      : *descending ? "VL_FilteredDown_VL6.bmp"
                                    : "VL_FilteredUp_VL6.bmp";
        } else {
            picture = !descending   ? "VL_DownArrow_VL6.bmp"
                      : *descending ? "VL_SortedDown_VL6.bmp"
                                    : "VL_SortedUp_VL6.bmp";
        }
        // One command per button, so a button that is gone does not hold back the pictures of the
        // others.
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

// Names must be in lower case, as the input is lowered before the comparison, and
// "windowbackground" must stay last, as the fallback takes the last entry.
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
        // "Link" was stored above as "134217856"; "255" is kept here as given, and "pink" falls
        // back to "1073741824".
        backgroundcolor =
            rt::IsTrue(rt::IsNumber(as_color)) ? *as_color : std::to_string(kColours.back().value);
    }
    return *rt::Long(NString(backgroundcolor));
}

}  // namespace vandrelmark
