// Reads its bytes as rows for the add-on's grid (none, one, a few or a few hundred, with nulls, blanks and
// case variants; fuzz/roads/grid.h) and then as a sequence of a person's and a host's actions on the add-on
// switched on over them: presses of the header buttons, clicks, hovers, presses and releases anywhere in
// the panel, its menus and the window, ticks of listed values, OK, Cancel, "(Select All)", the command rows,
// the menu rows, keys, typed text and the wheel; the restore prompt's and the custom filter dialog's answers
// (their modal loops read their steps from the same bytes) and the message boxes'; switching off and on by
// the user and by the host; column resizes, the host's own filters and sorts, quick filters, language
// changes, options, and hooks (after a filter, before a switching, inside a modal window) that close the
// panel or a menu, switch off, destroy the DataWindow or close the window.
//
// After every action, inside every modal window and message box, and right after each filter reaches the
// DataWindow, it checks what a user relies on, reading the state without changing it, and aborts naming
// the broken rule:
//   - the primary and filter buffers hold exactly the rows loaded;
//   - the rows shown are those the user asked for (fuzz/roads/oracle.h): the ticked values after OK, a typed
//     condition, a month, the quick filter's value, joined over the columns and with the original filter;
//     the host's own filter; the original filter or the last one after switching off, as the restore
//     prompt or the options say; in the order of the last sort asked for;
//   - a panel opening lists every value of the rows shown, an unfiltered column exactly those, ticked,
//     and a filtered column's values ticked as its filter keeps them;
//   - the focus is on a live object that shows whenever the window is open;
//   - at most one panel shows, none while the service is off, and the check box shows the service's state;
//   - after switching off no header button, display-value field or name of one is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/w_vandrelmark_custom.h"
#include "dialogs/w_vandrelmark_prompt_to_restore.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "fuzz/roads/asked.h"
#include "fuzz/roads/bytes.h"
#include "fuzz/roads/conditions.h"
#include "fuzz/roads/grid.h"
#include "fuzz/roads/host_code.h"
#include "fuzz/roads/oracle.h"
#include "fuzz/roads/rules.h"
#include "fuzz/roads/value_list.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/container.h"
#include "platform/ui/context.h"
#include "platform/ui/driver.h"
#include "platform/ui/focus.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/response.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/addon_host.h"

