// Switching the service on and off. On: the header buttons in one Modify, the panel and its two menus
// opened on the parent window, set up, given their texts and linked, the display-value fields, the
// pictures, the placement and the print preview buttons. Off: after the restore prompt when the host asked
// for it, the panel objects closed, exactly what switching on created removed, and the original filter and
// sort put back as the options say.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_classes.h"
#include "dropdown/host_focus.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/container.h"
#include "platform/ui/context.h"
#include "platform/ui/message_box.h"
#include "platform/ui/response.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

using rt::NString;
using rt::ui::Ref;
using rt::ui::UserObject;

namespace {

// A window whose work space is lower than this is taken for a sheet or a child: the panel objects then
// open on the top-most window of its chain.
constexpr int32_t kSmallWorkSpaceHeight = 2080;

std::string ButtonName(int32_t n) {
    return std::string(kButtonPrefix) + std::to_string(n);
}

}  // namespace

u_vandrelmark_dropdown* n_cst_vandrelmark::Panel() const {
    return dynamic_cast<u_vandrelmark_dropdown*>(iu_vandrelmark_dropdown.get());
}

u_vandrelmark_predeffilters* n_cst_vandrelmark::PredefFilters() const {
    return dynamic_cast<u_vandrelmark_predeffilters*>(iu_vandrelmark_predeffilters.get());
}

u_vandrelmark_monthopts* n_cst_vandrelmark::MonthOpts() const {
    return dynamic_cast<u_vandrelmark_monthopts*>(iu_vandrelmark_monthopts.get());
}

long n_cst_vandrelmark::ue_clicked_script() {
    if (checked == ib_switchedon) {
        ue_positionbuttons();
        return 0;
    }
    return checked ? SwitchOn() : SwitchOff();
}

void n_cst_vandrelmark::FindParentWindow() {
    if (rt::ui::IsValid(iw_parent) || rt::ui::IsNull(iw_parent)) return;
    of_getparentwindow(iw_parent);
    if (rt::ui::IsValid(iw_parent) && iw_parent->WorkSpaceHeight() < kSmallWorkSpaceHeight) {
        of_getframe(iw_parent);
    }
}

std::string n_cst_vandrelmark::CurrentFilter() const {
    std::string filter = Describe("DataWindow.Table.Filter");
    return filter == "?" ? std::string() : filter;
}

std::string n_cst_vandrelmark::CurrentSort() const {
    std::string sort = Describe("DataWindow.Table.Sort");
    return sort == "?" ? std::string() : sort;
}

void n_cst_vandrelmark::SetPreviewButtons(const std::string& value) {
    rt::dw::DataWindow& dw = idw_dw->engine();
    const int64_t ll_row = dw.GetRow();
    const int ll_column = dw.GetColumn();
    dw.SetProperty("DataWindow.Print.Preview.Buttons", value);
    dw.SetRow(ll_row);
    dw.SetColumn(ll_column);
}

std::optional<std::string> n_cst_vandrelmark::TakenName(const rt::dw::DataWindow& dw) const {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= ii_maxcol; ++i) {
        names.push_back(ButtonName(i));
        if (of_usedisplayvalue(is_colname[i]))
            names.push_back(std::string(kDisplayFieldPrefix) + std::to_string(i));
    }
    names.emplace_back(kAverageFieldName);
    for (const std::string& name : names) {
        if (dw.definition().FindColumn(name) >= 0 || dw.definition().FindObject(name) >= 0) return name;
    }
    return std::nullopt;
}

