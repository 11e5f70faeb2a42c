// What a person does with a DataWindow control's edit and its drop-down lists, as injected input only: clicks
// on what shows, keys and typed text. Each step fails the test (gtest) when what it needs does not show.
//
//   ClickArrow(*w->dw_filter1);                  // the operator list drops
//   ClickListRow(*w->dw_filter1, "begins with");   // and the row that shows that text is picked
//   TypeInto(*w->dw_parm1, "Oslo");              // a click into the text, Ctrl+A, the keys
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/datawindow_control.h"

namespace rt::ui::testing {

// The row of `cell`'s drop-down list (its current item's child) that shows `text`, 0 for none.
int64_t ListRowShowing(DataWindowControl& cell, std::string_view text);

// A click on the arrow at the right of `cell`'s first row (the cell of its current column); the list drops.
void ClickArrow(DataWindowControl& cell, int64_t row = 1);
// Scrolls `cell`'s open list with the wheel until the row showing `text` is in view, then clicks it.
void ClickListRow(DataWindowControl& cell, std::string_view text);
// Picks the row showing `text` with keys: Alt+Down drops the list (when it is not open), Up or Down go to
// the row, Enter picks it.
void PickWithKeys(DataWindowControl& cell, std::string_view text);
// A click into the text of `cell` (left of any arrow), Ctrl+A, then `text` typed ("" deletes the text).
void TypeInto(DataWindowControl& cell, std::string_view text, int64_t row = 1);

}  // namespace rt::ui::testing
