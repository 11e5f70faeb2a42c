// The filter service n_cst_vandrelmark: the non-visual object a host creates, attaches to one DataWindow and
// configures. It finds the filterable columns, builds and places their header buttons and pictures, joins
// the column filters with the original filter and applies them, keeps the display-value fields of drop-down
// and code-table columns, and holds the language the panel objects read their texts in.
//
//   auto service = rt::ui::Create<n_cst_vandrelmark>();
//   service->of_setdw(host.dw());             // captures the original filter, sort and unit factors
//   service->of_setlanguage(0);               // English
//   service->of_getcolumns();                 // the columns from the header band's "_t" texts
//   service->of_buildfilter("(city = 'Oslo')", 1);
//   service->checked = true;
//   service->ue_clicked();                    // switched on: buttons, panel and menus, display fields
//   service->ue_buttonclicked("button", "b_vandrelmark3");   // opens the panel for column 3
//   service->checked = false;
//   service->ue_clicked();                    // switched off, the original filter and sort put back
//
// Its instance variables keep the declaration order of the object they stand for; the private ones are
// readable through the accessors at the end. Operations follow in the order of their subjects:
// attachment, column discovery, header buttons, the combined filter, pictures, display-value fields,
// language, switching, header button presses, the quick filter.
//
// The host (or its check box) owns the service; the panel and the menus it opens observe it through a Ref
// and call it while it lives, so a service held in any way can be switched on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/s_vandrelmark_restore_parms.h"
#include "platform/core/array.h"
#include "platform/core/decimal.h"
#include "platform/core/nullable.h"
#include "platform/core/value.h"
#include "platform/dw/datawindow.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/event.h"
#include "platform/ui/object.h"
#include "platform/ui/ref.h"
#include "platform/ui/user_object.h"
#include "platform/ui/window.h"

namespace vandrelmark {

class u_vandrelmark_dropdown;
class u_vandrelmark_predeffilters;
class u_vandrelmark_monthopts;

// The prefixes of the objects the service creates in the host DataWindow, and the name of the computed
// field the average filters create there for a moment.
inline constexpr std::string_view kButtonPrefix = "b_vandrelmark";
inline constexpr std::string_view kDisplayFieldPrefix = "vlkztcmp_";
inline constexpr std::string_view kAverageFieldName = "vandrelmark_computed_average";
// The highest column number a column filter may be stored for.
inline constexpr int32_t kMaxColumnNumber = 32767;

class n_cst_vandrelmark : public rt::ui::NonVisualObject {
  public:
    using NString = rt::NString;
    using NInt = rt::NInt;
    using StringArray = rt::UnboundedArray<NString>;

    n_cst_vandrelmark();

    // ---- Instance variables, in declaration order ----
  private:
    StringArray is_columnfilter;  // each column's filter, "" when unfiltered
    std::string is_originalfilter;
    std::string is_previewbuttons;
    int32_t ii_maxcol = 0;
    int32_t ii_language = 3;  // the language table's column; never set: the first further language
    bool ib_customcolumns = false;
    bool ib_customtitles = false;
    bool ib_freeform = false;

