#pragma once
// The squeezing coin bar on a canvas of its own, over the need screens and under the root screens, so that
// it shows exactly while the mood scene that earns the coins is loaded.
#include "home/gauges/CoinsProgress.h"

namespace UI::Scenes::Quorbeline::Components::CoinsProgress {

class CoinsProgressPrefab {
public:
    static constexpr int kSortingOrder = 8;
    static CoinsProgress* Create();
};

}  // namespace UI::Scenes::Quorbeline::Components::CoinsProgress
