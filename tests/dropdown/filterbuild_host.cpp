// The host of the value-list and filter-building suites.
#include "tests/dropdown/filterbuild_host.h"

#include <gtest/gtest.h>

namespace vandrelmark::testing {
namespace {

// The value-list object, registered only while the add-on's own definition is not yet embedded.
constexpr const char* kValueList = R"srd(
datawindow(units=0 color=1073741824 )
header(height=0) summary(height=0) footer(height=0) detail(height=64 color="553648127")
table(column=(type=char(1) name=check dbname="Check" initial="1")
 column=(type=char(256) name=item dbname="Item")
 column=(type=number name=numericitem dbname="numericitem")
 column=(type=date name=dateitem dbname="dateitem")
 column=(type=datetime name=datetimeitem dbname="datetimeitem")
 column=(type=time name=timeitem dbname="timeitem")
 column=(type=char(1) name=checkyear dbname="checkyear" initial="1")
 column=(type=char(1) name=checkmonth dbname="checkmonth" initial="1")
 sort="item A")
column(band=detail id=1 x="9" y="8" height="56" width="59" name=check checkbox.on="1" checkbox.off="0"
 protect="0~t1" tabsequence=10 )
column(band=detail id=2 x="91" y="4" height="56" width="777" format="[general]" name=item )
column(band=detail id=3 x="91" y="4" height="56" width="777" format="[general]" name=numericitem )
column(band=detail id=4 x="91" y="4" height="56" width="777" format="[general]" name=dateitem )
column(band=detail id=5 x="91" y="4" height="56" width="777" format="[shortdate] [time]" name=datetimeitem )
column(band=detail id=6 x="91" y="4" height="56" width="777" format="[time]" name=timeitem )
text(band=detail text="(Blank)~tif(item = ~"(Blank)~",~"(Blank)~",~"~")" x="91" y="4" height="56" width="777"
 name=t_blank visible="1~tif(item = '(Blank)',1,0)" background.mode="0" background.color="1073741824"
 tag="MULTILANG text, text expression, visible expression" )
)srd";

}  // namespace

// The column ids follow the table's order, so id=4 is price. SetColumn, store and the name list in
// AttachService use the same numbers, so a column added or moved here has to be changed there too.
const char* const kFilterGrid = R"srd(release 9;
datawindow(units=0 )
header(height=80 ) detail(height=90 )
table(column=(type=long name=id dbname="id" )
 column=(type=char(40) name=city dbname="city" )
 column=(type=long name=qty dbname="qty" )
 column=(type=decimal(2) name=price dbname="price" )
 column=(type=date name=order_date dbname="order_date" )
 column=(type=datetime name=stamp dbname="stamp" )
 column=(type=time name=at dbname="at" )
 column=(type=char(60) name=photo dbname="photo" )
 column=(type=real name=ratio dbname="ratio" ) )
text(band=header text="Id" x="9" y="8" height="64" width="100" name=id_t )
text(band=header text="City" x="119" y="8" height="64" width="300" name=city_t )
column(band=detail id=1 x="9" y="5" height="80" width="100" name=id )
column(band=detail id=2 x="119" y="5" height="80" width="300" name=city )
column(band=detail id=3 x="429" y="5" height="80" width="200" name=qty )
column(band=detail id=4 x="639" y="5" height="80" width="200" format="#,##0.00" name=price )
column(band=detail id=5 x="849" y="5" height="80" width="200" format="dd.mm.yyyy" name=order_date )
column(band=detail id=6 x="1059" y="5" height="80" width="300" name=stamp )
column(band=detail id=7 x="1369" y="5" height="80" width="200" name=at )
column(band=detail id=8 x="1579" y="5" height="230" width="400" name=photo bitmapname=yes )
column(band=detail id=9 x="1989" y="5" height="80" width="200" format="0.0##" name=ratio )
)srd";

FilterBuildHost::FilterBuildHost(std::string_view definition) : PanelHost(definition) {
    // A definition already registered under this name wins. One has to be in place before the
    // panel is initialised, because the value stores are DataWindows on this object.
    if (!runtime().object_registry().Find("d_vandrelmark")) Register("d_vandrelmark", kValueList);
    u_vandrelmark_dropdown& p = OpenPanel();
    // No service is attached yet, hence the null pointer. The 9 matches the columns of kFilterGrid
    // and stays 9 when a test passes another definition.
    EXPECT_EQ(p.of_initialize(&dw(), nullptr, 10000, 9, true, "(Showing All)"), 0);
    p.ii_lang = 2;
    // Must stay equal to the literal in the value list's t_blank expressions, which show their
    // text only where item = '(Blank)'.
    p.is_blank = "(Blank)";
    p.is_matchingcase = "(Matching Case)";
    p.is_and = "And";
    p.is_or = "Or";
    p.is_clearfilterfrom = "Clear Filter From";
    p.is_datefilters = "Date Filters";
    p.is_numberfilters = "Number Filters";
    p.is_textfilters = "Text Filters";
    p.is_timefilters = "Time Filters";
    p.is_sortatoz = "Sort A to Z";
    p.is_sortztoa = "Sort Z to A";
    p.is_sortearliesttolatest = "Sort Earliest to Latest";
    p.is_sortlatesttoearliest = "Sort Latest to Earliest";
    p.is_sortlargesttosmallest = "Sort Largest to Smallest";
    p.is_sortsmallesttolargest = "Sort Smallest to Largest";
    p.is_sortnewesttooldest = "Sort Newest to Oldest";
    p.is_sortoldesttonewest = "Sort Oldest to Newest";
}

