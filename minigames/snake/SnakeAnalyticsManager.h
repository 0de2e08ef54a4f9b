/*
 * Links the grow handler's event to the analytics service; Inject must run before Initialize,
 * which uses the resolved handler to subscribe.
 */
#pragma once
// Reports every collected box with the snake's new length.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}
namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::MiniGames::Snake {

class GrowUpdateHandler;
class SnakeSegmentsManager;

class SnakeAnalyticsManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleOnBoxCollected();

private:
    // May stay null when no service is bound, so it is checked before use.
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    std::shared_ptr<GrowUpdateHandler> _growUpdateHandler;
};

}  // namespace Game::MiniGames::Snake
