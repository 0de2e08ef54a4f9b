/*
 * Runs the opening as one coroutine: the field, then the box, then the first segment, then a wait
 * for a touch before play begins. The pointer listener and the coroutine share _isTapToStart,
 * which is set but never cleared. Other parts follow along through two events, raised in the order
 * animation completed, then start.
 */
#include "minigames/snake/SnakeStartupManager.h"

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/di/Injector.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/snake/BoxSpawner.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/FieldStateUpdater.h"
#include "minigames/snake/SnakeSegmentsManager.h"

namespace Game::MiniGames::Snake {

void SnakeStartupManager::Inject(engine::Injector& in) {
    in.Resolve(_inputService);
    in.Resolve(_snakeSegmentsManager);
    _field = engine::Ref<Field>(in.Resolve<Field>());
    in.Resolve(_boxSpawner);
    in.Resolve(_miniGameManager);
    in.Resolve(_fieldStateUpdater);
}

void SnakeStartupManager::Initialize() {
    // Subscribed before the routine starts, so a touch during the animations already satisfies the
    // wait in Run.
    _inputService->AddPointerDownListener({this, &SnakeStartupManager::HandlePointerDown});
    if (Field* field = _field.Get()) engine::Routines::Start(field, [this]() { return Run(); }).Forget();
}

void SnakeStartupManager::Dispose() {
    _inputService->RemovePointerDownListener({this, &SnakeStartupManager::HandlePointerDown});
}

void SnakeStartupManager::HandlePointerDown(const ::Services::Input::InputPointer&) { _isTapToStart = true; }

engine::Task<> SnakeStartupManager::Run() {
    co_await _field->Initialize();
    _boxSpawner->Initialize();
    co_await _snakeSegmentsManager->Initialize();
    _onAnimationCompleted.Invoke();
    const auto tapped = [this] { return _isTapToStart; };
    co_await engine::WaitUntil(tapped);
    _onStart.Invoke();
    // Set after the event, so a listener of OnStart still reads IsStarted as false.
    _isStarted = true;
    _fieldStateUpdater->Initialize();
    _miniGameManager->StartGame();
}

}  // namespace Game::MiniGames::Snake