namespace {
using roads::ColumnIntent;
using roads::Grid;
using roads::Oracle;
using roads::SortKey;
using roads::SortKeys;
using roads::Tri;
using rt::ui::KeyCode;
using rt::ui::Point;
using rt::ui::testing::AddOnHost;
using vandrelmark::u_vandrelmark_dropdown;
using vandrelmark::u_vandrelmark_monthopts;
using vandrelmark::u_vandrelmark_predeffilters;
using vandrelmark::w_vandrelmark_custom;
using vandrelmark::w_vandrelmark_prompt_to_restore;

// With VM_FUZZ_TRACE set in the environment, the runtime's event trace is kept and printed when a rule
// breaks; without it, nothing is traced, which keeps the runs fast.
bool Tracing() {
    static const bool tracing = std::getenv("VM_FUZZ_TRACE") != nullptr;
    return tracing;
}

void PrintTrace() {
    if (!Tracing()) return;
    for (const std::string& entry : rt::ui::Runtime().trace().TextsWithArguments())
        std::fprintf(stderr, "  %s\n", entry.c_str());
}

[[noreturn]] void Broken(const std::string& rule, int line) {
    std::fprintf(stderr, "broken: %s (line %d)\n", rule.c_str(), line);
    PrintTrace();
    std::abort();
}

#define VM_CHECK(rule)                        \
    do {                                      \
        if (!(rule)) Broken(#rule, __LINE__); \
    } while (false)

std::string Lower(std::string_view s) {
    return rt::text::Lower(s);
}

std::string Text(const rt::NString& s) {
    return s.IsNull() ? std::string() : *s;
}

std::string_view ColumnName(uint8_t b) {
    const auto& columns = roads::GridColumns();
    return columns[b % columns.size()].name;
}

Grid DrawGrid(roads::Bytes& in) {
    const uint8_t size_class = in.Next();
    const uint32_t low = in.Next();
    const uint32_t high = in.Next();
    return Grid::Draw(size_class, low | high << 8);
}

// What a host's hook does: put the panel or a menu away, switch off, destroy the DataWindow or close the
// window, each as often.
enum class Hook : uint8_t { None, ClosePanel, CloseMenu, SwitchOff, DestroyDataWindow, CloseWindow };
constexpr int kHooks = 5;

class Road {
  public:
    Road(const uint8_t* data, size_t size)
        : in_(data, size),
          grid_(DrawGrid(in_)),
          host_(AddOnHost::Empty{}, rt::ui::testing::kAddOnGrid, Options()),
          oracle_(grid_) {
        host_.RegisterClasses();
        host_.trace().SetEnabled(Tracing());
        VM_CHECK(grid_.Load(host_.engine()));
        box_ = &rt::ui::testing::AddFilterBox(host_, 100, 20);
        box_ref_ = rt::ui::Ref<vandrelmark::u_vandrelmark_checkbox>(box_);
        dw_ = rt::ui::Ref<rt::ui::DataWindowControl>(&host_.dw());
        window_ = rt::ui::Ref<rt::ui::Window>(&host_.window());
        box_->ue_init.Bind([this] { BeforeSwitching(); });
        host_.runtime().SetResponseDriver(std::make_shared<ModalSteps>(*this));
        host_.runtime().SetMessageBoxHandler(std::make_shared<CheckedBoxes>(*this));
        service_ = box_->iu_vandrelmark;
        service_->ue_postfilter.Bind([this] { return AfterFilter(); });
        oracle_.SetSort(SortKeys{{0, false, false}});  // the grid's own sort, emp_id A
        oracle_.SetSorted(true);
        BeginAction();
        ClickControl(window(), *box_);
        EndAction();
        VM_CHECK(service_->switched_on());
        Check();
    }

    void Run() {
        // A bound on the actions of one input keeps even the longest well within the fuzz step's time out.
        constexpr int kMaxActions = 2000;
        for (int n = 0; n < kMaxActions && !in_.done() && rt::ui::IsValid(window_); ++n) {
            BeginAction();
            Act();
            EndAction();
            Check();
        }
        PrintTrace();
    }

  private:
    // A modal window's loop reads its steps from the same bytes: what the person does in it, or the host
    // meanwhile. A step may open another modal window, whose loop reads on. The rules are checked before
    // each step.
    class ModalSteps : public rt::ui::ResponseDriver {
      public:
        explicit ModalSteps(Road& road) : road_(road) {}
        bool Step(rt::ui::Window& window) override {
            road_.CheckInModal(&window);
            if (road_.in_.done()) return false;
            road_.ActInModal(window);
            return true;
        }

      private:
        Road& road_;
    };

    // The host's message boxes, answered as scripted; the rules are checked while each one shows.
    class CheckedBoxes : public rt::ui::MessageBoxHandler {
      public:
        explicit CheckedBoxes(Road& road) : road_(road) {}
        int Show(const rt::ui::MessageBoxRequest& request) override {
            road_.CheckInModal(nullptr);
            return road_.host_.message_boxes().Show(request);
        }

      private:
        Road& road_;
    };

    static rt::ui::testing::HostOptions Options() {
        rt::ui::testing::HostOptions o;
        o.workspace_width = 7000;
        o.dw_width = 6500;
        return o;
    }

    rt::ui::Window& window() { return *window_; }
    u_vandrelmark_dropdown* Panel() {
        return dynamic_cast<u_vandrelmark_dropdown*>(service_->iu_vandrelmark_dropdown.get());
    }
    u_vandrelmark_predeffilters* Predefined() {
        return dynamic_cast<u_vandrelmark_predeffilters*>(service_->iu_vandrelmark_predeffilters.get());
    }
    u_vandrelmark_monthopts* Months() {
        return dynamic_cast<u_vandrelmark_monthopts*>(service_->iu_vandrelmark_monthopts.get());
    }
    u_vandrelmark_dropdown* ShownPanel() {
        u_vandrelmark_dropdown* p = Panel();
        return p && p->Visible ? p : nullptr;
    }
    rt::ui::UserObject* Shown(const rt::ui::Ref<rt::ui::UserObject>& object) {
        rt::ui::UserObject* o = object.get();
        return o && o->Visible ? o : nullptr;
    }
    // The column the panel is (or was last) open for, lower case; "" without a panel.
    std::string PanelColumn() {
        u_vandrelmark_dropdown* p = Panel();
        return p ? roads::PanelColumn(*p) : std::string();
    }
    std::string BlankText() {
        u_vandrelmark_dropdown* p = Panel();
        return p ? Text(p->is_blank) : std::string("(Blank)");
    }

    // ---- What an action asks for, seen before it ----

    void BeginAction() {
        pending_ = roads::Asked{};
        sort_pending_.reset();
        sort_explained_ = false;
        sort_before_ = SortText();
    }

    // A sort changed by a road the fuzzer did not model leaves the order unjudged until the next known sort.
    void EndAction() {
        Reconcile();
        if (!rt::ui::IsValid(dw_) || sort_explained_ || SortText() == sort_before_) return;
        if (sort_pending_) {
            oracle_.SetSort(*sort_pending_);
            oracle_.SetSorted(true);
        } else {
            oracle_.SetSort(std::nullopt);
        }
    }

    std::string SortText() { return Texts().second; }

    // Resolves what a click at `at` of `w` hits, as the user sees it, into what it asks for.
    void Resolve(rt::ui::Window& w, Point at) {
        pending_ = roads::Asked{};
        const rt::ui::Hit hit = rt::ui::HitTest(w, at);
        rt::ui::Control* c = hit.control;
        if (!c) return;
        if (auto* dialog = dynamic_cast<w_vandrelmark_custom*>(&w)) {
            if (c == dialog->cb_ok) pending_ = roads::DialogAsked(*dialog, PanelColumn(), BlankText());
            return;
        }
        u_vandrelmark_dropdown* panel = ShownPanel();
        if (panel && c == panel->cb_ok) pending_ = roads::TicksAsked(*panel);
        if (panel && c == panel->dw_buttons)
            AskCommandRow(*panel, panel->dw_buttons->HitTestAt(hit.local).row);
        u_vandrelmark_monthopts* months = Months();
        if (months && months->Visible && c == months->dw_1)
            pending_ = roads::MonthAsked(*months, months->dw_1->HitTestAt(hit.local).row, PanelColumn());
    }

    void AskCommandRow(u_vandrelmark_dropdown& panel, int64_t row) {
        const roads::CommandRow what = roads::CommandRowAt(panel, row);
        const int column = roads::ColumnIndex(PanelColumn());
        if (what == roads::CommandRow::Clear) pending_ = roads::Asked{true, PanelColumn(), std::nullopt};
        if (column < 0 ||
            (what != roads::CommandRow::SortAscending && what != roads::CommandRow::SortDescending))
            return;
        const SortKey key{column, !roads::GridColumns()[static_cast<size_t>(column)].codes.empty(),
                          what == roads::CommandRow::SortDescending};
        if (!service_->maintaingroups) {
            sort_pending_ = SortKeys{key};
        } else if (original_sort_) {
            // The original sort without the column's own item, then the column.
            SortKeys keys;
            for (const SortKey& k : *original_sort_)
                if (k.column != column) keys.push_back(k);
            keys.push_back(key);
            sort_pending_ = keys;
        }
    }

    // ---- The oracle kept in step ----

    // Follows the service being switched on (the original filter and sort are what was in force when the
    // switching began) and off (the restore, as the prompt's answer or the options say).
    void Reconcile() {
        const bool on = service_->switched_on();
        if (on == model_on_) return;
        model_on_ = on;
        if (on) {
            oracle_.ForgetColumns();
            oracle_.SetOriginal(candidate_rows_);
            original_sort_ = candidate_sort_;
            texts_when_on_ = Texts();
            return;
        }
        // What switching off restores: nothing when the filter and the sort are as they were when it was
        // switched on; otherwise as the prompt's answer or the options say.
        const bool changed = texts_before_off_ != texts_when_on_;
        if (!nested_ && rt::ui::IsValid(dw_)) {
            VM_CHECK(prompt_.seen == (changed && prompt_asked_));
        }
        std::optional<bool> restore_filter = service_restore_filter_;
        std::optional<bool> restore_sort = service_restore_sort_;
        if (prompt_.seen) {
            restore_filter = prompt_.by_user ? std::optional<bool>(prompt_.filter) : std::nullopt;
            restore_sort = prompt_.by_user ? std::optional<bool>(prompt_.sort) : std::nullopt;
            service_restore_filter_ = restore_filter.value_or(service_->restoreoriginalfilter);
            service_restore_sort_ = restore_sort.value_or(service_->restoreoriginalsort);
        }
        if (nested_) restore_filter = restore_sort = std::nullopt;
        const bool refiltered =
            changed && restore_filter.value_or(true) && texts_before_off_.first != texts_when_on_.first;
        if (changed && !restore_filter) {
            oracle_.Fix(std::vector<Tri>(static_cast<size_t>(grid_.size()), Tri::Unknown));
        } else if (refiltered) {
            oracle_.Fix(oracle_.original());
        } else {
            oracle_.Fix(oracle_.InForce());
        }
        oracle_.ForgetColumns();
        if (changed && (!restore_sort || !original_sort_)) {
            oracle_.SetSort(std::nullopt);
        } else if (changed && *restore_sort && !original_sort_->empty()) {
            oracle_.SetSort(original_sort_);
            oracle_.SetSorted(true);
        } else if (refiltered) {
            oracle_.SetSorted(true);  // the filter put back sorts by the sort in force
        }
        sort_explained_ = true;
    }

    // The DataWindow's filter and sort as the service reads them ("" for none).
    std::pair<std::string, std::string> Texts() {
        if (!rt::ui::IsValid(dw_)) return {};
        auto read = [this](const char* what) {
            const std::string t = dw_->engine().Describe(what);
            return t == "?" ? std::string() : t;
        };
        return {read("DataWindow.Table.Filter"), read("DataWindow.Table.Sort")};
    }

    // The check box's ue_init, before each switching: the host attaches the grid (the service captures its
    // filter and sort when it is off), then its hook runs.
    void BeforeSwitching() {
        if (rt::ui::IsValid(box_ref_)) box_->of_setdw(dw_);
        Reconcile();
        nested_ = rt::ui::ModalWindow() != nullptr;
        if (!model_on_) {
            candidate_rows_ = oracle_.InForce();
            candidate_sort_ = oracle_.sort();
        } else {
            texts_before_off_ = Texts();
            prompt_asked_ = service_->promptusertorestore;
        }
        prompt_ = {};
        RunHook(std::exchange(init_hook_, Hook::None));
    }

    // The service's ue_postfilter, after each filter it applied: the filter asked for is what the rows must
    // show; then the host's hook.
    long AfterFilter() {
        Reconcile();
        roads::Asked p = std::exchange(pending_, roads::Asked{});
        const std::string column = p.column.empty() ? PanelColumn() : p.column;
        if (!p.modelled) {
            oracle_.SetColumn(column.empty() ? "?" : column, ColumnIntent{});
        } else if (p.intent) {
            oracle_.SetColumn(column, std::move(*p.intent));
        } else {
            oracle_.ClearColumn(column);
        }
        oracle_.Combine(service_->maintainoriginalfilter);
        oracle_.SetSorted(true);
        JudgeRows("after a filter");
        RunHook(std::exchange(hook_, Hook::None));
        Reconcile();
        return 1;
    }

    // ---- Actions ----

    void ClickAt(rt::ui::Window& w, Point at) {
        Resolve(w, at);
        rt::ui::ClickAt(w, at.x, at.y);
    }
    void ClickControl(rt::ui::Window& w, rt::ui::Control& c, int32_t dx = -1, int32_t dy = -1) {
        const Point at = c.WindowPosition();
        ClickAt(w, {at.x + (dx < 0 ? c.Width / 2 : dx), at.y + (dy < 0 ? c.Height / 2 : dy)});
    }
    // A point inside `object` (or anywhere on the window when it does not show).
    void PointInto(rt::ui::Control* object, bool click) {
        Point at;
        if (object) {
            const Point o = object->WindowPosition();
            at = {o.x + in_.Within(object->Width), o.y + in_.Within(object->Height)};
        } else {
            at = {in_.Within(window().WorkSpaceWidth()), in_.Within(window().WorkSpaceHeight())};
        }
        if (click) {
            ClickAt(window(), at);
        } else {
            rt::ui::InjectPointerMove(window(), at.x, at.y);
        }
    }
    // The middle of row `row` (88 high) of a list of menu or command rows.
    void AtRow(rt::ui::DataWindowControl& list, int64_t row, bool click) {
        const Point o = list.WindowPosition();
        const Point at{o.x + std::min(300, list.Width / 2), o.y + static_cast<int32_t>((row - 1) * 88 + 44)};
        if (click) {
            ClickAt(*list.HoldingWindow(), at);
        } else {
            rt::ui::InjectPointerMove(*list.HoldingWindow(), at.x, at.y);
        }
    }

    void Key() {
        const KeyCode key = in_.Key();
        const uint8_t flags = in_.Next();
        rt::ui::PressKey(key,
                         flags % 5 == 0 ? rt::ui::ShiftFlag : (flags % 7 == 0 ? rt::ui::ControlFlag : 0));
    }

    void HostSwitches() {
        if (!rt::ui::IsValid(box_ref_)) return;
        box_->Checked = !box_->Checked;
        box_->clicked();
    }

    // The host's own DataWindow destroyed. When it held the keyboard, nothing holds it until the user
    // clicks something: no live object has to.
    void HostDestroysTheDataWindow() {
        if (!rt::ui::IsValid(dw_)) return;
        if (rt::ui::GetFocus() == dw_.get()) focus_left_with_the_grid_ = true;
        rt::ui::Destroy(*dw_);
    }

    Hook DrawHook() { return static_cast<Hook>(1 + in_.Next() % kHooks); }

    void RunHook(Hook hook) {
        switch (hook) {
            case Hook::None:
                break;
            case Hook::ClosePanel:
                if (u_vandrelmark_dropdown* panel = Panel()) {
                    if (auto* holder = rt::ui::AsContainer(panel->GetParent()))
                        holder->CloseUserObject(panel);
                }
                break;
            case Hook::CloseMenu: {
                rt::ui::UserObject* menu = service_->iu_vandrelmark_predeffilters.get();
                if (!menu || ++menus_closed_ % 2) menu = service_->iu_vandrelmark_monthopts.get();
                if (menu) {
                    if (auto* holder = rt::ui::AsContainer(menu->GetParent())) holder->CloseUserObject(menu);
                }
                break;
            }
            case Hook::SwitchOff:
                if (service_->switched_on()) HostSwitches();
                break;
            case Hook::DestroyDataWindow:
                HostDestroysTheDataWindow();
                break;
            case Hook::CloseWindow:
                if (rt::ui::IsValid(window_)) rt::ui::Close(*window_);
                break;
        }
    }

    // The purposeful roads: a value ticked, OK, "(Select All)", Cancel, a command row, a menu row.
    void TickValue(u_vandrelmark_dropdown& panel) {
        rt::ui::DataWindowControl& list = *panel.dw_vandrelmark;
        const int64_t rows = list.engine().RowCount();
        if (rows == 0) return;
        const int64_t row = 1 + in_.Next() % rows;
        // Scrolled into view as the viewer scrolls for the user's scroll bar or wheel.
        if (!list.ObjectArea("check", row)) list.ScrollVertically(row);
        if (const auto area = list.ObjectArea("check", row))
            ClickControl(window(), list, area->x + area->width / 2, area->y + area->height / 2);
    }

    void InMenus(u_vandrelmark_dropdown& panel) {
        const uint8_t what = in_.Next();
        u_vandrelmark_predeffilters* predefined = Predefined();
        u_vandrelmark_monthopts* months = Months();
        if (months && months->Visible && what % 2) {
            AtRow(*months->dw_1, 1 + in_.Next() % std::max<int64_t>(1, months->dw_1->engine().RowCount()),
                  true);
        } else if (predefined && predefined->Visible && what % 3) {
            const int64_t row = 1 + in_.Next() % std::max<int64_t>(1, predefined->dw_1->engine().RowCount());
            AtRow(*predefined->dw_1, row, what % 3 == 2);
        } else {
            // The typed-filters row: hovering opens the predefined menu.
            AtRow(*panel.dw_buttons, panel.dw_buttons->engine().RowCount(), false);
        }
    }

    // A click on header button `number` (the panel opens under it, or closes); false when it does not show.
    bool PressHeaderButton(int number) {
        if (!rt::ui::IsValid(dw_)) return false;
        const auto area = dw_->ObjectArea("b_vandrelmark" + std::to_string(number));
        if (!area) return false;
        const Point at = dw_->WindowPosition();
        ClickAt(window(), {at.x + area->x + area->width / 2, at.y + area->y + area->height / 2});
        return true;
    }

    // The panel of column `number` (the header button's number), opened unless it shows already.
    u_vandrelmark_dropdown* OpenPanel(int number) {
        u_vandrelmark_dropdown* panel = ShownPanel();
        if (!panel || panel->ii_colnum != number) {
            if (!PressHeaderButton(number)) return nullptr;
            JudgeOpening();
            panel = ShownPanel();
        }
        return panel;
    }

    // The predefined menu of the panel's column, opened by hovering over the typed-filters row.
    u_vandrelmark_predeffilters* OpenPredefinedMenu(u_vandrelmark_dropdown& panel) {
        const rt::ui::Ref<u_vandrelmark_dropdown> ref(&panel);
        AtRow(*panel.dw_buttons, panel.dw_buttons->engine().RowCount(), false);
        u_vandrelmark_predeffilters* menu = Predefined();
        return rt::ui::IsValid(ref) && menu && menu->Visible ? menu : nullptr;
    }

    // The roads of several steps a person takes often, each in a few bytes: a column's values ticked and
    // OK; a row of its predefined menu; a quarter or month of a date column.
    void TakeRoad(int which) {
        const uint8_t c = in_.Next();
        if (which == 2) {  // a quarter or a month
            constexpr int kDateColumns[] = {6, 7, 9};
            u_vandrelmark_dropdown* panel = OpenPanel(kDateColumns[c % 3]);
            u_vandrelmark_predeffilters* menu = panel ? OpenPredefinedMenu(*panel) : nullptr;
            const uint8_t month = in_.Next();
            if (!menu) return;
            const rt::dw::DataWindow& rows = menu->dw_1->engine();
            for (int64_t r = 1; r <= rows.RowCount(); ++r) {
                if (Text(rows.GetItemString(r, "filtertype")) == "All Dates in the Period...") {
                    AtRow(*menu->dw_1, r, false);
                    break;
                }
            }
            u_vandrelmark_monthopts* months = Months();
            if (months && months->Visible) AtRow(*months->dw_1, 1 + month % 16, true);
            return;
        }
        u_vandrelmark_dropdown* panel = OpenPanel(1 + c % 14);
        if (which == 1) {  // a predefined filter
            u_vandrelmark_predeffilters* menu = panel ? OpenPredefinedMenu(*panel) : nullptr;
            const uint8_t row = in_.Next();
            if (menu)
                AtRow(*menu->dw_1, 1 + row % std::max<int64_t>(1, menu->dw_1->engine().RowCount()), true);
            return;
        }
        const int ticks = 1 + in_.Next() % 4;
        for (int i = 0; i < ticks && ShownPanel(); ++i)
            TickValue(*ShownPanel());
        if (ShownPanel()) ClickControl(window(), *ShownPanel()->cb_ok);
    }

    void Act() {
        const uint8_t op = in_.Next();
        switch (op % 27) {
            case 0:  // a header button, as the person sees it
                if (!PressHeaderButton(1 + in_.Next() % 17)) PointInto(nullptr, true);
                break;
            case 1:
            case 2:
                PointInto(ShownPanel(), op % 27 == 1);
                break;
            case 3:
            case 4: {  // the menus
                rt::ui::UserObject* menu = Shown(service_->iu_vandrelmark_monthopts);
                if (!menu || in_.Next() % 2) menu = Shown(service_->iu_vandrelmark_predeffilters);
                PointInto(menu, op % 27 == 3);
                break;
            }
            case 5:
            case 6:
                Key();
                break;
            case 7:
                rt::ui::InjectText(in_.Text());
                break;
            case 8:  // anywhere: the grid, the box, the empty window
                PointInto(nullptr, in_.Next() % 4 != 0);
                break;
            case 9:
                ClickControl(window(), *box_);
                break;
            case 10:
                HostSwitches();
                break;
            case 11: {  // a column resized, as the viewer does it, then the host re-places the buttons
                const std::string_view column = ColumnName(in_.Next());
                const int width = in_.Next() * 4;
                if (rt::ui::IsValid(dw_)) {
                    dw_->engine().Modify(std::string(column) + ".width='" + std::to_string(width) + "'");
                }
                box_->ue_positionbuttons();
                break;
            }
            case 12:
                if (rt::ui::IsValid(dw_)) {
                    const auto& filters = roads::HostFilters();
                    const roads::HostFilter& f = filters[in_.Next() % filters.size()];
                    const int set = dw_->engine().SetFilter(f.text);
                    dw_->engine().Filter();
                    VM_CHECK((set == 1) == (f.keeps != nullptr));
                    if (f.keeps) {
                        oracle_.Fix(roads::RowsKept(grid_, f));
                        oracle_.SetSorted(false);  // Filter keeps the rows' order, which no sort made
                    }
                }
                break;
            case 13:
                if (rt::ui::IsValid(dw_)) {
                    const auto& sorts = roads::HostSorts();
                    const roads::HostSort& s = sorts[in_.Next() % sorts.size()];
                    VM_CHECK((dw_->engine().SetSort(s.text) == 1) == s.keys.has_value());
                    dw_->engine().Sort();
                    if (s.keys) oracle_.SetSort(s.keys);
                    oracle_.SetSorted(true);
                    sort_explained_ = true;
                }
                break;
            case 14: {  // a quick filter on a column (or a name that is none) and a value of some kind
                const uint8_t c = in_.Next();
                const std::string column = c < 240 ? std::string(ColumnName(c)) : "nosuch";
                const uint8_t v = in_.Next();
                std::string text = in_.Text();
                rt::Value value = rt::Value::String(text);
                if (v % 4 == 1) value = rt::Value::Long(v % 7);
                if (v % 4 == 1) text = std::to_string(v % 7);
                if (v % 4 == 2) value = rt::Value::Null(rt::ValueType::String);
                if (!value.is_null()) {
                    roads::Request r;
                    r.first = {"equals", text};
                    r.wildcards = false;  // the value is matched as it is
                    r.blank = BlankText();
                    pending_ = roads::ConditionAsked(column, r);
                }
                box_->of_quickfilter(column, value);
                break;
            }
            case 15:
                box_->of_setlanguage(static_cast<int>(in_.Next() % 8) - 1);
                break;
            case 16: {  // an option the host changes
                const uint8_t o = in_.Next();
                vandrelmark::n_cst_vandrelmark& s = *service_;
                bool* options[] = {&s.promptusertorestore,   &s.restoreoriginalfilter, &s.restoreoriginalsort,
                                   &s.maintaingroups,        &s.keepnewrows,           &s.allowquicksort,
                                   &s.maintainoriginalfilter};
                bool& option = *options[o % std::size(options)];
                option = !option;
                service_restore_filter_ = s.restoreoriginalfilter;
                service_restore_sort_ = s.restoreoriginalsort;
                break;
            }
            case 17: {  // what the host's code does next: a hook after the next filter or before the next
                        // switching, or a message box's answer
                const uint8_t what = in_.Next();
                if (what % 3 == 0) {
                    host_.message_boxes().Answer(1 + in_.Next() % 3);
                } else if (what % 3 == 1) {
                    hook_ = DrawHook();
                } else {
                    init_hook_ = DrawHook();
                }
                break;
            }
            case 18:  // a drag: press, move, release (the panel's grip, a list)
                rt::ui::InjectButtonDown();
                PointInto(ShownPanel(), false);
                rt::ui::InjectButtonUp();
                break;
            case 19:
                if (in_.Next() == 0) {
                    HostDestroysTheDataWindow();
                } else {
                    rt::ui::InjectWheel(static_cast<int8_t>(in_.Next()) / 32);
                }
                break;
            case 24:
            case 25:
            case 26:
                TakeRoad(op % 27 - 24);
                break;
            default: {  // the panel's own roads
                u_vandrelmark_dropdown* panel = ShownPanel();
                if (!panel) {
                    PointInto(nullptr, true);
                } else if (op % 27 == 20) {
                    TickValue(*panel);
                } else if (op % 27 == 21) {
                    rt::ui::Control* buttons[] = {panel->cb_ok, panel->cbx_1, panel->cb_ok, panel->cb_cancel};
                    ClickControl(window(), *buttons[in_.Next() % std::size(buttons)]);
                } else if (op % 27 == 22) {
                    const int64_t rows = panel->dw_buttons->engine().RowCount();
                    AtRow(*panel->dw_buttons, 1 + in_.Next() % std::max<int64_t>(1, rows), true);
                } else {
                    InMenus(*panel);
                }
                break;
            }
        }
    }

    // One step inside a modal window: the person's input to it, or the host's code meanwhile.
    void ActInModal(rt::ui::Window& w) {
        pending_ = roads::Asked{};
        auto* prompt = dynamic_cast<w_vandrelmark_prompt_to_restore*>(&w);
        if (prompt) {
            // What the prompt shows when the step that answers it comes.
            prompt_.seen = true;
            prompt_.filter = prompt->cbx_filter->Checked;
            prompt_.sort = prompt->cbx_sort->Checked;
            prompt_.by_user = true;
        }
        auto* dialog = dynamic_cast<w_vandrelmark_custom*>(&w);
        const uint8_t op = in_.Next();
        switch (op % 12) {
            case 0: {  // a control of the window, as the person clicks it
                const auto& controls = w.Controls();
                if (!controls.empty()) ClickControl(w, *controls[in_.Next() % controls.size()]);
                break;
            }
            case 1:
                ClickAt(w, {in_.Within(w.WorkSpaceWidth()), in_.Within(w.WorkSpaceHeight())});
                break;
            case 2:
                rt::ui::InjectPointerMove(w, in_.Within(w.WorkSpaceWidth()), in_.Within(w.WorkSpaceHeight()));
                break;
            case 3:
            case 4:
                Key();
                break;
            case 5:
                rt::ui::InjectText(in_.Text());
                break;
            case 6:  // the host acts meanwhile
                prompt_.by_user = false;
                switch (in_.Next() % 3) {
                    case 0:
                        HostSwitches();
                        break;
                    case 1:
                        RunHook(DrawHook());
                        break;
                    default:
                        if (rt::ui::IsValid(box_ref_)) box_->ue_positionbuttons();
                        break;
                }
                break;
            case 7:
                rt::ui::Close(w);
                break;
            default:  // the window's own roads
                if (dialog) {
                    InDialog(*dialog, op % 12);
                } else if (prompt) {
                    rt::ui::Control* controls[] = {prompt->cbx_filter, prompt->cbx_sort, prompt->cb_ok,
                                                   prompt->cb_cancel};
                    ClickControl(w, *controls[op % 4]);
                }
                break;
        }
    }

    // The custom filter dialog as a person fills it: an operator picked from its list, a word typed into
    // a value cell, And, Or or Match Case, OK.
    void InDialog(w_vandrelmark_custom& w, int what) {
        const bool second = in_.Next() % 2;
        switch (what) {
            case 8: {  // a condition: its operator, then its value
                rt::ui::DataWindowControl& cell = second ? *w.dw_filter2 : *w.dw_filter1;
                rt::dw::DataWindow* list = second ? w.filter_child2 : w.filter_child1;
                const int64_t row = 1 + in_.Next() % std::max<int64_t>(1, list ? list->RowCount() : 1);
                ClickControl(w, cell);
                if (cell.DropDown().open) {
                    rt::ui::PressKey(KeyCode::Home);
                    for (int64_t r = 1; r < row; ++r)
                        rt::ui::PressKey(KeyCode::Down);
                    rt::ui::PressKey(KeyCode::Enter);
                }
                [[fallthrough]];
            }
            case 9: {
                rt::ui::DataWindowControl& cell = second ? *w.dw_parm2 : *w.dw_parm1;
                ClickControl(w, cell, 20, -1);
                if (!cell.Edit().active || !cell.Edit().typing) break;
                rt::ui::PressKey(KeyCode::A, rt::ui::ControlFlag);
                const std::string text = in_.Text();
                if (text.empty()) {
                    rt::ui::PressKey(KeyCode::Delete);
                } else {
                    rt::ui::TypeText(text);
                }
                break;
            }
            case 10: {
                rt::ui::Control* controls[] = {w.rb_and, w.rb_or, w.cbx_matchcase};
                ClickControl(w, *controls[in_.Next() % std::size(controls)]);
                break;
            }
            default:
                ClickControl(w, *w.cb_ok);
                break;
        }
    }

    // ---- The rules ----

    static bool NamesADisplayField(std::string_view text) {
        return Lower(text).find(vandrelmark::kDisplayFieldPrefix) != std::string::npos;
    }

    void JudgeRows(const std::string& where) {
        if (!rt::ui::IsValid(dw_)) return;
        const std::string broken = roads::JudgeGrid(dw_->engine(), grid_, oracle_);
        if (!broken.empty()) Broken(where + ": " + broken, __LINE__);
    }

    // The focus: on nothing only while a message box shows (it holds it), or since the host destroyed the
    // DataWindow that held it.
    void JudgeFocus(bool may_be_nothing) {
        if (rt::ui::GetFocus()) focus_left_with_the_grid_ = false;
        const std::string broken = roads::JudgeFocus(may_be_nothing || focus_left_with_the_grid_);
        if (!broken.empty()) Broken(broken, __LINE__);
    }

    int ShownPanels() {
        int panels = 0;
        for (const rt::ui::Control* c : window().Controls()) {
            if (c->ClassName() == vandrelmark::kDropdownClassName && c->Visible) ++panels;
        }
        return panels;
    }

    // Inside a modal window (`w`) or a message box (nullptr).
    void CheckInModal(rt::ui::Window* w) {
        if (!rt::ui::IsValid(window_)) return;
        Reconcile();
        JudgeFocus(w == nullptr);
        VM_CHECK(ShownPanels() <= (service_->switched_on() ? 1 : 0));
        JudgeRows(w ? "inside " + w->ClassName() : "while a message box shows");
    }

    // What a panel that has just opened lists.
    void JudgeOpening() {
        u_vandrelmark_dropdown* panel = ShownPanel();
        const std::string column = panel ? PanelColumn() : std::string();
        const bool opened = panel && (column != open_column_ || !panel_was_shown_);
        panel_was_shown_ = panel != nullptr;
        open_column_ = column;
        const int c = roads::ColumnIndex(column);
        if (!opened || c < 0 || !rt::ui::IsValid(dw_)) return;
        const rt::dw::DataWindow& dw = dw_->engine();
        const std::string broken = roads::JudgeList(
            roads::ReadList(panel->dw_vandrelmark->engine()), Text(panel->is_blank), c, grid_,
            roads::Ids(dw, rt::dw::Buffer::Primary), oracle_.Intent(column), oracle_.combined());
        if (!broken.empty()) Broken("the panel opens for " + column + ": " + broken, __LINE__);
    }

    void Check() {
        if (!rt::ui::IsValid(window_)) return;
        Reconcile();
        const bool on = service_->switched_on();
        JudgeFocus(false);
        VM_CHECK(box_->Checked == on);
        VM_CHECK(ShownPanels() <= (on ? 1 : 0));
        if (!on) VM_CHECK(rt::ui::testing::UserObjectsOn(window()).empty());
        VM_CHECK(!NamesADisplayField(service_->originalfilter()) || on);
        if (!rt::ui::IsValid(dw_)) return;

        const rt::dw::DataWindow& dw = dw_->engine();
        JudgeRows("after an action");
        if (on) {
            JudgeOpening();
        } else {
            panel_was_shown_ = false;
            VM_CHECK(rt::ui::testing::AddOnObjects(dw).empty());
            VM_CHECK(!NamesADisplayField(dw.Describe("DataWindow.Table.Filter")));
            VM_CHECK(!NamesADisplayField(dw.Describe("DataWindow.Table.Sort")));
            VM_CHECK(!NamesADisplayField(service_->is_originalsort));
        }
    }

    roads::Bytes in_;
    Grid grid_;
    AddOnHost host_;
    Oracle oracle_;
    vandrelmark::u_vandrelmark_checkbox* box_ = nullptr;
    rt::ui::Ref<vandrelmark::u_vandrelmark_checkbox> box_ref_;
    std::shared_ptr<vandrelmark::n_cst_vandrelmark> service_;
    rt::ui::Ref<rt::ui::DataWindowControl> dw_;
    rt::ui::Ref<rt::ui::Window> window_;
    Hook hook_ = Hook::None;       // after the next filter
    Hook init_hook_ = Hook::None;  // before the next switching
    int menus_closed_ = 0;
    bool focus_left_with_the_grid_ = false;

    // What the action under way asks for.
    roads::Asked pending_;
    std::optional<SortKeys> sort_pending_;
    std::string sort_before_;
    bool sort_explained_ = false;

    // The service as the oracle follows it.
    bool model_on_ = false;
    std::vector<Tri> candidate_rows_;  // in force when the last switching began
    std::optional<SortKeys> candidate_sort_;
    std::optional<SortKeys> original_sort_;
    bool service_restore_filter_ = true;  // the options as the host or the prompt set them
    bool service_restore_sort_ = true;
    bool nested_ = false;  // the switching began inside a modal window
    // The filter and sort when the service was switched on, and right before it is switched off.
    std::pair<std::string, std::string> texts_when_on_;
    std::pair<std::string, std::string> texts_before_off_;
    bool prompt_asked_ = false;  // promptusertorestore when switching off began
    struct {
        bool seen = false;     // the restore prompt was shown in this switching
        bool by_user = false;  // and its last step was the user's
        bool filter = false;   // what it showed ticked then
        bool sort = false;
    } prompt_;

    // The panel as the last check saw it.
    bool panel_was_shown_ = false;
    std::string open_column_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Road road(data, size);
    road.Run();
    return 0;
}
