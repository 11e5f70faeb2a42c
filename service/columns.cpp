// Column discovery: the list of filterable columns from the header band, the detail band or the host,
// with each column's kind key and title.
#include <string>
#include <string_view>

#include "platform/core/strings.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NString;

// Fills the parallel per-column arrays, in which one number, counted from 1 to ii_maxcol, stands
// for the same column. ScanBand derives the list from the names of a band's texts, whereas
// of_setcolumns takes it from the host; both store their entries through SetColumn, which also
// empties the column's filter. Once of_settitles has run, SetColumn leaves titles alone, so the
// host's titles survive later listings.
void n_cst_vandrelmark::SetColumn(int32_t n, const NString& name, const NString& title_object) {
    is_colname.Set(n, name);
    if (!ib_customtitles) {
        NString title = title_object.IsNull() ? NString::Null() : NString(Describe(*title_object + ".text"));
        of_cleantitle(title);
        is_title.Set(n, title);
    }
    const NString coltype = name.IsNull() ? NString::Null() : NString(Describe(*name + ".Coltype"));
    // Five characters are enough to tell the kinds apart without their lengths: "char(20)" and
    // "char(5)" are both kept as "char(".
    is_coltype.Set(n, rt::Lower(rt::Left(coltype, 5)));
    is_columnfilter.Set(n, NString(""));
}

int n_cst_vandrelmark::ScanBand(std::string_view band) {
    if (!Engine()) return -1;
    const std::string objects = Describe("DataWindow.Objects");
    int32_t n = 0;
    size_t p = 0;
    while (p < objects.size()) {
        size_t t = objects.find('\t', p);
        // The last name has no tab after it, so it runs to the end of the text; p then passes the
        // size and the loop ends.
        if (t == std::string::npos) t = objects.size();
        const std::string name = objects.substr(p, t - p);
        p = t + 1;
        if (name.size() < 2 || *rt::Upper(rt::Right(NString(name), 2)) != "_T") continue;
        if (*rt::Upper(NString(Describe(name + ".Band"))) != band) continue;
        // A title text counts only when the DataWindow has a column of the name it stands for.
        const std::string column = name.substr(0, name.size() - 2);
        if (column.empty() || Describe(column + ".Type") != "column") continue;
        // Only accepted texts are counted, so column numbers have no gaps and follow the order of
        // DataWindow.Objects.
        ++n;
        SetColumn(n, NString(column), NString(name));
    }
    ii_maxcol = n;
    return 0;
}

int n_cst_vandrelmark::of_getcolumns() {
    return ScanBand("HEADER");
}

int n_cst_vandrelmark::of_getfields() {
    return ScanBand("DETAIL");
}

int n_cst_vandrelmark::of_setcolumns(const std::vector<NString>& as_columns) {
    if (!Engine()) return -1;
    int32_t n = 0;
    for (const NString& name : as_columns) {
        if (n == rt::UnboundedArray<NString>::kMaxIndex) break;
        ++n;
        SetColumn(n, name, name + "_t");
    }
    ib_customcolumns = true;
    ii_maxcol = n;
    return 0;
}

int n_cst_vandrelmark::of_settitles(const std::vector<NString>& as_titles) {
    int32_t n = 0;
    for (const NString& title : as_titles) {
        if (n == rt::UnboundedArray<NString>::kMaxIndex) break;
        is_title.Set(++n, title);
    }
    ib_customtitles = true;
    return 0;
}

int n_cst_vandrelmark::of_cleantitle(NString& as_title) const {
    // Trimming comes last so that blanks left by replaced quotes or line breaks at the ends go
    // too: a quoted "City" becomes City between two blanks, then plain City.
    of_replace(as_title, "\r\n", " ");
    of_replace(as_title, "\"", " ");
    as_title = rt::Trim(as_title);
    return 0;
}

}  // namespace vandrelmark
