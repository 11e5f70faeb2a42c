// The host of a person's road through the add-on.
#include "tests/dropdown/road_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "dialogs/w_vandrelmark_custom.h"
#include "platform/ui/input.h"

namespace vandrelmark::testing {
namespace {

// The row of `list` whose `column` holds `text`, or 0.
int64_t RowOf(const rt::dw::DataWindow& list, std::string_view column, std::string_view text) {
    // Rows count from 1, which leaves 0 free to mean "not found". A null never matches, even an
    // empty text, and the first of several equal rows wins.
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        const rt::NString s = list.GetItemString(r, column);
        if (!s.IsNull() && *s == text) return r;
    }
    return 0;
}

// A click in the middle of `object` at `row` of `dw`.
void ClickObjectOf(rt::ui::DataWindowControl& dw, std::string_view object, int64_t row) {
    // An object scrolled out of view has no area. A failed ASSERT leaves only this helper, so a
    // caller goes on and has to check for itself that the click had its effect.
    const std::optional<rt::ui::DataWindowControl::Area> area = dw.ObjectArea(object, row);
    ASSERT_TRUE(area.has_value()) << object << " at row " << row << " is not shown";
    rt::ui::Click(dw, area->x + area->width / 2, area->y + area->height / 2);
}

// Opens an operator cell's list with a click and clicks the row that shows `op`.
void PickOperator(rt::ui::DataWindowControl& cell, const std::string& op) {
    ClickObjectOf(cell, "item", 1);
    const rt::ui::DataWindowControl::DropDownView list = cell.DropDown();
    ASSERT_TRUE(list.open) << "the operator list opens";
    const int64_t row = RowOf(*list.list, "displaytext", op);
    ASSERT_GT(row, 0) << op;
    // The list is not scrolled here, so the wanted row must already be in view. With first_row 3
    // and rows_shown 5, rows 3 to 7 can be clicked.
    ASSERT_GE(row, list.first_row);
    ASSERT_LT(row, list.first_row + list.rows_shown);
    // The Y is the middle of the row, counted from the first row in view. With a header of 10,
    // rows 80 high and first_row 3, row 5 gives 10 + 2 * 80 + 40 = 210.
    rt::ui::InjectDropDownPointerMove(cell, 100,
                                      list.header_height +
                                          static_cast<int32_t>(row - list.first_row) * list.row_height +
                                          list.row_height / 2);
    // The button calls take no position and act where the pointer was last moved, so the move has
    // to come first.
    rt::ui::InjectButtonDown();
    rt::ui::InjectButtonUp();
    // The state is asked for anew, since `list` was fetched while the list was still open.
    ASSERT_FALSE(cell.DropDown().open) << "a click picks " << op;
}

// Clicks into a value cell, left of its arrow, and types `value`.
void TypeValue(rt::ui::DataWindowControl& cell, const std::string& value) {
    const std::optional<rt::ui::DataWindowControl::Area> area = cell.ObjectArea("item", 1);
    ASSERT_TRUE(area.has_value());
    rt::ui::Click(cell, area->x + 40, area->y + area->height / 2);
    // TypeText names no control, so the cell must hold the edit before anything is typed.
    ASSERT_TRUE(cell.Edit().active) << "the value cell takes the edit";
    rt::ui::TypeText(value);
}

}  // namespace

// Tests address columns by number, so a new column belongs at the end. ShownIds also needs "id" to
// stay an integer column of that name. The columns differ in type and in how they show values:
// amount and day have formats, dept takes its text from another DataWindow and grade from a code
// table, where J shows as Junior. Column n stands at x = 9 + 260 * (n - 1).
const char* const kRoadGrid = R"srd(release 9;
datawindow(units=0 color=1073741824 )
header(height=80 ) detail(height=88 )
table(column=(type=long name=id dbname="id" ) column=(type=char(40) name=name dbname="name" )
 column=(type=long name=qty dbname="qty" ) column=(type=decimal(2) name=amount dbname="amount" )
 column=(type=number name=score dbname="score" ) column=(type=real name=rating dbname="rating" )
 column=(type=date name=day dbname="day" ) column=(type=datetime name=stamp dbname="stamp" )
 column=(type=time name=at dbname="at" ) column=(type=char(10) name=dept dbname="dept" )
 column=(type=char(1) name=grade dbname="grade" values="Junior~tJ/Senior~tS/" ) sort="id A" )
