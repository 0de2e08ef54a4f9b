#pragma once
// Turns touches into the grow-release-walk-or-fall loop and follows the session's pause, resume and
// continue. A landing's or a continue's sequence runs to its end and then enters the strap state itself,
// once the game is not paused; a resume meanwhile only waits for it, and one before the first touch goes
// back to waiting for that touch.
#include <functional>
#include <memory>

#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "foundation/utils/statemachine/BaseStateMachine.h"
#include "minigames/plank/PlankStateMachine/PlankStates/PlankState.h"

namespace engine {
class Container;
class Injector;
class Object;
}  // namespace engine
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}
namespace Game::MiniGames {
class IMiniGameManager;
}
namespace Game::MiniGames::Plank::Behaviours {
class PressablePanel;
}

namespace Game::MiniGames::Plank::PlankStateMachine {

class MiniGamePlankStateMachine final : public Utils::StateMachine::BaseStateMachine<PlankStates::PlankState>,
                                        public Services::MiniGames::IPauseHandler,
                                        public Services::MiniGames::IResumeHandler,
                                        public Services::MiniGames::IRespawnHandler,
                                        public engine::IInitializable,
                                        public std::enable_shared_from_this<MiniGamePlankStateMachine> {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    engine::Task<> Respawn() override;

    // For the states: the first touch came; a sequence runs bound to the scene (one that enters the strap
    // state when it ends keeps a resume from entering it first); the fall's game over is on its way.
    void MarkStarted() { _started = true; }
    void RunSequence(std::function<engine::Task<>()> sequence, bool entersStrapState);
    void MarkGameOverComing() { _gameOverComing = true; }
    bool IsSequenceRunning() const { return _runningSequences > 0; }
    bool IsGameOverComing() const { return _gameOverComing; }
    bool HasStarted() const { return _started; }

protected:
    std::shared_ptr<engine::Container> Container() override { return _container.lock(); }
    void SetDefault() override;

private:
    engine::Task<> Sequence(std::function<engine::Task<>()> sequence, bool entersStrapState);

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _miniGamesEventsProvider;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::weak_ptr<Behaviours::PressablePanel> _lifetime;
    bool _started = false;
    int _runningSequences = 0;
    bool _gameOverComing = false;
};

}  // namespace Game::MiniGames::Plank::PlankStateMachine
