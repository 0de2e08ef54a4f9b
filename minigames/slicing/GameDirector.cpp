/*
 * Initialize and StartGame both launch the same intro-then-stages sequence as a detached routine,
 * while Respawn is awaited by its caller. The routines use a bare `this` and share one
 * cancellation source, so LateDispose and the destructor cancel it. Hit point changes arrive
 * through a listener that pauses the stages, and Respawn resumes them.
 */
#include "minigames/slicing/GameDirector.h"

#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/async/Routines.h"
#include "minigames/slicing/HitPointsManager.h"
#include "minigames/slicing/StagesManager.h"
#include "minigames/slicing/ui/Intro.h"

namespace Game::MiniGames::ZuvurOvezu {

GameDirector::GameDirector(std::shared_ptr<IMiniGameManager> miniGameManager,
                           std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> eventsProvider,
                           std::shared_ptr<HitPointsManager> hitPointsManager,
                           std::shared_ptr<StagesManager> stagesManager, UI::Scenes::ZuvurOvezu::Intro* intro)
    : _miniGameManager(std::move(miniGameManager)),
      _eventsProvider(std::move(eventsProvider)),
      _hitPointsManager(std::move(hitPointsManager)),
      _stagesManager(std::move(stagesManager)),
      _intro(intro) {}

// Covers an object destroyed without LateDispose, whose routine would still refer to it.
GameDirector::~GameDirector() { _lifetime.Cancel(); }

void GameDirector::Initialize() {
    if (_eventsProvider) {
        _eventsProvider->AddHandler(*this);
        // Remembered so that LateDispose removes only a handler that was added, and removes it
        // once.
        _registered = true;
    }
    _hitPointsManager->OnHitPointsChange().AddListener(Utils::Events::Listener<int>(this, &GameDirector::HandleHitPointsChange));
    engine::Routines::Start(_lifetime.Token(), [this] { return StartSequence(); }).Forget();
}

void GameDirector::LateDispose() {
    // Cancelled first, so that a pending intro does not go on to run the stages during teardown.
    _lifetime.Cancel();
    _hitPointsManager->OnHitPointsChange().RemoveListener(
        Utils::Events::Listener<int>(this, &GameDirector::HandleHitPointsChange));
    if (_registered && _eventsProvider) _eventsProvider->RemoveHandler(*this);
    _registered = false;
}

engine::Task<> GameDirector::PresentIntro() {
    // With no intro this finishes at once and the stages follow directly.
    if (auto* intro = _intro.Get()) co_await intro->Present();
}

engine::Task<> GameDirector::StartSequence() {
    co_await PresentIntro();
    _stagesManager->Run();
}

engine::Task<> GameDirector::StartGame() {
    // The sequence is launched and not awaited, so a caller awaiting StartGame is not held until
    // the intro ends.
    engine::Routines::Start(_lifetime.Token(), [this] { return StartSequence(); }).Forget();
    co_return;
}

void GameDirector::HandleHitPointsChange(int hitPoints) {
    if (hitPoints > 0) return;
    // Pausing comes first, so the stages already stand still when the game-over handling begins.
    _stagesManager->Pause();
    _miniGameManager->GameOver();
}

engine::Task<> GameDirector::Respawn() {
    // Refilled before the intro and Resume, so the stages do not go on with zero hit points.
    _hitPointsManager->AddHitPoints(HitPointsManager::MaxHitPoints);
    co_await PresentIntro();
    _stagesManager->Resume();
}

}  // namespace Game::MiniGames::ZuvurOvezu
