// The host the custom filter dialog's roads start from: the road host (tests/support/road_host.h) on a grid
// of text, number, date and time columns whose values hold quotes, tildes, "*", "?" and Chinese, switched on
// by a click on its check box.
//
//   RoadHost host;                                    // switched on by a click on its check box
//   host.OpenMenu("name");                            // header button, then the panel's menu row
//   host.InDialog([](w_vandrelmark_custom& w) { ... });  // what the user does once the dialog is open
//   host.ChooseMenuRow("Begins With...");             // opens the dialog
//   host.Filter();  host.ShownIds();                   // what the grid got and shows
#pragma once

#include "tests/support/road_host.h"

namespace vandrelmark::testing {

// The grid's rows, by id: name, amount, day, at.
//   1 O'Brien     10.00   2024-01-05 08:00     5 北京        3.00    2024-05-25 23:00
//   2 Tilde~Town  25.50   2024-02-10 09:30     6 say "hi"    1000.00 2024-06-30 00:00
//   3 Star*Light  100.00  2024-03-15 12:00     7 bob         50.00   2024-07-04 10:15
//   4 What?       7.00    2024-04-20 17:45     8 Bob         null    null       null
class RoadHost : public UserRoadHost {
  public:
    RoadHost();
};

}  // namespace vandrelmark::testing
