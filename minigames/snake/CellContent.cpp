/*
 * Keeps a content's link to its cell and the cell's link back in step.
 */
#include "minigames/snake/CellContent.h"

#include "minigames/snake/Cell.h"

namespace Game::MiniGames::Snake {

Cell* CellContent::GetCell() const { return _cell.Get(); }

void CellContent::SetCell(Cell* cell) {
    // In a move the follower enters first, so the cell already names it when the old occupant
    // leaves and must not be cleared.
    if (Cell* previous = _cell.Get(); previous && previous->GetContent() == this) previous->SetContent(nullptr);
    _cell = cell;
    if (cell) cell->SetContent(this);
}

}  // namespace Game::MiniGames::Snake
