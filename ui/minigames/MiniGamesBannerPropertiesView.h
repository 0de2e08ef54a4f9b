#pragma once
// The needs low enough to send the player to the pet rather than to the games. Kept in ui/, below the
// mini-games, so that the pet tab's badge reads the same table.
#include <utility>
#include <vector>

#include "engine/di/TypeId.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/SatietyProperty.h"

namespace Game::MiniGames {

class MiniGamesBannerPropertiesView {
public:
    // Need class to threshold, in order.
    static const std::vector<std::pair<engine::TypeId, float>>& Requirements() {
        static const std::vector<std::pair<engine::TypeId, float>> table{
            {engine::TypeIdOf<Game::Properties::SatietyProperty>(), 0.3f},
            {engine::TypeIdOf<Game::Properties::HygieneProperty>(), 0.3f},
            {engine::TypeIdOf<Game::Properties::EnergyProperty>(), 0.1f},
        };
        return table;
    }
};

}  // namespace Game::MiniGames