long n_cst_vandrelmark::SwitchOn() {
    FindParentWindow();
    rt::dw::DataWindow* dw = Engine();
    const rt::ui::ClassRegistry& classes = rt::ui::Runtime().classes();
    const bool registered = classes.Contains(kDropdownClassName) &&
                            classes.Contains(kPredefFiltersClassName) &&
                            classes.Contains(kMonthOptsClassName);
    if (!dw || !rt::ui::IsValid(iw_parent) || !registered) {
        // Nothing to open the panel objects on, or nothing to open: nothing is created. A failed search is
        // not kept, so the next switching searches again.
        if (!rt::ui::IsValid(iw_parent)) iw_parent.Reset();
        checked = false;
        return -1;
    }

    // The panel and the menus observe the service they work for.
    const Ref<n_cst_vandrelmark> l_vandrelmark(this);
    if (!ib_customcolumns) of_getcolumns();
    // A name of the add-on's that the host's DataWindow uses already would stop the one Modify that creates
    // the buttons, every button with it, or put the host's object where the add-on reads its own.
    if (const std::optional<std::string> taken = TakenName(*dw)) {
        rt::ui::MessageBox(
            "Error",
            "The filter cannot be switched on: the DataWindow already has a column or object named " +
                *taken);
        checked = false;
        return -1;
    }

    std::string ls_modstring;
    for (int32_t i = 1; i <= ii_maxcol; ++i) {
        const NString command = of_createbutton(i, is_title[i], is_colname[i]);
        ls_modstring += " " + (command.IsNull() ? std::string() : *command);
    }
    dw->Modify(ls_modstring);
    ii_createdbuttons = ii_maxcol;

    // Each object's set-up runs scripts; the window is asked for again before each opening.
    auto open = [this](Ref<UserObject>& variable, std::string_view class_name) {
        if (rt::ui::Window* parent = iw_parent.get()) parent->OpenUserObject(variable, class_name);
    };
    open(iu_vandrelmark_dropdown, kDropdownClassName);
    if (u_vandrelmark_dropdown* panel = Panel()) {
        panel->of_initialize(idw_dw, l_vandrelmark, maxitems, ii_maxcol, allowquicksort,
                             NString(defaulttiptext));
        panel->of_setlanguage(ii_language);
    }
    open(iu_vandrelmark_predeffilters, kPredefFiltersClassName);
    if (u_vandrelmark_predeffilters* predef = PredefFilters()) {
        predef->of_initialize(idw_dw, l_vandrelmark, ii_maxcol);
        predef->of_setlanguage(ii_language);
    }
    open(iu_vandrelmark_monthopts, kMonthOptsClassName);
    if (u_vandrelmark_monthopts* months = MonthOpts()) {
        months->of_initialize(idw_dw, l_vandrelmark, ii_maxcol);
        months->of_setlanguage(ii_language);
    }

    if (u_vandrelmark_dropdown* panel = Panel()) {
        panel->of_setpredef(iu_vandrelmark_predeffilters, iu_vandrelmark_monthopts);
    }
    if (u_vandrelmark_predeffilters* predef = PredefFilters()) {
        predef->of_setdropdown(iu_vandrelmark_dropdown);
        predef->of_setmonthopts(iu_vandrelmark_monthopts);
    }
    if (u_vandrelmark_monthopts* months = MonthOpts()) {
        months->of_setdropdown(iu_vandrelmark_dropdown);
        months->of_setpredef(iu_vandrelmark_predeffilters);
    }

    is_createdfields.clear();
    for (int32_t i = 1; i <= ii_maxcol; ++i) {
        const NString& name = is_colname[i];
        if (of_usedisplayvalue(name)) {
            const NString field = of_createcomputedfield(name, i);
            is_lookup.Set(i, field);
            if (!field.IsNull()) is_createdfields.push_back({*field, *name});
        } else {
            is_lookup.Set(i, NString::Null());
        }
    }

    of_setbuttonpics();
    ue_positionbuttons();

    is_previewbuttons = dw->GetProperty("DataWindow.Print.Preview.Buttons");
    if (*rt::Upper(NString(dw->GetProperty("DataWindow.Print.Preview"))) == "YES") SetPreviewButtons("Yes");

    ib_switchedon = true;
    ++il_switchings;
    return 0;
}

void n_cst_vandrelmark::RemovePanelObjects() {
    if (u_vandrelmark_dropdown* panel = Panel()) panel->of_close();
    // Each object is closed on the window that holds it, also when the host has named another parent
    // window since.
    for (Ref<UserObject>* object :
         {&iu_vandrelmark_dropdown, &iu_vandrelmark_predeffilters, &iu_vandrelmark_monthopts}) {
        UserObject* o = object->get();
        if (!o) continue;
        if (rt::ui::ControlContainer* holder = rt::ui::AsContainer(o->GetParent())) {
            holder->CloseUserObject(o);
        }
    }
    // The keyboard the panel or a menu held (the host switched off meanwhile) goes back to the host.
    FocusHostFromHidden(idw_dw);
}

namespace {

// One Modify destroying those of `names` that the DataWindow still holds: one name it lost would stop the
// command for the rest.
void DestroyAll(rt::dw::DataWindow& dw, const std::vector<std::string>& names) {
    std::string ls_modstring;
    for (const std::string& name : names) {
        if (dw.Describe(name + ".x") != "!") ls_modstring += " destroy " + name;
    }
    if (!ls_modstring.empty()) dw.Modify(ls_modstring);
}

}  // namespace

