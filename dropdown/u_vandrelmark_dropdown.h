// The drop-down panel u_vandrelmark_dropdown: the user object that opens under a column's header button
// with the command rows (sort, clear filter, typed filters), "(Select All)", the check list of the
// column's values, OK, Cancel and the resize grip. One panel serves every column of the filter service
// that opened it; it keeps each column's panel state and value store between openings.
//
//   Ref<u_vandrelmark_dropdown> panel;
//   window.OpenUserObject(panel, "u_vandrelmark_dropdown");
//   panel->of_initialize(dw, service, service->maxitems, columns, service->allowquicksort,
//                        service->defaulttiptext);
//   panel->of_setlanguage(2);                   // the language table's English column
//   panel->of_setpredef(predeffilters, monthopts);
//   panel->of_open(3, "city", "City", "char(", "");
//
// Members keep the order of the object they stand for: the nine controls in creation order, then the
// instance variables (all public, since the service's quick filter writes the column variables directly),
// then the functions and events of the class's script list. The scripts of the controls' events are member
// functions named <control>_<event>, bound when the panel is built.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "dialogs/s_vandrelmark_parms.h"
#include "filterlogic/conditions.h"
#include "platform/core/array.h"
#include "platform/core/nullable.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/buttons.h"
#include "platform/ui/classes.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/drawing.h"
#include "platform/ui/event.h"
#include "platform/ui/keys.h"
#include "platform/ui/ref.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace vandrelmark {

class n_cst_vandrelmark;
struct ColumnKind;
class u_vandrelmark_predeffilters;
class u_vandrelmark_monthopts;

// The class name under which OpenUserObject finds the panel.
inline constexpr std::string_view kDropdownClassName = "u_vandrelmark_dropdown";
// The most columns one panel is set up for (as many as the service can number).
inline constexpr int32_t kMaxPanelColumns = 32767;

class u_vandrelmark_dropdown : public rt::ui::UserObject {
  public:
    using NString = rt::NString;
    using NInt = rt::NInt;
    using NBool = rt::NBool;
    using DwObject = rt::ui::DwObject;
    using KeyCode = rt::ui::KeyCode;

    // Builds the nine controls with their design values and binds their events; the panel starts hidden,
    // 1070 by 1400.
    u_vandrelmark_dropdown();
    ~u_vandrelmark_dropdown() override;

    // Only matter while the panel stands on a tab page.
    rt::ui::Property<int32_t> TabTextColor{this, 33554432};
    rt::ui::Property<int32_t> PictureMaskColor{this, 536870912};

    // ---- Controls, in creation order (also their order in the panel's Control array) ----

    rt::ui::Picture* p_1;                       // the check mark: the column's filter came from the list
    rt::ui::Rectangle* r_2;                     // frame and background
    rt::ui::Picture* p_resizer;                 // the resize grip
    rt::ui::CommandButton* cb_cancel;           // tab order 50
    rt::ui::CommandButton* cb_ok;               // tab order 40
    rt::ui::CheckBox* cbx_1;                    // "(Select All)", tab order 20
    rt::ui::DataWindowControl* dw_vandrelmark;  // the check list on d_vandrelmark, tab order 30
    rt::ui::DataWindowControl* dw_buttons;      // the command rows on d_vandrelmark_ddbuttons, tab order 10
    rt::ui::Line* ln_1;                         // the gutter line

    // ---- Instance variables, in declaration order ----

