#pragma once
// The snake's body, tail first and head last, which companion comes next (each of the nine once per
// cycle, in random order) and the history of moves and growths that a continue winds back.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "minigames/snake/Direction.h"
#include "minigames/snake/SnakeAction.h"
#include "minigames/snake/SnakeSegmentPool.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Snake {

class Cell;
class Field;
class SnakeSegment;

class SnakeSegmentsManager final {
public:
    static constexpr float DROP_SECONDS = 1.0f;

    SnakeSegmentsManager();
    void Inject(engine::Injector& in);

    // The first segment drops into the centre cell, facing up.
    engine::Task<> Initialize();
    SnakeSegment* SpawnAt(Cell* cell, Direction direction);

    void Walk();
    void Idle();
    void RecordAction(SnakeAction action) { _history.push_back(std::move(action)); }

    // Index 0 is the tail.
    const std::vector<engine::Ref<SnakeSegment>>& Segments() const { return _segments; }
    std::vector<engine::Ref<SnakeSegment>>& Segments() { return _segments; }
    SnakeSegment* Head() const { return _segments.empty() ? nullptr : _segments.back().Get(); }
    SnakeSegment* Tail() const { return _segments.empty() ? nullptr : _segments.front().Get(); }
    // The newest action last.
    std::vector<SnakeAction>& History() { return _history; }
    const std::vector<std::string>& IdsList() const { return _idsList; }
    // The companions, in their listed order.
    static const std::vector<std::string>& CompanionIds();

private:
    std::vector<engine::Ref<SnakeSegment>> _segments;
    std::vector<std::string> _idsList;
    std::vector<std::string> _idsListInstance;
    std::vector<SnakeAction> _history;
    std::shared_ptr<SnakeSegmentPool> _snakeSegmentPool;
    std::shared_ptr<Field> _field;
};

}  // namespace Game::MiniGames::Snake
