// Walking the tab order.
#include "platform/ui/tab_order.h"

#include <algorithm>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/user_object.h"

namespace rt::ui {

namespace {

bool TabStop(const Control& c) {
    return c.TabOrder > 0 && c.AcceptsFocus() && IsShown(c) && IsEnabledInTree(c);
}

// A radio group is one stop: its checked button, or its first button in tab order when none of its stops
// is checked.
bool GroupStop(RadioButton& button) {
    RadioButton* first = nullptr;
    for (RadioButton* r : RadioGroup(button)) {
        if (!TabStop(*r)) continue;
        if (r->Checked) return r == &button;
        if (!first) first = r;
    }
    return first == &button;
}

std::vector<Control*> Stops(const ControlContainer& container) {
    std::vector<Control*> stops;
    for (Control* c : container.Controls()) {
        if (!TabStop(*c)) continue;
        if (c->TypeOf() == ObjectType::RadioButton && !GroupStop(*static_cast<RadioButton*>(c))) continue;
        stops.push_back(c);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
    return stops;
}

// `c`, or for a container its first stop inside (itself when it has none).
GraphicObject* Enter(Control& c) {
    if (ControlContainer* inner = AsContainer(&c)) {
        if (GraphicObject* first = FirstInTabOrder(*inner)) return first;
    }
    return &c;
}

}  // namespace

GraphicObject* FirstInTabOrder(ControlContainer& container) {
    if (auto* tab = dynamic_cast<Tab*>(&container)) {
        TabPage* page = tab->SelectedPage();
        return page ? Enter(*page) : nullptr;
    }
    std::vector<Control*> stops = Stops(container);
    return stops.empty() ? nullptr : Enter(*stops.front());
}

GraphicObject* NextInTabOrder(const Control& from, bool backward) {
    const ControlContainer* container = from.container();
    if (!container) return nullptr;
    std::vector<Control*> stops = Stops(*container);
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), &from);
    if (it == stops.end() && from.TypeOf() == ObjectType::RadioButton) {
        // An unchecked button of a group moves on from where its group stops.
        it = std::find_if(stops.begin(), stops.end(),
                          [](const Control* c) { return c->TypeOf() == ObjectType::RadioButton; });
    }
    size_t index;
    if (it != stops.end()) {
        const size_t at = static_cast<size_t>(it - stops.begin());
        index = backward ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    } else {
        // Not a stop itself (TabOrder 0, hidden): the first stop past its TabOrder, or wrap around.
        const int32_t order = from.TabOrder;
        if (backward) {
            auto before = std::find_if(stops.rbegin(), stops.rend(),
                                       [&](const Control* c) { return c->TabOrder < order; });
            index =
                before != stops.rend() ? static_cast<size_t>(stops.rend() - before - 1) : stops.size() - 1;
        } else {
            auto after = std::find_if(stops.begin(), stops.end(),
                                      [&](const Control* c) { return c->TabOrder > order; });
            index = after != stops.end() ? static_cast<size_t>(after - stops.begin()) : 0;
        }
    }
    return Enter(*stops[index]);
}

}  // namespace rt::ui
