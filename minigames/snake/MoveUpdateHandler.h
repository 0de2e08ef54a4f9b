#pragma once
// The last stage of a step: every segment takes the cell and direction of the one ahead of it, and the
// head steps on. The moves take the iteration time and are not awaited.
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

class MoveUpdateHandler final : public IUpdateHandler {
public:
    void Inject(engine::Injector& in);
    engine::Task<bool> Update(Direction direction, std::function<void()> onGameOver) override;
    Utils::Events::Event<>& OnTurn() { return _onTurn; }

private:
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    engine::Ref<Field> _field;
    Utils::Events::InvokableEvent<> _onTurn;
    Direction _prevDirection = Direction::Up;
};

}  // namespace Game::MiniGames::Snake
