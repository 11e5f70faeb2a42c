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
#include "tests/support/user_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::UserHost;

// True when the focus is on nothing or on a live object that shows.
bool FocusIsLive() {
    rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    return focus == nullptr || (rt::ui::IsValid(focus) && rt::ui::IsShown(*focus));
}

// The host's own switching, through its check box.
void SwitchByHost(UserHost& host, bool on) {
    host.box().Checked = on;
    host.box().clicked();
}

// The user's click on the restore prompt's OK or Cancel.
void Answer(rt::ui::Window& window, bool ok) {
    auto* prompt = dynamic_cast<w_vandrelmark_prompt_to_restore*>(&window);
    ASSERT_NE(prompt, nullptr) << window.ClassName();
    rt::ui::Click(ok ? *prompt->cb_ok : *prompt->cb_cancel);
}

// Switched on through the box, with the restore prompt asked for and a column filter applied, so that
// unticking the box asks.
void SwitchOnFiltered(UserHost& host) {
    host.ClickBox();
    ASSERT_TRUE(host.service().switched_on());
    host.service().promptusertorestore = true;
    ASSERT_EQ(host.service().of_buildfilter("(emp_id > 2)", 1), 0);
}

TEST(HostDuringRestorePrompt, TheServiceEndsOnOrOffAndTheBoxShowsWhich) {
    const struct {
        const char* label;
        std::function<void(UserHost&)> host_action;
        bool ok;        // the user's answer afterwards
        bool on_after;  // the service's state in the end
        bool dw_lives;
    } cases[] = {
        {"the DataWindow destroyed, then OK", [](UserHost& h) { rt::ui::Destroy(h.dw()); }, true, false,
         false},
        {"the DataWindow destroyed, then Cancel: nothing is left to keep on",
         [](UserHost& h) { rt::ui::Destroy(h.dw()); }, false, false, false},
        {"the host switches off (its own prompt answered OK), then Cancel",
         [](UserHost& h) { SwitchByHost(h, false); }, false, false, true},
        {"the host switches off and on again, then OK",
         [](UserHost& h) {
             SwitchByHost(h, false);
             SwitchByHost(h, true);
         },
         true, true, true},
        {"the host asks for on while it is on, then OK", [](UserHost& h) { SwitchByHost(h, true); }, true,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserHost host;
        SwitchOnFiltered(host);
        host.driver().Then([&](rt::ui::Window& w) {
            c.host_action(host);
            Answer(w, c.ok);
        });
        host.driver().Then(
            [](rt::ui::Window& w) { Answer(w, true); });  // a prompt the host's switching opens
        host.ClickBox();
        EXPECT_EQ(host.service().switched_on(), c.on_after);
        EXPECT_EQ(host.service().checked, c.on_after);
        EXPECT_EQ(host.box().Checked, c.on_after);
        EXPECT_EQ(host.UserObjects().size(), c.on_after ? 3u : 0u);
        if (c.dw_lives) {
            EXPECT_EQ(host.AddOnObjects().empty(), !c.on_after);
            EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
        }
        EXPECT_TRUE(FocusIsLive());
    }
}

TEST(HostDuringRestorePrompt, TheWindowClosedWithTheDataWindowLeavesTheServiceOff) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        UserHost host;
        SwitchOnFiltered(host);
        const std::shared_ptr<n_cst_vandrelmark> service = host.box().iu_vandrelmark;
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

// The user opens the custom filter dialog from the predefined menu of column 2; meanwhile the host acts.
TEST(HostDuringCustomDialog, TheKeyboardEndsWithALiveObject) {
    const struct {
        const char* label;
        std::function<void(UserHost&)> host_action;
        bool dw_lives;
    } cases[] = {
        {"the host switches the service off", [](UserHost& h) { SwitchByHost(h, false); }, true},
        {"the host destroys its DataWindow", [](UserHost& h) { rt::ui::Destroy(h.dw()); }, false},
    };
    for (const auto& c : cases) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (ok ? ", then OK" : ", then Cancel"));
            UserHost host;
            host.ClickBox();
            host.ClickObject("b_vandrelmark2");
            u_vandrelmark_dropdown* panel = host.panel();
            ASSERT_TRUE(panel && panel->Visible);
            host.PointAtRow(*panel->dw_buttons, 4, "buttonname");
            u_vandrelmark_predeffilters* predef = host.predef();
            ASSERT_TRUE(predef && predef->Visible) << "the typed-filters row opens its menu";
            host.driver().Then([&](rt::ui::Window& w) {
                auto* dialog = dynamic_cast<w_vandrelmark_custom*>(&w);
                ASSERT_NE(dialog, nullptr) << w.ClassName();
                c.host_action(host);
                rt::ui::Click(ok ? *dialog->cb_ok : *dialog->cb_cancel);
            });
            host.ClickRow(*predef->dw_1, predef->dw_1->engine().RowCount(), "displaytext");
            EXPECT_EQ(host.driver().remaining(), 0u) << "the dialog opened";
            if (c.dw_lives) {
                EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
                EXPECT_FALSE(host.service().switched_on());
                EXPECT_FALSE(host.box().Checked);
            } else {
                EXPECT_NE(rt::ui::GetFocus(), nullptr);
            }
            EXPECT_TRUE(FocusIsLive());
        }
    }
}

}  // namespace
}  // namespace vandrelmark
