/*
 * Builds a checkerboard of cells from the manager's dimensions, reveals it in diagonals and then
 * answers which cell lies where. Initialize has to read the dimensions before any lookup, since
 * bounds, wrapping and the index into _cells all rest on _columns and _rows.
 */
#include "minigames/snake/Field.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/DirectionHelper.h"
#include "minigames/snake/SnakeManager.h"

namespace Game::MiniGames::Snake {
namespace {

// The % operator keeps the dividend's sign: a step left from column 0 of 10 gives -1 % 10 = -1,
// which is lifted to 9.
int Modulo(int value, int divisor) {
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

}  // namespace

void Field::Setup(float cellSize, engine::Prefab firstCell, engine::Prefab secondCell) {
    _cellSize = cellSize;
    _firstCell = std::move(firstCell);
    _secondCell = std::move(secondCell);
}

void Field::Inject(engine::Injector& in) { in.Resolve(_snakeManager); }

engine::Task<> Field::Initialize() {
    const auto& dimensions = _snakeManager->SnakeParams().fieldDimensions;
    _columns = dimensions.x;
    _rows = dimensions.y;
    GenerateCells();
    co_await AnimateCells();
}

void Field::GenerateCells() {
    _cells.clear();
    _cells.reserve(static_cast<std::size_t>(_columns * _rows));
    // An even count has no middle cell, so half a cell is added to keep the grid centred: 4
    // columns lie at -1.5 to 1.5 cells, 5 columns at -2 to 2.
    const float cx = _columns % 2 == 0 ? 0.5f : 0.0f;
    const float cy = _rows % 2 == 0 ? 0.5f : 0.0f;
    for (int x = 0; x < _columns; ++x)
        for (int y = 0; y < _rows; ++y) {
            const engine::Prefab& look = (x + y) % 2 == 0 ? _firstCell : _secondCell;
            engine::GameObject* go = look ? engine::Instantiate(look, GetTransform())
                                          : engine::GameObject::Create("Cell", GetTransform());
            Cell* cell = go ? go->GetComponent<Cell>() : nullptr;
            if (!cell) cell = (go ? go : engine::GameObject::Create("Cell", GetTransform()))->AddComponent<Cell>();
            engine::Transform* t = cell->GetTransform();
            t->SetLocalPosition({_cellSize * (cx + static_cast<float>(x - _columns / 2)), 0,
                                 _cellSize * (cy + static_cast<float>(y - _rows / 2))});
            // Zero scale keeps the cell out of sight until AnimateCells grows it to _cellSize.
            t->SetLocalScale({0, 0, 0});
            cell->SetGridPosition({x, y});
            _cells.push_back(cell);
        }
}

engine::Task<> Field::AnimateCells() {
    // Diagonal k starts k steps after the first on the game clock, not a whole frame per step: at 60 frames a
    // second the sweep keeps its pace, two or three diagonals in one frame.
    const double start = engine::Time::TimeSinceStart();
    const auto elapsedMs = [start] { return (engine::Time::TimeSinceStart() - start) * 1000.0; };
    for (int k = 0; k <= _columns + _rows - 2; ++k) {
        for (Cell* cell : _cells) {
            const GridPosition at = cell->GetGridPosition();
            if (at.x + at.y == k) engine::Tweens::Scale(cell->GetTransform(), _cellSize, REVEAL_TWEEN_SECONDS);
        }
        // Due times count from the common start, so late frames don't add up. A 10 by 10 grid has
        // diagonals 0 to 18 and the last wait is due at 380 ms, while the tweens of that diagonal
        // are still running.
        const double due = static_cast<double>((k + 1) * REVEAL_STEP_MS);
        const auto waited = [elapsedMs, due] { return elapsedMs() + 1e-6 >= due; };
        co_await engine::WaitUntil(waited);
    }
}

Cell* Field::GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= _columns || y >= _rows) return nullptr;
    // Matches the fill order of GenerateCells: with 4 rows, cell (2, 1) is at 2 * 4 + 1 = 9.
    return _cells[static_cast<std::size_t>(x * _rows + y)];
}

Cell* Field::GetCenterCell() const { return GetCell(_columns / 2, _rows / 2); }
// Needs at least 9 rows: 8 rows would give row 4 + 4 = 8, one past the last, and so null.
Cell* Field::GetInitialBoxCell() const { return GetCell(_columns / 2, _rows / 2 + 4); }
// Needs at least 7 columns: 6 columns would give column 3 + 3 = 6, which is outside and null.
Cell* Field::GetSecondBoxCell() const { return GetCell(_columns / 2 + 3, _rows / 2); }

Cell* Field::GetNeighbourCell(const Cell* cell, Direction direction) const {
    if (!cell) return nullptr;
    const GridPosition step = DirectionHelper::ToVector(direction);
    const GridPosition at = cell->GetGridPosition();
    return GetCell(Modulo(at.x + step.x, _columns), Modulo(at.y + step.y, _rows));
}

bool Field::IsLoopedCells(const Cell* cell1, const Cell* cell2) {
    if (!cell1 || !cell2) return false;
    const GridPosition a = cell1->GetGridPosition();
    const GridPosition b = cell2->GetGridPosition();
    // A plain step changes a coordinate by 1, a wrap by the grid's size less 1: from column 9 to 0
    // is 9. With only 2 cells across, a wrap also differs by 1 and counts as plain.
    return std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1;
}

}  // namespace Game::MiniGames::Snake
