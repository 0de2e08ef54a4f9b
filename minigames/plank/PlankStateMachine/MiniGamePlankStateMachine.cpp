#include "minigames/plank/PlankStateMachine/MiniGamePlankStateMachine.h"

#include <exception>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/PressablePanel.h"
#include "minigames/plank/PlankStateMachine/PlankStates/PlankStates.h"

namespace Game::MiniGames::Plank::PlankStateMachine {

using namespace PlankStates;
using Utils::StateMachine::BaseState;

void MiniGamePlankStateMachine::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.Resolve(_miniGamesEventsProvider);
    in.Resolve(_miniGameManager);
    in.TryResolve(_lifetime);
}

void MiniGamePlankStateMachine::Initialize() {
    _miniGamesEventsProvider->AddHandler(*this);
    SetDefault();
}

void MiniGamePlankStateMachine::SetDefault() { SetState(BaseState::GetStateCreator<PlankStartGameState>()); }

void MiniGamePlankStateMachine::LateDispose() {
    BaseStateMachine::LateDispose();
    _miniGamesEventsProvider->RemoveHandler(*this);
}

engine::Task<> MiniGamePlankStateMachine::Pause() {
    SetState(BaseState::GetStateCreator<PlankPauseGameState>());
    co_return;
}

engine::Task<> MiniGamePlankStateMachine::Resume() {
    // Before the first touch there is no strap to grow; during a sequence it enters the strap state itself
    // when it ends, and after a fall the game over is on its way.
    if (!_started)
        SetState(BaseState::GetStateCreator<PlankStartGameState>());
    else if (_runningSequences == 0 && !_gameOverComing)
        SetState(BaseState::GetStateCreator<PlankStrapState>());
    co_return;
}

engine::Task<> MiniGamePlankStateMachine::Respawn() {
    _gameOverComing = false;
    SetState(BaseState::GetStateCreator<PlankRespawnState>());
    co_return;
}

void MiniGamePlankStateMachine::RunSequence(std::function<engine::Task<>()> sequence, bool entersStrapState) {
    auto owner = _lifetime.lock();
    if (!owner) {
        engine::Log::Error("plank: the scene is gone; the sequence is dropped");
        return;
    }
    if (entersStrapState) ++_runningSequences;
    // Made inside the routine, so everything it awaits ends with the scene.
    engine::Routines::Start(*owner, [this, sequence = std::move(sequence), entersStrapState]() {
        return Sequence(sequence, entersStrapState);
    }).Forget();
}

engine::Task<> MiniGamePlankStateMachine::Sequence(std::function<engine::Task<>()> sequence, bool entersStrapState) {
    const auto self = shared_from_this();
    bool finished = false;
    try {
        co_await sequence();
        finished = true;
    } catch (const engine::OperationCanceledException&) {
        if (entersStrapState) --_runningSequences;
        throw;
    } catch (const std::exception& e) {
        engine::Log::Exception("plank sequence", e);
    }
    if (entersStrapState) --_runningSequences;
    if (!finished || !entersStrapState) co_return;
    // Touches under the quit modal or the continue offer do not count: play goes on after the resume.
    auto resumed = [manager = _miniGameManager] { return !manager->IsPaused(); };
    co_await engine::WaitUntil(resumed);
    if (IsRunning() && !_gameOverComing && _runningSequences == 0) SetState(BaseState::GetStateCreator<PlankStrapState>());
}

}  // namespace Game::MiniGames::Plank::PlankStateMachine
