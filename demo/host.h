// Setting the demo host up in a runtime context: its DataWindow objects and the add-on's registered (the
// add-on's classes too), its window opened, the grid given its object and filled with the data set's rows,
// and the add-on's texts set in the chosen language.
#pragma once

#include <string>

#include "demo/data_set.h"
#include "demo/w_demo.h"
#include "platform/ui/context.h"
#include "platform/ui/ref.h"

namespace vandrelmark::demo {

// What the host chooses for the add-on.
struct HostChoices {
    int language = 0;            // the add-on's language number, 0 (English) to 5
    bool restore_prompt = true;  // ask on switching off whether to restore the original filter and sort
    // The grid grouped by the data's group column (when it has one), and the add-on's sorts keeping the
    // groups.
    bool grouped = false;
};

// Opens the demo window on `data` in `runtime` (which must be the current context) with the add-on set up
// as `choices` say; an unset Ref and `error` when it cannot be shown.
rt::ui::Ref<w_demo> OpenDemo(rt::ui::Context& runtime, const DataSet& data, const HostChoices& choices,
                             std::string& error);

}  // namespace vandrelmark::demo
