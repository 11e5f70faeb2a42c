// The host switches the service off by its own code (a timer, a menu of its own) while the user works in
// the panel or one of its menus: the panel objects go, and the keyboard goes back to the host DataWindow,
// never to nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/support/road_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::UserObjectsOn;
using testing::UserRoadHost;

TEST(HostSwitchesOffWhileTheUserWorks, TheKeyboardGoesBackToTheDataWindow) {
    const struct {
        const char* label;
        std::function<void(UserRoadHost&)> user;  // where the user is when the host switches
    } cases[] = {
        {"the panel just opened", [](UserRoadHost& h) { h.OpenPanel("emp_name"); }},
        {"a value ticked in the list",
         [](UserRoadHost& h) {
             h.OpenPanel("emp_name");
             h.ClickValue("Bob");
         }},
        {"\"(Select All)\" clicked",
         [](UserRoadHost& h) {
             h.OpenPanel("emp_name");
             h.ClickSelectAll();
         }},
        {"the predefined menu open", [](UserRoadHost& h) { h.OpenMenu("emp_name"); }},
        {"the month menu open",
         [](UserRoadHost& h) {
             h.OpenMenu("hired");
             h.PointAtMenuRow("All Dates in the Period...");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        host.ClickFilterBox();
        ASSERT_TRUE(host.service().switched_on());
        c.user(host);
        ASSERT_NE(rt::ui::GetFocus(), &host.dw()) << "the user is in the add-on's objects";

        host.filter().Checked = false;
        host.filter().clicked();

        EXPECT_FALSE(host.service().switched_on());
        EXPECT_TRUE(UserObjectsOn(host.window()).empty());
        EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
    }
}

}  // namespace
}  // namespace vandrelmark
