// The host that the add-on's suites attach the filter service to: the scripted host (host_fixture.h) on a
// grid with a header band of "_t" texts, columns of every kind, a drop-down list box, a drop-down
// DataWindow and a code-table column, a group header, and rows of data; the add-on's own DataWindow
// objects registered in its runtime, and its classes too on request.
//
//   AddOnHost host;                                 // d_host is kAddOnGrid, six rows
//   auto service = rt::ui::Create<vandrelmark::n_cst_vandrelmark>();
//   service->of_setdw(&host.dw());
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/host_fixture.h"

namespace rt::ui::testing {

// The grid. Columns, in order, with their kinds and edit styles:
//   1 emp_id long          2 emp_name char(40), visible by an expression   3 status long, ddlb
//   4 dept char(10), dddw on d_depts                5 grade char(1), edit with a code table
//   6 hired date    7 updated datetime    8 starts time    9 stamp timestamp    10 salary decimal(2)
//   11 rating real  12 score number       13 visits int    14 points ulong
//   15 team char(10), its title in the group header    16 region char(10), its title in the detail band
// Header texts: emp_id_t, Emp_Name_T ("First", CR LF, "Name"), status_t ... points_t, plus "notes" (no
// suffix) and "ghost_t" (no such column). Every column is 300 wide at x = 9 + 310 × (n − 1); the header
// is 80 high.
extern const char* const kAddOnGrid;
// The drop-down child of dept: dept_code R, S, D shown as Research, Sales, Support (an order the codes do
// not have).
extern const char* const kDepts;

// The names of the objects the add-on creates in `dw` (header buttons and display-value fields), in its
// order.
std::vector<std::string> AddOnObjects(const dw::DataWindow& dw);
// The class names of the user objects open on `window`, in its Control array's order.
std::vector<std::string> UserObjectsOn(const Window& window);

class AddOnHost;

// Puts the add-on's check box cbx_filter on the host's window at (x, y), 400 by 64, second in the tab order,
// and wires it as a host application does: its ue_init attaches dw_1 before each switching, dw_1's button
// presses go to its ue_buttonclicked; its texts are English. The host must have registered the add-on's
// classes.
vandrelmark::u_vandrelmark_checkbox& AddFilterBox(AddOnHost& host, int32_t x, int32_t y);

class AddOnHost : public ScriptedHost {
  public:
    // The grid (kAddOnGrid unless given) with its six rows, d_depts and the add-on's DataWindow objects
    // registered.
    explicit AddOnHost(std::string_view definition = kAddOnGrid, HostOptions options = {});
    // The same grid without rows.
    struct Empty {};
    AddOnHost(Empty, std::string_view definition = kAddOnGrid, HostOptions options = {});

    // Registers the add-on's classes (the panel, both menus, the dialogs, the check box), as a host that
    // switches the service on does. Throws std::invalid_argument when the registry refuses one.
    void RegisterClasses();
};

}  // namespace rt::ui::testing