text(band=header text="Id" x="9" y="8" height="64" width="250" name=id_t )
text(band=header text="Name" x="269" y="8" height="64" width="250" name=name_t )
text(band=header text="Qty" x="529" y="8" height="64" width="250" name=qty_t )
text(band=header text="Amount" x="789" y="8" height="64" width="250" name=amount_t )
text(band=header text="Score" x="1049" y="8" height="64" width="250" name=score_t )
text(band=header text="Rating" x="1309" y="8" height="64" width="250" name=rating_t )
text(band=header text="Day" x="1569" y="8" height="64" width="250" name=day_t )
text(band=header text="Stamp" x="1829" y="8" height="64" width="250" name=stamp_t )
text(band=header text="At" x="2089" y="8" height="64" width="250" name=at_t )
text(band=header text="Dept" x="2349" y="8" height="64" width="250" name=dept_t )
text(band=header text="Grade" x="2609" y="8" height="64" width="250" name=grade_t )
column(band=detail id=1 x="9" y="8" height="76" width="250" name=id )
column(band=detail id=2 x="269" y="8" height="76" width="250" name=name )
column(band=detail id=3 x="529" y="8" height="76" width="250" name=qty )
column(band=detail id=4 x="789" y="8" height="76" width="250" name=amount format="#,##0.00" )
column(band=detail id=5 x="1049" y="8" height="76" width="250" name=score )
column(band=detail id=6 x="1309" y="8" height="76" width="250" name=rating )
column(band=detail id=7 x="1569" y="8" height="76" width="250" name=day format="dd.mm.yyyy" )
column(band=detail id=8 x="1829" y="8" height="76" width="250" name=stamp )
column(band=detail id=9 x="2089" y="8" height="76" width="250" name=at )
column(band=detail id=10 x="2349" y="8" height="76" width="250" name=dept dddw.name=d_depts
 dddw.displaycolumn=dept_name dddw.datacolumn=dept_code )
column(band=detail id=11 x="2609" y="8" height="76" width="250" name=grade edit.codetable=yes )
)srd";

RoadHost::RoadHost() : AddOnHost(Empty{}, kRoadGrid) {
    RegisterClasses();
    box_ = &window().AddControl<u_vandrelmark_checkbox>("cbx_filter");
    box_->Move(3300, 100);
    box_->of_setlanguage(0);  // English
    // The grid is handed over only while the add-on is off, so a repeated init does not set it up
    // again. The handlers here capture `this`, so the host must stay at its address while they are
    // bound.
    box_->ue_init.Bind([this] {
        if (!box_->iu_vandrelmark->switched_on()) box_->of_setdw(&dw());
    });
    // The grid does not know the box; this handler passes its button clicks on, and without it a
    // click on a header button would not reach the add-on.
    dw().buttonclicked.Bind([this](int64_t, int64_t, rt::ui::DwObject dwo) {
        box_->ue_buttonclicked(dwo.type, dwo.name);
        return 0L;
    });
}

void RoadHost::ClickFilterBox() {
    rt::ui::Click(*box_);
}

u_vandrelmark_dropdown& RoadHost::panel() {
    // The panel is looked up on each call instead of being kept, so a switch off and on cannot
    // leave an old pointer behind. The cast gives null both for no panel and for one of another
    // class. It throws because a fatal gtest assertion cannot be used in a function that returns a
    // value.
    auto* p = dynamic_cast<u_vandrelmark_dropdown*>(service().iu_vandrelmark_dropdown.get());
    if (!p) throw std::logic_error("the add-on is not switched on");
    return *p;
}

u_vandrelmark_dropdown& RoadHost::ClickHeaderButton(int32_t column) {
    ClickObject("b_vandrelmark" + std::to_string(column));
    u_vandrelmark_dropdown& p = panel();
    EXPECT_TRUE(p.Visible) << "the panel opens under column " << column << "'s button";
    return p;
}

