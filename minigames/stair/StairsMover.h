#pragma once
// The conveyor: every stair on screen slides one offset towards the ball per bounce, in the physics step,
// the front stair first. When a step ends the front stair goes back to its pool and the spawner adds one
// at the back, so the flight keeps its length.
#include <memory>
#include <vector>

#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/core/Object.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/signals/SignalBus.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/stair/StairTypes.h"
#include "minigames/stair/World.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::DuzevIdarav {

class StairsPool;

class StairsMover final : public engine::IInitializable,
                          public engine::ILateDisposable,
                          public engine::IFixedTickable,
                          public Services::MiniGames::IStartGameHandler,
                          public Services::MiniGames::IPauseHandler,
                          public Services::MiniGames::IResumeHandler,
                          public Services::MiniGames::IGameOverHandler {
public:
    void Inject(engine::Injector& in);

    void Initialize() override;
    void LateDispose() override;
    void FixedTick() override;

    void InitStatStair(const std::vector<Game::Mechanics::DuzevIdarav::World::Stair*>& stairs);
    void AddStair(Game::Mechanics::DuzevIdarav::World::Stair* stair);

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    engine::Task<> GameOver() override;
    void IsPlaynig(bool status) { _isPlay = status; }

    void SetLoopTime(const UpdateLoopTimeSignal& signal) { _loopTime = signal.looptime; }
    // One physics step of the conveyor (what FixedTick does while playing).
    void LerpPostions();

    Utils::Events::Event<>& OnObjectInFinishPosition() { return _onObjectInFinishPosition; }
    bool IsPlaying() const { return _isPlay; }
    float LoopTime() const { return _loopTime; }
    const std::vector<engine::Ref<Game::Mechanics::DuzevIdarav::World::Stair>>& Stairs() const {
        return _stairs;
    }

private:
    void DeleteStair();

    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<StairsPool> _stairsPool;
    bool _isPlay = false;
    // A resume before the first move must not set the stairs going without the player.
    bool _isStarted = false;
    float _loopTime = 1;
    float _startFixedTime = 0;
    std::vector<engine::Ref<Game::Mechanics::DuzevIdarav::World::Stair>> _stairs;
    Utils::Events::InvokableEvent<> _onObjectInFinishPosition;
};

}  // namespace Game::MiniGames::DuzevIdarav