void n_cst_vandrelmark::RemoveButtons() {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= ii_createdbuttons; ++i)
        names.push_back(ButtonName(i));
    if (rt::dw::DataWindow* dw = Engine()) DestroyAll(*dw, names);
    ii_createdbuttons = 0;
}

void n_cst_vandrelmark::RemoveDisplayFields() {
    std::vector<std::string> names;
    for (const CreatedField& field : is_createdfields)
        names.push_back(field.name);
    if (rt::dw::DataWindow* dw = Engine()) DestroyAll(*dw, names);
    is_createdfields.clear();
    is_lookup.Clear();
}

s_vandrelmark_restore_parms n_cst_vandrelmark::AskToRestore() {
    rt::ui::Message& message = rt::ui::Runtime().message();
    // An answer left from an earlier prompt must not be taken for this one's.
    message.PowerObjectParm.reset();
    Ref<rt::ui::Window> prompt;
    if (rt::ui::OpenWithParm(prompt, ii_language, kRestorePromptClassName, iw_parent.get()) != 1) return {};
    const auto* answer = message.ObjectParm<s_vandrelmark_restore_parms>();
    return answer ? *answer : s_vandrelmark_restore_parms{};
}

long n_cst_vandrelmark::SwitchOff() {
    FindParentWindow();
    rt::dw::DataWindow* dw = Engine();
    std::string ls_currentfilter = dw ? CurrentFilter() : is_originalfilter;
    std::string ls_currentsort = dw ? CurrentSort() : is_originalsort;
    const bool changed = !(is_originalfilter == ls_currentfilter && is_originalsort == ls_currentsort);

    if (promptusertorestore && changed) {
        const int64_t switchings = il_switchings;
        const Ref<n_cst_vandrelmark> self(this);
        const s_vandrelmark_restore_parms lstr_restore = AskToRestore();
        // The host that owns the service may have destroyed it meanwhile: nothing is left to switch.
        if (!rt::ui::IsValid(self)) return -1;
        if (rt::ui::IsValid(idw_dw)) idw_dw->SetFocus();
        // The prompt's modal loop runs the host's code: it may have switched the service itself, or
        // destroyed the DataWindow, meanwhile. A switching made meanwhile stands.
        if (il_switchings != switchings) {
            checked = ib_switchedon;
            return ib_switchedon ? -1 : 0;
        }
        dw = Engine();
        if (!lstr_restore.buttonpressed && dw) {
            checked = true;
            return -1;
        }
        // Without its DataWindow there is nothing left to keep on.
        if (lstr_restore.buttonpressed) {
            restoreoriginalfilter = lstr_restore.restorefilter;
            restoreoriginalsort = lstr_restore.restoresort;
        }
    }
    ib_switchedon = false;
    checked = false;
    ++il_switchings;

    if (!ib_customcolumns) of_getcolumns();
    is_columnfilter.Clear();
    for (int32_t i = 1; i <= ii_maxcol; ++i)
        is_columnfilter.Set(i, NString(""));

    RemoveButtons();
    RemovePanelObjects();
    GivenUp refused =
        UnnameDisplayFields({&ls_currentfilter, &ls_currentsort, &is_originalfilter, &is_originalsort});
    if (refused.filter) ls_currentfilter.clear();
    if (refused.sort) ls_currentsort.clear();
    RemoveDisplayFields();
    if (!dw) return 0;

    idw_dw->SetRedraw(false);
    if (is_originalfilter != ls_currentfilter || is_originalsort != ls_currentsort) {
        if (restoreoriginalfilter && is_originalfilter != ls_currentfilter) {
            if (of_filter(NString(is_originalfilter)) != 1) refused.filter = true;
        }
        if (restoreoriginalsort) {
            if (!is_originalsort.empty()) {
                if (dw->SetSort(is_originalsort) != 1) refused.sort = true;
                dw->Sort();
            } else {
                is_originalsort = ls_currentsort;
            }
        }
    }
    if (*rt::Upper(NString(dw->GetProperty("DataWindow.Print.Preview"))) == "YES") {
        SetPreviewButtons(is_previewbuttons);
    }
    idw_dw->SetRedraw(true);
    // What the DataWindow refused stays unapplied; the user is told, as for a filter of the panel.
    if (refused.filter) rt::ui::MessageBox("Error", "The filter could not be applied");
    if (refused.sort) rt::ui::MessageBox("Error", "The sort could not be applied");
    return 0;
}

}  // namespace vandrelmark
