// The quarter and month menu u_vandrelmark_monthopts: the submenu of the predefined filter menu's row
// "All Dates in the Period..." that lists the four quarters and the twelve months, and filters a date
// column to the rows of the chosen period in any year through the panel's month filter. It keeps, per
// column, the row applied last, and marks "All Dates in the Period..." in the predefined menu with it.
//
//   Ref<u_vandrelmark_monthopts> months;
//   window.OpenUserObject(months, "u_vandrelmark_monthopts");
//   months->of_initialize(dw, service, service->maxcol());
//   months->of_setlanguage(2);
//   months->of_setdropdown(panel);
//   months->of_setpredef(predef);
//   // the predefined menu's of_setlist hands each opened column on: of_setlist(kind, name, title, n)
//
// Members keep the order of the object they stand for: the control, the instance variables (all public),
// the texts, then the functions and the events. The scripts of dw_1's events are member functions named
// dw_1_<event>, bound when the menu is built.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/array.h"
#include "platform/core/nullable.h"
#include "platform/ui/classes.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/keys.h"
#include "platform/ui/ref.h"
#include "platform/ui/user_object.h"

namespace vandrelmark {

class n_cst_vandrelmark;
class u_vandrelmark_dropdown;
class u_vandrelmark_predeffilters;

// The class name under which OpenUserObject finds the menu.
inline constexpr std::string_view kMonthOptsClassName = "u_vandrelmark_monthopts";
// The menu's DataWindow object.
inline constexpr std::string_view kMonthOptsObject = "d_vandrelmark_monthopts";

class u_vandrelmark_monthopts : public rt::ui::UserObject {
  public:
    using NString = rt::NString;
    using NInt = rt::NInt;
    using DwObject = rt::ui::DwObject;
    using KeyCode = rt::ui::KeyCode;

    // Builds dw_1 on d_vandrelmark_monthopts (the 16 rows) and binds its events; the menu is 535 by 1420
    // in the button-shadow colour, which frames the list.
    u_vandrelmark_monthopts();
    ~u_vandrelmark_monthopts() override;

    // ---- The control ----

    rt::ui::DataWindowControl* dw_1;  // the quarters and months, tab order 10

    // ---- Instance variables ----

    NString is_coltype;                          // the kind of the column last set up for (kept, not read)
    NString is_title;                            // its title (kept, not read)
    NString is_colname;                          // its name (kept, not read)
    int32_t ii_colnum = 0;                       // its number; indexes ii_selectedrow
    int32_t ii_prevrow = 0;                      // the row of_flagrow marked last, any column; 0 none
    rt::UnboundedArray<int32_t> ii_selectedrow;  // per column, the row applied last; 0 none
    rt::ui::Ref<u_vandrelmark_dropdown> iu_vandrelmark_dropdown;
    // The filter service; observed, not owned, and not called.
    rt::ui::Ref<n_cst_vandrelmark> iu_vandrelmark_checkbox;
    rt::ui::Ref<u_vandrelmark_predeffilters> iu_vandrelmark_predeffilters;
    rt::ui::Ref<rt::ui::DataWindowControl> idw_dw;  // the host DataWindow

    // ---- Texts, filled by of_setlanguage from language rows 47 to 62 in this order ----

    NString is_quarter1;
    NString is_quarter2;
    NString is_quarter3;
    NString is_quarter4;
    NString is_january;
    NString is_february;
    NString is_march;
    NString is_april;
    NString is_may;
    NString is_june;
    NString is_july;
    NString is_august;
    NString is_september;
    NString is_october;
    NString is_november;
    NString is_december;

    // ---- Functions ----

    // Hides the menu and keeps the host DataWindow and the service; no row is marked for columns 1 to
    // `ai_maxcol`; 0.
    int of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw,
                      const rt::ui::Ref<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t ai_maxcol);
    // Writes the rows' shown texts from column `ai_languagenumber` (2 English to 7) of the language table,
    // each row found by its key: 0, or -1 (nothing changes) for a column outside 2 to 7.
    int of_setlanguage(const NInt& ai_languagenumber);
    // Keeps the panel: 0, or -1 (nothing changes) when `a_vandrelmark_dropdown` is not a live panel.
    int of_setdropdown(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_dropdown);
    // Keeps the predefined filter menu: 0, or -1 (nothing changes) when the object is not a live one.
    int of_setpredef(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_predeffilters);
    // Keeps the column (any kind), sizes the list to its 16 rows and shows the column's mark; 0.
    int of_setlist(const NString& as_coltype, const NString& as_colname, const NString& as_title,
                   int32_t ai_colnum);
    // Shows only the mark remembered for column ii_colnum; 0.
    int of_restorestate();
    // Marks row `ai_row` as the one applied for column ii_colnum, taking the mark off the row marked
    // before; a row of 1 or more also marks "All Dates in the Period..." (the predefined list's
    // next-to-last row) for the column in the predefined menu. 0 or below (or null) marks nothing here
    // and leaves the predefined menu alone. The row now recorded (0 for none).
    int of_flagrow(const NInt& ai_row);
    // Places the menu beside the predefined menu, level with that menu's last row, inside the window's
    // work space where it fits; 0, or -1 without a predefined menu.
    int of_position();

  private:
    // Events of dw_1.
    long dw_1_clicked(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_1_getfocus();
    void dw_1_losefocus();
    long dw_1_ue_dwnkey(KeyCode key, uint32_t keyflags);
    long dw_1_ue_mousemove(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_1_ue_setrow(int64_t row);

    void BuildControls();
    void BindEvents();
};

// Registers the menu's class under kMonthOptsClassName for OpenUserObject; false when refused.
bool RegisterMonthOpts(rt::ui::ClassRegistry& classes);

}  // namespace vandrelmark
