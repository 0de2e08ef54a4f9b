/*
 * Handles the step on which the cell ahead holds the box: the snake gains a segment, the box
 * collapses, and after a wait the score, the next box and the history entry follow. The step loop
 * awaits all this, so no other step runs meanwhile, and the true result keeps Move out of this
 * step.
 */
#include "minigames/snake/GrowUpdateHandler.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/snake/Box.h"
#include "minigames/snake/BoxSpawner.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SnakeSegmentsManager.h"

namespace Game::MiniGames::Snake {

void GrowUpdateHandler::Inject(engine::Injector& in) {
    in.Resolve(_snakeSegmentsManager);
    _field = engine::Ref<Field>(in.Resolve<Field>());
    in.Resolve(_boxSpawner);
    in.Resolve(_miniGameProgressManager);
}

engine::Task<bool> GrowUpdateHandler::Update(Direction direction, std::function<void()>) {
    Field* field = _field.Get();
    SnakeSegment* head = _snakeSegmentsManager->Head();
    if (!field || !head) co_return false;
    Cell* next = field->GetNeighbourCell(head->GetCell(), direction);
    Box* box = next ? dynamic_cast<Box*>(next->GetContent()) : nullptr;
    if (!box) co_return false;

    if (SnakeSegment* grown = _snakeSegmentsManager->SpawnAt(next, direction)) {
        engine::Transform* t = grown->GetTransform();
        // The segment's own scale is the tween's goal, so it has to be read before it is zeroed.
        const engine::Vector3 scale = t->GetLocalScale();
        t->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(t, scale, GROW_SECONDS);
    }
    _snakeSegmentsManager->Idle();
    box->CollapseAnimation();
    _onBoxCollected.Invoke();
    co_await engine::DelayMs(static_cast<int>(std::floor(COLLAPSE_WAIT_DURATION * 1000)));
    // The spawner is asked again because the box may have changed during the wait.
    if (Box* still = _boxSpawner->GetBox()) still->GetGameObject()->SetActive(false);
    _miniGameProgressManager->AddScore(1);
    // True until the first box is collected; its successor goes to the fixed cell, all later ones
    // to a random free one.
    if (_isSecondBox) {
        if (Field* f = _field.Get()) _boxSpawner->SpawnAt(f->GetSecondBoxCell());
        _isSecondBox = false;
    } else {
        _boxSpawner->TrySpawn();
    }
    _snakeSegmentsManager->RecordAction({SnakeActionType::Grow, nullptr, Direction::Left});
    co_return true;
}

}  // namespace Game::MiniGames::Snake
