// The host for the panel's suites.
#include "tests/dropdown/panel_host.h"

#include <gtest/gtest.h>

#include "platform/ui/object.h"

namespace vandrelmark::testing {

PanelHost::PanelHost(rt::ui::testing::HostOptions options) : AddOnHost(rt::ui::testing::kAddOnGrid, options) {
    RegisterClasses();
}

// The Empty tag picks the base constructor for a grid without rows, so tests add the rows they
// need.
PanelHost::PanelHost(std::string_view definition, rt::ui::testing::HostOptions options)
    : AddOnHost(Empty{}, definition, options) {
    RegisterClasses();
}

void PanelHost::RegisterClasses() {
    RegisterDropdown(runtime().classes());
    RegisterPredefFilters(runtime().classes());
    RegisterMonthOpts(runtime().classes());
}

// panel_ refers to the panel opened last, so a second call changes what panel() returns.
u_vandrelmark_dropdown& PanelHost::OpenPanel() {
    EXPECT_EQ(window().OpenUserObject(panel_, kDropdownClassName), 1);
    return *panel_;
}

u_vandrelmark_dropdown& PanelHost::OpenInitialised(bool allow_quick_sort, int32_t columns) {
    u_vandrelmark_dropdown& p = OpenPanel();
    EXPECT_EQ(p.of_initialize(&dw(), nullptr, 10000, columns, allow_quick_sort, "(Showing All)"), 0);
    // This takes a language column and not the code in SwitchOnOptions, so English is 2 here and 0
    // there.
    EXPECT_EQ(p.of_setlanguage(2), 0);
    return p;
}

u_vandrelmark_dropdown& PanelHost::SwitchOn(const SwitchOnOptions& options) {
    service_ = rt::ui::Create<n_cst_vandrelmark>();
    n_cst_vandrelmark& s = *service_;
    EXPECT_EQ(s.of_setdw(&dw()), 0);
    EXPECT_EQ(s.of_setlanguage(options.language), 0);
    // The column list has to be there first: the loops below run up to maxcol and read is_title
    // and is_colname by column number.
    EXPECT_EQ(s.of_getcolumns(), 0);
    s.allowquicksort = options.allow_quick_sort;
    s.maintaingroups = options.maintain_groups;
    s.iw_parent = &window();
    std::string buttons;
    for (int32_t n = 1; n <= s.maxcol(); ++n) {
        buttons += " " + *s.of_createbutton(n, s.is_title[n], s.is_colname[n]);
    }
    EXPECT_EQ(engine().Modify(buttons), "");
    for (int32_t n = 1; n <= s.maxcol(); ++n) {
        // A column that uses its display value gets a computed field, and the result of creating
        // it is kept here; the others get null.
        s.is_lookup.Set(n, s.of_usedisplayvalue(s.is_colname[n])
                               ? s.of_createcomputedfield(s.is_colname[n], n)
                               : rt::NString::Null());
    }

    u_vandrelmark_dropdown& p = OpenPanel();
    EXPECT_EQ(
        p.of_initialize(&dw(), service_.get(), s.maxitems, s.maxcol(), s.allowquicksort, s.defaulttiptext),
        0);
    EXPECT_EQ(p.of_setlanguage(s.language_column()), 0);
    EXPECT_EQ(window().OpenUserObject(predef_, kPredefFiltersClassName), 1);
    EXPECT_EQ(predef_->of_initialize(&dw(), service_.get(), s.maxcol()), 0);
    EXPECT_EQ(predef_->of_setlanguage(s.language_column()), 0);
    EXPECT_EQ(window().OpenUserObject(monthopts_, kMonthOptsClassName), 1);
    EXPECT_EQ(monthopts_->of_initialize(&dw(), service_.get(), s.maxcol()), 0);
    EXPECT_EQ(monthopts_->of_setlanguage(s.language_column()), 0);
    // The panel and the two menus are linked to each other in both directions, so all three must
    // be open first. The setters take references to the common base class, hence these three.
    const rt::ui::Ref<rt::ui::UserObject> panel_object(panel_.get());
    const rt::ui::Ref<rt::ui::UserObject> predef_object(predef_.get());
    const rt::ui::Ref<rt::ui::UserObject> months_object(monthopts_.get());
    EXPECT_EQ(predef_->of_setdropdown(panel_object), 0);
    EXPECT_EQ(predef_->of_setmonthopts(months_object), 0);
    EXPECT_EQ(monthopts_->of_setdropdown(panel_object), 0);
    EXPECT_EQ(monthopts_->of_setpredef(predef_object), 0);
    EXPECT_EQ(p.of_setpredef(predef_object, months_object), 0);
    s.iu_vandrelmark_dropdown = panel_.get();
    s.iu_vandrelmark_predeffilters = predef_.get();
    s.iu_vandrelmark_monthopts = monthopts_.get();
    // Switching on ends here, once the buttons exist and the service can reach the panel and both
    // menus.
    s.checked = true;
    s.ue_positionbuttons();
    s.of_setbuttonpics();
    return p;
}

// Needs SwitchOn first, which sets service_ and links it to the panel. For column 2 the pointer
// moves over b_vandrelmark2 before of_open runs, and the same number picks the name, title, kind
// and current filter from the service's lists, which count from 1.
int PanelHost::OpenOver(int32_t column) {
    const std::string button = "b_vandrelmark" + std::to_string(column);
    MoveOver(button);
    n_cst_vandrelmark& s = *service_;
    return panel_->of_open(column, s.is_colname[column], s.is_title[column], s.is_coltype[column],
                           s.columnfilters()[column]);
}

}  // namespace vandrelmark::testing