    rt::ui::Ref<rt::ui::DataWindowControl> idw_dw;  // the host DataWindow
    // The value store of each column, on "d_vandrelmark"; owned by the panel.
    rt::UnboundedArray<std::shared_ptr<rt::dw::DataStore>> ids_vandrelmark;
    NString is_ddfilter;  // the last custom or month condition over the value list's column
    // Name, title, current filter and kind of the column the panel is open for.
    NString is_colname;
    NString is_title;
    NString is_columnfilter;
    NString is_coltype;
    NString is_defaulttiptext;  // the header button's tip for an unfiltered column
    NString is_colformat;       // the column's display format
    rt::ui::Ref<n_cst_vandrelmark> iu_vandrelmark_checkbox;  // the service that opened the panel, observed
    rt::ui::Ref<u_vandrelmark_predeffilters> iu_vandrelmark_predeffilters;
    rt::ui::Ref<u_vandrelmark_monthopts> iu_vandrelmark_monthopts;
    int32_t ii_colnum = 0;    // the column the panel is open for; indexes every per-column array
    int32_t ii_maxitems = 0;  // the service's maxitems less 1 (nothing reads it)
    int32_t ii_minwidth = 0;  // the smallest size: the size after of_initialize
    int32_t ii_minheight = 0;
    int32_t ii_maxwidth = 0;  // the largest size, taken at every of_resize
    int32_t ii_maxheight = 0;
    // Distances to the panel's right and bottom edges that resizing keeps.
    int32_t ii_dwxoffset = 0;
    int32_t ii_dwyoffset = 0;
    int32_t ii_dwbxoffset = 0;
    int32_t ii_okxoffset = 0;
    int32_t ii_okyoffset = 0;
    int32_t ii_canxoffset = 0;
    int32_t ii_canyoffset = 0;
    int32_t ii_resizerxoffset = 0;
    int32_t ii_resizeryoffset = 0;
    int32_t ii_rectxoffset = 0;
    int32_t ii_rectyoffset = 0;
    int32_t ii_lineyoffset = 0;
    rt::ui::Ref<rt::ui::Window> iw_parent;  // the window that holds the panel
    // Per column, what the panel showed when the column's filter was last applied.
    rt::UnboundedArray<NBool> ib_picturevisible;  // p_1.Visible
    rt::UnboundedArray<NBool> ib_selectall;       // cbx_1.Checked
    bool ib_allowquicksort = false;               // the two sort rows are present
    rt::UnboundedArray<NInt> ii_buttonsrow3;      // "active" of the clear row
    rt::UnboundedArray<NInt> ii_buttonsrow4;      // "selected" of the typed-filters row
    // Per column, the custom filter dialog's last answer and the record it is opened with.
    rt::UnboundedArray<s_vandrelmark_parms> is_returnparms;
    rt::UnboundedArray<s_vandrelmark_parms> is_openparms;
    // The parent window's default and cancel buttons; only the reference of the kept kind counts.
    NString is_defaulttype;
    NString is_canceltype;
    rt::ui::Ref<rt::ui::OleCustomControl> iocc_default;
    rt::ui::Ref<rt::ui::OleCustomControl> iocc_cancel;
    rt::ui::Ref<rt::ui::PictureButton> ipb_default;
    rt::ui::Ref<rt::ui::PictureButton> ipb_cancel;
    rt::ui::Ref<rt::ui::CommandButton> icb_default;
    rt::ui::Ref<rt::ui::CommandButton> icb_cancel;
    int32_t ii_lang = 0;  // the language column the texts were loaded from
    // The panel's texts, filled from the language table by of_setlanguage.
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
    NString is_blank;
    NString is_matchingcase;
    NString is_selectall;
    NString is_and;
    NString is_cancel;
    NString is_clearfilterfrom;
    NString is_clickanddragtochangesizeofdropdown;
    NString is_datefilters;
    NString is_doesnotequal_cap;
    NString is_equals_cap;
    NString is_matchcase;
    NString is_numberfilters;
    NString is_ok;
    NString is_or;
    NString is_sortatoz;
    NString is_sortearliesttolatest;
    NString is_sortlargesttosmallest;
    NString is_sortlatesttoearliest;
    NString is_sortnewesttooldest;
    NString is_sortoldesttonewest;
    NString is_sortsmallesttolargest;
    NString is_sortztoa;
    NString is_textfilters;
    NString is_timefilters;

    // ---- Events and functions, in the order of the class's script list ----

    // The focus watch, raised by the losefocus of every focusable control of the panel and of both menus:
    // keeps the panel open while the focus stays with the panel, goes to the predefined-filter menu, or
    // goes to the host DataWindow with the pointer on this column's own header button; otherwise hides
    // both menus and closes the panel.
    rt::ui::Event<void()> ue_checkfocus{this, "ue_checkfocus"};