  public:
    int32_t maxitems = 10000;
    int32_t buttonheight = 64;
    int32_t buttonwidth = 73;
    int32_t buttonxoffset = 0;
    int32_t buttonyoffset = 0;
    int32_t dropdownxoffset = 0;
    int32_t dropdownyoffset = 0;
    bool maintainoriginalfilter = true;
    bool maintaingroups = false;
    bool promptusertorestore = false;
    bool restoreoriginalsort = true;
    bool restoreoriginalfilter = true;
    bool allowquicksort = true;
    std::string defaulttiptext = "(Showing All)";
    bool bubblestyle = false;
    bool keepnewrows = false;
    std::string backgroundcolor = "Link";
    rt::ui::Ref<rt::ui::DataWindowControl> idw_dw;
    rt::ui::Ref<rt::ui::Window> iw_parent;
    StringArray is_colname;
    StringArray is_title;
    StringArray is_coltype;
    StringArray is_lookup;  // the display-value field of each column, null for a column without one
    // The panel and its two menus, opened on iw_parent by class name while the service is on.
    rt::ui::Ref<rt::ui::UserObject> iu_vandrelmark_dropdown;
    rt::ui::Ref<rt::ui::UserObject> iu_vandrelmark_predeffilters;
    rt::ui::Ref<rt::ui::UserObject> iu_vandrelmark_monthopts;
    bool checked = false;
    bool ib_visible = true;
    rt::Decimal idec_unitxfactor;  // DataWindow units per runtime unit across
    rt::Decimal idec_unityfactor;  // and down
    std::string is_dwunits;
    std::string is_originalsort;
    int32_t silver = 12632256;
    int32_t buttonface = 67108864;
    int32_t scrollbar = 134217728;
    int32_t desktop = 134217729;
    int32_t activetitlebar = 134217730;
    int32_t inactivetitlebar = 134217731;
    int32_t menubar = 134217732;
    int32_t windowframe = 134217734;
    int32_t activeborder = 134217738;
    int32_t inactiveborder = 134217739;
    int32_t highlight = 134217741;
    int32_t buttonshadow = 134217744;
    int32_t buttonhighlight = 134217748;
    int32_t buttondarkshadow = 134217749;
    int32_t buttonlightshadow = 134217750;
    int32_t tooltip = 134217752;
    int32_t link = 134217856;
    int32_t linkhover = 134217857;
    int32_t linkactive = 134217858;
    int32_t linkvisited = 134217859;
    int32_t applicationworkspace = 268435456;
    int32_t windowbackground = 1073741824;
    bool ib_testnew = true;

    // ---- Events ----

    // Keeps every header button over its column; the host raises it when the column layout changes.
    // Returns 0.
    rt::ui::Event<long()> ue_positionbuttons{this, "ue_positionbuttons"};
    // The host's hook after each filter of_buildfilter applies; the service's own script returns 1. A host
    // binds its own script to it.
    rt::ui::Event<long()> ue_postfilter{this, "ue_postfilter"};
    // Applies `checked`: true switches the service on (header buttons, the panel and its two menus on the
    // parent window, display-value fields, pictures, placement, print preview buttons), false switches it
    // off after the restore prompt when the host asked for one. 0 when done; -1 when switching off was
    // cancelled in the prompt (the service stays on, `checked` true again) and when switching on finds no
    // parent window, no attached DataWindow or an add-on class not registered (nothing is created,
    // `checked` false again). A DataWindow with a column or object bearing a name the service gives its own
    // objects there (TakenName) refuses to switch on likewise, after a message box titled "Error" that says
    // why. A service already in
    // the requested state only re-places its buttons: 0. What the host does while the restore prompt is open
    // stands: a switching it made meanwhile ends the event (-1 when the service is on, 0 when off), and a
    // DataWindow destroyed meanwhile leaves nothing to keep on, so the service goes off whatever the answer.
    // Switching off writes the display-value fields it destroys out of the filter and sort; what the
    // DataWindow then refuses (there, or as the original put back) is not applied, and a message box
    // titled "Error" says "The filter could not be applied" or "The sort could not be applied".
    rt::ui::Event<long()> ue_clicked{this, "ue_clicked"};
    // The host hands every button press of its DataWindow here, the pressed object's type and name. A
    // header button ("button", "b_vandrelmark" and a column number) opens the panel for its column, or
    // closes it while it shows; every press re-places the header buttons.
    rt::ui::Event<void(std::string, std::string)> ue_buttonclicked{this, "ue_buttonclicked"};

    // ---- Attachment ----

