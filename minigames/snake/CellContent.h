#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game::MiniGames::Snake {

class Cell;

// What stands in a cell: a segment of the snake or the box. A cell names at most one content, the one
// placed in it last; leaving a cell clears it only if the cell still names the one leaving.
class CellContent : public engine::Component {
public:
    Cell* GetCell() const;
    void SetCell(Cell* cell);

protected:
    engine::Ref<Cell> _cell;
};

}  // namespace Game::MiniGames::Snake
