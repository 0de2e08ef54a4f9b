/*
 * Listens for collected boxes between Initialize and Dispose and sends one analytics event for
 * each, with the snake's length as text.
 */
#include "minigames/snake/SnakeAnalyticsManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/di/Injector.h"
#include "minigames/snake/GrowUpdateHandler.h"
#include "minigames/snake/SnakeSegmentsManager.h"

namespace Game::MiniGames::Snake {

void SnakeAnalyticsManager::Inject(engine::Injector& in) {
    // Analytics is optional, unlike the other two; without it the handler returns early.
    in.TryResolve(_analytics);
    in.Resolve(_snakeSegmentsManager);
    in.Resolve(_growUpdateHandler);
}

void SnakeAnalyticsManager::Initialize() {
    _growUpdateHandler->OnBoxCollected().AddListener({this, &SnakeAnalyticsManager::HandleOnBoxCollected});
}

void SnakeAnalyticsManager::Dispose() {
    _growUpdateHandler->OnBoxCollected().RemoveListener({this, &SnakeAnalyticsManager::HandleOnBoxCollected});
}

void SnakeAnalyticsManager::HandleOnBoxCollected() {
    if (!_analytics) return;
    // The grow handler spawns the segment before it raises the event, so the count includes it.
    _analytics->TrackEvent("snake", "grow",
                           nlohmann::ordered_json{{"length", std::to_string(_snakeSegmentsManager->Segments().size())}});
}

}  // namespace Game::MiniGames::Snake
