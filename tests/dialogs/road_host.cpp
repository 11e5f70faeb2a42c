// The host of the custom filter dialog's roads.
#include "tests/dialogs/road_host.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/input.h"

namespace vandrelmark::testing {

namespace {

constexpr const char* kRoadGrid = R"srd(release 9;
datawindow(units=0 color=1073741824 processing=0 )
header(height=80 color="536870912" )
summary(height=0 color="536870912" )
footer(height=0 color="536870912" )
detail(height=88 color="536870912" )
table(column=(type=long name=id dbname="id" )
 column=(type=char(40) name=name dbname="name" )
 column=(type=decimal(2) name=amount dbname="amount" )
 column=(type=date name=day dbname="day" )
 column=(type=time name=at dbname="at" )
 sort="id A" )
text(band=header alignment="2" text="Id" x="9" y="8" height="64" width="300" name=id_t )
text(band=header alignment="2" text="Name" x="319" y="8" height="64" width="600" name=name_t )
text(band=header alignment="2" text="Amount" x="929" y="8" height="64" width="400" name=amount_t )
text(band=header alignment="2" text="Day" x="1339" y="8" height="64" width="400" name=day_t )
text(band=header alignment="2" text="At" x="1749" y="8" height="64" width="400" name=at_t )
column(band=detail id=1 x="9" y="8" height="76" width="300" name=id )
column(band=detail id=2 x="319" y="8" height="76" width="600" name=name )
column(band=detail id=3 x="929" y="8" height="76" width="400" name=amount format="#,##0.00" )
column(band=detail id=4 x="1339" y="8" height="76" width="400" name=day format="yyyy-mm-dd" )
column(band=detail id=5 x="1749" y="8" height="76" width="400" name=at format="hh:mm" )
)srd";

}  // namespace

RoadHost::RoadHost() : AddOnHost(Empty{}, kRoadGrid) {
    RegisterClasses();
    AddRows({{"1", "O'Brien", "10", "2024-01-05", "08:00:00"},
             {"2", "Tilde~Town", "25.5", "2024-02-10", "09:30:00"},
             {"3", "Star*Light", "100", "2024-03-15", "12:00:00"},
             {"4", "What?", "7", "2024-04-20", "17:45:00"},
             {"5", "北京", "3", "2024-05-25", "23:00:00"},
             {"6", "say \"hi\"", "1000", "2024-06-30", "00:00:00"},
             {"7", "bob", "50", "2024-07-04", "10:15:00"},
             {"8", "Bob", std::nullopt, std::nullopt, std::nullopt}});
    filter_ = &window().AddControl<u_vandrelmark_checkbox>("cbx_filter");
    filter_->Move(100, 20);
    filter_->Resize(400, 64);
    filter_->TabOrder = 20;
    filter_->ue_init.Bind([this] { filter_->of_setdw(rt::ui::Ref<rt::ui::DataWindowControl>(&dw())); });
    filter_->of_setlanguage(0);
    dw().buttonclicked.Bind([this](int64_t, int64_t, rt::ui::DwObject dwo) {
        filter_->ue_buttonclicked(dwo.type, dwo.name);
        return 0L;
    });
    rt::ui::Click(*filter_);
    EXPECT_TRUE(filter_->Checked) << "a click switches the add-on on";
}

u_vandrelmark_dropdown& RoadHost::panel() {
    return dynamic_cast<u_vandrelmark_dropdown&>(*service().iu_vandrelmark_dropdown);
}

u_vandrelmark_predeffilters& RoadHost::predef() {
    return dynamic_cast<u_vandrelmark_predeffilters&>(*service().iu_vandrelmark_predeffilters);
}

void RoadHost::OpenPanel(std::string_view column) {
    const int c = engine().definition().FindColumn(column);
    ASSERT_GE(c, 0) << column;
    ClickObject("b_vandrelmark" + std::to_string(c + 1));
    ASSERT_TRUE(panel().Visible) << "the panel opens under the header button";
}

void RoadHost::OpenMenu(std::string_view column) {
    OpenPanel(column);
    rt::ui::DataWindowControl& rows = *panel().dw_buttons;
    const int64_t last = rows.engine().RowCount();
    rt::ui::PointAt(rows, 400, static_cast<int32_t>((last - 1) * 88 + 44));
    ASSERT_TRUE(predef().Visible) << "the last command row opens the predefined menu";
}

void RoadHost::ChooseMenuRow(std::string_view text) {
    rt::ui::DataWindowControl& menu = *predef().dw_1;
    const rt::dw::DataWindow& list = menu.engine();
    int64_t row = 0;
    for (int64_t r = 1; r <= list.RowCount() && row == 0; ++r) {
        if (list.GetItemString(r, "displaytext") == rt::NString(std::string(text))) row = r;
    }
    ASSERT_GT(row, 0) << "the menu shows " << text;
    rt::ui::Click(menu, 300, static_cast<int32_t>((row - 1) * 88 + 44));
}

void RoadHost::InDialog(std::function<void(w_vandrelmark_custom&)> steps) {
    driver().Then([steps = std::move(steps)](rt::ui::Window& w) {
        auto* dialog = dynamic_cast<w_vandrelmark_custom*>(&w);
        ASSERT_NE(dialog, nullptr) << "the custom filter dialog is open, not " << w.ClassName();
        steps(*dialog);
    });
}

std::string RoadHost::Filter() {
    return engine().Describe("DataWindow.Table.Filter");
}

std::string RoadHost::ShownIds() {
    std::set<int64_t> ids;
    for (int64_t r = 1; r <= engine().RowCount(); ++r)
        ids.insert(engine().GetItem(r, "id")->integer());
    std::string out;
    for (int64_t id : ids)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

}  // namespace vandrelmark::testing
