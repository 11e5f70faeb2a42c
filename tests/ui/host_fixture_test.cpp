// The scripted host fixture itself: its rows, its points, and the message boxes and dialog driver it
// wires into its runtime.
#include "tests/support/host_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "platform/ui/response.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;
using testing::ScriptedHost;

// Builds a ScriptedHost from a small layout with two columns, fills it with rows given as text and
// checks where its cells lie and what scripted input sets off. The expected points follow from the
// numbers here: a header of 80, then rows of 90. In the second test a click runs a script that
// shows a message box, which is recorded, and opens a response window, which the driver's step
// closes.
constexpr const char* kCities = R"srd(release 9;
datawindow(units=0 )
header(height=80 )
detail(height=90 )
table(column=(type=long name=id dbname="id" ) column=(type=char(20) name=city dbname="city" ) )
text(band=header text="City" x="200" y="8" height="64" width="400" name=city_t )
column(band=detail id=1 x="0" y="5" height="80" width="200" name=id )
column(band=detail id=2 x="200" y="5" height="80" width="400" name=city )
)srd";

TEST(HostFixtureTest, RowsAndPoints) {
    ScriptedHost host(kCities);
    // The answer is 1 for two rows, so it reports success and is not a count. The nullopt arrives
    // as a null city.
    EXPECT_EQ(host.AddRows({{"1", "Oslo"}, {"2", std::nullopt}}), 1);
    EXPECT_EQ(host.engine().RowCount(), 2);
    EXPECT_TRUE(IsNull(host.engine().GetItemString(2, "city")));
    EXPECT_THROW(host.AddRows({{"not a number", "x"}}), std::invalid_argument);
    // dw_1 stands at (100, 100): row 2's city is 80 + 90 + 5 below its top, 200 right of its left.
    EXPECT_EQ(host.PointOf("city", 2, 0, 0), (Point{300, 100 + 80 + 90 + 5}));
    // Without an offset the point is the middle of the object: half of its width 400 and half of
    // its height 64.
    EXPECT_EQ(host.PointOf("city_t"), (Point{100 + 200 + 200, 100 + 8 + 32}));
    EXPECT_THROW(host.PointOf("nosuch"), std::invalid_argument);
    EXPECT_THROW(host.PointOf("city", 9), std::invalid_argument) << "no row 9";
    EXPECT_EQ(&host.window(), host.dw().HoldingWindow());
}

TEST(HostFixtureTest, StepsReachTheControlAndItsDialogs) {
    ScriptedHost host(kCities);
    host.AddRows({{"1", "Oslo"}, {"2", "Bergen"}});
    struct w_ask : Window {
        w_ask() : Window("w_ask", WindowType::Response) {}
    };
    host.dw().clicked.Bind([&](int32_t, int32_t, int64_t row, DwObject dwo) -> long {
        MessageBox("Clicked", dwo.name + " " + std::to_string(row));
        Ref<w_ask> ask;
        OpenWithParm(ask, row);
        return 0;
    });
    std::vector<double> parms;
    // Must be queued before the click, because the response window opens and closes while the
    // click is still being handled.
    host.driver().Then([&](Window& w) {
        parms.push_back(*Runtime().message().DoubleParm);
        Close(w);
    });
    host.ClickObject("city", 2);
    host.Key(KeyCode::Up);
    EXPECT_EQ(host.engine().GetRow(), 1);
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].text, "city 2");
    // The row passed as an integer arrives in DoubleParm as 2.0.
    EXPECT_THAT(parms, ElementsAre(2.0));
    EXPECT_THAT(host.trace().Only({"clicked", "open", "close"}),
                ElementsAre("w_host.open", "dw_1.clicked", "w_ask.open", "w_ask.close"));
}

}  // namespace
}  // namespace rt::ui
