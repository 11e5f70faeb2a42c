// A person's road through the add-on: a window with a grid and the add-on's check box wired as a host wires
// it (its ue_init attaches the grid, the grid's button presses go to it), in English. Every step is the
// user's: a click on the check box, on a header button, on the panel's values, "(Select All)" and OK, on
// the panel's menu row and a row of the predefined menu; the custom filter dialog that opens gets the
// steps a test gives it.
//
//   UserRoadHost host(kGrid);                         // the grid, without rows
//   host.AddRows({{"1", "Oslo"}});
//   host.ClickFilterBox();                            // the add-on is switched on
//   host.OpenMenu("name");                            // header button, then the panel's menu row
//   host.InDialog([](w_vandrelmark_custom& w) { ... });  // what the user does once the dialog is open
//   host.ChooseMenuRow("Begins With...");             // opens the dialog
//   host.Filter();  host.ShownIds();                   // what the grid got and shows
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dialogs/w_vandrelmark_custom.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/addon_host.h"

namespace vandrelmark::testing {

class UserRoadHost : public rt::ui::testing::AddOnHost {
  public:
    // `grid` (with an "id" column) registered and shown, without rows; the check box above it, off.
    explicit UserRoadHost(std::string_view grid, rt::ui::testing::HostOptions options = {});
    // The add-on's own grid (addon_host.h) with its six rows, whose ids are emp_id, in a window wide enough
    // to show its sixteen columns.
    struct AddOnGrid {};
    explicit UserRoadHost(AddOnGrid);

    u_vandrelmark_checkbox& filter() { return *filter_; }
    n_cst_vandrelmark& service() { return *filter_->iu_vandrelmark; }
    // The panel objects; only while the service has them.
    u_vandrelmark_dropdown& panel();
    u_vandrelmark_predeffilters& predef();
    u_vandrelmark_monthopts& months();

    // A click on the check box.
    void ClickFilterBox();
    // Clicks the header button of `column`: the panel opens under it.
    void OpenPanel(std::string_view column);
    // Clicks the check box of the panel's list row whose item is `item`, scrolled into view first.
    void ClickValue(std::string_view item);
    void ClickSelectAll();
    void ClickOk();
    // Opens the panel of `column`, then points at its last command row: the predefined menu opens.
    void OpenMenu(std::string_view column);
    // Points at, or clicks, the predefined menu's row that shows `text` ("All Dates in the Period..." opens
    // the month menu when pointed at).
    void PointAtMenuRow(std::string_view text);
    void ChooseMenuRow(std::string_view text);
    // Clicks the month menu's row that shows `text`.
    void ChooseMonthRow(std::string_view text);
    // Clicks the panel's command row `row` (1 and 2 sort, the next-to-last clears).
    void ClickCommandRow(int64_t row);
    // The host's own reaction to a change of its column layout: the add-on re-places its buttons.
    void LayoutChanged();
    // What the user does in the next custom filter dialog that opens; the test fails when another window
    // opens, or none.
    void InDialog(std::function<void(w_vandrelmark_custom&)> steps);

    // The grid's filter as Describe answers it, and the ids of the rows it shows, ascending.
    std::string Filter();
    std::string ShownIds();
    // The panel list's items with their check states, in list order: "a:1,b:0".
    std::string ListedChecks();

  private:
    void Wire();

    u_vandrelmark_checkbox* filter_;
    std::string id_column_ = "id";
};

}  // namespace vandrelmark::testing
