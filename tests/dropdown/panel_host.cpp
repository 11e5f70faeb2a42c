// The host for the panel's suites.
#include "tests/dropdown/panel_host.h"

#include <gtest/gtest.h>

#include "dataobjects/dataobjects.h"

namespace vandrelmark::testing {

const char* const kPanelGrid = R"srd(release 9;
datawindow(units=0 )
header(height=80 )
detail(height=90 )
table(column=(type=char(20) name=city dbname="city" )
 column=(type=decimal(2) name=amount dbname="amount" )
 column=(type=date name=born dbname="born" ) )
text(band=header text="City" x="9" y="8" height="64" width="400" name=city_t )
text(band=header text="Amount" x="419" y="8" height="64" width="400" name=amount_t )
text(band=header text="Born" x="829" y="8" height="64" width="400" name=born_t )
column(band=detail id=1 x="9" y="5" height="80" width="400" name=city )
column(band=detail id=2 x="419" y="5" height="80" width="400" name=amount )
column(band=detail id=3 x="829" y="5" height="80" width="400" name=born )
)srd";

PanelHost::PanelHost(std::string_view definition, rt::ui::testing::HostOptions options)
    : ScriptedHost(definition, options) {
    RegisterDataObjects(runtime().object_registry());
    RegisterDropdown(runtime().classes());
}

u_vandrelmark_dropdown& PanelHost::OpenPanel() {
    EXPECT_EQ(window().OpenUserObject(panel_, kDropdownClassName), 1);
    return *panel_;
}

u_vandrelmark_dropdown& PanelHost::OpenInitialised(bool allow_quick_sort, int32_t columns) {
    u_vandrelmark_dropdown& p = OpenPanel();
    EXPECT_EQ(p.of_initialize(&dw(), nullptr, 10000, columns, allow_quick_sort, "(Showing All)"), 0);
    EXPECT_EQ(p.of_setlanguage(2), 0);
    return p;
}

}  // namespace vandrelmark::testing
