#pragma once
// The third stage of a step: a head about to enter the box's cell takes in its companion as the new head
// there instead of moving, scores 1 a second later and places the next box.
#include <functional>
#include <memory>

#include "contracts/foundation/utils/events/Event.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/snake/IUpdateHandler.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}

namespace Game::MiniGames::Snake {

class BoxSpawner;
class Field;
class SnakeSegmentsManager;

class GrowUpdateHandler final : public IUpdateHandler {
public:
    static constexpr float COLLAPSE_WAIT_DURATION = 1.0f;
    static constexpr float GROW_SECONDS = 1.0f;

    void Inject(engine::Injector& in);
    engine::Task<bool> Update(Direction direction, std::function<void()> onGameOver) override;
    Utils::Events::Event<>& OnBoxCollected() { return _onBoxCollected; }

private:
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    engine::Ref<Field> _field;
    std::shared_ptr<BoxSpawner> _boxSpawner;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _miniGameProgressManager;
    Utils::Events::InvokableEvent<> _onBoxCollected;
    bool _isSecondBox = true;
};

}  // namespace Game::MiniGames::Snake
