// Writing the demo's DataWindow definitions.
#include "demo/grid.h"

#include <algorithm>

#include "platform/dw/syntax.h"

namespace vandrelmark::demo {

namespace {

// Titles can come from a CSV header and may hold quotes, so the text is escaped before it is
// wrapped; a bare quote would end the attribute early.
std::string Quoted(std::string_view text) {
    return "\"" + rt::dw::EscapeForDoubleQuotes(text) + "\"";
}

// A scale of 2 gives "#,##0.00". Scale 0 is a case of its own, as the other form would leave a
// bare point at the end. Whole numbers fall to the default and show without grouping, which suits
// order numbers.
std::string Format(const DemoColumn& c) {
    switch (c.kind) {
        case ColumnKind::Decimal:
            return c.scale == 0 ? "#,##0" : "#,##0." + std::string(static_cast<size_t>(c.scale), '0');
        case ColumnKind::Date:
            return "yyyy-mm-dd";
        case ColumnKind::DateTime:
            return "yyyy-mm-dd hh:mm";
        case ColumnKind::Time:
            return "hh:mm";
        default:
            return "[general]";
    }
}

bool IsNumber(ColumnKind kind) {
    return kind == ColumnKind::Long || kind == ColumnKind::Decimal;
}

// Between two columns, so that a right-aligned number and a left-aligned text beside it stay apart.
constexpr int kGap = 28;

}  // namespace

// A width set on the column wins outright. Otherwise the larger of two estimates is used: a
// decimal column titled "Amount" needs 340 for its kind and 6 * 36 + 190 = 406 for its title, so
// it gets 406.
int ColumnWidth(const DemoColumn& column) {
    if (column.width > 0) return column.width;
    int by_kind = 0;
    switch (column.kind) {
        case ColumnKind::Text:
            // Clamped while still 64 bits wide, so the cast to int cannot lose anything. Ten
            // characters give 340; from 29 on the width stays at 900.
            by_kind = static_cast<int>(std::clamp<int64_t>(column.text_length * 30 + 40, 200, 900));
            break;
        case ColumnKind::Long:
            by_kind = 260;
            break;
        case ColumnKind::Decimal:
            by_kind = 340;
            break;
        case ColumnKind::Date:
            by_kind = 330;
            break;
        case ColumnKind::DateTime:
            by_kind = 560;
            break;
        case ColumnKind::Time:
            by_kind = 300;
            break;
    }
    // Room for the title beside the header button the add-on places at the column's right edge.
    const int by_title = static_cast<int>(std::min<size_t>(column.title.size(), 40)) * 36 + 190;
    return std::max(by_kind, by_title);
}

namespace {

// The group, its header's and trailer's objects and the summary's of a grid grouped by `column`, whose
// bands reach `right`.
std::string GroupParts(const DemoColumn& column, int right) {
    // A group starts wherever the value changes from one row to the next, so these parts rely on
    // the sort that GridDefinition writes for the same column. The header shows the value through
    // lookupdisplay, so a region reads "North" and not "N".
    const std::string width = std::to_string(std::max(right - kGridLeft, 1));
    return "group(level=1 header.height=" + std::to_string(kGroupHeaderHeight) +
           " header.color=\"15918812\" trailer.height=" + std::to_string(kTrailerHeight) +
           " trailer.color=\"536870912\" by=(\"" + column.name +
           "\") )\n"
           "compute(band=header.1 expression=\"lookupdisplay(" +
           column.name + ")\" x=\"" + std::to_string(kGridLeft) + "\" y=\"8\" height=\"60\" width=\"" +
           width + "\" name=" + column.name +
           "_group color=\"33554432\" font.face=\"Tahoma\" font.height=\"-8\""
           " font.weight=\"700\" background.mode=\"1\" )\n"
           "line(band=trailer.1 x1=\"" +
           std::to_string(kGridLeft) + "\" y1=\"8\" x2=\"" + std::to_string(right) +
           "\" y2=\"8\" name=_group_end pen.style=\"0\" pen.width=\"4\""
           " pen.color=\"8421504\" )\n"
           "compute(band=summary expression=\"'Total: ' + string(count(" +
           column.name + " for all))\" x=\"" + std::to_string(kGridLeft) +
           "\" y=\"8\" height=\"60\" width=\"" + width +
           "\" name=_total color=\"33554432\" font.face=\"Tahoma\" font.height=\"-8\""
           " font.weight=\"700\" background.mode=\"1\" )\n";
}

}  // namespace

std::string GridDefinition(const std::vector<DemoColumn>& columns, std::string_view group_by) {
    // Stays null when `group_by` is empty or names no column, and the grid is then written without
    // sort, group and summary band. It points into `columns`, which outlives its use here.
    const DemoColumn* group = nullptr;
    std::string table = "table(";
    std::string objects;
    // `x` is the left edge of the next column and, after the loop, the right end of the grid with
    // one gap included. Two columns of 380 and 640 start at kGridLeft and kGridLeft + 408.
    int x = kGridLeft;
    for (size_t i = 0; i < columns.size(); ++i) {
        const DemoColumn& c = columns[i];
        const int width = ColumnWidth(c);
        if (c.name == group_by) group = &c;
        // The table's columns and the drawn objects are gathered in two strings in one pass,
        // because the table must be complete before the objects. The position in the table is the
        // column's id, so `id` below must follow the same order.
        table += "column=(type=" + ColumnType(c) + " name=" + c.name + " dbname=" + Quoted(c.name);
        if (!c.code_table.empty()) table += " values=" + Quoted(c.code_table);
        table += " )\n ";
        // The header text and the column share one place, which keeps them aligned.
        const std::string place = " x=\"" + std::to_string(x) + "\" width=\"" + std::to_string(width) + "\"";
        objects += "text(band=header alignment=\"2\" text=" + Quoted(c.title) +
                   " border=\"0\" color=\"33554432\"" + place + " y=\"4\" height=\"72\" name=" + c.name +
                   "_t font.face=\"Tahoma\" font.height=\"-8\" font.weight=\"700\" background.mode=\"0\""
                   " background.color=\"67108864\" )\n";
        // Alignment 1 is right, for numbers, and 0 is left. Tab steps of 10 leave room between
        // columns, and a value above 0 lets the column take the focus.
        objects += "column(band=detail id=" + std::to_string(i + 1) + " alignment=\"" +
                   (IsNumber(c.kind) ? "1" : "0") + "\" tabsequence=" + std::to_string((i + 1) * 10) +
                   " border=\"0\" color=\"33554432\"" + place +
                   " y=\"4\" height=\"64\" format=" + Quoted(Format(c)) + " name=" + c.name;
        // Each column gets one edit style. A drop-down DataWindow goes before a code table, and a
        // plain edit field is what remains.
        if (!c.dddw_name.empty()) {
            objects += " dddw.name=" + c.dddw_name + " dddw.displaycolumn=" + c.dddw_display +
                       " dddw.datacolumn=" + c.dddw_data;
        } else if (!c.code_table.empty()) {
            objects += " ddlb.limit=0 ddlb.allowedit=no";
        } else {
            objects += " edit.limit=0 edit.autoselect=yes";
        }
        objects +=
            " font.face=\"Tahoma\" font.height=\"-8\" font.weight=\"400\" background.mode=\"1\""
            " background.color=\"536870912\"";
        // Written as it stands, without escaping, so `extra` must already be valid definition
        // syntax with its own quotes.
        if (!c.extra.empty()) objects += " " + c.extra;
        objects += " )\n";
        x += width + kGap;
    }
    // Either branch also closes the parenthesis opened by "table(". For the orders grouped by
    // region it adds sort="region A", ascending.
    table += group ? " sort=\"" + group->name + " A\" )\n" : ")\n";
    if (group) objects += GroupParts(*group, x);
    // A thin line on the last unit of the detail band separates the rows across the full width.
    objects += "line(band=detail x1=\"0\" y1=\"" + std::to_string(kDetailHeight - 1) + "\" x2=\"" +
               std::to_string(x) + "\" y2=\"" + std::to_string(kDetailHeight - 1) +
               "\" name=_rows pen.style=\"0\" pen.width=\"1\" pen.color=\"14737632\" )\n";
    return "release 9;\n"
           "datawindow(units=0 color=1073741824 processing=1 )\n"
           "header(height=" +
           std::to_string(kHeaderHeight) +
           " color=\"67108864\" )\n"
           "summary(height=" +
           std::to_string(group ? kSummaryHeight : 0) +
           " color=\"536870912\" )\n"
           "footer(height=0 color=\"536870912\" )\n"
           "detail(height=" +
           std::to_string(kDetailHeight) + " color=\"536870912\" )\n" + table + objects;
}

// Only the name, column 2, is drawn; the code is there to be matched with the stored value. The
// data is listed row by row in the order of the table's columns: code, then name.
std::string RegionsDefinition() {
    return "release 9;\n"
           "datawindow(units=0 color=1073741824 )\n"
           "header(height=0) detail(height=64)\n"
           "table(column=(type=char(1) name=region_code dbname=\"region_code\")\n"
           " column=(type=char(20) name=region_name dbname=\"region_name\"))\n"
           "column(band=detail id=2 x=\"9\" y=\"0\" height=\"64\" width=\"400\" name=region_name )\n"
           "data(\"N\",\"North\",\"S\",\"South\",\"E\",\"East\",\"W\",\"West\",)\n";
}

// Returns null when either definition is refused, with the object's name in front of the message
// in `error`; on success `error` is left as it was. The regions are registered for every grid,
// also one without a region column.
std::shared_ptr<rt::dw::ObjectRegistry> DemoRegistry(const std::vector<DemoColumn>& columns,
                                                     std::string& error, std::string_view group_by) {
    auto registry = std::make_shared<rt::dw::ObjectRegistry>();
    if (auto e = registry->Register(kRegionsName, RegionsDefinition())) {
        error = std::string(kRegionsName) + ": " + e->ToString();
        return nullptr;
    }
    if (auto e = registry->Register(kGridName, GridDefinition(columns, group_by))) {
        error = std::string(kGridName) + ": " + e->ToString();
        return nullptr;
    }
    return registry;
}

}  // namespace vandrelmark::demo
