/*
 * Carries one round of play: wait for the first touch, grow the strap while the panel is held,
 * score its length, then play the walk or the fall. Touch states listen to the panel between Enter
 * and Exit. Animations run as sequences on the state machine rather than inside the state, so they
 * capture the managers they need and not the state itself. A sequence started with true leads back
 * to the strap state when it ends; one started with false leaves the next step to others.
 */
#include "minigames/plank/PlankStateMachine/PlankStates/PlankStates.h"

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "engine/async/Delay.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"
#include "minigames/plank/Behaviours/PlankUI.h"
#include "minigames/plank/Behaviours/PressablePanel.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankAnimationManager.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/PlankScoreCalculator.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankStateMachine/MiniGamePlankStateMachine.h"

namespace Game::MiniGames::Plank::PlankStateMachine::PlankStates {

using Behaviours::PlankMusic;
using Listener = Utils::Events::Listener<>;
using Utils::StateMachine::BaseState;

void PlankStartGameState::Inject(engine::Injector& in) {
    in.Resolve(_stateMachine);
    in.Resolve(_pressablePanel);
    in.Resolve(_gameplayManager);
    // The UI is optional here and in the strap state, so its uses are guarded by a null check.
    in.TryResolve(_plankUI);
    in.Resolve(_animationManager);
}

void PlankStartGameState::Enter() {
    _pressablePanel->OnPointerDownEvent().AddListener(Listener(this, &PlankStartGameState::HandleFirstTouch));
    _listening = true;
}

void PlankStartGameState::Exit() {
    // The flag makes a repeated Exit harmless: the touch handler calls it directly, and a later
    // call finds nothing left to remove.
    if (_listening) _pressablePanel->OnPointerDownEvent().RemoveListener(Listener(this, &PlankStartGameState::HandleFirstTouch));
    _listening = false;
}

void PlankStartGameState::HandleFirstTouch() {
    // Listening stops before anything else, so a second touch cannot start the level twice.
    Exit();
    // Must come before the switch to the strap state, whose Enter reads the maximum distance.
    _gameplayManager->InitStartLevel();
    if (_plankUI) _plankUI->DisableTapToStart();
    // From here on a resume leads to the strap state instead of back to waiting for the first
    // touch.
    _stateMachine->MarkStarted();
    auto animation = _animationManager;
    // Passing false lets this animation play alongside the first strap: it neither holds back a
    // resume nor enters the strap state, which is entered right below.
    _stateMachine->RunSequence([animation] { return animation->SpawnTumboAnimation(); }, false);
    _stateMachine->SetState(BaseState::GetStateCreator<PlankStrapState>());
}

void PlankStrapState::Inject(engine::Injector& in) {
    in.Resolve(_strapController);
    in.Resolve(_gameplayManager);
    in.Resolve(_stateMachine);
    in.Resolve(_scoreCalculator);
    in.Resolve(_pressablePanel);
    in.Resolve(_progressManager);
    in.TryResolve(_audioManager);
    in.TryResolve(_plankUI);
    in.Resolve(_strapGameSettings);
}

void PlankStrapState::Enter() {
    _pressablePanel->OnPointerDownEvent().AddListener(Listener(this, &PlankStrapState::HandleDown));
    _pressablePanel->OnPointerUpEvent().AddListener(Listener(this, &PlankStrapState::HandleUp));
    _listening = true;
    // Read once per entry, so the level has to be set up before this state is entered.
    _maxSize = _gameplayManager->MaxDistance();
}

void PlankStrapState::Exit() {
    if (!_listening) return;
    _listening = false;
    _pressablePanel->OnPointerDownEvent().RemoveListener(Listener(this, &PlankStrapState::HandleDown));
    _pressablePanel->OnPointerUpEvent().RemoveListener(Listener(this, &PlankStrapState::HandleUp));
}

void PlankStrapState::HandleDown() {
    _isTouch = true;
    if (_audioManager) _audioManager->TryPlay(PlankMusic::PlankExtrude);
    if (Behaviours::Strap* strap = _strapController->Instance()) strap->ActivatePlank(_plankUI && _plankUI->IsRulerActive());
    auto& random = engine::Random::Shared();
    // The growth speed is drawn once per press. A draw of 0 picks a multiplier between the
    // configured minimum and maximum; any other draw leaves it at 1.
    _multiplier = random.Range(0, _strapGameSettings.Frequency) != 0
                      ? 1.0f
                      : random.Range(_strapGameSettings.MinMultiplier, _strapGameSettings.MaxMultiplier);
}

void PlankStrapState::HandleUp() {
    _isTouch = false;
    PlankProcess();
}

void PlankStrapState::Update() {
    if (!_isTouch) return;
    _currentSize = _strapController->ExtrudeStrap(_multiplier);
    // Reaching the maximum ends the growth as a release would, without waiting for the finger to
    // lift.
    if (_currentSize >= _maxSize) PlankProcess();
}

// Judges the strap's length, with three outcomes: too short and the player tries again, a walk, or
// a fall.
void PlankStrapState::PlankProcess() {
    if (_audioManager) _audioManager->Stop(PlankMusic::PlankExtrude);
    Behaviours::Strap* strap = _strapController->Instance();
    auto reset = [&] {
        if (strap) strap->ResetStrap();
        _currentSize = 0;
    };
    // A mere tap costs nothing: the strap is reset and the state stays, ready for the next press.
    if (_currentSize <= MINIMAL_SIZE_VALUE) {
        reset();
        return;
    }
    const auto [score, bubble] =
        _scoreCalculator->GetScore(static_cast<float>(_gameplayManager->DistanceBetweenBuildings()), _currentSize);
    const bool alive = score > 0;
    // A score of 0 on building counter 0 falls through to the reset below, while the same score on
    // counter 3 is passed to AddScore and leads to the fall.
    if (alive || _progressManager->BuildingCounter() != 0) {
        _progressManager->AddScore(score, bubble);
        _stateMachine->SetState(PlankAnimationState::Creator(alive));
        return;
    }
    // The first gap cannot be lost.
    reset();
}

Utils::StateMachine::StateCreator PlankAnimationState::Creator(bool isAlive) {
    return [isAlive](engine::Container& container) -> std::shared_ptr<Utils::StateMachine::BaseState> {
        // The flag travels in its own small type, so Inject can ask for it by type like any other
        // dependency.
        return container.Instantiate<PlankAnimationState>(IsAlive{isAlive});
    };
}

void PlankAnimationState::Inject(engine::Injector& in) {
    in.Resolve(_gameplayManager);
    in.Resolve(_animationManager);
    in.Resolve(_stateMachine);
    in.TryResolve(_modalProcessor);
    in.Resolve(_miniGameManager);
    IsAlive alive;
    in.Resolve(alive);
    _isAlive = alive.value;
}

void PlankAnimationState::Enter() {
    auto animation = _animationManager;
    auto gameplay = _gameplayManager;
    if (_isAlive) {
        // The next level is prepared only after the walk has ended. Passing true makes a resume
        // wait for both steps, and the strap state follows only if neither throws.
        _stateMachine->RunSequence(
            [animation, gameplay]() -> engine::Task<> {
                co_await animation->AliveAnimation();
                co_await gameplay->InitNextLevel();
            },
            true);
        return;
    }
    // Set before the sequence starts, so a resume during the fall cannot enter the strap state.
    _stateMachine->MarkGameOverComing();
    std::weak_ptr<MiniGamePlankStateMachine> machine = _stateMachine;
    auto manager = _miniGameManager;
    _stateMachine->RunSequence(
        [animation, manager, machine]() -> engine::Task<> {
            co_await animation->AnimationOfDeath();
            co_await engine::DelayMs(GAME_OVER_DELAY_MS);
            // A continue taken meanwhile put the pet back already.
            if (auto m = machine.lock(); m && m->IsGameOverComing()) manager->GameOver();
        },
        false);
}

void PlankRespawnState::Inject(engine::Injector& in) {
    in.Resolve(_gameplayManager);
    in.Resolve(_animationManager);
    in.Resolve(_stateMachine);
    in.Resolve(_buildingsSpawner);
}

void PlankRespawnState::Enter() {
    // Runs before the first building is looked up, so the position below is the one that holds
    // after the respawn.
    _gameplayManager->RespawnOnCurrentLvl();
    auto animation = _animationManager;
    Behaviours::Buildings::Building* first = _buildingsSpawner->BuildingFirst();
    // The position is copied out, so the sequence does not depend on the building pointer; without
    // a first building the default vector is used.
    const engine::Vector3 at = first ? first->GetTransform()->GetPosition() : engine::Vector3{};
    _stateMachine->RunSequence([animation, at] { return animation->RespawnTumbo(at); }, true);
}

}  // namespace Game::MiniGames::Plank::PlankStateMachine::PlankStates
