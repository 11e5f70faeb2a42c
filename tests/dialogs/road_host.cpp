// The host of the custom filter dialog's roads.
#include "tests/dialogs/road_host.h"

#include <gtest/gtest.h>

namespace vandrelmark::testing {

namespace {

// Gives UserRoadHost the source of a five-column grid, fills it and switches the add-on on, so a
// finished RoadHost is ready for its first menu. The rows go in before the click on the filter
// box. The columns cover long, char, decimal, date and time, and the initial sort is by id, which
// is also the order the rows are added in.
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

RoadHost::RoadHost() : UserRoadHost(kRoadGrid) {
    // Values follow the table's column order and nullopt leaves a null. Row 6 has midnight, a real
    // time, where row 8 has none; rows 7 and 8 differ only in case, which tells matching with case
    // from matching without.
    AddRows({{"1", "O'Brien", "10", "2024-01-05", "08:00:00"},
             {"2", "Tilde~Town", "25.5", "2024-02-10", "09:30:00"},
             {"3", "Star*Light", "100", "2024-03-15", "12:00:00"},
             {"4", "What?", "7", "2024-04-20", "17:45:00"},
             {"5", "北京", "3", "2024-05-25", "23:00:00"},
             {"6", "say \"hi\"", "1000", "2024-06-30", "00:00:00"},
             {"7", "bob", "50", "2024-07-04", "10:15:00"},
             {"8", "Bob", std::nullopt, std::nullopt, std::nullopt}});
    ClickFilterBox();
    // A constructor cannot use ASSERT_TRUE, which returns from the function it is in, so a failure
    // here is recorded and the test runs on.
    EXPECT_TRUE(filter().Checked) << "a click switches the add-on on";
}

}  // namespace vandrelmark::testing
