// What the host does while the add-on waits in one of its modal windows (a timer, another window, its own
// code): it destroys its DataWindow or the window holding it, or switches the service itself. Once the
// user has answered, the service is soundly on or off, the check box shows which, and the keyboard is
// with a live object that shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialogs/w_vandrelmark_custom.h"
#include "dialogs/w_vandrelmark_prompt_to_restore.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/support/road_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::AddOnObjects;
using rt::ui::testing::FocusIsLive;
using rt::ui::testing::UserObjectsOn;
using testing::UserRoadHost;

// The host's own switching, through its check box.
void SwitchByHost(UserRoadHost& host, bool on) {
    host.filter().Checked = on;
    host.filter().clicked();
}

// The user's click on the restore prompt's OK or Cancel.
void Answer(rt::ui::Window& window, bool ok) {
    auto* prompt = dynamic_cast<w_vandrelmark_prompt_to_restore*>(&window);
    ASSERT_NE(prompt, nullptr) << window.ClassName();
    rt::ui::Click(ok ? *prompt->cb_ok : *prompt->cb_cancel);
}

// Switched on through the box, with the restore prompt asked for and a column filter applied, so that
// unticking the box asks.
void SwitchOnFiltered(UserRoadHost& host) {
    host.ClickFilterBox();
    ASSERT_TRUE(host.service().switched_on());
    host.service().promptusertorestore = true;
    ASSERT_EQ(host.service().of_buildfilter("(emp_id > 2)", 1), 0);
}

TEST(HostDuringRestorePrompt, TheServiceEndsOnOrOffAndTheBoxShowsWhich) {
    const struct {
        const char* label;
        std::function<void(UserRoadHost&)> host_action;
        bool ok;        // the user's answer afterwards
        bool on_after;  // the service's state in the end
        bool dw_lives;
    } cases[] = {
        {"the DataWindow destroyed, then OK", [](UserRoadHost& h) { rt::ui::Destroy(h.dw()); }, true, false,
         false},
        {"the DataWindow destroyed, then Cancel: nothing is left to keep on",
         [](UserRoadHost& h) { rt::ui::Destroy(h.dw()); }, false, false, false},
        {"the host switches off (its own prompt answered OK), then Cancel",
         [](UserRoadHost& h) { SwitchByHost(h, false); }, false, false, true},
        {"the host switches off and on again, then OK",
         [](UserRoadHost& h) {
             SwitchByHost(h, false);
             SwitchByHost(h, true);
         },
         true, true, true},
        {"the host asks for on while it is on, then OK", [](UserRoadHost& h) { SwitchByHost(h, true); }, true,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        SwitchOnFiltered(host);
        host.driver().Then([&](rt::ui::Window& w) {
            c.host_action(host);
            Answer(w, c.ok);
        });
        host.driver().Then(
            [](rt::ui::Window& w) { Answer(w, true); });  // a prompt the host's switching opens
        host.ClickFilterBox();
        EXPECT_EQ(host.service().switched_on(), c.on_after);
        EXPECT_EQ(host.service().checked, c.on_after);
        EXPECT_EQ(host.filter().Checked, c.on_after);
        EXPECT_EQ(UserObjectsOn(host.window()).size(), c.on_after ? 3u : 0u);
        if (c.dw_lives) {
            EXPECT_EQ(AddOnObjects(host.engine()).empty(), !c.on_after);
            EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
        }
        EXPECT_TRUE(FocusIsLive());
    }
}

TEST(HostDuringRestorePrompt, TheWindowClosedWithTheDataWindowLeavesTheServiceOff) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        SwitchOnFiltered(host);
        const std::shared_ptr<n_cst_vandrelmark> service = host.filter().iu_vandrelmark;
        host.driver().Then([&](rt::ui::Window& w) {
            rt::ui::Ref<rt::ui::Window> prompt(&w);
            rt::ui::Close(host.window());
            if (rt::ui::IsValid(prompt)) Answer(w, ok);
        });
        service->checked = false;
        EXPECT_EQ(service->ue_clicked(), 0);
        EXPECT_FALSE(service->switched_on());
        EXPECT_FALSE(service->checked);
        EXPECT_FALSE(rt::ui::IsValid(service->iu_vandrelmark_dropdown));
        EXPECT_TRUE(FocusIsLive());
    }
}

// The user clicks the check box and the host closes the window that holds it, the DataWindow and the box:
// in the box's ue_init, or while the restore prompt waits when switching off. The box's click ends there;
// the service the host keeps is off and the keyboard is with a live object.
TEST(HostDuringTheBoxsClick, TheWindowClosedWithTheBoxEndsTheClick) {
    const struct {
        const char* label;
        bool on;       // the click switches on
        bool in_init;  // the window closes in ue_init, not while the restore prompt waits
    } cases[] = {
        {"switching on, the window closed in ue_init", true, true},
        {"switching off, the window closed in ue_init", false, true},
        {"switching off, the window closed while the restore prompt waits", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        if (!c.on) SwitchOnFiltered(host);
        const std::shared_ptr<n_cst_vandrelmark> service = host.filter().iu_vandrelmark;
        const rt::ui::Ref<rt::ui::Window> window(&host.window());
        if (c.in_init) {
            host.filter().ue_init.Bind([&host] { rt::ui::Close(host.window()); });
        } else {
            host.driver().Then([&](rt::ui::Window& w) {
                rt::ui::Ref<rt::ui::Window> prompt(&w);
                rt::ui::Close(host.window());
                if (rt::ui::IsValid(prompt)) Answer(w, true);
            });
        }
        host.ClickFilterBox();
        EXPECT_FALSE(rt::ui::IsValid(window));
        EXPECT_FALSE(service->switched_on());
        EXPECT_FALSE(rt::ui::IsValid(service->iu_vandrelmark_dropdown));
        EXPECT_TRUE(FocusIsLive());
    }
}

// The user opens the custom filter dialog from the predefined menu of emp_name; meanwhile the host acts.
TEST(HostDuringCustomDialog, TheKeyboardEndsWithALiveObject) {
    const struct {
        const char* label;
        std::function<void(UserRoadHost&)> host_action;
        bool dw_lives;
    } cases[] = {
        {"the host switches the service off", [](UserRoadHost& h) { SwitchByHost(h, false); }, true},
        {"the host destroys its DataWindow", [](UserRoadHost& h) { rt::ui::Destroy(h.dw()); }, false},
    };
    for (const auto& c : cases) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (ok ? ", then OK" : ", then Cancel"));
            UserRoadHost host(UserRoadHost::AddOnGrid{});
            host.ClickFilterBox();
            host.OpenMenu("emp_name");
            host.InDialog([&](w_vandrelmark_custom& dialog) {
                c.host_action(host);
                rt::ui::Click(ok ? *dialog.cb_ok : *dialog.cb_cancel);
            });
            host.ChooseMenuRow("Custom Filter...");
            EXPECT_EQ(host.driver().remaining(), 0u) << "the dialog opened";
            if (c.dw_lives) {
                EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
                EXPECT_FALSE(host.service().switched_on());
                EXPECT_FALSE(host.filter().Checked);
            } else {
                EXPECT_NE(rt::ui::GetFocus(), nullptr);
            }
            EXPECT_TRUE(FocusIsLive());
        }
    }
}

}  // namespace
}  // namespace vandrelmark
