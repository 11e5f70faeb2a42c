// The host the panel's suites open the drop-down panel on: the add-on's host (addon_host.h) with the panel's
// and the menus' classes registered, and a filter service switched on over dw_1 as switching on leaves it
// (columns listed, header buttons placed, display-value fields made, the panel and both menus opened,
// initialised and linked).
//
//   PanelHost host;
//   u_vandrelmark_dropdown& p = host.SwitchOn();     // English, quick sort allowed
//   host.OpenOver(1);                                 // pointer on column 1's header button, of_open
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/n_cst_vandrelmark.h"
#include "tests/support/addon_host.h"

namespace vandrelmark::testing {

struct SwitchOnOptions {
    bool allow_quick_sort = true;
    bool maintain_groups = false;
    int language = 0;
};

class PanelHost : public rt::ui::testing::AddOnHost {
  public:
    // The add-on's grid with its six rows.
    explicit PanelHost(rt::ui::testing::HostOptions options = {});
    // Another grid, without rows.
    explicit PanelHost(std::string_view definition, rt::ui::testing::HostOptions options = {});

    // Opens a panel on the host window by its class name; the test fails when it cannot.
    u_vandrelmark_dropdown& OpenPanel();
    // Opens a panel and initialises it for dw_1 and `columns` columns without a service, in English.
    u_vandrelmark_dropdown& OpenInitialised(bool allow_quick_sort = true, int32_t columns = 3);

    // Creates the service over dw_1 and switches it on as the service's switching does, with a panel and
    // two stand-in menus.
    u_vandrelmark_dropdown& SwitchOn(const SwitchOnOptions& options = {});
    // Puts the pointer in the middle of column `column`'s header button and opens the panel for it with
    // the service's entries, as a press on the button does; of_open's result.
    int OpenOver(int32_t column);

    u_vandrelmark_dropdown& panel() { return *panel_; }
    n_cst_vandrelmark& service() { return *service_; }
    u_vandrelmark_predeffilters& predef() { return *predef_; }
    u_vandrelmark_monthopts& monthopts() { return *monthopts_; }

  private:
    void RegisterClasses();

    rt::ui::Ref<u_vandrelmark_dropdown> panel_;
    rt::ui::Ref<u_vandrelmark_predeffilters> predef_;
    rt::ui::Ref<u_vandrelmark_monthopts> monthopts_;
    std::shared_ptr<n_cst_vandrelmark> service_;
};

}  // namespace vandrelmark::testing
