#pragma once
// Binds values for a screen about to be created (for example the main screen's navigation action) in the
// container the screen is injected from.
#include <functional>

#include "engine/di/Container.h"

namespace Navigation {

using ContextDecorator = std::function<void(engine::Container&)>;

}  // namespace Navigation