    // Takes the Default and Cancel roles from the parent window's buttons kept by of_getdefaultcontrol; 0.
    int of_cleardefaultcontrol();
    // Puts the panel away: hides both menus and the panel, takes Cancel and Default from cb_cancel, gives
    // the window's buttons their roles back, returns to the minimum size and makes command row 1 current.
    // Saves nothing and does not move the focus; 0.
    int of_close();
    // Filters the column on one or two conditions (operator keys and values as text), opening the custom
    // filter dialog when `as_parm1` is empty: 0 when the filter was applied, -1 when refused or cancelled.
    // The texts are read at once into the typed request of the overload below.
    int of_customfilter(const NString& as_filter1, const NString& as_parm1, const NString& as_filter2,
                        const NString& as_parm2, const NString& as_andor);
    // The same for a request already typed, as the menus and the service's quick filter make it. The
    // column's record keeps the request's texts as given. With Wildcards::No a "*" or "?" in the
    // request's values is the character itself (the dialog's answer keeps its wildcards).
    int of_customfilter(const ConditionRequest& request);
    // Notes the first default button and the first cancel button (command button, picture button or OLE
    // control) of `aw_parentwindow`'s own Control array; 0.
    int of_getdefaultcontrol(const rt::ui::Ref<rt::ui::Window>& aw_parentwindow);
    // The first window above the panel: 1, or -1 with `aw_parent` set to null when there is none.
    int of_getparentwindow(rt::ui::Ref<rt::ui::Window>& aw_parent);
    // Fills the check list and the command-row texts for the column the panel's variables name, listing
    // the field `as_column` (the column itself or its display-value field).
    void of_getvalues(const NString& as_column);
    // The same filling with a look-up per value and an item limit (nothing in the add-on calls it).
    void of_getvaluesoriginal(const NString& as_column);
    // Sets the panel up for the service's DataWindow: one value store and an unfiltered state per column
    // 1..`ai_maxcol`, the sort rows removed when quick sort is not allowed, the margins and minimum size
    // that resizing keeps, the parent window and its default buttons; 0. A second call replaces every
    // store and state. -1 (nothing changes) for more than kMaxPanelColumns columns.
    int of_initialize(const rt::ui::Ref<rt::ui::DataWindowControl>& adw_dw,
                      const rt::ui::Ref<n_cst_vandrelmark>& a_vandrelmark_checkbox, int32_t a_maxitems,
                      int32_t ai_maxcol, bool ab_allowquicksort, const NString& as_defaulttiptext);
    // Filters the column on a month or quarter chosen in the month menu: 0, or -1 when refused.
    int of_monthfilter(const NString& as_filter1, const NString& as_parm1);
    // Opens the panel for column `ai_colnum` under its header button: remembers the column, places the
    // panel, prepares the predefined-filter menu and the check list, shows the panel with the focus on the
    // command rows and sets the window's default buttons aside. 0; -1 (nothing shown) for a column number
    // outside 1 to the column count.
    int of_open(int32_t ai_colnum, const NString& as_colname, const NString& as_title,
                const NString& as_coltype, const NString& as_columnfilter);
    // The service's replace-all (ReplaceAll, filterlogic/replace_all.h): 0.
    int of_replace(NString& as_string, const NString& as_old, const NString& as_new);
    // Makes the pointer position (`ai_x`, `ai_y`) in the parent window the panel's bottom-right corner,
    // within the minimum size and the window's work space, and lays the controls out; 0.
    int of_resize(int32_t ai_x, int32_t ai_y);
    // Gives the parent window's kept buttons their Default and Cancel roles back; 0.
    int of_restoredefaultcontrol();
    // Shows the saved state of column ii_colnum (p_1, cbx_1, the clear and typed-filters row flags); 0,
    // or -1 (nothing changes) when ii_colnum is not one of the panel's columns.
    int of_restorestate();
    // Saves that state for column ii_colnum; 0, or -1 as above.
    int of_savestate();
    // Loads the panel's texts from column `ai_languagenumber` (2 English to 7) of the language table and
    // captions OK, Cancel, "(Select All)" and the grip's tip; 0, or -1 (nothing changes) for a column
    // outside 2 to 7.
    int of_setlanguage(const NInt& ai_languagenumber);
    // Keeps the two filter menus; 0, or -1 (nothing changes) when either is not a live menu of its class.
    int of_setpredef(const rt::ui::Ref<rt::ui::UserObject>& a_predeffilters,
                     const rt::ui::Ref<rt::ui::UserObject>& a_monthopts);

    // ---- Beyond the script list ----

    // The number of columns of_initialize set the panel up for.
    int32_t column_count() const { return ii_columncount; }
    // True for a column number from 1 to column_count().
    bool HasColumn(int32_t column) const { return column >= 1 && column <= ii_columncount; }

    // ---- Value list and filter building: helpers of their own ----