void RoadHost::ClickValue(std::string_view item) {
    // The value is matched by the text in "item", so a row whose item is null cannot be clicked
    // this way. The click goes to the row's check, not to its text.
    rt::ui::DataWindowControl& list = *panel().dw_vandrelmark;
    const int64_t row = RowOf(list.engine(), "item", item);
    ASSERT_GT(row, 0) << "no list row holds " << item;
    // Scrolled into view as the viewer scrolls for the user's scroll bar or wheel.
    if (!list.ObjectArea("check", row)) list.ScrollVertically(row);
    ClickObjectOf(list, "check", row);
}

void RoadHost::ClickSelectAll() {
    rt::ui::Click(*panel().cbx_1);
}

void RoadHost::ClickOk() {
    rt::ui::Click(*panel().cb_ok);
}

void RoadHost::CustomFilter(int32_t column, const std::vector<Condition>& conditions, bool match_case) {
    u_vandrelmark_dropdown& p = ClickHeaderButton(column);
    const int64_t last = p.dw_buttons->engine().RowCount();
    // Pointing is enough to open the menu; nothing is clicked. The rows are 88 high and the last
    // one opens it: with four rows the Y is 3 * 88 + 44 = 308, the middle of the fourth.
    rt::ui::PointAt(*p.dw_buttons, 400, static_cast<int32_t>((last - 1) * 88 + 44));
    auto* menu = dynamic_cast<u_vandrelmark_predeffilters*>(service().iu_vandrelmark_predeffilters.get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Visible) << "the filter menu opens beside the panel";
    const int64_t row = RowOf(menu->dw_1->engine(), "filtertype", "Custom Filter...");
    ASSERT_GT(row, 0);

    bool answered = false;
    // The answer is registered before the click that opens the dialog, and it has to run during
    // that click: it uses local variables by reference, and `answered` is read right after. A
    // failed ASSERT inside leaves only the lambda, with `answered` still false, so the check at
    // the end reports it too.
    driver().Then([&](rt::ui::Window& window) {
        auto* w = dynamic_cast<w_vandrelmark_custom*>(&window);
        ASSERT_NE(w, nullptr) << "the custom filter dialog is open";
        rt::ui::DataWindowControl* cells[2][2] = {{w->dw_filter1, w->dw_parm1}, {w->dw_filter2, w->dw_parm2}};
        // The dialog has two pairs of cells. A single condition leaves the second pair as it
        // opened, and conditions past the second are ignored.
        for (size_t i = 0; i < conditions.size() && i < 2; ++i) {
            PickOperator(*cells[i][0], conditions[i].op);
            TypeValue(*cells[i][1], conditions[i].value);
        }
        if (match_case) rt::ui::Click(*w->cbx_matchcase);
        rt::ui::Click(*w->cb_ok);
        answered = true;
    });
    // The row was found by "filtertype" but is clicked on "displaytext", the object the menu
    // shows.
    ClickObjectOf(*menu->dw_1, "displaytext", row);
    EXPECT_TRUE(answered) << "the dialog was answered";
}

std::string RoadHost::Filter() {
    // The result is "?" when no filter is set.
    return engine().Describe("DataWindow.Table.Filter");
}

std::string RoadHost::ShownIds() {
    std::vector<int64_t> ids;
    for (int64_t r = 1; r <= engine().RowCount(); ++r)
        ids.push_back(engine().GetItem(r, "id")->integer());
    // Sorting makes the result independent of the grid's own order: rows shown as 3, 1, 2 give
    // "1,2,3". Rows that are filtered out do not count in RowCount, and with none left the result
    // is empty.
    std::sort(ids.begin(), ids.end());
    std::string out;
    for (int64_t id : ids)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

std::string RoadHost::ListedChecks() {
    const rt::dw::DataWindow& list = panel().dw_vandrelmark->engine();
    std::string out;
    // The list's own order is kept, so tests can check it along with the marks: "a:1,b:0". A null
    // is written as the word null, which keeps it apart from an empty text.
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        const rt::NString item = list.GetItemString(r, "item");
        const rt::NString check = list.GetItemString(r, "check");
        out += (r > 1 ? "," : "") + (item.IsNull() ? std::string("null") : *item) + ":" +
               (check.IsNull() ? std::string("null") : *check);
    }
    return out;
}

}  // namespace vandrelmark::testing
