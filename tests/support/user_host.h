// The add-on wired as a host application wires it, for suites (and the fuzz target) that act only as the
// user does: the add-on's host (addon_host.h) with the add-on's classes registered and its check box
// cbx_filter below dw_1. The box attaches dw_1 in its ue_init, dw_1's button presses go to the box's
// ue_buttonclicked, and the host's layout changes to its ue_positionbuttons. The service speaks English.
//
//   UserHost host;
//   host.ClickBox();                     // switched on
//   host.ClickObject("b_vandrelmark3");  // the panel opens under column 3's header button
//   host.ClickCommandRow(2);             // sorted descending
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/n_cst_vandrelmark.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/addon_host.h"

namespace rt::ui::testing {

// A window wide enough to show all sixteen columns of the add-on's grid, with room below it for the box.
HostOptions WideHost();

class UserHost : public AddOnHost {
  public:
    explicit UserHost(HostOptions options = WideHost());

    vandrelmark::u_vandrelmark_checkbox& box() { return *box_; }
    vandrelmark::n_cst_vandrelmark& service() { return *box_->iu_vandrelmark; }
    // The panel objects while the service has them, else nullptr.
    vandrelmark::u_vandrelmark_dropdown* panel();
    vandrelmark::u_vandrelmark_predeffilters* predef();
    vandrelmark::u_vandrelmark_monthopts* months();

    // The user's click on the check box.
    void ClickBox();
    // The host's own reaction to a change of its column layout.
    void LayoutChanged();
    // The user's click on row `row` of a DataWindow of the add-on (a command row, a value, a menu row).
    void ClickRow(DataWindowControl& list, int64_t row, std::string_view column);
    // Points at row `row` of such a DataWindow.
    void PointAtRow(DataWindowControl& list, int64_t row, std::string_view column);

    // The emp_id of every row dw_1 shows, in order (-1 for a null).
    std::vector<int64_t> ShownIds();
    // The class names of the user objects open on the host window.
    std::vector<std::string> UserObjects();
    // The header buttons and display-value fields left in dw_1.
    std::vector<std::string> AddOnObjects();

  private:
    vandrelmark::u_vandrelmark_checkbox* box_;
};

}  // namespace rt::ui::testing
