// Opening the demo host's window.
#include "demo/host.h"

#include <memory>

#include "demo/grid.h"

namespace vandrelmark::demo {

rt::ui::Ref<w_demo> OpenDemo(rt::ui::Context& runtime, const DataSet& data, std::string& error) {
    auto registry = DemoRegistry(data.columns, error);
    if (!registry) return {};
    runtime.SetObjectRegistry(registry);
    auto owned = std::make_unique<w_demo>(data.description);
    rt::ui::Ref<w_demo> window(owned.get());
    rt::ui::RunAsDispatch([&] {
        rt::ui::OpenWindow(std::move(owned));
        if (!rt::ui::IsValid(window) || window->dw_1->SetDataObject(kGridName) != 1) return;
        data.Fill(window->dw_1->engine());
        window->dw_1->SetRowFocusIndicator(rt::ui::RowFocusIndicator::FocusRect);
    });
    if (!rt::ui::IsValid(window) || window->dw_1->DataObject().empty()) {
        error = "the grid cannot be shown";
        return {};
    }
    return window;
}

}  // namespace vandrelmark::demo
