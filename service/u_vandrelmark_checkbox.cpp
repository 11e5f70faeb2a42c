// The check box front end: its design, the options it hands its service, switching on a click, its
// caption's language, and the forwarding of the service's host interface.
#include "service/u_vandrelmark_checkbox.h"

#include <optional>

#include "platform/ui/object.h"
#include "texts/language_table.h"

namespace vandrelmark {

using rt::NInt;
using rt::NString;

// The service is created in the initializer list, so it exists before a handler bound below can
// run, and the const pointer keeps naming that one service. Binding constructor_script copies
// nothing yet: the option fields are read when the event fires.
u_vandrelmark_checkbox::u_vandrelmark_checkbox()
    : CheckBox(std::string(kCheckboxClassName)), iu_vandrelmark(rt::ui::Create<n_cst_vandrelmark>()) {
    Text = "&Filter";
    Width = 201;
    Height = 80;
    FaceName = "Tahoma";
    // A negative size counts in points, so -9 is the design's 9 point.
    TextSize = -9;
    Weight = 400;
    TextColor = 33554432;
    BackColor = 67108864;
    Tag = "//MULTILANG Filter";
    Checked = false;

    constructor.Bind(this, &u_vandrelmark_checkbox::constructor_script);
    clicked.Bind(this, &u_vandrelmark_checkbox::clicked_script);
    // The strings arrive by value and are moved on to the service. This event returns nothing,
    // while the two below hand back the service's result.
    ue_buttonclicked.Bind([this](std::string dwotype, std::string dwoname) {
        iu_vandrelmark->ue_buttonclicked(std::move(dwotype), std::move(dwoname));
    });
    ue_positionbuttons.Bind([this] { return iu_vandrelmark->ue_positionbuttons(); });
    ue_postfilter.Bind([this] { return iu_vandrelmark->ue_postfilter(); });
}

// Drops the box's share of the service. A click still running holds a second share, so the service
// then lives until clicked_script returns.
u_vandrelmark_checkbox::~u_vandrelmark_checkbox() = default;

// A one-way copy by value: setting maxitems to 500 on the box afterwards leaves the service at
// 10000. The restore options can also differ later, because SwitchOff overwrites the service's two
// with the prompt's answer. A new option needs its line here as well as its field.
void u_vandrelmark_checkbox::constructor_script() {
    n_cst_vandrelmark& s = *iu_vandrelmark;
    s.maxitems = maxitems;
    s.buttonheight = buttonheight;
    s.buttonwidth = buttonwidth;
    s.buttonxoffset = buttonxoffset;
    s.buttonyoffset = buttonyoffset;
    s.dropdownxoffset = dropdownxoffset;
    s.dropdownyoffset = dropdownyoffset;
    s.maintainoriginalfilter = maintainoriginalfilter;
    s.maintaingroups = maintaingroups;
    s.promptusertorestore = promptusertorestore;
    s.restoreoriginalsort = restoreoriginalsort;
    s.restoreoriginalfilter = restoreoriginalfilter;
    s.allowquicksort = allowquicksort;
    s.defaulttiptext = defaulttiptext;
    s.bubblestyle = bubblestyle;
    s.keepnewrows = keepnewrows;
}

long u_vandrelmark_checkbox::clicked_script() {
    // The host's ue_init, or the host while the restore prompt waits, may close the window with the box:
    // the service is kept here, and the box shows its state only while the box is there.
    const std::shared_ptr<n_cst_vandrelmark> service = iu_vandrelmark;
    const rt::ui::Ref<u_vandrelmark_checkbox> self(this);
    // Set before the switching because the service compares it with ib_switchedon: a difference
    // switches, equality only re-places the buttons.
    service->checked = Checked;
    ue_init();
    const long result = service->ue_clicked();
    // A refused switching shows here: with no parent window found, SwitchOn puts checked back to
    // false and returns -1, and the box loses its mark. Once the box is gone, nothing of it may be
    // touched; the result is a local for that reason.
    if (IsValid(self)) Checked = service->checked;
    return result;
}

int u_vandrelmark_checkbox::of_setlanguage(const NInt& ai_languagenumber) {
    const std::optional<int> column = LanguageColumn(ai_languagenumber);
    // Leaves before the caption or the service has changed.
    if (!column) return -1;
    {
        // The block ends the table's life before the service is called.
        const LanguageTexts lds_lang(*column);
        if (!lds_lang.ok()) return -1;
        Text = lds_lang.Text(TextRow::Filter);
    }
    return iu_vandrelmark->of_setlanguage(ai_languagenumber);
}

int u_vandrelmark_checkbox::of_buildfilter(const NString& as_columnfilter, const NInt& ai_columnnumber) {
    return iu_vandrelmark->of_buildfilter(as_columnfilter, ai_columnnumber);
}
// The title goes by reference, so what the service writes lands in the caller's variable.
int u_vandrelmark_checkbox::of_cleantitle(NString& as_title) {
    return iu_vandrelmark->of_cleantitle(as_title);
}
NString u_vandrelmark_checkbox::of_createbutton(const NInt& ai_colnum, const NString& as_title,
                                                const NString& as_colname) {
    return iu_vandrelmark->of_createbutton(ai_colnum, as_title, as_colname);
}
int u_vandrelmark_checkbox::of_getcolumns() {
    return iu_vandrelmark->of_getcolumns();
}
int u_vandrelmark_checkbox::of_getdropdownoffset(int32_t& ai_xoffset, int32_t& ai_yoffset) {
    return iu_vandrelmark->of_getdropdownoffset(ai_xoffset, ai_yoffset);
}
int u_vandrelmark_checkbox::of_getfields() {
    return iu_vandrelmark->of_getfields();
}
int u_vandrelmark_checkbox::of_getoriginalfilter(NString& as_originalfilter) {
    return iu_vandrelmark->of_getoriginalfilter(as_originalfilter);
}
int u_vandrelmark_checkbox::of_getparentwindow(rt::ui::Ref<rt::ui::Window>& aw_parent) {
    return iu_vandrelmark->of_getparentwindow(aw_parent);
}
// Gives -1 while the service is off, for a null item or for an unknown column, which also shows a
// message; column names match regardless of case.
int u_vandrelmark_checkbox::of_quickfilter(const NString& as_colname, const rt::Value& aa_item) {
    return iu_vandrelmark->of_quickfilter(as_colname, aa_item);
}
int u_vandrelmark_checkbox::of_replace(NString& as_string, const NString& as_old, const NString& as_new) {
    return iu_vandrelmark->of_replace(as_string, as_old, as_new);
}
int u_vandrelmark_checkbox::of_setbuttonpics() {
    return iu_vandrelmark->of_setbuttonpics();
}
int u_vandrelmark_checkbox::of_setcolumns(const std::vector<NString>& as_columns) {
    return iu_vandrelmark->of_setcolumns(as_columns);
}
// Reaches the service only: the box's own dropdownxoffset and dropdownyoffset keep their values.
int u_vandrelmark_checkbox::of_setdropdownoffset(int32_t ai_xoffset, int32_t ai_yoffset) {
    return iu_vandrelmark->of_setdropdownoffset(ai_xoffset, ai_yoffset);
}
// Needed before the first switching on, at the latest in ue_init: without a DataWindow SwitchOn
// creates nothing and returns -1.
int u_vandrelmark_checkbox::of_setdw(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw) {
    return iu_vandrelmark->of_setdw(a_dw);
}
int u_vandrelmark_checkbox::of_setoriginalfilter() {
    return iu_vandrelmark->of_setoriginalfilter();
}
int u_vandrelmark_checkbox::of_setoriginalsort() {
    return iu_vandrelmark->of_setoriginalsort();
}
int u_vandrelmark_checkbox::of_setparentwindow(const rt::ui::Ref<rt::ui::Window>& aw_parent) {
    return iu_vandrelmark->of_setparentwindow(aw_parent);
}
int u_vandrelmark_checkbox::of_settitles(const std::vector<NString>& as_titles) {
    return iu_vandrelmark->of_settitles(as_titles);
}

// Covers the check box alone. SwitchOn also looks for the panel's and both menus' classes in the
// registry and returns -1 if one is absent.
bool RegisterCheckbox(rt::ui::ClassRegistry& classes) {
    return classes.Register<u_vandrelmark_checkbox>(std::string(kCheckboxClassName));
}

}  // namespace vandrelmark
