// Reads its bytes as a sequence of a person's and a host's actions on the add-on, switched on over a grid
// with a column of every kind and nulls: presses of the header buttons, clicks, hovers, presses and
// releases anywhere in the panel, its menus and the window, keys, typed text and the wheel; the restore
// prompt's and the custom filter dialog's answers (their modal loops read their steps from the same
// bytes) and the message boxes'; switching off and on by the user and by the host; column resizes, the host's
// own filters and sorts, quick filters, language changes, options, a hook after each filter that puts things
// away, and the DataWindow destroyed. After every action outside a modal window it checks what a user relies
// on and aborts, naming the broken rule, when one fails:
//   - the primary and filter buffers hold exactly the rows loaded;
//   - while on, the DataWindow's filter compiles and keeps exactly the rows it names;
//   - the focus is never on a hidden, destroyed or closed object;
//   - at most one panel shows, none while the service is off, and the check box shows the service's state;
//   - after switching off no header button, display-value field or name of one is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_monthopts.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/container.h"
#include "platform/ui/context.h"
#include "platform/ui/driver.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "service/u_vandrelmark_checkbox.h"
#include "tests/support/addon_host.h"

namespace {

using rt::ui::KeyCode;
using rt::ui::testing::AddOnHost;
using vandrelmark::u_vandrelmark_dropdown;

// With VM_FUZZ_TRACE set in the environment, the runtime's event trace is kept and printed when a rule
// breaks; without it, nothing is traced, which keeps the runs fast.
bool Tracing() {
    static const bool tracing = std::getenv("VM_FUZZ_TRACE") != nullptr;
    return tracing;
}

[[noreturn]] void Broken(const char* rule, int line) {
    std::fprintf(stderr, "broken: %s (line %d)\n", rule, line);
    if (Tracing()) {
        for (const std::string& entry : rt::ui::Runtime().trace().TextsWithArguments())
            std::fprintf(stderr, "  %s\n", entry.c_str());
    }
    std::abort();
}

#define VM_CHECK(rule)                        \
    do {                                      \
        if (!(rule)) Broken(#rule, __LINE__); \
    } while (false)

// The grid's rows, by emp_id.
constexpr int64_t kRows = 6;

constexpr std::string_view kColumns[] = {"emp_id",  "emp_name", "status", "dept",   "grade",  "hired",
                                         "updated", "starts",   "stamp",  "salary", "rating", "score",
                                         "visits",  "points",   "team",   "region"};
// What the host filters and sorts by. None depends on a row's position, so filtering again keeps the rows.
constexpr std::string_view kHostFilters[] = {"",
                                             "emp_id > 2",
                                             "status = 1 or isnull(status)",
                                             "lookupdisplay(dept) = 'Sales'",
                                             "salary >= 1000",
                                             "hired < date('2020-06-01')",
                                             "emp_name like '%a%'",
                                             "no such filter ("};
constexpr std::string_view kHostSorts[] = {
    "",        "emp_name D", "salary A, emp_id D", "status D", "lookupdisplay(dept) A", "team A, hired D",
    "emp_id X"};
// Words a person types more often than random bytes: values of the grid, wildcards, quotes, tildes.
constexpr std::string_view kWords[] = {"Active",   "Sales", "Bob", "1000", "1,200.5", "2020-02-01",
                                       "08:30:00", "*",     "?",   "%",    "_",       "\"",
                                       "'",        "~",     "S",   "12",   "",        "(Blank)"};
constexpr KeyCode kKeys[] = {KeyCode::Up,    KeyCode::Down,   KeyCode::Left,   KeyCode::Right,
                             KeyCode::Enter, KeyCode::Escape, KeyCode::Tab,    KeyCode::Space,
                             KeyCode::Home,  KeyCode::End,    KeyCode::PageUp, KeyCode::PageDown,
                             KeyCode::Back,  KeyCode::Delete, KeyCode::F4,     KeyCode::A};

// The bytes still to act on; zeros once they run out.
class Actions {
  public:
    Actions(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    // A fraction of `span`.
    int32_t Within(int32_t span) { return static_cast<int32_t>(int64_t{Next()} * std::max(span, 1) / 256); }
    std::string Text() {
        const uint8_t b = Next();
        if (b < 160) return std::string(kWords[b % std::size(kWords)]);
        const size_t n = std::min<size_t>(1 + b % 8, size_ - std::min(at_, size_));
        std::string text(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// What the host's hook after the next filter does.
enum class Hook : uint8_t { None, ClosePanel, SwitchOff, DestroyDataWindow };

class Road {
  public:
    Road(const uint8_t* data, size_t size) : in_(data, size), host_(rt::ui::testing::kAddOnGrid, Options()) {
        host_.RegisterClasses();
        host_.trace().SetEnabled(Tracing());
        box_ = &rt::ui::testing::AddFilterBox(host_, 100, 20);
        dw_ = rt::ui::Ref<rt::ui::DataWindowControl>(&host_.dw());
        window_ = rt::ui::Ref<rt::ui::Window>(&host_.window());
        host_.runtime().SetResponseDriver(std::make_shared<ModalSteps>(*this));
        service_ = box_->iu_vandrelmark;
        service_->ue_postfilter.Bind([this] { return RunHook(); });
        rt::ui::Click(*box_);
        VM_CHECK(service_->switched_on());
    }

    void Run() {
        while (!in_.done() && rt::ui::IsValid(window_)) {
            Act();
            Check();
        }
    }

  private:
    // A modal window's loop reads its steps from the same bytes: what the person does in it, or the host
    // meanwhile. A step may open another modal window, whose loop reads on.
    class ModalSteps : public rt::ui::ResponseDriver {
      public:
        explicit ModalSteps(Road& road) : road_(road) {}
        bool Step(rt::ui::Window& window) override {
            if (road_.in_.done()) return false;
            road_.ActInModal(window);
            return true;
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
    rt::ui::UserObject* Shown(const rt::ui::Ref<rt::ui::UserObject>& object) {
        rt::ui::UserObject* o = object.get();
        return o && o->Visible ? o : nullptr;
    }

    void ClickIn(rt::ui::Window& w, int32_t x, int32_t y) { rt::ui::ClickAt(w, x, y); }
    // A point inside `object` (or anywhere on the window when it does not show).
    void PointInto(rt::ui::UserObject* object, bool click) {
        int32_t x = 0, y = 0;
        if (object) {
            const rt::ui::Point at = object->WindowPosition();
            x = at.x + in_.Within(object->Width);
            y = at.y + in_.Within(object->Height);
        } else {
            x = in_.Within(window().WorkSpaceWidth());
            y = in_.Within(window().WorkSpaceHeight());
        }
        if (click) {
            ClickIn(window(), x, y);
        } else {
            rt::ui::InjectPointerMove(window(), x, y);
        }
    }

    void Key() {
        const KeyCode key = kKeys[in_.Next() % std::size(kKeys)];
        const uint8_t flags = in_.Next();
        rt::ui::PressKey(key,
                         flags % 5 == 0 ? rt::ui::ShiftFlag : (flags % 7 == 0 ? rt::ui::ControlFlag : 0));
    }

    void HostSwitches() {
        box_->Checked = !box_->Checked;
        box_->clicked();
    }

    void HostDestroysTheDataWindow() {
        if (rt::ui::IsValid(dw_)) rt::ui::Destroy(*dw_);
    }

    long RunHook() {
        const Hook hook = hook_;
        hook_ = Hook::None;  // once: the hook's own switching filters too
        switch (hook) {
            case Hook::None:
                break;
            case Hook::ClosePanel:
                if (u_vandrelmark_dropdown* panel = Panel()) {
                    if (auto* holder = rt::ui::AsContainer(panel->GetParent()))
                        holder->CloseUserObject(panel);
                }
                break;
            case Hook::SwitchOff:
                if (service_->switched_on()) HostSwitches();
                break;
            case Hook::DestroyDataWindow:
                HostDestroysTheDataWindow();
                break;
        }
        return 1;
    }

    void Act() {
        const uint8_t op = in_.Next();
        switch (op % 20) {
            case 0: {  // a header button, as the person sees it
                const std::string button = "b_vandrelmark" + std::to_string(1 + in_.Next() % 17);
                if (rt::ui::IsValid(dw_)) {
                    if (const auto area = dw_->ObjectArea(button)) {
                        const rt::ui::Point at = dw_->WindowPosition();
                        ClickIn(window(), at.x + area->x + area->width / 2,
                                at.y + area->y + area->height / 2);
                        break;
                    }
                }
                PointInto(nullptr, true);
                break;
            }
            case 1:
            case 2:
                PointInto(Panel() && Panel()->Visible ? Panel() : nullptr, op % 20 == 1);
                break;
            case 3:
            case 4: {  // the menus
                rt::ui::UserObject* menu = Shown(service_->iu_vandrelmark_monthopts);
                if (!menu || in_.Next() % 2) menu = Shown(service_->iu_vandrelmark_predeffilters);
                PointInto(menu, op % 20 == 3);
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
                rt::ui::Click(*box_);
                break;
            case 10:
                HostSwitches();
                break;
            case 11: {  // a column resized, as the viewer does it, then the host re-places the buttons
                const std::string_view column = kColumns[in_.Next() % std::size(kColumns)];
                const int width = in_.Next() * 4;
                if (rt::ui::IsValid(dw_)) {
                    dw_->engine().Modify(std::string(column) + ".width='" + std::to_string(width) + "'");
                }
                box_->ue_positionbuttons();
                break;
            }
            case 12:
                if (rt::ui::IsValid(dw_)) {
                    dw_->engine().SetFilter(kHostFilters[in_.Next() % std::size(kHostFilters)]);
                    dw_->engine().Filter();
                }
                break;
            case 13:
                if (rt::ui::IsValid(dw_)) {
                    dw_->engine().SetSort(kHostSorts[in_.Next() % std::size(kHostSorts)]);
                    dw_->engine().Sort();
                }
                break;
            case 14: {  // a quick filter on a column (or a name that is none) and a value of some kind
                const uint8_t c = in_.Next();
                const std::string column =
                    c < 240 ? std::string(kColumns[c % std::size(kColumns)]) : "nosuch";
                const uint8_t v = in_.Next();
                rt::Value value = rt::Value::String(in_.Text());
                if (v % 4 == 1) value = rt::Value::Long(v % 7);
                if (v % 4 == 2) value = rt::Value::Null(rt::ValueType::String);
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
                break;
            }
            case 17: {  // what the host's code does next: a hook after the next filter, or a message box's
                        // answer
                const uint8_t what = in_.Next();
                if (what % 4 == 3) {
                    host_.message_boxes().Answer(1 + in_.Next() % 3);
                    break;
                }
                hook_ = static_cast<Hook>(1 + what % 4);
                if (hook_ == Hook::DestroyDataWindow && in_.Next() % 4 != 0) hook_ = Hook::ClosePanel;
                break;
            }
            case 18:  // a drag: press, move, release (the panel's grip, a list)
                rt::ui::InjectButtonDown();
                PointInto(Panel() && Panel()->Visible ? Panel() : nullptr, false);
                rt::ui::InjectButtonUp();
                break;
            default:
                if (in_.Next() == 0) {
                    HostDestroysTheDataWindow();
                } else {
                    rt::ui::InjectWheel(static_cast<int8_t>(in_.Next()) / 32);
                }
                break;
        }
    }

    // One step inside a modal window: the person's input to it, or the host's code meanwhile.
    void ActInModal(rt::ui::Window& w) {
        const uint8_t op = in_.Next();
        switch (op % 8) {
            case 0: {  // a control of the window, as the person clicks it
                const auto& controls = w.Controls();
                if (!controls.empty()) rt::ui::Click(*controls[in_.Next() % controls.size()]);
                break;
            }
            case 1:
                ClickIn(w, in_.Within(w.WorkSpaceWidth()), in_.Within(w.WorkSpaceHeight()));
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
                switch (in_.Next() % 4) {
                    case 0:
                        HostSwitches();
                        break;
                    case 1:
                        hook_ = Hook::ClosePanel;
                        RunHook();
                        break;
                    case 2:
                        box_->ue_positionbuttons();
                        break;
                    default:
                        if (in_.Next() == 0) HostDestroysTheDataWindow();
                        break;
                }
                break;
            default:
                rt::ui::Close(w);
                break;
        }
    }

    // The emp_ids of a buffer's rows, in order.
    static std::vector<int64_t> Ids(const rt::dw::DataWindow& dw, rt::dw::Buffer buffer, int64_t count) {
        std::vector<int64_t> ids;
        for (int64_t r = 1; r <= count; ++r) {
            const std::optional<rt::Value> v = dw.GetItem(r, "emp_id", buffer);
            ids.push_back(v && !v->is_null() ? v->integer() : -1);
        }
        return ids;
    }

    static bool NamesADisplayField(std::string_view text) {
        return rt::text::Lower(text).find(vandrelmark::kDisplayFieldPrefix) != std::string::npos;
    }

    void Check() {
        if (!rt::ui::IsValid(window_)) return;
        const bool on = service_->switched_on();
        if (!rt::ui::testing::FocusIsLive()) {
            const rt::ui::GraphicObject* focus = rt::ui::GetFocus();
            const rt::ui::Object* parent = focus->GetParent();
            std::fprintf(stderr, "focus on %s of %s\n", focus->Name().c_str(),
                         parent ? parent->Name().c_str() : "nothing");
        }
        VM_CHECK(rt::ui::testing::FocusIsLive());
        VM_CHECK(box_->Checked == on);
        int panels = 0;
        for (const rt::ui::Control* c : window().Controls()) {
            if (c->ClassName() == vandrelmark::kDropdownClassName && c->Visible) ++panels;
        }
        VM_CHECK(panels <= (on ? 1 : 0));
        if (!on) VM_CHECK(rt::ui::testing::UserObjectsOn(window()).empty());
        VM_CHECK(!NamesADisplayField(service_->originalfilter()) || on);
        if (!rt::ui::IsValid(dw_)) return;

        rt::dw::DataWindow& dw = dw_->engine();
        const std::vector<int64_t> shown = Ids(dw, rt::dw::Buffer::Primary, dw.RowCount());
        const std::vector<int64_t> filtered = Ids(dw, rt::dw::Buffer::Filter, dw.FilteredCount());
        std::vector<int64_t> all = shown;
        all.insert(all.end(), filtered.begin(), filtered.end());
        std::sort(all.begin(), all.end());
        VM_CHECK(all == (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
        VM_CHECK(dw.DeletedCount() == 0);

        if (on) {
            // Applied again, the filter in force keeps the same rows in the same order.
            const std::string filter = dw.Describe("DataWindow.Table.Filter");
            VM_CHECK(dw.SetFilter(filter == "?" ? "" : filter) == 1);
            dw.Filter();
            VM_CHECK(Ids(dw, rt::dw::Buffer::Primary, dw.RowCount()) == shown);
            VM_CHECK(dw.FilteredCount() == static_cast<int64_t>(filtered.size()));
        } else {
            VM_CHECK(rt::ui::testing::AddOnObjects(dw).empty());
            VM_CHECK(!NamesADisplayField(dw.Describe("DataWindow.Table.Filter")));
            VM_CHECK(!NamesADisplayField(dw.Describe("DataWindow.Table.Sort")));
            VM_CHECK(!NamesADisplayField(service_->is_originalsort));
        }
        VM_CHECK(kRows == dw.RowCount() + dw.FilteredCount());
    }

    Actions in_;
    AddOnHost host_;
    vandrelmark::u_vandrelmark_checkbox* box_ = nullptr;
    std::shared_ptr<vandrelmark::n_cst_vandrelmark> service_;
    rt::ui::Ref<rt::ui::DataWindowControl> dw_;
    rt::ui::Ref<rt::ui::Window> window_;
    Hook hook_ = Hook::None;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Road road(data, size);
    road.Run();
    return 0;
}
