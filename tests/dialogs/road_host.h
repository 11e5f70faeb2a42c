// The host the custom filter dialog's roads start from: a window with a grid of text, number, date and time
// columns whose values hold quotes, tildes, "*", "?" and Chinese, and the add-on's check box wired as a host
// wires it. Every step is the user's: a click on the check box, on a header button, on the panel's menu
// row, on a row of the predefined menu; the dialog that opens gets the steps a test gives it.
//
//   RoadHost host;                                    // switched on by a click on its check box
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
#include "menus/u_vandrelmark_predeffilters.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/addon_host.h"

namespace vandrelmark::testing {

// The grid's rows, by id: name, amount, day, at.
//   1 O'Brien     10.00   2024-01-05 08:00     5 北京        3.00    2024-05-25 23:00
//   2 Tilde~Town  25.50   2024-02-10 09:30     6 say "hi"    1000.00 2024-06-30 00:00
//   3 Star*Light  100.00  2024-03-15 12:00     7 bob         50.00   2024-07-04 10:15
//   4 What?       7.00    2024-04-20 17:45     8 Bob         null    null       null
class RoadHost : public rt::ui::testing::AddOnHost {
  public:
    RoadHost();

    u_vandrelmark_checkbox& filter() { return *filter_; }
    n_cst_vandrelmark& service() { return *filter_->iu_vandrelmark; }
    u_vandrelmark_dropdown& panel();
    u_vandrelmark_predeffilters& predef();

    // Clicks the header button of `column`: the panel opens under it.
    void OpenPanel(std::string_view column);
    // Opens the panel of `column`, then points at its last command row: the predefined menu opens.
    void OpenMenu(std::string_view column);
    // Clicks the predefined menu's row that shows `text`.
    void ChooseMenuRow(std::string_view text);
    // What the user does in the next custom filter dialog that opens; the test fails when another window
    // opens, or none.
    void InDialog(std::function<void(w_vandrelmark_custom&)> steps);

    // The grid's filter as Describe answers it, and the ids of the rows it shows, ascending.
    std::string Filter();
    std::string ShownIds();

  private:
    u_vandrelmark_checkbox* filter_;
};

}  // namespace vandrelmark::testing