    // Attaches the service to `a_dw`: captures its filter and sort as the originals and derives the unit
    // factors from its DataWindow.Units. -1 (nothing changes) for a reference to no DataWindow or while
    // the service is switched on.
    int of_setdw(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw);
    // Takes the DataWindow's present filter (or sort) as the original, exactly as Describe answers it, ""
    // for none. -1 without an attached DataWindow.
    int of_setoriginalfilter();
    int of_setoriginalsort();
    // Writes the original filter into the argument; 0.
    int of_getoriginalfilter(NString& as_originalfilter) const;
    // The window the panel objects open on: 1, or -1 (iw_parent unchanged) for a reference to no window.
    int of_setparentwindow(const rt::ui::Ref<rt::ui::Window>& aw_parent);
    // The first window above the DataWindow: 1, or -1 with a null argument when there is none.
    int of_getparentwindow(rt::ui::Ref<rt::ui::Window>& aw_parent) const;
    // The last window of that window's ParentWindow() chain: 1, or -1 with a null argument.
    int of_getframe(rt::ui::Ref<rt::ui::Window>& aw_parent) const;
    // The panel's shift from its computed place, in runtime units, stored and returned unchanged; 0.
    int of_setdropdownoffset(int32_t ai_xoffset, int32_t ai_yoffset);
    int of_getdropdownoffset(int32_t& ai_xoffset, int32_t& ai_yoffset) const;
    // Replaces every occurrence of `as_old` in `as_string`, left to right, resuming after each inserted
    // text; 0. A null text or an empty or null `as_old` leaves `as_string` unchanged.
    int of_replace(NString& as_string, const NString& as_old, const NString& as_new) const;

    // ---- Column discovery and titles ----

    // The columns named by the header band's texts whose names end in "_t" (any case), with their kinds
    // and cleaned titles; every listed column's filter emptied. 0, or -1 without a DataWindow.
    int of_getcolumns();
    // The same from the detail band's texts.
    int of_getfields();
    // The host's columns, in its order; switching then never rediscovers them. 0, or -1 without a
    // DataWindow.
    int of_setcolumns(const std::vector<NString>& as_columns);
    // The host's titles by column number, uncleaned; no later list changes them. 0.
    int of_settitles(const std::vector<NString>& as_titles);
    // A title made fit to show: CR LF and double quotes to blanks, outer blanks trimmed; 0.
    int of_cleantitle(NString& as_title) const;

    // ---- Header buttons ----

    // The Modify command that creates column `ai_colnum`'s header button over the DataWindow column
    // `as_colname`; reads the DataWindow and changes nothing. `as_title` is not used. Null without a
    // DataWindow or for a null column number.
    NString of_createbutton(const NInt& ai_colnum, const NString& as_title, const NString& as_colname) const;

    // ---- Combined filter ----

    // Stores `as_columnfilter` as column `ai_columnnumber`'s filter (nothing is stored for a number below
    // 1 or null), joins every column's filter with the original filter and the keep-new-rows clause as the
    // options say, applies the result, refreshes the pictures and raises ue_postfilter: 0. When the
    // DataWindow refuses the result, the column's previous filter and the previous combined filter come
    // back, a message box titled "Error" says so, and the result is -1. -1 (nothing changes) without a
    // DataWindow or for a number above kMaxColumnNumber.
    int of_buildfilter(const NString& as_columnfilter, const NInt& ai_columnnumber);
    // Sets and applies `as_filter`, then sorts again by the DataWindow's criteria when it has any: 1, or
    // -1 (the DataWindow keeps its filter and rows) when the DataWindow refuses the expression.
    int of_filter(const NString& as_filter);

    // ---- Pictures and colours ----

    // Gives every header button the picture of its column's filter and sort; 0, or -1 without a
    // DataWindow.
    int of_setbuttonpics();
    // The value of a colour name (any case), of a number given as text, or of "windowbackground" for any
    // other text; stored in backgroundcolor and returned.
    int32_t of_setbackgroundcolor(const NString& as_color);

    // ---- Display-value fields ----

    // True for a column shown through a drop-down DataWindow, a drop-down list box or a code table.
    bool of_usedisplayvalue(const NString& as_colname) const;
    // Creates the hidden computed field that holds the column's display value and returns its name,
    // "vlkztcmp_" followed by the column number. Null without a DataWindow or for a null column number.
    NString of_createcomputedfield(const NString& as_colname, const NInt& ai_colnum);

    // ---- Language ----

    // Chooses the language of the panel objects' texts by the host's language number (0 English to 5)
    // and takes the default tip text from the language table: 0, or -1 (nothing changes) for a number
    // outside 0..5 or null.
    int of_setlanguage(const NInt& ai_languagenumber);

    // ---- Quick filter ----

