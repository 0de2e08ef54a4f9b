/*
 * Runs the snake as one long coroutine: wait until not paused, wait an iteration, then offer the
 * step to the handlers in turn. The start, pause, resume and game-over callbacks steer it only
 * through _isPaused. Swipes write _currentDirection between and during steps, while _usedDirection
 * catches up after the handlers have run. A collision starts the death animation as a routine of
 * its own, which ends by telling the mini-game manager.
 */
#include "minigames/snake/FieldStateUpdater.h"

#include <cmath>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "minigames/snake/DirectionHelper.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/GrowUpdateHandler.h"
#include "minigames/snake/IInputHandler.h"
#include "minigames/snake/MoveUpdateHandler.h"
#include "minigames/snake/SelfCollisionUpdateHandler.h"
#include "minigames/snake/SnakeManager.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SnakeSegmentsManager.h"
#include "minigames/snake/TutorialUpdateHandler.h"

namespace Game::MiniGames::Snake {

void FieldStateUpdater::Inject(engine::Injector& in) {
    // The order matters: the collision check must see the cells before Move changes them, and Grow
    // must stop the step before Move would carry the head into the box's cell.
    _updateHandlersList = {in.Resolve<TutorialUpdateHandler>(), in.Resolve<SelfCollisionUpdateHandler>(),
                           in.Resolve<GrowUpdateHandler>(), in.Resolve<MoveUpdateHandler>()};
    in.Resolve(_inputHandler);
    in.Resolve(_events);
    in.Resolve(_miniGameManager);
    in.Resolve(_snakeManager);
    in.Resolve(_snakeSegmentsManager);
    _field = engine::Ref<Field>(in.Resolve<Field>());
}

void FieldStateUpdater::Initialize() {
    // A second call would subscribe twice and run two loops side by side.
    if (_isRunning) return;
    _isRunning = true;
    _inputHandler->AddDirectionChangeListener({this, &FieldStateUpdater::HandleDirectionChange});
    _events->AddHandler(*this);
    Field* field = _field.Get();
    if (!field) return;
    engine::Routines::Start(field, [this]() { return StepLoop(); }).Forget();
}

void FieldStateUpdater::LateDispose() {
    if (!_isRunning) return;
    _inputHandler->RemoveDirectionChangeListener({this, &FieldStateUpdater::HandleDirectionChange});
    _events->RemoveHandler(*this);
}

engine::Task<> FieldStateUpdater::StepLoop() {
    // A handler can only call this, not await it, so the animation runs apart from the step that
    // set it off.
    const std::function<void()> onGameOver = [this] {
        if (Field* field = _field.Get()) engine::Routines::Start(field, [this]() { return AnimateGameOver(); }).Forget();
    };
    const auto running = [this] { return !_isPaused; };
    while (true) {
        co_await engine::WaitUntil(running);
        // Seconds become whole milliseconds, 0.25 giving 250. The value is read anew on each pass,
        // so a change counts from the next wait on.
        const double ms = std::floor(static_cast<double>(_snakeManager->SnakeParams().iterationTime) * 1000.0);
        // However short the iteration, a step never runs twice in one frame.
        if (ms >= 1)
            co_await engine::DelayMs(static_cast<int>(ms));
        else
            co_await engine::NextFrame();
        try {
            // The direction is read again for each handler, so a turn made while one is awaited
            // reaches the next.
            for (const auto& handler : _updateHandlersList)
                if (co_await handler->Update(_currentDirection, onGameOver)) break;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            // Any other exception ends the loop for good: _isRunning stays true, so Initialize
            // won't start another.
            engine::Log::Exception("snake step", e);
            co_return;
        }
        _usedDirection = _currentDirection;
    }
}

void FieldStateUpdater::HandleDirectionChange(Direction direction) {
    if (!_canChangeDirection) return;
    // Compared with the used direction, not the current one: while walking Up, a quick Left and
    // then Down within one step would otherwise pass as two legal turns and send the head back
    // into its own body.
    if (direction == DirectionHelper::GetOppositeDirection(_usedDirection)) return;
    _currentDirection = direction;
    _onDirectionChange.Invoke(direction);
}

engine::Task<> FieldStateUpdater::StartGame() {
    _isPaused = false;
    co_return;
}
engine::Task<> FieldStateUpdater::Pause() {
    _isPaused = true;
    co_return;
}
engine::Task<> FieldStateUpdater::Resume() {
    _isPaused = false;
    co_return;
}
engine::Task<> FieldStateUpdater::GameOver() {
    _isPaused = true;
    co_return;
}

void FieldStateUpdater::Respawn() {
    _isPaused = false;
    // Both are set, so that the reversal check too goes by the rewound head and not by the way
    // walked before the collision.
    if (SnakeSegment* head = _snakeSegmentsManager->Head()) _currentDirection = _usedDirection = head->GetDirection();
}

engine::Task<> FieldStateUpdater::AnimateGameOver() {
    co_await GameOver();
    const auto& segments = _snakeSegmentsManager->Segments();
    // The head is the last element, so the segments die from head to tail. Five of them take 5 *
    // 50 + 1000 = 1250 ms before the manager is told.
    for (std::size_t i = segments.size(); i-- > 0;) {
        if (SnakeSegment* segment = segments[i].Get()) segment->Death();
        co_await engine::DelayMs(DEATH_STEP_MS);
    }
    co_await engine::DelayMs(DEATH_WAIT_MS);
    _miniGameManager->GameOver();
}

}  // namespace Game::MiniGames::Snake
