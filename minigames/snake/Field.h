#pragma once
// The grid the snake walks on: columns along the field's local x, rows along its local z, centred on its
// origin. It has no walls: a step off one edge enters at the opposite one.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "minigames/snake/Direction.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Snake {

class Cell;
class SnakeManager;

class Field final : public engine::Component {
public:
    static constexpr int REVEAL_STEP_MS = 20;
    static constexpr float REVEAL_TWEEN_SECONDS = 0.2f;

    // The two looks of the checkerboard; an empty template gives a bare cell (tests).
    void Setup(float cellSize, engine::Prefab firstCell, engine::Prefab secondCell);
    void Inject(engine::Injector& in);

    // Builds the grid and reveals it diagonal by diagonal.
    engine::Task<> Initialize();

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    float CellSize() const { return _cellSize; }
    // None outside the grid.
    Cell* GetCell(int x, int y) const;
    Cell* GetCell(GridPosition at) const { return GetCell(at.x, at.y); }
    // Column by column, x outer and y inner.
    const std::vector<Cell*>& Cells() const { return _cells; }

    Cell* GetCenterCell() const;
    Cell* GetInitialBoxCell() const;
    Cell* GetSecondBoxCell() const;
    Cell* GetNeighbourCell(const Cell* cell, Direction direction) const;
    // True when a one-step move between the cells wrapped around an edge.
    static bool IsLoopedCells(const Cell* cell1, const Cell* cell2);

private:
    void GenerateCells();
    engine::Task<> AnimateCells();

    std::shared_ptr<SnakeManager> _snakeManager;
    float _cellSize = 0.5f;
    engine::Prefab _firstCell;
    engine::Prefab _secondCell;
    int _columns = 0;
    int _rows = 0;
    std::vector<Cell*> _cells;  // children of the field, living as long as it
};

}  // namespace Game::MiniGames::Snake
