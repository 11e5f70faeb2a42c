// A use of a destroyed object: code that goes on after a script destroyed the object stops the program with
// a report naming the object and what was used, while IsValid and IsDestroyed stay safe to ask.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

namespace rt::ui {
namespace {

// What the code after the close kept from before it: the window, its button, its DataWindow control and
// that control's engine.
struct Kept {
    Window* window;
    CommandButton* button;
    DataWindowControl* dw;
    dw::DataWindow* rows;
    int* count;  // a data member of the window
};

// A window whose button closes it from its own clicked event and then runs `after`, as code that goes on
// after a host's hook destroyed the window would.
class w_closing : public Window {
  public:
    w_closing() : Window("w_closing") {
        cb_close = &AddControl<CommandButton>("cb_close");
        cb_close->Move(20, 20);
        cb_close->Resize(300, 100);
        dw_1 = &AddControl<DataWindowControl>("dw_1");
        dw_1->Move(20, 200);
        dw_1->Resize(600, 400);
        cb_close->clicked.Bind([this] {
            const Kept kept{this, cb_close, dw_1, &dw_1->engine(), &count};
            const auto then = after;
            Close(*this);
            then(kept);
            return 0L;
        });
    }
    CommandButton* cb_close;
    DataWindowControl* dw_1;
    int count = 0;
    std::function<void(const Kept&)> after;
};

// Opens the window and clicks its button.
void ClickAndClose(std::function<void(const Kept&)> after) {
    Ref<w_closing> w;
    Open(w);
    w->after = std::move(after);
    Click(*w->cb_close);
}

TEST(DestroyedUseTest, IsValidAndIsDestroyedAreSafeToAskOfADestroyedObject) {
    ScopedRuntime runtime;
    bool valid = true, destroyed = false;
    ClickAndClose([&](const Kept& k) {
        valid = IsValid(k.window) || IsValid(k.button) || IsValid(k.dw);
        destroyed = k.window->IsDestroyed() && k.button->IsDestroyed();
    });
    EXPECT_FALSE(valid);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(runtime->Windows().empty());
}

struct Use {
    const char* label;
    std::function<void(const Kept&)> use;
    const char* object;  // the destroyed object the report names
    const char* member;  // and the member used, where an entry point of the runtime saw it
};

void ExpectReported(const Use& u) {
    SCOPED_TRACE(u.label);
    std::string report = std::string("destroyed ") + u.object;
#ifndef VM_ASAN  // under AddressSanitizer a read of the object's memory may come first and name no member
    report = std::string("use of the ") + report + ": " + u.member;
#endif
    EXPECT_DEATH(
        {
            ScopedRuntime runtime;
            ClickAndClose(u.use);
        },
        report);
}

TEST(DestroyedUseDeathTest, AUseAfterAScriptDestroyedTheObjectIsReported) {
    const Use uses[] = {
        {"a property read", [](const Kept& k) { (void)static_cast<bool>(k.button->Visible); },
         "commandbutton 'cb_close'", "a property"},
        {"a property assigned", [](const Kept& k) { k.button->Text = "after"; }, "commandbutton 'cb_close'",
         "a property"},
        {"an event raised", [](const Kept& k) { k.dw->rowfocuschanged(1); }, "datawindow 'dw_1'",
         "rowfocuschanged"},
        {"a control's operation", [](const Kept& k) { k.button->Move(0, 0); }, "commandbutton 'cb_close'",
         "Move"},
        {"the focus", [](const Kept& k) { k.dw->SetFocus(); }, "datawindow 'dw_1'", "SetFocus"},
        {"the DataWindow's engine", [](const Kept& k) { k.dw->engine().RowCount(); }, "datawindow 'dw_1'",
         "engine"},
        {"the window", [](const Kept& k) { k.window->Resize(100, 100); }, "w_closing 'w_closing'", "Resize"},
    };
    for (const Use& u : uses)
        ExpectReported(u);
}

// What only poisoned memory can show: a data member of the object, and a reference kept from before.
TEST(DestroyedUseDeathTest, UnderAddressSanitizerAnyReadOfTheDestroyedObjectIsReported) {
#ifndef VM_ASAN
    GTEST_SKIP() << "needs an AddressSanitizer build";
#endif
    const Use uses[] = {
        {"a data member", [](const Kept& k) { ++*k.count; }, "w_closing 'w_closing'", ""},
        {"a member's own data", [](const Kept& k) { (void)k.button->Name().size(); },
         "commandbutton 'cb_close'", ""},
        {"the DataWindow kept from before", [](const Kept& k) { k.rows->RowCount(); }, "datawindow 'dw_1'",
         ""},
    };
    for (const Use& u : uses)
        ExpectReported(u);
}

}  // namespace
}  // namespace rt::ui
