// The parent window's default and cancel buttons: which ones the panel finds, setting them aside and back,
// and buttons that are gone by then.
#include <gtest/gtest.h>

#include "platform/ui/user_object.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using rt::ui::CommandButton;
using rt::ui::OleCustomControl;
using rt::ui::PictureButton;
using rt::ui::PushButtonBase;
using testing::PanelHost;

// Both flags in one value, so a single EXPECT_EQ compares them together.
struct Roles {
    bool is_default, is_cancel;
    friend bool operator==(const Roles&, const Roles&) = default;
};
Roles RolesOf(const PushButtonBase& b) {
    return {b.Default, b.Cancel};
}

TEST(DefaultButtonsTest, TheFirstDefaultAndTheFirstCancelButtonAreFoundAndSwitched) {
    struct Case {
        const char* label;
        // Buttons added to the window in this order: kind ('c' command, 'p' picture, 'o' OLE), Default,
        // Cancel; then what each has while the panel is open.
        struct Button {
            char kind;
            // design is set before the panel opens and is expected again after each restore;
            // while_open is expected after each clear. A button with the same pair in both must
            // keep its flags throughout.
            Roles design, while_open;
        };
        std::vector<Button> buttons;
        // The type names the panel should hold once initialised; an empty string means that no
        // button was found for that role.
        const char *default_type, *cancel_type;
    };
    // In the first case b_0 goes from {true, false} to {false, false} and back, while b_1 keeps
    // its Default in both states. A button holding both roles is reported under both types and
    // loses both flags in one clear.
    const Case cases[] = {
        {"two default command buttons: only the first is switched",
         {{'c', {true, false}, {false, false}}, {'c', {true, false}, {true, false}}},
         "CommandButton",
         ""},
        {"a picture button before a command button",
         {{'p', {true, false}, {false, false}}, {'c', {true, false}, {true, false}}},
         "PictureButton",
         ""},
        {"one button both default and cancel",
         {{'c', {true, true}, {false, false}}},
         "CommandButton",
         "CommandButton"},
        {"an OLE control as the cancel button",
         {{'c', {true, false}, {false, false}}, {'o', {false, true}, {false, false}}},
         "CommandButton",
         "OLECustomControl"},
        {"buttons without either role stay as they are", {{'c', {false, false}, {false, false}}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new host for each case, so buttons of an earlier case cannot be found.
        PanelHost host;
        std::vector<PushButtonBase*> buttons;
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            const std::string name = "b_" + std::to_string(i);
            PushButtonBase* b = nullptr;
            switch (c.buttons[i].kind) {
                case 'c':
                    b = &host.window().AddControl<CommandButton>(name);
                    break;
                case 'p':
                    b = &host.window().AddControl<PictureButton>(name);
                    break;
                default:
                    b = &host.window().AddControl<OleCustomControl>(name);
                    break;
            }
            // The flags have to be in place before OpenInitialised, because the types it found are
            // checked straight after it, before the first clear.
            b->Default = c.buttons[i].design.is_default;
            b->Cancel = c.buttons[i].design.is_cancel;
            buttons.push_back(b);
        }
        u_vandrelmark_dropdown& p = host.OpenInitialised();
        EXPECT_EQ(p.is_defaulttype, c.default_type);
        EXPECT_EQ(p.is_canceltype, c.cancel_type);
        // Repeating the pair shows that a restore leaves the panel able to clear the same buttons
        // again, and that no role is lost or gained from round to round.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(p.of_cleardefaultcontrol(), 0);
            for (size_t i = 0; i < buttons.size(); ++i) {
                EXPECT_EQ(RolesOf(*buttons[i]), c.buttons[i].while_open) << "button " << i;
            }
            EXPECT_EQ(p.of_restoredefaultcontrol(), 0);
            for (size_t i = 0; i < buttons.size(); ++i) {
                EXPECT_EQ(RolesOf(*buttons[i]), c.buttons[i].design) << "button " << i << " is back";
            }
        }
    }
}

TEST(DefaultButtonsTest, ButtonsInsideContainersAreNotFound) {
    PanelHost host;
    auto& tab = host.window().AddControl<rt::ui::Tab>("tab_1");
    auto& page = tab.AddPage("tabpage_1");
    auto& in_page = page.AddControl<CommandButton>("cb_in_page");
    in_page.Default = true;
    auto& uo = host.window().AddControl<rt::ui::UserObject>("uo_1", "u_box");
    auto& in_uo = uo.AddControl<CommandButton>("cb_in_uo");
    in_uo.Cancel = true;
    u_vandrelmark_dropdown& p = host.OpenInitialised();
    EXPECT_EQ(p.is_defaulttype, "");
    EXPECT_EQ(p.is_canceltype, "");
    // The flags are checked after a clear as well, because empty types alone would not prove that
    // the nested buttons keep their roles.
    p.of_cleardefaultcontrol();
    EXPECT_TRUE(in_page.Default);
    EXPECT_TRUE(in_uo.Cancel);
}

TEST(DefaultButtonsTest, AButtonDestroyedMeanwhileIsSkipped) {
    PanelHost host;
    auto& gone = host.window().AddControl<CommandButton>("cb_gone");
    gone.Default = true;
    gone.Cancel = true;
    u_vandrelmark_dropdown& p = host.OpenInitialised();
    // Has to hold first: if the button had never been found, the calls below could return 0
    // without meeting a destroyed one.
    ASSERT_EQ(p.is_defaulttype, "CommandButton");
    rt::ui::Destroy(gone);
    EXPECT_FALSE(rt::ui::IsValid(p.icb_default));
    EXPECT_EQ(p.of_cleardefaultcontrol(), 0);
    EXPECT_EQ(p.of_restoredefaultcontrol(), 0);
}

TEST(DefaultButtonsTest, ParentWindowFoundOrNull) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    rt::ui::Ref<rt::ui::Window> w;
    EXPECT_EQ(p.of_getparentwindow(w), 1);
    EXPECT_EQ(w, &host.window());

    // A panel standing on no window: the reference becomes null and there is nothing to switch.
    auto lone = std::make_unique<u_vandrelmark_dropdown>();
    rt::ui::Construct(*lone);
    // w still refers to the host's window from the call above, so the null check proves that the
    // failing call resets the reference.
    EXPECT_EQ(lone->of_getparentwindow(w), -1);
    EXPECT_TRUE(rt::ui::IsNull(w));
    // A missing parent window is no error here: initialising still returns 0, with iw_parent null
    // and no default type.
    EXPECT_EQ(lone->of_initialize(&host.dw(), nullptr, 10, 1, true, ""), 0);
    EXPECT_TRUE(rt::ui::IsNull(lone->iw_parent));
    EXPECT_EQ(lone->is_defaulttype, "");
    EXPECT_EQ(lone->of_cleardefaultcontrol(), 0);
    rt::ui::DestroyInPlace(*lone);
}

}  // namespace
}  // namespace vandrelmark
