#pragma once
// The depth layers, built once from the camera: (maxDepth - minDepth) / layerSize of them, rounded down, layer
// 0 nearest. A range that holds no whole layer, or a size that is not positive, gives one layer at the near
// depth (and an error in the log), so throws still have somewhere to go.
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "minigames/slicing/SpawningEnums.h"
#include "minigames/slicing/SpawningLayer.h"

namespace Game::MiniGames::ZuvurOvezu {

class SpawningLayersProvider {
public:
    static constexpr std::string_view LayerSize = "SpawningLayersProvider/LayerSize";
    static constexpr std::string_view MinDepth = "SpawningLayersProvider/MinDepth";
    static constexpr std::string_view MaxDepth = "SpawningLayersProvider/MaxDepth";

    SpawningLayersProvider(engine::Vector3 cameraPosition, engine::Vector3 cameraForward, float layerSize, float minDepth,
                           float maxDepth);

    std::vector<SpawningLayer>& Layers() { return _layers; }
    // The first empty layer from the preferred side, else the least used (ties to the preferred side).
    SpawningLayer& GetMostFreeLayer(PreferredLayerDepth depth);
    SpawningLayer& GetMostFreeLayerIndex(int inDirection);
    int IndexOf(const SpawningLayer& layer) const { return static_cast<int>(&layer - _layers.data()); }

private:
    std::vector<SpawningLayer> _layers;
};

}  // namespace Game::MiniGames::ZuvurOvezu