void FilterBuildHost::SetColumn(int32_t number, const std::string& name, const rt::NString& filter) {
    u_vandrelmark_dropdown& p = panel();
    p.ii_colnum = number;
    p.is_colname = name;
    p.is_title = name + " title";
    p.is_columnfilter = filter;
    // Five characters are enough to tell the kinds apart: char(40) becomes "char(", decimal(2)
    // becomes "decim", and datetime becomes "datet", which differs from date and from time.
    p.is_coltype = rt::text::Lower(rt::text::Left(engine().Describe(name + ".coltype"), 5));
}

std::string FilterBuildHost::Items(const rt::dw::DataWindow& dw, bool checks) {
    std::string out;
    for (int64_t r = 1; r <= dw.RowCount(); ++r) {
        if (!out.empty()) out += ",";
        rt::NString item = dw.GetItemString(r, "item");
        // A null item is written as the word null, which tells it from an empty text. With checks
        // on, item Oslo with check 1 gives Oslo:1.
        out += item.IsNull() ? "null" : *item;
        if (checks) {
            rt::NString check = dw.GetItemString(r, "check");
            out += ":" + (check.IsNull() ? std::string("null") : *check);
        }
    }
    return out;
}

// The service is stored in this class's own service_, not in the one PanelHost keeps privately.
// Use the returned reference, since service() refers to the object that SwitchOn creates.
n_cst_vandrelmark& FilterBuildHost::AttachService() {
    service_ = rt::ui::Create<n_cst_vandrelmark>();
    EXPECT_EQ(service_->of_setdw(&dw()), 0);
    std::vector<rt::NString> columns;
    // The position in this list becomes the column's number, so city is 2 and ratio is 9, matching
    // SetColumn and the button names.
    for (const char* c : {"id", "city", "qty", "price", "order_date", "stamp", "at", "photo", "ratio"})
        columns.push_back(c);
    EXPECT_EQ(service_->of_setcolumns(columns), 0);
    std::string cmd;
    for (int32_t n = 1; n <= service_->maxcol(); ++n)
        cmd += " " + *service_->of_createbutton(n, service_->is_title[n], service_->is_colname[n]);
    // The buttons are made in one command, with a space before each piece to keep them apart.
    // Modify returns an empty string on success and an error text otherwise.
    EXPECT_EQ(engine().Modify(cmd), "");
    // The panel gets a plain pointer, so service_ has to keep the object alive for as long as the
    // panel may use it.
    panel().iu_vandrelmark_checkbox = service_.get();  // as of_initialize keeps it
    return *service_;
}

std::string FilterBuildHost::Tooltip(int32_t number) {
    return engine().Describe("b_vandrelmark" + std::to_string(number) + ".ToolTip.Tip");
}

std::string FilterBuildHost::ShownIds() {
    std::string out;
    for (int64_t r = 1; r <= engine().RowCount(); ++r) {
        if (!out.empty()) out += ",";
        // RowCount leaves out rows that a filter hides. The cast drops the decimals to_string
        // would print for a double, giving 3 and not 3.000000. Rows must have an id that is not
        // null.
        out += std::to_string(static_cast<int>(*engine().GetItemNumber(r, "id")));
    }
    return out;
}

// The two marks are read from the last two command rows: with eight rows, active comes from row 7
// and selected from row 8. A row added at the end of the command list shifts both readings.
std::string FilterBuildHost::Marks() {
    rt::dw::DataWindow& rows = panel().dw_buttons->engine();
    auto cell = [&](int64_t row, const char* column) {
        rt::NDouble v = rows.GetItemNumber(row, column);
        return v.IsNull() ? std::string("null") : std::to_string(static_cast<int>(*v));
    };
    return cell(rows.RowCount() - 1, "active") + " " + cell(rows.RowCount(), "selected") + " " +
           (panel().p_1->Visible ? "1" : "0");
}

std::string FilterBuildHost::ButtonTexts() {
    rt::dw::DataWindow& rows = panel().dw_buttons->engine();
    std::string out;
    for (int64_t r = 1; r <= rows.RowCount(); ++r) {
        // Testing the row number, and not whether out is empty, keeps the separator after an empty
        // first text: "" and "And" give "|And".
        if (r > 1) out += "|";
        out += *rows.GetItemString(r, "buttonname");
    }
    return out;
}

}  // namespace vandrelmark::testing
