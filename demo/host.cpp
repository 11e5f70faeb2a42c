// Opening the demo host's window.
#include "demo/host.h"

#include <memory>

#include "dataobjects/dataobjects.h"
#include "demo/grid.h"
#include "service/addon_classes.h"
#include "service/n_cst_vandrelmark.h"

namespace vandrelmark::demo {

// Sets up the demo window in stages that depend on each other: the DataWindow objects and the
// add-on's classes go into the runtime first, then the window opens, and its grid gets its object
// before the rows. A failed registration returns an unset Ref at once with its error text.
// Failures inside the dispatched part are judged afterwards, from the state of the window.
static_assert(kMaxCsvColumns == static_cast<size_t>(vandrelmark::kMaxColumnNumber),
              "the grid holds as many columns as the add-on can filter");

rt::ui::Ref<w_demo> OpenDemo(rt::ui::Context& runtime, const DataSet& data, const HostChoices& choices,
                             std::string& error) {
    const bool grouped = choices.grouped && !data.group_by.empty();
    auto registry = DemoRegistry(data.columns, error, grouped ? data.group_by : "");
    if (!registry) return {};
    for (const std::string& failed : vandrelmark::RegisterDataObjects(*registry)) {
        error = "the add-on's DataWindow object " + failed + " does not read";
        return {};
    }
    runtime.SetObjectRegistry(registry);
    if (!vandrelmark::RegisterAddOnClasses(runtime.classes())) {
        error = "the add-on's classes cannot be registered";
        return {};
    }
    auto owned = std::make_unique<w_demo>(data.label, data.description, choices.restore_prompt);
    owned->cbx_filter->maintaingroups = grouped;
    // Taken while `owned` still holds the window, because the move into OpenWindow leaves that
    // pointer empty.
    rt::ui::Ref<w_demo> window(owned.get());
    rt::ui::RunAsDispatch([&] {
        rt::ui::OpenWindow(std::move(owned));
        // This return leaves just the lambda and sets no error; the test after the dispatch looks
        // at the window and its DataObject and writes the message.
        if (!rt::ui::IsValid(window) || window->dw_1->SetDataObject(kGridName) != 1) return;
        data.Fill(window->dw_1->engine());
        if (grouped) {
            // As a host retrieves: the rows in their groups' order, and the groups worked out for them.
            window->dw_1->engine().Sort();
            window->dw_1->engine().GroupCalc();
        }
        window->dw_1->SetRowFocusIndicator(rt::ui::RowFocusIndicator::FocusRect);
        window->cbx_filter->of_setlanguage(choices.language);
    });
    if (!rt::ui::IsValid(window) || window->dw_1->DataObject().empty()) {
        error = "the grid cannot be shown";
        return {};
    }
    return window;
}

}  // namespace vandrelmark::demo
