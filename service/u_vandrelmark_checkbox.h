// The check box u_vandrelmark_checkbox: a check box a host places on a window to carry the whole add-on.
// It creates one filter service, hands it its own option values at construction, switches the service on
// and off with each click, and forwards the service's host interface unchanged.
//
//   auto& filter = window.AddControl<u_vandrelmark_checkbox>("cbx_filter");
//   filter.ue_init.Bind([&] { filter.of_setdw(&dw); });   // before each switching
//   filter.of_setlanguage(0);                            // "Filter", and the service's texts in English
//   dw.buttonclicked.Bind([&](int64_t, int64_t, rt::ui::DwObject dwo) {
//       filter.ue_buttonclicked(dwo.type, dwo.name);
//       return 0L;
//   });
//   // the user clicks the box: the service is switched on
//
// The options are copied once, when the check box is constructed; later a host sets them on
// iu_vandrelmark itself (in ue_init, for instance). The check box owns its service, which ends with the box,
// switched on or not (the panel and the menus only observe it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/nullable.h"
#include "platform/core/value.h"
#include "platform/ui/buttons.h"
#include "platform/ui/classes.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/event.h"
#include "platform/ui/ref.h"
#include "platform/ui/window.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark {

// The class name under which the check box is registered.
inline constexpr std::string_view kCheckboxClassName = "u_vandrelmark_checkbox";

class u_vandrelmark_checkbox : public rt::ui::CheckBox {
  public:
    using NString = rt::NString;
    using NInt = rt::NInt;

    // The design values ("&Filter", 201 by 80, Tahoma 9 point, unchecked) and a new filter service; the
    // options reach the service with the constructor event.
    u_vandrelmark_checkbox();
    ~u_vandrelmark_checkbox() override;

    // The font's character set, pitch and family, as designed.
    rt::ui::Property<std::string> FontCharSet{this, "ANSI!"};
    rt::ui::Property<std::string> FontPitch{this, "Variable!"};
    rt::ui::Property<std::string> FontFamily{this, "Swiss!"};

    // ---- Instance variables, in declaration order: the options handed to the service ----

    int32_t maxitems = 10000;
    int32_t buttonheight = 76;
    int32_t buttonwidth = 87;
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
    // The service, for whatever the check box does not forward.
    const std::shared_ptr<n_cst_vandrelmark> iu_vandrelmark;

    // ---- Events ----

    // The host's hook, fired at every click after the new state has reached the service and before the
    // service switches; no script of its own.
    rt::ui::Event<void()> ue_init{this, "ue_init"};
    // Forwarded to the service's events of the same names.
    rt::ui::Event<void(std::string, std::string)> ue_buttonclicked{this, "ue_buttonclicked"};
    rt::ui::Event<long()> ue_positionbuttons{this, "ue_positionbuttons"};
    rt::ui::Event<long()> ue_postfilter{this, "ue_postfilter"};

    // ---- Functions, each forwarded to the service's of the same name with the same result ----

    int of_buildfilter(const NString& as_columnfilter, const NInt& ai_columnnumber);
    int of_cleantitle(NString& as_title);
    NString of_createbutton(const NInt& ai_colnum, const NString& as_title, const NString& as_colname);
    int of_getcolumns();
    int of_getdropdownoffset(int32_t& ai_xoffset, int32_t& ai_yoffset);
    int of_getfields();
    int of_getoriginalfilter(NString& as_originalfilter);
    int of_getparentwindow(rt::ui::Ref<rt::ui::Window>& aw_parent);
    int of_quickfilter(const NString& as_colname, const rt::Value& aa_item);
    int of_replace(NString& as_string, const NString& as_old, const NString& as_new);
    int of_setbuttonpics();
    int of_setcolumns(const std::vector<NString>& as_columns);
    int of_setdropdownoffset(int32_t ai_xoffset, int32_t ai_yoffset);
    int of_setdw(const rt::ui::Ref<rt::ui::DataWindowControl>& a_dw);
    // Sets the check box's caption from the language table ("Filter" in English), then the service's
    // language: the service's result, or -1 (nothing changes) for a number outside 0..5 or null.
    int of_setlanguage(const NInt& ai_languagenumber);
    int of_setoriginalfilter();
    int of_setoriginalsort();
    int of_setparentwindow(const rt::ui::Ref<rt::ui::Window>& aw_parent);
    int of_settitles(const std::vector<NString>& as_titles);

  protected:
    // The scripts of constructor and clicked, for a descendant that binds its own to call.
    // Constructor: the check box's options copied into the service.
    void constructor_script();
    // Clicked: the box's new state handed to the service, ue_init, then the service's ue_clicked, whose
    // result this is. The box then shows the state the service is in, so a cancelled switch-off leaves it
    // checked again.
    long clicked_script();
};

// Registers the check box's class under kCheckboxClassName; false when the registry refuses it.
bool RegisterCheckbox(rt::ui::ClassRegistry& classes);

}  // namespace vandrelmark
