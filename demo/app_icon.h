// The demo host's application icon, the one its windows show in their title bars ("AppIcon!"): a filter
// funnel over a small grid, drawn at the sizes window systems ask for.
#pragma once

#include <QIcon>

namespace vandrelmark::demo {

QIcon DemoIcon();

}  // namespace vandrelmark::demo
