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

// Opens the demo window on `data` in `runtime` (which must be the current context) with the add-on in
// `language` (0 to 5); an unset Ref and `error` when it cannot be shown.
rt::ui::Ref<w_demo> OpenDemo(rt::ui::Context& runtime, const DataSet& data, int language, std::string& error);

}  // namespace vandrelmark::demo
