// A person's road through the add-on: a host window that carries the add-on's check box and wires it as a
// host does (its ue_init attaches the grid, the grid's button presses go to it), over a grid with a column
// of every kind, every one of them in view. Every step is injected input: clicks on the box, the header
// buttons, the panel's rows and buttons, the filter menu, and in the custom filter dialog the operator
// list, typed values and OK.
//
//   RoadHost host;
//   host.AddRows({{"1", "Oslo", ...}});
//   host.ClickFilterBox();                           // the add-on is switched on
//   host.CustomFilter(2, {{"begins with", "os"}});   // Custom Filter... on column 2, answered and OK'd
//   host.ShownIds();                                 // "1"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/addon_host.h"

namespace vandrelmark::testing {

// The road grid's columns, numbered as the service numbers them: 1 id (long), 2 name (char(40)), 3 qty
// (long), 4 amount (decimal(2), "#,##0.00"), 5 score (number), 6 rating (real), 7 day (date, "dd.mm.yyyy"),
// 8 stamp (datetime), 9 at (time), 10 dept (char(10), a drop-down DataWindow on d_depts: R Research,
// S Sales, D Support), 11 grade (char(1), a code table: J Junior, S Senior).
extern const char* const kRoadGrid;

// One condition of the custom filter dialog: the operator as the list shows it, and the value typed.
struct Condition {
    std::string op;
    std::string value;
};

class RoadHost : public rt::ui::testing::AddOnHost {
  public:
    RoadHost();

    // A click on the add-on's check box.
    void ClickFilterBox();
    // A click on column `column`'s header button; the panel, which opens under it.
    u_vandrelmark_dropdown& ClickHeaderButton(int32_t column);
    // A click on the check box of the panel's list row whose item is `item` (the test fails without one).
    void ClickValue(std::string_view item);
    void ClickSelectAll();
    void ClickOk();
    // Opens the panel of `column`, points at its filter-menu row and clicks the menu's "Custom Filter...";
    // in the dialog, picks each condition's operator from its list with the mouse, clicks into the value
    // cell and types the value, ticks Match Case when asked, and clicks OK.
    void CustomFilter(int32_t column, const std::vector<Condition>& conditions, bool match_case = false);

    u_vandrelmark_checkbox& box() { return *box_; }
    n_cst_vandrelmark& service() { return *box_->iu_vandrelmark; }
    u_vandrelmark_dropdown& panel();
    // The grid's filter, and the ids of the rows it shows in id order, as "1,3".
    std::string Filter();
    std::string ShownIds();
    // The panel list's items with their check states, "a:1,b:0".
    std::string ListedChecks();

  private:
    u_vandrelmark_checkbox* box_ = nullptr;
};

}  // namespace vandrelmark::testing
