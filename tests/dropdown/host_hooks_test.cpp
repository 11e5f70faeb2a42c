// The host's hook after each filter (ue_postfilter) may put the panel away, switch the service off or
// destroy the DataWindow. Every way a filter reaches the service and comes back to the panel (OK, the
// clear row, the quick filter, the month filter, the custom filter) then stops touching what is gone,
// leaves the applied filter as the hook left it, and the keyboard with a live object.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/support/user_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::UserHost;
using Ids = std::vector<int64_t>;

bool FocusIsLive() {
    rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    return focus == nullptr || (rt::ui::IsValid(focus) && rt::ui::IsShown(*focus));
}

// The user opens the panel under column `column`'s header button.
u_vandrelmark_dropdown& Open(UserHost& host, int32_t column) {
    host.ClickObject("b_vandrelmark" + std::to_string(column));
    u_vandrelmark_dropdown* panel = host.panel();
    EXPECT_TRUE(panel && panel->Visible) << "the panel opens for column " << column;
    return *panel;
}

struct Road {
    const char* label;
    std::function<void(UserHost&)> before;  // what happens before the hook is bound
    std::function<void(UserHost&)> act;     // the filter handed to the service
    Ids rows;                               // what the filter shows when the hook only closes the panel
    bool closes;                            // the road itself puts the panel away
    bool user;                              // the user acts, and the keyboard goes back to the host
};

enum class Hook { ClosePanel, SwitchOff, DestroyDataWindow };

// The user points at the typed-filters row, which opens the predefined menu.
u_vandrelmark_predeffilters& ShowPredef(UserHost& host) {
    host.PointAtRow(*host.panel()->dw_buttons, host.panel()->dw_buttons->engine().RowCount(), "buttonname");
    EXPECT_TRUE(host.predef() && host.predef()->Visible);
    return *host.predef();
}

TEST(HostHookAfterAFilter, EveryRoadStopsAtWhatTheHookTookAway) {
    const Road roads[] = {
        {"OK after unchecking \"(Blank)\"",
         [](UserHost& h) { Open(h, 2); },
         [](UserHost& h) {
             u_vandrelmark_dropdown* p = h.panel();
             h.ClickRow(*p->dw_vandrelmark, 1, "check");
             rt::ui::Click(*p->cb_ok);
         },
         {1, 2, 3, 4, 5},
         true,
         true},
        {"the clear row",
         [](UserHost& h) {
             ASSERT_EQ(h.box().of_quickfilter("emp_name", rt::Value::String("Bob")), 0);
             Open(h, 2);
         },
         [](UserHost& h) { h.ClickRow(*h.panel()->dw_buttons, 3, "buttonname"); },
         {1, 2, 3, 4, 5, 6},
         true,
         true},
        {"the quick filter",
         [](UserHost&) {},
         [](UserHost& h) { h.box().of_quickfilter("emp_name", rt::Value::String("Bob")); },
         {2},
         true,
         false},
        {"February in the month menu",
         [](UserHost& h) { Open(h, 6); },
         [](UserHost& h) {
             u_vandrelmark_predeffilters& predef = ShowPredef(h);
             h.PointAtRow(*predef.dw_1, predef.dw_1->engine().RowCount() - 1, "displaytext");
             ASSERT_TRUE(h.months() && h.months()->Visible);
             h.ClickRow(*h.months()->dw_1, 6, "displaytext");
         },
         {3, 5},
         true,
         true},
        {"the month filter called by a program",
         [](UserHost& h) { Open(h, 6); },
         [](UserHost& h) { h.panel()->of_monthfilter("Equals", "02"); },
         {3, 5},
         false,
         false},
        {"\"Above Average\" in the predefined menu",
         [](UserHost& h) { Open(h, 10); },
         [](UserHost& h) {
             u_vandrelmark_predeffilters& predef = ShowPredef(h);
             const rt::dw::DataWindow& list = predef.dw_1->engine();
             h.ClickRow(*predef.dw_1, list.Find("lower(filtertype) = 'above average'", 1, list.RowCount()),
                        "displaytext");
         },
         {3, 5},
         true,
         true},
        {"the custom filter called by a program",
         [](UserHost& h) { Open(h, 2); },
         [](UserHost& h) { h.panel()->of_customfilter("equals", "Bob", "", "", "and"); },
         {2},
         false,
         false},
    };
    const struct {
        const char* label;
        Hook hook;
    } hooks[] = {
        {"a hook closing the panel", Hook::ClosePanel},
        {"a hook switching the service off", Hook::SwitchOff},
        {"a hook destroying the DataWindow", Hook::DestroyDataWindow},
    };
    for (const Road& road : roads) {
        for (const auto& h : hooks) {
            SCOPED_TRACE(std::string(road.label) + ", " + h.label);
            UserHost host;
            host.ClickBox();
            ASSERT_TRUE(host.service().switched_on());
            road.before(host);
            rt::ui::Ref<u_vandrelmark_dropdown> panel(host.panel());
            int calls = 0;
            host.service().ue_postfilter.Bind([&host, &calls, panel, hook = h.hook] {
                if (++calls > 1) return 1L;
                switch (hook) {
                    case Hook::ClosePanel:
                        host.window().CloseUserObject(panel);
                        break;
                    case Hook::SwitchOff:
                        host.box().Checked = false;
                        host.box().clicked();
                        break;
                    case Hook::DestroyDataWindow:
                        rt::ui::Destroy(host.dw());
                        break;
                }
                return 1L;
            });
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
                    EXPECT_FALSE(host.box().Checked);
                    EXPECT_TRUE(host.UserObjects().empty());
                    EXPECT_TRUE(host.AddOnObjects().empty());
                    EXPECT_EQ(host.ShownIds(), (Ids{1, 2, 3, 4, 5, 6})) << "the original filter is back";
                    if (road.user) {
                        EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
                    }
                    break;
                case Hook::DestroyDataWindow:
                    EXPECT_FALSE(rt::ui::IsValid(host.service().idw_dw));
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace vandrelmark
