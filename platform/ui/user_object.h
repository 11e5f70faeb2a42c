// Containers that are themselves controls: custom visual user objects, tab controls and their tab pages.
//
// A tab holds tab pages only; one of them is the selected page, which alone is shown and hit.
#pragma once

#include <string>

#include "platform/ui/container.h"

namespace rt::ui {

// The runtime's custom visual user object; a class derived from it builds its controls in its C++
// constructor (container.h) and binds their events there.
class UserObject : public Control, public ControlContainer {
  public:
    explicit UserObject(std::string class_name);

    Property<int32_t> BackColor{this, 67108864};
    Property<int32_t> BorderStyle{this, 0};  // 0 none, 1 box, 2 raised, 3 lowered

    Point ClientOrigin() const override { return WindowPosition(); }
    bool FocusOnClick() const override { return false; }

  protected:
    UserObject(ObjectType type, std::string class_name);
    void ConstructOwned() override { ConstructControls(); }
    void DestroyOwned() override { DestroyControls(); }
};

// A page of a tab control.
class TabPage : public UserObject {
  public:
    explicit TabPage(std::string class_name = {});

    Property<std::string> Text{this};
};

// A tab control: its controls are its pages, placed by the tab below its row of page tabs.
class Tab : public Control, public ControlContainer {
  public:
    explicit Tab(std::string class_name = {});

    // The selected page, 1 to the number of pages (0 without pages).
    Property<int32_t> SelectedTab{this, 0};

    // Adds a page named `name` at the end, sized to the tab's page area; the first page added is selected.
    template <class T = TabPage>
    T& AddPage(std::string name) {
        T& page = AddControl<T>(std::move(name));
        PlacePage(page);
        return page;
    }
    // Selects page `index` (1-based): 1, or -1 when there is no such page.
    int SelectTab(int32_t index);
    // The selected page, or nullptr.
    TabPage* SelectedPage() const;

    Point ClientOrigin() const override { return WindowPosition(); }
    bool FocusOnClick() const override { return false; }

    // Where pages sit inside the tab: below the row of page tabs, inset by the frame.
    static constexpr int32_t kPageX = 18;
    static constexpr int32_t kPageY = 112;

  private:
    void PlacePage(TabPage& page);
    void ConstructOwned() override { ConstructControls(); }
    void DestroyOwned() override { DestroyControls(); }
};

}  // namespace rt::ui
