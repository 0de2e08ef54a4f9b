#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

// The energy bubble's pictures, configured on the scene's installer.
struct SleepSprites {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
