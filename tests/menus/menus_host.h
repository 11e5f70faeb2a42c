// The host the menus' suites work in: the add-on's host grid (addon_host.h) with a filter service over dw_1
// set up as switching on leaves it (columns listed, header buttons and display-value fields made), and the
// panel and both menus opened on the host window by class name, initialised and linked in the order that
// switching on follows.
//
//   MenusHost host;                          // English, the grid's six rows
//   host.OpenOver(6);                        // the panel opened under column 6's header button
//   host.predef().dw_1->SetFocus();          // the menu places itself beside the panel
//   rt::ui::PressKey(rt::ui::KeyCode::Down);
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

struct MenusHostOptions {
    int language_column = 2;  // the language table's column the texts come from; 0 loads none
    bool allow_quick_sort = true;
    rt::ui::testing::HostOptions host;
};

// Options with the texts loaded from language column `column` (0: none, the design texts stay).
MenusHostOptions InLanguage(int column);

class MenusHost : public rt::ui::testing::AddOnHost {
  public:
    explicit MenusHost(const MenusHostOptions& options = {});

    // Puts the pointer on column `column`'s header button and opens the panel for it with the service's
    // entries, as a press on the button does (the panel prepares the predefined menu); of_open's result.
    int OpenOver(int32_t column);
    // Shows the predefined menu as the panel's last command row does: the list takes the focus (and the
    // menu places itself), then the menu is made visible.
    void ShowPredef();
    // Shows the month menu as the predefined menu's "All Dates in the Period..." does.
    void ShowMonths();
    // Moves the pointer over row `row` of `list` (into the blank space under the rows for 0).
    void PointAtRow(rt::ui::DataWindowControl& list, int64_t row);
    // How many times the panel's focus watch has been raised since the trace was last cleared.
    size_t CheckFocusCount();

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
