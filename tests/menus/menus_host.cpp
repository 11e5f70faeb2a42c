// The host of the menus' suites.
#include "tests/menus/menus_host.h"

#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "platform/ui/object.h"

namespace vandrelmark::testing {

namespace {

// The panel's value list, for as long as the add-on's DataWindow objects do not hold it.
constexpr const char* kValueList = R"srd(release 9;
datawindow(units=0 color=1073741824 processing=0 )
header(height=0 )
detail(height=68 )
table(column=(type=char(1) name=check dbname="check" initial="1" )
 column=(type=char(256) name=item dbname="item" )
 column=(type=number name=numericitem dbname="numericitem" )
 column=(type=date name=dateitem dbname="dateitem" )
 column=(type=datetime name=datetimeitem dbname="datetimeitem" )
 column=(type=time name=timeitem dbname="timeitem" )
 column=(type=char(1) name=checkyear dbname="checkyear" initial="1" )
 column=(type=char(1) name=checkmonth dbname="checkmonth" initial="1" ) )
column(band=detail id=1 x="9" y="4" height="60" width="73" name=check checkbox.on="1" checkbox.off="0" protect="1" )
column(band=detail id=2 x="91" y="4" height="60" width="777" name=item bitmapname=no )
)srd";

}  // namespace

std::vector<std::string> ColumnTexts(const rt::dw::DataWindow& list, std::string_view column) {
    std::vector<std::string> texts;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        rt::NString t = list.GetItemString(r, column);
        // A null is written as "<null>" so that a comparison can tell it from an empty text.
        texts.push_back(t.IsNull() ? "<null>" : *t);
    }
    return texts;
}

std::vector<int64_t> MarkedRows(const rt::dw::DataWindow& list) {
    std::vector<int64_t> rows;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        rt::NDouble mark = list.GetItemNumber(r, "selected");
        // A null mark counts as unmarked, like 0. The rows come back in ascending order, counted
        // from 1.
        if (!mark.IsNull() && *mark != 0) rows.push_back(r);
    }
    return rows;
}

MenusHostOptions InLanguage(int column) {
    MenusHostOptions options;
    // The other options keep their defaults.
    options.language_column = column;
    return options;
}

