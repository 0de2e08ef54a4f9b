#pragma once
// The snake's step loop: every iteration time it runs the opening's hold, the self-collision check, the
// growth and the move, in that order, until one of them ends the step. It owns the walking direction:
// swipes change it unless they would reverse the last step's direction.
#include <functional>
#include <memory>
#include <vector>

#include "contracts/foundation/utils/events/Event.h"
#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/ILateDisposable.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/snake/Direction.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::Snake {

class Field;
class IInputHandler;
class IUpdateHandler;
class SnakeManager;
class SnakeSegmentsManager;

class FieldStateUpdater final : public Services::MiniGames::IStartGameHandler,
                                public Services::MiniGames::IPauseHandler,
                                public Services::MiniGames::IResumeHandler,
                                public Services::MiniGames::IGameOverHandler,
                                public engine::ILateDisposable {
public:
    static constexpr int DEATH_STEP_MS = 50;
    static constexpr int DEATH_WAIT_MS = 1000;

    void Inject(engine::Injector& in);

    // Called by the start-up once the player tapped: listens to swipes, registers and starts the loop.
    void Initialize();
    void LateDispose() override;

    void HandleDirectionChange(Direction direction);
    void AllowDirectionChange() { _canChangeDirection = true; }
    void ForceSetCurrentDirection(Direction direction) { _currentDirection = direction; }
    Utils::Events::Event<Direction>& OnDirectionChange() { return _onDirectionChange; }

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    engine::Task<> GameOver() override;
    // The continue's end: the loop goes on the way the rewound head faces.
    void Respawn();
    engine::Task<> AnimateGameOver();

    Direction CurrentDirection() const { return _currentDirection; }
    Direction UsedDirection() const { return _usedDirection; }
    bool IsPaused() const { return _isPaused; }
    bool IsRunning() const { return _isRunning; }

private:
    engine::Task<> StepLoop();

    Direction _currentDirection = Direction::Up;
    Direction _usedDirection = Direction::Up;
    bool _isPaused = false;
    bool _canChangeDirection = false;
    bool _isRunning = false;
    Utils::Events::InvokableEvent<Direction> _onDirectionChange;
    std::vector<std::shared_ptr<IUpdateHandler>> _updateHandlersList;
    std::shared_ptr<IInputHandler> _inputHandler;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::shared_ptr<SnakeManager> _snakeManager;
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    engine::Ref<Field> _field;
};

}  // namespace Game::MiniGames::Snake