    // Filters column `as_colname` (any case) on the value `aa_item` by program, as an "equals" filter of
    // the panel, marks "Equals..." as the column's predefined filter and leaves the panel closed with its
    // state saved: 0. -1 while the service is off, for a null value, when the panel refuses the filter
    // (no mark is set), and, after a message box titled "Error", for a name that is no listed column.
    int of_quickfilter(const NString& as_colname, const rt::Value& aa_item);

    // ---- The private state, read-only ----

    const StringArray& columnfilters() const { return is_columnfilter; }
    const std::string& originalfilter() const { return is_originalfilter; }
    int32_t maxcol() const { return ii_maxcol; }
    int32_t language_column() const { return ii_language; }
    bool custom_columns() const { return ib_customcolumns; }
    bool custom_titles() const { return ib_customtitles; }
    bool switched_on() const { return ib_switchedon; }

  protected:
    // True from the end of switching on to the start of switching off.
    bool ib_switchedon = false;

  private:
    long ue_positionbuttons_script();
    long ue_clicked_script();
    void ue_buttonclicked_script(std::string dwotype, std::string dwoname);

    // Switching, one direction each (ue_clicked_script checks the direction).
    long SwitchOn();
    long SwitchOff();
    // The first of the names the service gives its objects in the DataWindow (the header buttons, the
    // display-value fields, the average filters' field) that a column or object of the DataWindow bears
    // already; nullopt when all are free.
    std::optional<std::string> TakenName(const rt::dw::DataWindow& dw) const;
    // Finds the parent window when the host set none: the first window above the DataWindow, or the top
    // of its chain when that one's work space is small.
    void FindParentWindow();
    // The DataWindow's filter and sort as switching compares them with the originals ("" for none).
    std::string CurrentFilter() const;
    std::string CurrentSort() const;
    // Asks through the restore prompt; the answer is Cancel's when the prompt gives none.
    s_vandrelmark_restore_parms AskToRestore();
    // Switching off: the header buttons and display-value fields that switching on created, destroyed
    // whatever the DataWindow's columns are by now, and the panel objects closed (the keyboard one of them
    // held goes back to the DataWindow).
    void RemoveButtons();
    void RemovePanelObjects();
    void RemoveDisplayFields();
    // Before the display-value fields go: every name of one of them in the DataWindow's filter and sort,
    // and in each of `texts`, becomes the expression the field stands for (at a row offset, the
    // expression with its column read at that row), so that the same rows and order stay and nothing
    // left names a field that is gone. A filter or sort the DataWindow refuses so written is given up
    // (set to none, the rows filtered again); the result says which.
    struct GivenUp {
        bool filter = false;
        bool sort = false;
    };
    GivenUp UnnameDisplayFields(std::initializer_list<std::string*> texts);
    // The print preview buttons setting written with the current row and column kept.
    void SetPreviewButtons(const std::string& value);
    // The panel and the menus as the classes they are opened as; nullptr while they are not open.
    u_vandrelmark_dropdown* Panel() const;
    u_vandrelmark_predeffilters* PredefFilters() const;
    u_vandrelmark_monthopts* MonthOpts() const;

    // The attached DataWindow's engine, or nullptr when none is attached (or it has been destroyed).
    rt::dw::DataWindow* Engine() const;
    std::string Describe(std::string_view path) const;
    int ScanBand(std::string_view band);
    // Where column `colname`'s header button lies across: the column's width, the button's left edge and
    // width, in DataWindow units, with the horizontal offset applied.
    struct ButtonPlace {
        NInt colwidth, xpos, width;
    };
    ButtonPlace PlaceButton(const NString& colname) const;
    void SetColumn(int32_t n, const NString& name, const NString& title_object);

    // What switching on created in the DataWindow, which switching off removes: the header buttons of
    // columns 1 to this count, and the display-value fields by name, with the column each shows.
    int32_t ii_createdbuttons = 0;
    struct CreatedField {
        std::string name;
        std::string column;
    };
    std::vector<CreatedField> is_createdfields;
    // Counts the switchings done, so that a switching that waited in the restore prompt sees whether the
    // host switched the service meanwhile.
    int64_t il_switchings = 0;
};

}  // namespace vandrelmark
