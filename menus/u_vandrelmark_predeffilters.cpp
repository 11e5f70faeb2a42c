// Building the predefined filter menu: its list with its design values, the binding of the list's events,
// and the registration of the class for OpenUserObject.
#include "menus/u_vandrelmark_predeffilters.h"

#include <string>

namespace vandrelmark {

namespace {

constexpr int32_t kButtonShadow = 134217744;

}  // namespace

u_vandrelmark_predeffilters::u_vandrelmark_predeffilters()
    : UserObject(std::string(kPredefFiltersClassName)) {
    Width = 946;
    Height = 3680;
    BackColor = kButtonShadow;
    BuildControls();
    BindEvents();
}

u_vandrelmark_predeffilters::~u_vandrelmark_predeffilters() = default;

void u_vandrelmark_predeffilters::BuildControls() {
    dw_1 = &AddControl<rt::ui::DataWindowControl>("dw_1");
    dw_1->Move(5, 4);
    dw_1->Resize(933, 3656);
    dw_1->TabOrder = 10;
    dw_1->Border = false;
    dw_1->LiveScroll = true;
    dw_1->Tag = "//MULTILANG in the shared data in the dataobject";
    dw_1->SetDataObject(kFilterOptsObject);
}

void u_vandrelmark_predeffilters::BindEvents() {
    using M = u_vandrelmark_predeffilters;
    dw_1->clicked.Bind(this, &M::dw_1_clicked);
    dw_1->getfocus.Bind(this, &M::dw_1_getfocus);
    dw_1->losefocus.Bind(this, &M::dw_1_losefocus);
    dw_1->dwnkey.Bind(this, &M::dw_1_ue_dwnkey);
    dw_1->dwnmousemove.Bind(this, &M::dw_1_ue_mousemove);
}

bool RegisterPredefFilters(rt::ui::ClassRegistry& classes) {
    return classes.Register<u_vandrelmark_predeffilters>(std::string(kPredefFiltersClassName));
}

}  // namespace vandrelmark
