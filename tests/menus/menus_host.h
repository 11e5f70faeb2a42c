// The host the menus' suites work in: the add-on's host grid (addon_host.h) with a filter service attached,
// and the panel and both menus opened on the host window by class name and linked as switching on links
// them.
//
//   MenusHost host;                          // six rows, columns 1..16 of the grid
//   host.predef().of_setlist("date", "hired", "Hired", 6);
//   host.Key(KeyCode::Down);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/n_cst_vandrelmark.h"
#include "tests/support/addon_host.h"

namespace vandrelmark::testing {

// The text of `column` in every row of `list`, in order ("<null>" for a null).
std::vector<std::string> ColumnTexts(const rt::dw::DataWindow& list, std::string_view column);
// The rows of `list` whose check mark (`selected`) is on.
std::vector<int64_t> MarkedRows(const rt::dw::DataWindow& list);

class MenusHost : public rt::ui::testing::AddOnHost {
  public:
    // Attaches a service to dw_1 with the header band's columns, opens the panel, the predefined menu and
    // the month menu, initialises the menus (language column `language`, none when 0) and links all three.
    explicit MenusHost(int language = 2);

    n_cst_vandrelmark& service() { return *service_; }
    const std::shared_ptr<n_cst_vandrelmark>& service_ptr() { return service_; }
    u_vandrelmark_dropdown& panel() { return *panel_; }
    u_vandrelmark_predeffilters& predef() { return *predef_; }
    u_vandrelmark_monthopts& months() { return *months_; }

  private:
    std::shared_ptr<n_cst_vandrelmark> service_;
    rt::ui::Ref<u_vandrelmark_dropdown> panel_;
    rt::ui::Ref<u_vandrelmark_predeffilters> predef_;
    rt::ui::Ref<u_vandrelmark_monthopts> months_;
};

}  // namespace vandrelmark::testing
