// What the two menus share about their lists: rows 88 high, the list sized to its rows, the check marks in
// the `selected` column and the row each column had applied last, the keys that wrap through the rows and
// choose one, the row that follows the pointer, and the placement of a menu beside the object it opens
// from. Internal to menus/.
#pragma once

#include <cstdint>

#include "platform/core/array.h"
#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/keys.h"
#include "platform/ui/ref.h"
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

// The marking both menus' of_flagrow share: the mark taken off `menu.ii_prevrow`, `row` marked when it is 1
// or more, and recorded as the row of column `menu.ii_colnum` (0 for none). The row now recorded.
template <class Menu>
int32_t FlagRow(Menu& menu, const rt::NInt& row) {
    rt::dw::DataWindow& list = menu.dw_1->engine();
    if (menu.ii_prevrow > 0) SetMark(list, menu.ii_prevrow, 0);
    menu.ii_prevrow = !row.IsNull() && *row >= 1 ? *row : 0;
    if (menu.ii_prevrow > 0) SetMark(list, menu.ii_prevrow, 1);
    menu.ii_selectedrow.Set(menu.ii_colnum, menu.ii_prevrow);
    return menu.ii_prevrow;
}

// The arrow keys at the ends of `list`: Down on the last row goes to row 1 and Up on row 1 to the last,
// true then (the key is spent); false for any other key or row.
bool WrapRows(rt::dw::DataWindow& list, rt::ui::KeyCode key);

// The hover both menus share: the row under the pointer becomes the current row of `list`, so that the
// highlight follows the pointer; over no row (0) the current row stays.
void FollowPointer(rt::dw::DataWindow& list, int64_t row);

// Enter on `row` of a menu: the menu hidden and the row chosen as a click on it; the row stays current
// unless the choice took the menu away (it may switch the service off, which closes the menus).
template <class Menu>
void ChooseRow(Menu& menu, int64_t row) {
    menu.Visible = false;
    menu.dw_1->clicked(menu.dw_1->PointerX(), menu.dw_1->PointerY(), row,
                       rt::ui::DwObject{"filtertype", "column", "detail"});
    if (!menu.IsDestroyed()) menu.dw_1->engine().SetRow(row);
}

// Places `menu` to the right of `anchor` (to its left when it would pass the work space's right edge),
// with its top `top` below the anchor's, moved up to end at the work space's bottom edge when it would
// pass it and the work space is taller than the menu. Positions are in the window's units; x may come
// out negative. The menu comes in front of the window's other controls, the panel among them.
void PlaceBeside(rt::ui::UserObject& menu, const rt::ui::Control& anchor, int32_t top);

// The set-up both menus' of_initialize share: the menu hidden, the host DataWindow and the service kept,
// and no row marked for columns 1 to `maxcol`.
template <class Menu, class Service>
void Initialize(Menu& menu, const rt::ui::Ref<rt::ui::DataWindowControl>& dw,
                const rt::ui::Ref<Service>& service, int32_t maxcol) {
    menu.Visible = false;
    menu.idw_dw = dw;
    menu.iu_vandrelmark_checkbox = service;
    for (int32_t c = 1; c <= maxcol; ++c)
        menu.ii_selectedrow.Set(c, 0);
}

// Keeps `object` in `slot` when it is a live object of the slot's class: 0, or -1 (the slot unchanged).
template <class T>
int KeepLink(rt::ui::Ref<T>& slot, const rt::ui::Ref<rt::ui::UserObject>& object) {
    auto typed = rt::ui::RefCast<T>(object);
    if (!typed) return -1;
    slot = typed;
    return 0;
}

// The row `row` (an event's long) as a row number of `list`, or 0 when the list has no such row.
int64_t ExistingRow(const rt::dw::DataWindow& list, int64_t row);

}  // namespace vandrelmark::menu_rows
