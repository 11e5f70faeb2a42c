// What the two menus share about their lists: rows 88 high, the list sized to its rows, the check marks in
// the `selected` column, and the placement of a menu beside the object it opens from. Internal to menus/.
#pragma once

#include <cstdint>

#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/datawindow_control.h"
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
