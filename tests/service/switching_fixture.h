// What the suites of switching, presses and the quick filter share: a service attached to the add-on's
// host in English, switched with its public `checked` and ue_clicked as a host does, and short ways to see
// what switching left in the DataWindow and on the window. The add-on's classes are registered.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/w_vandrelmark_prompt_to_restore.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"
#include "tests/service/service_fixture.h"

namespace vandrelmark::testing {

// How a test answers the restore prompt.
enum class Prompt { Ok, OkWithoutFilter, OkWithoutSort, OkWithNeither, Cancel, CloseBox };

class SwitchingTest : public ServiceTest {
  protected:
    SwitchingTest() { host_.RegisterClasses(); }

    void SetUp() override {
        ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
        ASSERT_EQ(service_->of_setlanguage(0), 0);
    }

    // Sets `checked` and raises ue_clicked; its result.
    long Switch(bool on) {
        service_->checked = on;
        return service_->ue_clicked();
    }

    // The names of the DataWindow's objects that the service creates (header buttons and display-value
    // fields), in the DataWindow's order.
    std::vector<std::string> AddOnObjects() { return rt::ui::testing::AddOnObjects(dw()); }

    // The class names of the user objects open on `window`, in its Control array's order.
    static std::vector<std::string> UserObjectsOn(const rt::ui::Window& window) {
        return rt::ui::testing::UserObjectsOn(window);
    }

    u_vandrelmark_dropdown* panel() {
        return dynamic_cast<u_vandrelmark_dropdown*>(service_->iu_vandrelmark_dropdown.get());
    }
    u_vandrelmark_predeffilters* predef() {
        return dynamic_cast<u_vandrelmark_predeffilters*>(service_->iu_vandrelmark_predeffilters.get());
    }
    u_vandrelmark_monthopts* months() {
        return dynamic_cast<u_vandrelmark_monthopts*>(service_->iu_vandrelmark_monthopts.get());
    }

    // Scripts the answer to the next restore prompt.
    void AnswerPrompt(Prompt answer) {
        host_.driver().Then([answer](rt::ui::Window& w) {
            auto* prompt = dynamic_cast<w_vandrelmark_prompt_to_restore*>(&w);
            ASSERT_NE(prompt, nullptr) << "the open response window is " << w.ClassName();
            if (answer == Prompt::CloseBox) {
                rt::ui::Close(*prompt);
                return;
            }
            if (answer == Prompt::OkWithoutFilter || answer == Prompt::OkWithNeither) {
                prompt->cbx_filter->Checked = false;
            }
            if (answer == Prompt::OkWithoutSort || answer == Prompt::OkWithNeither) {
                prompt->cbx_sort->Checked = false;
            }
            if (answer == Prompt::Cancel) {
                prompt->cb_cancel->clicked();
            } else {
                prompt->cb_ok->clicked();
            }
        });
    }
    // How many times the restore prompt has opened.
    int PromptsOpened() {
        int n = 0;
        for (const auto& e : host_.trace().entries()) {
            if (e.kind == rt::ui::TraceKind::Event && e.object == "w_vandrelmark_prompt_to_restore" &&
                e.event == "open") {
                ++n;
            }
        }
        return n;
    }
};

}  // namespace vandrelmark::testing
