/*
 * Rewinds the live segment list and action history held by SnakeSegmentsManager when a respawn is
 * requested. Respawn pops actions one at a time, and ProcessSnakeAction sends each to Shrink or
 * MoveBackwards. Both treat the front of the list as the tail and the back as the head. An action
 * is awaited before the next is popped, because its undo starts from the cells the previous one
 * left.
 */
#include "minigames/snake/SnakeRespawnManager.h"

#include <vector>

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/di/Injector.h"
#include "foundation/utils/pools/MonoDespawnParams.h"
#include "minigames/snake/BoxSpawner.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/FieldStateUpdater.h"
#include "minigames/snake/SnakeManager.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SnakeSegmentsManager.h"

namespace Game::MiniGames::Snake {

void SnakeRespawnManager::Inject(engine::Injector& in) {
    in.Resolve(_snakeSegmentsManager);
    _field = engine::Ref<Field>(in.Resolve<Field>());
    in.Resolve(_snakeSegmentPool);
    in.Resolve(_snakeManager);
    in.Resolve(_boxSpawner);
    in.Resolve(_events);
    in.Resolve(_fieldStateUpdater);
}

void SnakeRespawnManager::Initialize() { _events->AddHandler(*this); }
void SnakeRespawnManager::Dispose() { _events->RemoveHandler(*this); }

engine::Task<> SnakeRespawnManager::Respawn() {
    _boxSpawner->Clear();
    _snakeSegmentsManager->Walk();
    auto& history = _snakeSegmentsManager->History();
    // Never more than was recorded: a long go-back count or several continues in a short run.
    for (int i = 0; i < _snakeManager->SnakeParams().respawnGoBackCount && !history.empty(); ++i) {
        // Copied before pop_back, which would leave a reference into the history dangling.
        SnakeAction action = history.back();
        history.pop_back();
        co_await ProcessSnakeAction(action);
    }
    // Spawning waits for the rewind, which changes the cells the snake occupies.
    _boxSpawner->TrySpawn();
    _fieldStateUpdater->Respawn();
}

engine::Task<> SnakeRespawnManager::ProcessSnakeAction(SnakeAction action) {
    if (action.type == SnakeActionType::Grow)
        Shrink();
    else
        co_await MoveBackwards(action);
}

void SnakeRespawnManager::Shrink() {
    auto& segments = _snakeSegmentsManager->Segments();
    // The first companion stays: a growth always stands on one recorded before it.
    if (segments.size() <= 1) return;
    engine::Ref<SnakeSegment> head = segments.back();
    segments.pop_back();
    SnakeSegment* segment = head.Get();
    if (!segment) return;
    // The cell is emptied only while it still holds this segment, so content put there by
    // something else survives.
    if (Cell* cell = segment->GetCell(); cell && cell->GetContent() == segment) cell->SetContent(nullptr);
    _snakeSegmentPool->Despawn(head, {});
}

engine::Task<> SnakeRespawnManager::MoveBackwards(SnakeAction action) {
    auto& segments = _snakeSegmentsManager->Segments();
    std::vector<engine::Task<>> moves;
    // Runs from the head down so that segments[i - 1] still has its old cell when read. With tail,
    // middle and head on A, B and C and action.cell Z, the head goes to B, the middle to A, and
    // the tail to Z after the loop. The opposite order would put all three on Z.
    for (std::size_t i = segments.size(); i-- > 1;) {
        SnakeSegment* segment = segments[i].Get();
        SnakeSegment* before = segments[i - 1].Get();
        if (!segment || !before) continue;
        // Asked before SetCell, since it compares the cell being left with the one being entered.
        const bool looped = Field::IsLoopedCells(segment->GetCell(), before->GetCell());
        segment->SetCell(before->GetCell());
        segment->SetDirection(before->GetDirection());
        moves.push_back(segment->MoveToCell(true, looped, MOVE_BACK_SECONDS));
    }
    if (SnakeSegment* tail = _snakeSegmentsManager->Tail()) {
        const bool looped = Field::IsLoopedCells(tail->GetCell(), action.cell.Get());
        tail->SetCell(action.cell.Get());
        tail->SetDirection(action.direction);
        moves.push_back(tail->MoveToCell(true, looped, MOVE_BACK_SECONDS));
    }
    for (auto& move : moves) co_await move;
}

}  // namespace Game::MiniGames::Snake
