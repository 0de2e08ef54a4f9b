#pragma once
#include <vector>

#include "foundation/navigation/ScreenTemplate.h"

namespace Navigation {

struct QueueNavigatorSettings {
    std::vector<ScreenTemplate> templates;  // searched in order for the first that has the screen asked for
};

}  // namespace Navigation
