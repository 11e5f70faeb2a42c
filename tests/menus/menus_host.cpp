// The host of the menus' suites.
#include "tests/menus/menus_host.h"

#include <gtest/gtest.h>

#include "platform/ui/object.h"

namespace vandrelmark::testing {

std::vector<std::string> ColumnTexts(const rt::dw::DataWindow& list, std::string_view column) {
    std::vector<std::string> texts;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        rt::NString t = list.GetItemString(r, column);
        texts.push_back(t.IsNull() ? "<null>" : *t);
    }
    return texts;
}

std::vector<int64_t> MarkedRows(const rt::dw::DataWindow& list) {
    std::vector<int64_t> rows;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        rt::NDouble mark = list.GetItemNumber(r, "selected");
        if (!mark.IsNull() && *mark != 0) rows.push_back(r);
    }
    return rows;
}

MenusHost::MenusHost(int language) : service_(rt::ui::Create<n_cst_vandrelmark>()) {
    RegisterDropdown(runtime().classes());
    RegisterPredefFilters(runtime().classes());
    RegisterMonthOpts(runtime().classes());
    EXPECT_EQ(service_->of_setdw(&dw()), 0);
    EXPECT_EQ(service_->of_getcolumns(), 0);
    const int32_t maxcol = service_->maxcol();
    // Opened, set up and given their texts one after the other, as switching on does.
    EXPECT_EQ(window().OpenUserObject(panel_, kDropdownClassName), 1);
    if (!panel_) return;
    panel_->of_initialize(&dw(), service_, service_->maxitems, maxcol, service_->allowquicksort,
                          service_->defaulttiptext);
    if (language != 0) panel_->of_setlanguage(language);
    EXPECT_EQ(window().OpenUserObject(predef_, kPredefFiltersClassName), 1);
    if (!predef_) return;
    predef_->of_initialize(&dw(), service_, maxcol);
    if (language != 0) predef_->of_setlanguage(language);
    EXPECT_EQ(window().OpenUserObject(months_, kMonthOptsClassName), 1);
    if (!months_) return;
    months_->of_initialize(&dw(), service_, maxcol);
    if (language != 0) months_->of_setlanguage(language);
    panel_->of_setpredef(rt::ui::Ref<rt::ui::UserObject>(predef_.get()),
                         rt::ui::Ref<rt::ui::UserObject>(months_.get()));
    predef_->of_setdropdown(rt::ui::Ref<rt::ui::UserObject>(panel_.get()));
    predef_->of_setmonthopts(rt::ui::Ref<rt::ui::UserObject>(months_.get()));
    months_->of_setdropdown(rt::ui::Ref<rt::ui::UserObject>(panel_.get()));
    months_->of_setpredef(rt::ui::Ref<rt::ui::UserObject>(predef_.get()));
}

}  // namespace vandrelmark::testing
