/*
 * Shifts the whole snake by one cell, working from the tail at index 0 to the head at the back. It
 * records the tail's old state first, then moves the body, then the head.
 */
#include "minigames/snake/MoveUpdateHandler.h"

#include "engine/di/Injector.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SnakeSegmentsManager.h"

namespace Game::MiniGames::Snake {

void MoveUpdateHandler::Inject(engine::Injector& in) {
    in.Resolve(_snakeSegmentsManager);
    _field = engine::Ref<Field>(in.Resolve<Field>());
}

engine::Task<bool> MoveUpdateHandler::Update(Direction direction, std::function<void()>) {
    auto& segments = _snakeSegmentsManager->Segments();
    Field* field = _field.Get();
    SnakeSegment* tail = _snakeSegmentsManager->Tail();
    if (!field || !tail) co_return false;
    // Must come before the loop, which overwrites the tail's cell and direction.
    _snakeSegmentsManager->RecordAction({SnakeActionType::Move, tail->GetCell(), tail->GetDirection()});
    // Going up from the tail, each segment copies a neighbour that hasn't moved yet: cells A, B, C
    // with target D become B, C, D.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        SnakeSegment* segment = segments[i].Get();
        SnakeSegment* next = segments[i + 1].Get();
        if (!segment || !next) continue;
        // Has to be worked out before SetCell, after which both segments name the same cell.
        const bool looped = Field::IsLoopedCells(segment->GetCell(), next->GetCell());
        segment->SetCell(next->GetCell());
        segment->SetDirection(next->GetDirection());
        segment->MoveToCell(true, looped, -1).Forget();
    }
    SnakeSegment* head = _snakeSegmentsManager->Head();
    Cell* target = field->GetNeighbourCell(head->GetCell(), direction);
    const bool looped = Field::IsLoopedCells(head->GetCell(), target);
    head->SetCell(target);
    head->SetDirection(direction);
    head->MoveToCell(true, looped, -1).Forget();
    // Starts as Up, so a first step upwards raises no turn.
    if (direction != _prevDirection) _onTurn.Invoke();
    _prevDirection = direction;
    _snakeSegmentsManager->Walk();
    co_return false;
}

}  // namespace Game::MiniGames::Snake
