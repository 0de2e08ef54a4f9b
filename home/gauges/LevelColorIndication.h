#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel {

// One colour of a gauge: its fill image shows from this percent up.
struct LevelColorIndication {
    float lowerBound = 0;
    engine::Ref<engine::Image> levelValueImage;
};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel
