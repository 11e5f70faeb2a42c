// User objects, tabs and tab pages.
#include "platform/ui/user_object.h"

namespace rt::ui {

UserObject::UserObject(std::string class_name) : UserObject(ObjectType::UserObject, std::move(class_name)) {}

// Control is listed before ControlContainer in the class, so the object handed to the container is
// already built.
UserObject::UserObject(ObjectType type, std::string class_name)
    : Control(type, std::move(class_name)), ControlContainer(static_cast<Object&>(*this)) {}

TabPage::TabPage(std::string class_name) : UserObject(ObjectType::TabPage, std::move(class_name)) {}

Tab::Tab(std::string class_name)
    : Control(ObjectType::Tab, std::move(class_name)), ControlContainer(static_cast<Object&>(*this)) {}

// The right and bottom margins both use kPageX: a tab 1000 by 800 gets a page 964 by 670, and one
// smaller than its margins gets 0, not a negative size.
void Tab::PlacePage(TabPage& page) {
    page.X = kPageX;
    page.Y = kPageY;
    page.Width = std::max<int32_t>(0, Width - 2 * kPageX);
    page.Height = std::max<int32_t>(0, Height - kPageY - kPageX);
    if (SelectedTab == 0) SelectedTab = 1;
}

int Tab::SelectTab(int32_t index) {
    RequireLive("SelectTab");
    if (index < 1 || index > static_cast<int32_t>(Controls().size())) return -1;
    SelectedTab = index;
    return 1;
}

TabPage* Tab::SelectedPage() const {
    // SelectedTab is a public property that can be set without SelectTab, so the range is checked
    // again here.
    const int32_t index = SelectedTab;
    if (index < 1 || index > static_cast<int32_t>(Controls().size())) return nullptr;
    return dynamic_cast<TabPage*>(Controls()[static_cast<size_t>(index - 1)]);
}

}  // namespace rt::ui