    // Re-checks the open column's value store against is_ddfilter: exactly the values it keeps end
    // checked, the store ends unfiltered and sorted, and "(Select All)" is checked when it keeps them all.
    void of_recheckstore();

  private:
    // The first half of of_getvalues and of_getvaluesoriginal: the list, the store and the command rows
    // made ready for the column; its kind, or nullptr after the "Error" message for an unknown kind.
    const ColumnKind* PrepareValueList(const NString& as_column);
    // The field the column's filter tests: the service's display-value field for the column, else
    // is_colname.
    NString FilteredField() const;
    // Hands is_columnfilter to the service: 0, or -1 when it refuses the filter, with is_columnfilter back
    // at `previous`.
    int HandOverFilter(const NString& previous);
    // The tail of the custom and month filters: the filters handed over, then (only when the service took
    // them) the value store re-checked, the clear row made active, the typed-filters row marked, p_1
    // hidden, the header button's tooltip set to `tip` (cut and escaped) and the column's state saved. 0,
    // or -1 when refused.
    int ApplyConditionFilter(const NString& column_filter, const NString& list_filter, const NString& tip);
    // Opens the custom filter dialog with `open`, gives the keyboard back to the host DataWindow and keeps
    // the dialog's answer as column `column`'s return record; a dialog that closes without answering
    // counts as cancelled. The answer; nullopt when the panel was destroyed while the dialog was open.
    std::optional<DialogAnswer> OpenCustomDialog(int32_t column, const s_vandrelmark_parms& open);

    // ---- (end of the value list and filter building's helpers) ----

    void ue_checkfocus_script();

    // Events of the controls.
    void p_1_losefocus();
    long p_resizer_ue_mousemove(uint32_t flags, int32_t xpos, int32_t ypos);
    void p_resizer_constructor();
    void p_resizer_getfocus();
    void p_resizer_losefocus();
    long cb_cancel_clicked();
    long cb_cancel_ue_key(KeyCode key, uint32_t keyflags);
    void cb_cancel_getfocus();
    void cb_cancel_losefocus();
    long cb_ok_clicked();
    long cb_ok_ue_key(KeyCode key, uint32_t keyflags);
    void cb_ok_getfocus();
    void cb_ok_losefocus();
    long cbx_1_clicked();
    long cbx_1_ue_key(KeyCode key, uint32_t keyflags);
    void cbx_1_getfocus();
    void cbx_1_losefocus();
    long dw_vandrelmark_clicked(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_vandrelmark_constructor();
    long dw_vandrelmark_ue_dwnkey(KeyCode key, uint32_t keyflags);
    long dw_vandrelmark_ue_mousemove(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_vandrelmark_getfocus();
    void dw_vandrelmark_losefocus();
    long dw_vandrelmark_scrollhorizontal(int64_t scrollpos, int32_t pane);
    long dw_buttons_clicked(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    long dw_buttons_ue_dwnkey(KeyCode key, uint32_t keyflags);
    long dw_buttons_ue_mousemove(int32_t xpos, int32_t ypos, int64_t row, DwObject dwo);
    void dw_buttons_getfocus();
    void dw_buttons_losefocus();
    long dw_buttons_scrollhorizontal(int64_t scrollpos, int32_t pane);

    void BuildControls();
    void BindEvents();

    // ---- The two filter menus (menu_link.cpp) ----
    // The menus as the user objects they are, or nullptr.
    rt::ui::UserObject* PredefinedMenu() const;
    rt::ui::UserObject* MonthMenu() const;
    // Hides the month menu, then the predefined-filter menu.
    void HideMenus();
    // Gives the predefined-filter menu's list the focus (the menu places itself), then shows the menu.
    void OpenPredefinedMenu();
    // Prepares the predefined-filter menu for the column, listing it as `as_coltype`.
    void PrepareMenu(const NString& as_coltype);
    // Takes both menus' marks for the column away.
    void ClearMenuMarks();

    // The highlight of the current command row: shown on the current row only (`expression` decides
    // where), or hidden.
    void ShowRowHighlight(std::string_view expression);
    void HideRowHighlight();

    int32_t ii_columncount = 0;
};

// Registers the panel's class under kDropdownClassName, so that OpenUserObject can open it by name; false
// when the registry refuses it.
bool RegisterDropdown(rt::ui::ClassRegistry& classes);

}  // namespace vandrelmark
