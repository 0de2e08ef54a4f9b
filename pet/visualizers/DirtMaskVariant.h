#pragma once
// One look of grime: its mask textures from the lightest to the heaviest.
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace Game::Quorbeline::Visualizers {

class DirtMaskVariant {
public:
    DirtMaskVariant() = default;
    explicit DirtMaskVariant(std::vector<std::shared_ptr<engine::Texture>> dirtinessLevels)
        : _dirtinessLevels(std::move(dirtinessLevels)) {}

    const std::vector<std::shared_ptr<engine::Texture>>& DirtinessLevels() const { return _dirtinessLevels; }
    // Null for -1 or an index the variant lacks.
    std::shared_ptr<engine::Texture> TextureAt(int index) const {
        if (index < 0 || index >= static_cast<int>(_dirtinessLevels.size())) return nullptr;
        return _dirtinessLevels[static_cast<size_t>(index)];
    }

private:
    std::vector<std::shared_ptr<engine::Texture>> _dirtinessLevels;
};

using DirtMaskVariants = std::vector<DirtMaskVariant>;

}  // namespace Game::Quorbeline::Visualizers
