#pragma once
#include <cstdint>

namespace Game::Quorbeline::Visualizers {

// One step of grime on the body: the two mask textures it blends between; -1 is no texture.
struct DirtinessLevel {
    std::int32_t level = -1;
    std::int32_t fromTextureIndex = -1;
    std::int32_t toTextureIndex = -1;

    bool operator==(const DirtinessLevel&) const = default;
};

}  // namespace Game::Quorbeline::Visualizers
