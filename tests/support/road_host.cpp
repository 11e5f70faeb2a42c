// The host of a person's road through the add-on.
#include "tests/support/road_host.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "platform/ui/input.h"

namespace vandrelmark::testing {

namespace {

// Plays a person's way through the add-on: switch it on at the check box, open a column's panel,
// tick values or choose from menus, then read back the filter and the rows. Wire must run before
// any step, and panel steps need an open panel. Failed checks inside the steps are fatal only to
// the step itself, so the calling test goes on unless it checks for them.
rt::ui::testing::HostOptions Wide() {
    rt::ui::testing::HostOptions o;
    o.workspace_width = 7000;
    // The grid's rightmost text ends at 5079 + 100 = 5179, beyond the default width of 3000, so
    // this width lets every header button show without scrolling.
    o.dw_width = 6500;
    return o;
}

// Clicks (or points at) the row of a menu list that shows `text`.
void AtMenuRow(rt::ui::DataWindowControl& menu, std::string_view text, bool click) {
    const rt::dw::DataWindow& list = menu.engine();
    int64_t row = 0;
    // Stops at the first match; rows count from 1, so 0 means not found.
    for (int64_t r = 1; r <= list.RowCount() && row == 0; ++r) {
        if (list.GetItemString(r, "displaytext") == rt::NString(std::string(text))) row = r;
    }
    ASSERT_GT(row, 0) << "the menu shows " << text;
    // The middle of a row 88 high: row 3 gives 2 × 88 + 44 = 220. No scroll position enters into
    // it, so the list must be at its top.
    const int32_t y = static_cast<int32_t>((row - 1) * 88 + 44);
    if (click) {
        rt::ui::Click(menu, 300, y);
    } else {
        rt::ui::PointAt(menu, 300, y);
    }
}

}  // namespace

UserRoadHost::UserRoadHost(std::string_view grid, rt::ui::testing::HostOptions options)
    : AddOnHost(Empty{}, grid, options) {
    Wire();
}

UserRoadHost::UserRoadHost(AddOnGrid) : AddOnHost(rt::ui::testing::kAddOnGrid, Wide()), id_column_("emp_id") {
    Wire();
}

// Classes are registered before the box that uses them is made. The box, 64 high at y 20, ends at
// 84, clear of dw_1 at its default y of 100.
void UserRoadHost::Wire() {
    RegisterClasses();
    filter_ = &rt::ui::testing::AddFilterBox(*this, 100, 20);
}

// The service must already hold a panel object; one of another class makes the cast throw
// std::bad_cast.
u_vandrelmark_dropdown& UserRoadHost::panel() {
    return dynamic_cast<u_vandrelmark_dropdown&>(*service().iu_vandrelmark_dropdown);
}

u_vandrelmark_predeffilters& UserRoadHost::predef() {
    return dynamic_cast<u_vandrelmark_predeffilters&>(*service().iu_vandrelmark_predeffilters);
}

u_vandrelmark_monthopts& UserRoadHost::months() {
    return dynamic_cast<u_vandrelmark_monthopts&>(*service().iu_vandrelmark_monthopts);
}

void UserRoadHost::ClickFilterBox() {
    rt::ui::Click(*filter_);
}

void UserRoadHost::OpenPanel(std::string_view column) {
    const int c = engine().definition().FindColumn(column);
    ASSERT_GE(c, 0) << column;
    // FindColumn counts from 0 and button names from 1: dept is found at 3, so b_vandrelmark4 is
    // clicked.
    ClickObject("b_vandrelmark" + std::to_string(c + 1));
    ASSERT_TRUE(panel().Visible) << "the panel opens under the header button";
}

void UserRoadHost::ClickValue(std::string_view item) {
    rt::ui::DataWindowControl& list = *panel().dw_vandrelmark;
    int64_t row = 0;
    for (int64_t r = 1; r <= list.engine().RowCount() && row == 0; ++r) {
        if (list.engine().GetItemString(r, "item") == rt::NString(std::string(item))) row = r;
    }
    ASSERT_GT(row, 0) << "the list shows " << item;
    // Scrolled into view as the viewer scrolls for the user's scroll bar or wheel.
    if (!list.ObjectArea("check", row)) list.ScrollVertically(row);
    // Asked again because scrolling changes where the row shows.
    const std::optional<rt::ui::DataWindowControl::Area> area = list.ObjectArea("check", row);
    ASSERT_TRUE(area.has_value()) << item << " shows";
    rt::ui::Click(list, area->x + area->width / 2, area->y + area->height / 2);
}

void UserRoadHost::ClickSelectAll() {
    rt::ui::Click(*panel().cbx_1);
}

void UserRoadHost::ClickOk() {
    rt::ui::Click(*panel().cb_ok);
}

void UserRoadHost::OpenMenu(std::string_view column) {
    OpenPanel(column);
    rt::ui::DataWindowControl& rows = *panel().dw_buttons;
    const int64_t last = rows.engine().RowCount();
    // Pointing is enough to open the menu; no click is sent. With five rows, y is 4 × 88 + 44 =
    // 396.
    rt::ui::PointAt(rows, 400, static_cast<int32_t>((last - 1) * 88 + 44));
    ASSERT_TRUE(predef().Visible) << "the last command row opens the predefined menu";
}

void UserRoadHost::PointAtMenuRow(std::string_view text) {
    AtMenuRow(*predef().dw_1, text, false);
}

void UserRoadHost::ChooseMenuRow(std::string_view text) {
    AtMenuRow(*predef().dw_1, text, true);
}

void UserRoadHost::ChooseMonthRow(std::string_view text) {
    AtMenuRow(*months().dw_1, text, true);
}

void UserRoadHost::ClickCommandRow(int64_t row) {
    rt::ui::Click(*panel().dw_buttons, 400, static_cast<int32_t>((row - 1) * 88 + 44));
}

void UserRoadHost::LayoutChanged() {
    filter_->ue_positionbuttons();
}

// Call it before the step that opens the dialog, since it only queues the work. The steps are
// moved into the queued function and so outlive this call; with another window they are not run.
void UserRoadHost::InDialog(std::function<void(w_vandrelmark_custom&)> steps) {
    driver().Then([steps = std::move(steps)](rt::ui::Window& w) {
        auto* dialog = dynamic_cast<w_vandrelmark_custom*>(&w);
        ASSERT_NE(dialog, nullptr) << "the custom filter dialog is open, not " << w.ClassName();
        steps(*dialog);
    });
}

std::string UserRoadHost::Filter() {
    return engine().Describe("DataWindow.Table.Filter");
}

// The set orders ids by number and drops repeats, so the result does not depend on the grid's
// sort: rows 3, 1, 2 give "1,2,3".
std::string UserRoadHost::ShownIds() {
    std::set<int64_t> ids;
    for (int64_t r = 1; r <= engine().RowCount(); ++r)
        ids.insert(engine().GetItem(r, id_column_)->integer());
    std::string out;
    for (int64_t id : ids)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// Keeps the list's own order. A null becomes the word null, so a null item with check 0 reads
// "null:0", while an empty item reads ":0".
std::string UserRoadHost::ListedChecks() {
    const rt::dw::DataWindow& list = panel().dw_vandrelmark->engine();
    auto text = [](const rt::NString& s) { return s.IsNull() ? std::string("null") : *s; };
    std::string out;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        out += (r > 1 ? "," : "") + text(list.GetItemString(r, "item")) + ":" +
               text(list.GetItemString(r, "check"));
    }
    return out;
}

}  // namespace vandrelmark::testing