// Builds the service first, then the three user objects. If one fails to open, the constructor
// records the failure and returns early, so the later ones, the links and the service's pointers
// to them stay unset.
MenusHost::MenusHost(const MenusHostOptions& options)
    : AddOnHost(rt::ui::testing::kAddOnGrid, options.host), service_(rt::ui::Create<n_cst_vandrelmark>()) {
    // Registered only when the name is not found, so a definition that is already there wins.
    if (!runtime().object_registry().Find("d_vandrelmark")) Register("d_vandrelmark", kValueList);
    // The classes have to be known before OpenUserObject below asks for them by name.
    RegisterDropdown(runtime().classes());
    RegisterPredefFilters(runtime().classes());
    RegisterMonthOpts(runtime().classes());

    n_cst_vandrelmark& s = *service_;
    // The loops below run over the service's columns, so the DataWindow is set and its columns are
    // read first.
    EXPECT_EQ(s.of_setdw(&dw()), 0);
    EXPECT_EQ(s.of_getcolumns(), 0);
    s.allowquicksort = options.allow_quick_sort;
    s.iw_parent = &window();
    std::string buttons;
    for (int32_t n = 1; n <= s.maxcol(); ++n) {
        buttons += " " + *s.of_createbutton(n, s.is_title[n], s.is_colname[n]);
    }
    // The syntax of the buttons goes to the engine in one call; an empty answer means that no part
    // of it was refused.
    EXPECT_EQ(engine().Modify(buttons), "");
    for (int32_t n = 1; n <= s.maxcol(); ++n) {
        // Columns that show a display value get a computed field here, the others a null.
        s.is_lookup.Set(n, s.of_usedisplayvalue(s.is_colname[n])
                               ? s.of_createcomputedfield(s.is_colname[n], n)
                               : rt::NString::Null());
    }

    // Opened, set up and given their texts one after the other, then linked, as switching on does.
    const int language = options.language_column;
    EXPECT_EQ(window().OpenUserObject(panel_, kDropdownClassName), 1);
    // EXPECT_EQ does not stop the constructor, so this check keeps a failed opening from being
    // dereferenced.
    if (!panel_) return;
    panel_->of_initialize(&dw(), service_.get(), s.maxitems, s.maxcol(), s.allowquicksort, s.defaulttiptext);
    // Column 0 loads no texts, which leaves the object as of_initialize left it.
    if (language != 0) panel_->of_setlanguage(language);
    EXPECT_EQ(window().OpenUserObject(predef_, kPredefFiltersClassName), 1);
    if (!predef_) return;
    predef_->of_initialize(&dw(), service_.get(), s.maxcol());
    if (language != 0) predef_->of_setlanguage(language);
    EXPECT_EQ(window().OpenUserObject(months_, kMonthOptsClassName), 1);
    if (!months_) return;
    months_->of_initialize(&dw(), service_.get(), s.maxcol());
    if (language != 0) months_->of_setlanguage(language);
    // Linking waits until all three exist, because each is handed references to the other two.
    panel_->of_setpredef(rt::ui::Ref<rt::ui::UserObject>(predef_.get()),
                         rt::ui::Ref<rt::ui::UserObject>(months_.get()));
    predef_->of_setdropdown(rt::ui::Ref<rt::ui::UserObject>(panel_.get()));
    predef_->of_setmonthopts(rt::ui::Ref<rt::ui::UserObject>(months_.get()));
    months_->of_setdropdown(rt::ui::Ref<rt::ui::UserObject>(panel_.get()));
    months_->of_setpredef(rt::ui::Ref<rt::ui::UserObject>(predef_.get()));
    s.iu_vandrelmark_dropdown = panel_.get();
    s.iu_vandrelmark_predeffilters = predef_.get();
    s.iu_vandrelmark_monthopts = months_.get();
    s.checked = true;
    s.ue_positionbuttons();
    s.of_setbuttonpics();
}

// The pointer is moved onto the column's own button first, b_vandrelmark3 for column 3, and then
// the panel is opened with that column's name, title, type and filter. The result is the one of
// of_open.
int MenusHost::OpenOver(int32_t column) {
    MoveOver("b_vandrelmark" + std::to_string(column));
    n_cst_vandrelmark& s = *service_;
    return panel_->of_open(column, s.is_colname[column], s.is_title[column], s.is_coltype[column],
                           s.columnfilters()[column]);
}

// Shows the menu directly, without going through the panel: its list takes the focus first, then
// the object becomes visible.
void MenusHost::ShowPredef() {
    predef_->dw_1->SetFocus();
    predef_->Visible = true;
}

void MenusHost::ShowMonths() {
    months_->dw_1->SetFocus();
    months_->Visible = true;
}

void MenusHost::PointAtRow(rt::ui::DataWindowControl& list, int64_t row) {
    const int64_t rows = list.engine().RowCount();
    // Rows are taken as 88 units high and the middle is aimed at: row 3 gives 2 * 88 + 44 = 220. A
    // row of 0 or less means the space under the last row: with 39 rows 39 * 88 + 22 = 3454.
    // Scrolling is not taken into account, so the list has to stand at its first row.
    const int32_t y = static_cast<int32_t>(row > 0 ? (row - 1) * 88 + 44 : rows * 88 + 22);
    rt::ui::PointAt(list, 300, y);
}

size_t MenusHost::CheckFocusCount() {
    // Counts what the trace holds at this moment and resets nothing, so the count for a single
    // step is the difference between two calls.
    return trace().Only({"ue_checkfocus"}).size();
}

}  // namespace vandrelmark::testing
