/*
 * Builds the depth layers and picks one for each throw by comparing usage counts, which the caller
 * raises and lowers through Take and Release.
 */
#include "minigames/slicing/SpawningLayersProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Game::MiniGames::ZuvurOvezu {

SpawningLayersProvider::SpawningLayersProvider(engine::Vector3 cameraPosition, engine::Vector3 cameraForward,
                                               float layerSize, float minDepth, float maxDepth) {
    int count = 0;
    // Depths 5 to 12 with size 2 give floor(3.5) = 3 layers, at depths 5, 7 and 9. The finite
    // checks keep NaN and infinity out of the integer cast, and max turns a reversed range into
    // zero layers.
    if (layerSize > 0 && std::isfinite(layerSize) && std::isfinite(minDepth) && std::isfinite(maxDepth))
        count = static_cast<int>(std::floor(std::max(0.0f, maxDepth - minDepth) / layerSize));
    if (count <= 0) {
        engine::Log::Error("slicing: depths {} to {} hold no layer of size {}; one layer at depth {} is used",
                           minDepth, maxDepth, layerSize, minDepth);
        // Index 0 makes the layer size irrelevant, and a minDepth that is not finite falls back to
        // 0.
        _layers.emplace_back(0, cameraPosition, cameraForward, 0.0f, std::isfinite(minDepth) ? minDepth : 0.0f);
        return;
    }
    _layers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) _layers.emplace_back(i, cameraPosition, cameraForward, layerSize, minDepth);
}

SpawningLayer& SpawningLayersProvider::GetMostFreeLayer(PreferredLayerDepth depth) {
    return GetMostFreeLayerIndex(depth == PreferredLayerDepth::Closest ? 1 : -1);
}

SpawningLayer& SpawningLayersProvider::GetMostFreeLayerIndex(int inDirection) {
    // Zero counts as forward, from the nearest layer.
    const int direction = std::clamp(inDirection, -1, 1) >= 0 ? 1 : -1;
    const int count = static_cast<int>(_layers.size());
    const int first = direction > 0 ? 0 : count - 1;
    // Valid because the constructor leaves at least one layer.
    SpawningLayer* best = &_layers[static_cast<std::size_t>(first)];
    for (int i = first; i >= 0 && i < count; i += direction) {
        SpawningLayer& layer = _layers[static_cast<std::size_t>(i)];
        if (layer.UsagesCount == 0) return layer;
        // With usages 2, 1, 1 the walk from the near side returns layer 1, and from the far side
        // layer 2.
        if (layer.UsagesCount < best->UsagesCount) best = &layer;
    }
    return *best;
}

}  // namespace Game::MiniGames::ZuvurOvezu
