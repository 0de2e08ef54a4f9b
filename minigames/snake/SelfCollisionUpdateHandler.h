#pragma once
// The second stage of a step: a head about to enter a segment's cell ends the run, before anything
// moves, so even the cell the tail is about to leave counts as taken.
#include <functional>
#include <memory>

#include "contracts/foundation/utils/events/Event.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/snake/IUpdateHandler.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Snake {

class Field;
class SnakeSegmentsManager;

class SelfCollisionUpdateHandler final : public IUpdateHandler {
public:
    void Inject(engine::Injector& in);
    engine::Task<bool> Update(Direction direction, std::function<void()> onGameOver) override;
    Utils::Events::Event<>& OnCollision() { return _onCollision; }

private:
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    engine::Ref<Field> _field;
    Utils::Events::InvokableEvent<> _onCollision;
};

}  // namespace Game::MiniGames::Snake
