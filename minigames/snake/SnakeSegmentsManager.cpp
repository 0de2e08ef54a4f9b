/*
 * Grows the snake by one companion at a time: SpawnAt draws an id from what is left of the cycle,
 * gets a segment for it from the pool and appends that segment, so the newest one is the head.
 * Initialize starts a fresh cycle and drops the first segment in. Inject has to run before both,
 * since they rely on the pool and the field.
 */
#include "minigames/snake/SnakeSegmentsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/SnakeSegment.h"

namespace Game::MiniGames::Snake {

const std::vector<std::string>& SnakeSegmentsManager::CompanionIds() {
    static const std::vector<std::string> ids{"Bat", "Clower", "Cube", "Cucumber", "Dino", "Egg", "MrBlue", "Orange", "Tumbo"};
    return ids;
}

SnakeSegmentsManager::SnakeSegmentsManager() : _idsList(CompanionIds()) {}

void SnakeSegmentsManager::Inject(engine::Injector& in) {
    in.Resolve(_snakeSegmentPool);
    in.Resolve(_field);
}

engine::Task<> SnakeSegmentsManager::Initialize() {
    _idsListInstance = _idsList;
    SnakeSegment* first = SpawnAt(_field->GetCenterCell(), Direction::Up);
    if (!first) co_return;
    engine::Transform* t = first->GetTransform();
    // Taken after SpawnAt, so the drop starts one unit above the segment's own place and ends
    // exactly there.
    const engine::Vector3 at = t->GetPosition();
    t->SetPosition(at + engine::Vector3{0, 1, 0});
    co_await engine::Tweens::Move(t, at, DROP_SECONDS).SetEase(engine::Ease::OutBounce).AwaitCompletion();
}

SnakeSegment* SnakeSegmentsManager::SpawnAt(Cell* cell, Direction direction) {
    // The tenth spawn finds the list empty and refills it with all nine ids, so the last companion
    // of one cycle may also open the next.
    if (_idsListInstance.empty()) _idsListInstance = _idsList;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(_idsListInstance.size()));
    const std::string id = _idsListInstance[static_cast<std::size_t>(index)];
    SnakeSegmentSelector selector(id);
    engine::Ref<SnakeSegment> spawned = _snakeSegmentPool->Spawn({}, {id}, &selector);
    // The id leaves the list only after Spawn returns: a spawn that throws does not use it up, one
    // that yields null does.
    _idsListInstance.erase(_idsListInstance.begin() + index);
    SnakeSegment* segment = spawned.Get();
    if (!segment) return nullptr;
    segment->GetGameObject()->SetActive(true);
    segment->ResetPose();
    segment->SetCell(cell);
    segment->SetDirection(direction);
    segment->MoveToCell(false, false, -1).Forget();
    _segments.push_back(spawned);
    return segment;
}

void SnakeSegmentsManager::Walk() {
    for (const auto& segment : _segments)
        if (SnakeSegment* s = segment.Get()) s->Walk();
}

void SnakeSegmentsManager::Idle() {
    for (const auto& segment : _segments)
        if (SnakeSegment* s = segment.Get()) s->Idle();
}

}  // namespace Game::MiniGames::Snake
