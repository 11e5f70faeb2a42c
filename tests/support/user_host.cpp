// The add-on wired as a host application wires it.
#include "tests/support/user_host.h"

#include <stdexcept>

#include "platform/ui/input.h"

namespace rt::ui::testing {

namespace {

// The box's place: below the grid, at its left edge.
constexpr int32_t kBoxX = 100;
constexpr int32_t kBoxGap = 60;

}  // namespace

// The height must hold the grid's top, its 1800, the gap and the check box itself; a taller grid
// needs a taller window too.
HostOptions WideHost() {
    HostOptions o;
    o.workspace_width = 7000;
    o.workspace_height = 2500;
    o.dw_width = 6500;
    o.dw_height = 1800;
    return o;
}

// The box is placed from the same options that place the grid, so it stays below the grid for any
// size a suite passes. The bound handlers capture this, so the host must stay at one address while
// its window lives.
UserHost::UserHost(HostOptions options) : AddOnHost(kAddOnGrid, options) {
    RegisterClasses();
    box_ = &window().AddControl<vandrelmark::u_vandrelmark_checkbox>("cbx_filter");
    box_->Move(kBoxX, options.dw_y + options.dw_height + kBoxGap);
    box_->TabOrder = 20;
    // Language 0 is English, and any result but 0 counts as a refusal. Throwing here keeps a suite
    // from running against texts in another language.
    if (box_->of_setlanguage(0) != 0) throw std::invalid_argument("the box refuses English");
    box_->ue_init.Bind([this] {
        // The grid is handed over only while the service is not switched on, so a repeated ue_init
        // does not attach it twice.
        if (!box_->iu_vandrelmark->switched_on()) box_->of_setdw(&dw());
    });
    dw().buttonclicked.Bind([this](int64_t, int64_t, DwObject dwo) {
        box_->ue_buttonclicked(dwo.type, dwo.name);
        return 0L;
    });
}

// The result is nullptr when the service holds no panel and also when it holds an object of
// another class. The pointer carries no ownership, so fetch it again after a step that may close
// the panel.
vandrelmark::u_vandrelmark_dropdown* UserHost::panel() {
    return dynamic_cast<vandrelmark::u_vandrelmark_dropdown*>(service().iu_vandrelmark_dropdown.get());
}

vandrelmark::u_vandrelmark_predeffilters* UserHost::predef() {
    return dynamic_cast<vandrelmark::u_vandrelmark_predeffilters*>(
        service().iu_vandrelmark_predeffilters.get());
}

vandrelmark::u_vandrelmark_monthopts* UserHost::months() {
    return dynamic_cast<vandrelmark::u_vandrelmark_monthopts*>(service().iu_vandrelmark_monthopts.get());
}

void UserHost::ClickBox() {
    rt::ui::Click(*box_);
}

void UserHost::LayoutChanged() {
    box_->ue_positionbuttons();
}

// A row scrolled out of view has no area. Throwing then also stops ClickRow before it presses at
// wherever the pointer was last.
void UserHost::PointAtRow(DataWindowControl& list, int64_t row, std::string_view column) {
    const auto area = list.ObjectArea(column, row);
    if (!area)
        throw std::invalid_argument(std::string(column) + " is not shown at row " + std::to_string(row));
    PointAt(list, area->x + area->width / 2, area->y + area->height / 2);
}

void UserHost::ClickRow(DataWindowControl& list, int64_t row, std::string_view column) {
    PointAtRow(list, row, column);
    // The button events carry no position: they land where PointAtRow has just put the pointer.
    InjectButtonDown();
    InjectButtonUp();
}

std::vector<int64_t> UserHost::ShownIds() {
    std::vector<int64_t> ids;
    // Rows count from 1, and RowCount leaves out the rows the filter has removed.
    for (int64_t r = 1; r <= engine().RowCount(); ++r) {
        const NDouble id = engine().GetItemNumber(r, "emp_id");
        ids.push_back(id.IsNull() ? -1 : static_cast<int64_t>(*id));
    }
    return ids;
}

std::vector<std::string> UserHost::UserObjects() {
    std::vector<std::string> names;
    for (const Control* c : window().Controls()) {
        if (c->TypeOf() == ObjectType::UserObject) names.push_back(c->ClassName());
    }
    return names;
}

std::vector<std::string> UserHost::AddOnObjects() {
    std::vector<std::string> names;
    const std::string objects = engine().Describe("DataWindow.Objects");
    size_t p = 0;
    // Splits the tab-separated list. For "a<tab>b" p goes 0, 2, 4 and the loop ends past size 3;
    // the last name has no tab after it, so the end of the string closes it.
    while (p <= objects.size()) {
        size_t t = objects.find('\t', p);
        if (t == std::string::npos) t = objects.size();
        const std::string name = objects.substr(p, t - p);
        // Searching backwards from position 0 can match only at the start, so a prefix in the
        // middle of a name does not count.
        if (name.rfind(vandrelmark::kButtonPrefix, 0) == 0 ||
            name.rfind(vandrelmark::kDisplayFieldPrefix, 0) == 0) {
            names.push_back(name);
        }
        p = t + 1;
    }
    return names;
}

}  // namespace rt::ui::testing
