// The host the panel's suites open the drop-down panel on: the scripted host (host_fixture.h) with the
// add-on's DataWindow objects registered and the panel's class registered for OpenUserObject.
//
//   PanelHost host;                       // w_host with dw_1 on a small grid
//   u_vandrelmark_dropdown& p = host.OpenPanel();
#pragma once

#include <string_view>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "tests/support/host_fixture.h"

namespace vandrelmark::testing {

// A grid of three columns (city char(20), amount decimal(2), born date) with a header band of "_t" texts.
extern const char* const kPanelGrid;

class PanelHost : public rt::ui::testing::ScriptedHost {
  public:
    explicit PanelHost(std::string_view definition = kPanelGrid, rt::ui::testing::HostOptions options = {});

    // Opens a panel on the host window by its class name; the test fails when it cannot.
    u_vandrelmark_dropdown& OpenPanel();
    u_vandrelmark_dropdown& panel() { return *panel_; }
    // Opens a panel and initialises it for dw_1 and `columns` columns as the service would (without a
    // service), in English.
    u_vandrelmark_dropdown& OpenInitialised(bool allow_quick_sort = true, int32_t columns = 3);

  private:
    rt::ui::Ref<u_vandrelmark_dropdown> panel_;
};

}  // namespace vandrelmark::testing
