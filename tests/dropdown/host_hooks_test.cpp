// The host's hook after each filter (ue_postfilter) may put the panel away, switch the service off,
// destroy the DataWindow or close the window. Every way a filter reaches the service and comes back to the
// panel (OK, the clear row, the quick filter, the month filter, the custom filter) then stops touching
// what is gone, leaves the applied filter as the hook left it, and the keyboard with a live object.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/support/road_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::AddOnObjects;
using rt::ui::testing::FocusIsLive;
using rt::ui::testing::UserObjectsOn;
using testing::UserRoadHost;

struct Road {
    const char* label;
    std::function<void(UserRoadHost&)> before;  // what happens before the hook is bound
    std::function<void(UserRoadHost&)> act;     // the filter handed to the service
    const char* rows;                           // what the filter shows when the hook only closes the panel
    bool closes;                                // the road itself puts the panel away
    bool user;                                  // the user acts, and the keyboard goes back to the host
};

enum class Hook { ClosePanel, SwitchOff, DestroyDataWindow, CloseWindow };

TEST(HostHookAfterAFilter, EveryRoadStopsAtWhatTheHookTookAway) {
    const Road roads[] = {
        {"OK after unchecking \"(Blank)\"", [](UserRoadHost& h) { h.OpenPanel("emp_name"); },
         [](UserRoadHost& h) {
             h.ClickValue("(Blank)");
             h.ClickOk();
         },
         "1,2,3,4,5", true, true},
        {"the clear row",
         [](UserRoadHost& h) {
             ASSERT_EQ(h.filter().of_quickfilter("emp_name", rt::Value::String("Bob")), 0);
             h.OpenPanel("emp_name");
         },
         [](UserRoadHost& h) { h.ClickCommandRow(3); }, "1,2,3,4,5,6", true, true},
        {"the quick filter", [](UserRoadHost&) {},
         [](UserRoadHost& h) { h.filter().of_quickfilter("emp_name", rt::Value::String("Bob")); }, "2", true,
         false},
        {"February in the month menu", [](UserRoadHost& h) { h.OpenMenu("hired"); },
         [](UserRoadHost& h) {
             h.PointAtMenuRow("All Dates in the Period...");
             ASSERT_TRUE(h.months().Visible);
             h.ChooseMonthRow("February");
         },
         "3,5", true, true},
        {"the month filter called by a program", [](UserRoadHost& h) { h.OpenPanel("hired"); },
         [](UserRoadHost& h) { h.panel().of_monthfilter("Equals", "02"); }, "3,5", false, false},
        {"\"Above Average\" in the predefined menu", [](UserRoadHost& h) { h.OpenMenu("salary"); },
         [](UserRoadHost& h) { h.ChooseMenuRow("Above Average"); }, "3,5", true, true},
        {"the custom filter called by a program", [](UserRoadHost& h) { h.OpenPanel("emp_name"); },
         [](UserRoadHost& h) { h.panel().of_customfilter("equals", "Bob", "", "", "and"); }, "2", false,
         false},
    };
    const struct {
        const char* label;
        Hook hook;
    } hooks[] = {
        {"a hook closing the panel", Hook::ClosePanel},
        {"a hook switching the service off", Hook::SwitchOff},
        {"a hook destroying the DataWindow", Hook::DestroyDataWindow},
        {"a hook closing the window", Hook::CloseWindow},
    };
    for (const Road& road : roads) {
        for (const auto& h : hooks) {
            SCOPED_TRACE(std::string(road.label) + ", " + h.label);
            UserRoadHost host(UserRoadHost::AddOnGrid{});
            host.ClickFilterBox();
            ASSERT_TRUE(host.service().switched_on());
            road.before(host);
            rt::ui::Ref<u_vandrelmark_dropdown> panel(&host.panel());
            int calls = 0;
            host.service().ue_postfilter.Bind([&host, &calls, panel, hook = h.hook] {
                if (++calls > 1) return 1L;
                switch (hook) {
                    case Hook::ClosePanel:
                        host.window().CloseUserObject(panel);
                        break;
                    case Hook::SwitchOff:
                        host.filter().Checked = false;
                        host.filter().clicked();
                        break;
                    case Hook::DestroyDataWindow:
                        rt::ui::Destroy(host.dw());
                        break;
                    case Hook::CloseWindow:
                        rt::ui::Close(host.window());
                        break;
                }
                return 1L;
            });
            const std::shared_ptr<n_cst_vandrelmark> service = host.filter().iu_vandrelmark;
            const rt::ui::Ref<rt::ui::Window> window(&host.window());
            road.act(host);
            EXPECT_EQ(calls, 1) << "the filter reached the service";
            if (road.closes) {
                EXPECT_FALSE(rt::ui::IsValid(panel) && panel->Visible);
            }
            EXPECT_TRUE(FocusIsLive());
            switch (h.hook) {
                case Hook::ClosePanel:
                    EXPECT_EQ(host.ShownIds(), road.rows);
                    if (road.user) {
                        EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
                    }
                    break;
                case Hook::SwitchOff:
                    EXPECT_FALSE(host.service().switched_on());
                    EXPECT_FALSE(host.filter().Checked);
                    EXPECT_TRUE(UserObjectsOn(host.window()).empty());
                    EXPECT_TRUE(AddOnObjects(host.engine()).empty());
                    EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6") << "the original filter is back";
                    if (road.user) {
                        EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
                    }
                    break;
                case Hook::DestroyDataWindow:
                    EXPECT_FALSE(rt::ui::IsValid(host.service().idw_dw));
                    break;
                case Hook::CloseWindow:
                    EXPECT_FALSE(rt::ui::IsValid(window));
                    EXPECT_FALSE(rt::ui::IsValid(service->idw_dw));
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace vandrelmark
