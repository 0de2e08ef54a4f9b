/*
 * Draws a random gap whose range follows the building count, so asking before or after a landing
 * is counted can select a different band.
 */
#include "minigames/plank/Managers/PlankSpawnLevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Managers/PlankBindings.h"
#include "minigames/plank/Managers/PlankProgressManager.h"

namespace Game::MiniGames::Plank::Managers {

void PlankSpawnLevelManager::Inject(engine::Injector& in) {
    in.ResolveId(_levelDistance, PlankBindings::LEVEL_DISTANCE_LIST);
    in.Resolve(_progressManager);
}

std::int32_t PlankSpawnLevelManager::GetDistance() {
    // Also protects the back() call below, which needs at least one band.
    if (_levelDistance.empty()) return EMPTY_LIST_DISTANCE;
    const std::int32_t crossed = _progressManager ? _progressManager->BuildingCounter() : 0;
    // The first limit above the count wins, so limits must ascend. With limits 5 and 10, a count
    // of 4 takes the first band, 5 the second, and 12 falls back to the last.
    const PlankLevelDistance* band = &_levelDistance.back();
    for (const auto& b : _levelDistance)
        if (b.LvlStrap > crossed) {
            band = &b;
            break;
        }
    const std::int32_t distance = engine::Random::Shared().Range(band->StartPos, band->EndPos);
    if (distance < MIN_DISTANCE) {
        engine::Log::Warning("plank: a gap of {} cannot be bridged; it is widened to {}", distance, MIN_DISTANCE);
        return MIN_DISTANCE;
    }
    return distance;
}

}  // namespace Game::MiniGames::Plank::Managers
