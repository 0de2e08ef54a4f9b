/*
 * Turns each scored landing into state and side effects: AddScore advances the building count,
 * keeps the points and praise for later readers, passes the points on and reports the new level.
 * Inject must run first, because the mini-game progress manager is used without a null test.
 */
#include "minigames/plank/Managers/PlankProgressManager.h"

#include <string>

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/di/Injector.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/plank/Managers/PlankCompanionManager.h"

namespace Game::MiniGames::Plank::Managers {

void PlankProgressManager::Inject(engine::Injector& in) {
    in.Resolve(_companionManager);
    in.TryResolve(_analyticsService);
    in.Resolve(_miniGameProgressManager);
}

void PlankProgressManager::AddScore(std::int32_t deltascore, BubbleText bubbleText) {
    // The score calculator's −1 for a miss stops here, so it changes neither the count, the score
    // nor the last praise.
    if (deltascore <= 0) return;
    ++_buildingCounter;
    _lastDelta = deltascore;
    _miniGameProgressManager->AddScore(deltascore);
    _lastBubbleText = bubbleText;
    if (_analyticsService)
        _analyticsService->TrackEvent("plank", "building_completed",
                                      nlohmann::ordered_json{{"level", std::to_string(_buildingCounter)}});
}

std::int32_t PlankProgressManager::Score() const { return _miniGameProgressManager->GetScore(); }

std::int32_t PlankProgressManager::ScoreMultiplier() const {
    // The added 1 keeps the base points: no active companion gives ×1, three give ×4.
    return (_companionManager ? _companionManager->ActiveCompanionsCount() : 0) + 1;
}

bool PlankProgressManager::IsMaxMultiplier() const {
    return _companionManager && _companionManager->CompanionCount() == _companionManager->ActiveCompanionsCount();
}

}  // namespace Game::MiniGames::Plank::Managers
