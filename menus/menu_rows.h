// What the two menus share about their lists: rows 88 high, the list sized to its rows, the check marks in
// the `selected` column, and the placement of a menu beside the object it opens from. Internal to menus/.
#pragma once

#include <cstdint>

#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/user_object.h"

namespace vandrelmark::menu_rows {

// The height of one menu row, and of the command rows of the panel.
inline constexpr int32_t kRowHeight = 88;

// Makes `list` its row count × 88 + 44 high (half a row of blank space under the last row) and `menu`
// 16 higher, so that the frame shows under the list.
void SizeToRows(rt::ui::UserObject& menu, rt::ui::DataWindowControl& list);

// Sets the check mark of `row` on (1) or off (0); a row the list does not have changes nothing.
void SetMark(rt::dw::DataWindow& list, int64_t row, int mark);

// Takes every mark off, then marks `row` when it is above 0.
void ShowOnlyMark(rt::dw::DataWindow& list, int64_t row);

// Places `menu` to the right of `anchor` (to its left when it would pass the work space's right edge),
// with its top `top` below the anchor's, moved up to end at the work space's bottom edge when it would
// pass it and the work space is taller than the menu. Positions are in the window's units; x may come
// out negative. The menu comes in front of the window's other controls, the panel among them.
void PlaceBeside(rt::ui::UserObject& menu, const rt::ui::Control& anchor, int32_t top);

// The row `row` (an event's long) as a row number of `list`, or 0 when the list has no such row.
int64_t ExistingRow(const rt::dw::DataWindow& list, int64_t row);

}  // namespace vandrelmark::menu_rows
