/*
 * Keeps the record of which spot each piece holds and draws a free one. Choosing a spot does not
 * reserve it: it stays free until the caller records a piece with Add.
 */
#include "pet/visualizers/DirtSpotPicker.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Game::Quorbeline::Visualizers {

using View::KeyPointType;

const std::array<KeyPointType, DirtSpotPicker::AllowedDirtSpotsCount>& DirtSpotPicker::AllowedKeyPointsTypes() {
    static const std::array<KeyPointType, AllowedDirtSpotsCount> types = {
        KeyPointType::ForeheadLeft, KeyPointType::ForeheadRight, KeyPointType::CheekLeft,
        KeyPointType::CheekRight,   KeyPointType::ChinLeft,      KeyPointType::ChinRight};
    return types;
}

void DirtSpotPicker::PruneDestroyed() {
    // Tests the Ref and not the raw pointer key, which keeps its old value after the piece is
    // gone.
    std::erase_if(_dirtDictionary, [](const auto& entry) { return !entry.second.dirt; });
}

std::optional<KeyPointType> DirtSpotPicker::SelectRandomSpotName() {
    // A destroyed piece would otherwise keep its spot taken.
    PruneDestroyed();
    std::vector<KeyPointType> free;
    for (const KeyPointType type : AllowedKeyPointsTypes()) {
        const bool used = std::any_of(_dirtDictionary.begin(), _dirtDictionary.end(),
                                      [type](const auto& entry) { return entry.second.keyPoint == type; });
        if (!used) free.push_back(type);
    }
    if (free.empty()) {
        engine::Log::Error("Cannot choose free transform!");
        return std::nullopt;
    }
    // The list is not empty here, so there is at least one index to draw.
    return free[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(free.size())))];
}

}  // namespace Game::Quorbeline::Visualizers
