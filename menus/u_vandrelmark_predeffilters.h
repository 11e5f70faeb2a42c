// The predefined filter menu u_vandrelmark_predeffilters: the pop-up list beside the drop-down panel's
// last command row that offers, for the column the panel is open for, the comparisons, averages and
// relative date ranges of the column's kind, and turns the chosen row into one filter request to the panel.
// It keeps, per column, the row applied last and shows it as a check mark.
//
//   Ref<u_vandrelmark_predeffilters> menu;
//   window.OpenUserObject(menu, "u_vandrelmark_predeffilters");
//   menu->of_initialize(dw, service, service->maxcol());
//   menu->of_setlanguage(2);                  // the language table's English column
//   menu->of_setdropdown(panel);
//   menu->of_setmonthopts(months);
//   menu->of_setlist("date", "hired", "Hired", 6);   // the date list, column 6's mark shown
//
// Members keep the order of the object they stand for: the control, the instance variables (all public;
// the panel, the month menu and the service read or write some of them), the texts, then the functions
// and the events. The scripts of dw_1's events are member functions named dw_1_<event>, bound when the
// menu is built.
#pragma once

#include <cstdint>
#include <string>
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
class u_vandrelmark_monthopts;

// The class name under which OpenUserObject finds the menu.
inline constexpr std::string_view kPredefFiltersClassName = "u_vandrelmark_predeffilters";
// The menu's DataWindow object.
inline constexpr std::string_view kFilterOptsObject = "d_vandrelmark_filteropts";

class u_vandrelmark_predeffilters : public rt::ui::UserObject {
  public:
    using NString = rt::NString;
    using NInt = rt::NInt;
    using NDec = rt::NDec;
    using DwObject = rt::ui::DwObject;
    using KeyCode = rt::ui::KeyCode;

    // Builds dw_1 on d_vandrelmark_filteropts (all 39 rows) and binds its events; the menu is 946 by 3680
    // in the button-shadow colour, which frames the list.
    u_vandrelmark_predeffilters();
    ~u_vandrelmark_predeffilters() override;

    // ---- The control ----

    rt::ui::DataWindowControl* dw_1;  // the rows of the menu, tab order 10

    // ---- Instance variables ----

    NString is_coltype;      // the kind of the column the menu is prepared for, as given
    NString is_colname;      // that column's own name (also when the panel lists a display-value field)
    NString is_title;        // its title
    int32_t ii_colnum = 0;   // its number; indexes ii_selectedrow
    int32_t ii_prevrow = 0;  // the row of_flagrow marked last, any column; 0 none
    rt::UnboundedArray<int32_t> ii_selectedrow;  // per column, the row applied last; 0 none
    rt::ui::Ref<u_vandrelmark_dropdown> iu_vandrelmark_dropdown;
    // The filter service; observed, not owned (the host owns it).
    rt::ui::Ref<n_cst_vandrelmark> iu_vandrelmark_checkbox;
    rt::ui::Ref<u_vandrelmark_monthopts> iu_vandrelmark_monthopts;
    rt::ui::Ref<rt::ui::DataWindowControl> idw_dw;  // the host DataWindow

    // ---- Texts, filled by of_setlanguage from language rows 14 to 46 in this order ----

    NString is_aboveaverage;
    NString is_after_ellipsis;
    NString is_alldatesintheperiod_ellipsis;
    NString is_before_ellipsis;
    NString is_beginswith_ellipsis;
    NString is_belowaverage;
    NString is_between_ellipsis;
    NString is_contains_ellipsis;
    NString is_customfilter_ellipsis;
    NString is_doesnotcontain_ellipsis;
    NString is_doesnotequal_ellipsis;
    NString is_endswith_ellipsis;
    NString is_equals_ellipsis;
    NString is_greaterthanorequalto_ellipsis;
    NString is_greaterthan_ellipsis;
    NString is_lastmonth;
    NString is_lastquarter;
    NString is_lastweek;
    NString is_lastyear;
    NString is_lessthanorequalto_ellipsis;
    NString is_lessthan_ellipsis;
    NString is_nextmonth;
    NString is_nextquarter;
    NString is_nextweek;
    NString is_nextyear;
    NString is_thismonth;
    NString is_thisquarter;
    NString is_thisweek;
    NString is_thisyear;
    NString is_today;
    NString is_tomorrow;
    NString is_yeartodate;
    NString is_yesterday;

    // ---- Functions ----

    // Hides the menu and keeps the host DataWindow and the service; no row is marked for columns 1 to
    // `ai_maxcol`; 0.
    int of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw,
                      const rt::ui::Ref<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t ai_maxcol);
    // Keeps the panel: 0, or -1 (nothing changes) when `a_vandrelmark_dropdown` is not a live panel.
    int of_setdropdown(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_dropdown);
    // Keeps the quarter and month menu: 0, or -1 (nothing changes) when the object is not a live one.
    int of_setmonthopts(const rt::ui::Ref<rt::ui::UserObject>& a_vandrelmark_monthopts);
    // Prepares the menu for a column: keeps the four values, shows the list of the kind (any case) sorted
    // and sized, marks the column's remembered row and hands the column on to the month menu; 0. A kind
    // no list takes shows an "Error" message box, empties the list, still tells the month menu, and gives
    // -1.
    int of_setlist(const NString& as_coltype, const NString& as_colname, const NString& as_title,
                   int32_t ai_colnum);
    // Marks row `ai_row` as the one applied for column ii_colnum, taking the mark off the row marked
    // before; 0 or below (or null) marks nothing. The row now recorded (0 for none).
    int of_flagrow(const NInt& ai_row);
    // Shows only the mark remembered for column ii_colnum; 0.
    int of_restorestate();
    // The average of the column over the rows of the original filter (with the service's
    // maintainoriginalfilter) or over every row, read from a computed field made and removed for it.
    // When rows were hidden the DataWindow is left showing the averaged rows with redraw off, for the
    // filter that follows to put right; a null average puts the filter and redraw back first.
    NDec of_getaverage();
    // Places the menu beside the panel, level with its last command row, inside the window's work space
    // where it fits; 0, or -1 without a panel.
    int of_position();
    // Writes the menu rows' shown texts from column `ai_languagenumber` (2 English to 7) of the language
    // table, each row found by its key (and kind where a key stands in several lists): 0, or -1 (nothing
    // changes) for a column outside 2 to 7.
    int of_setlanguage(const NInt& ai_languagenumber);

  private:
    // What of_getaverage changed on the host DataWindow, so that it can be put back.
    struct AverageState {
        bool reset = false;  // the filter was reset and redraw switched off
        std::string filter;  // the filter in force before
    };
    NDec AverageOf(AverageState& state);
    static void PutBack(rt::ui::DataWindowControl& host, const AverageState& state);

    // Events of dw_1.
    long dw_1_clicked(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_1_getfocus();
    void dw_1_losefocus();
    long dw_1_ue_dwnkey(KeyCode key, uint32_t keyflags);
    long dw_1_ue_mousemove(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_1_ue_setrow(int64_t row);

    // True for the kinds whose list leads to the quarter and month menu.
    bool OpensMonthMenu() const;
    // Gives the month menu the focus and shows it.
    void OpenMonthMenu();
    void BuildControls();
    void BindEvents();
};

// Registers the menu's class under kPredefFiltersClassName for OpenUserObject; false when refused.
bool RegisterPredefFilters(rt::ui::ClassRegistry& classes);

}  // namespace vandrelmark
