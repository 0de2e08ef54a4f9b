/*
 * Keeps the board's slots in one row-by-row array and answers who neighbours whom, where a slot
 * lies in the world and how items rotate between slots. LevelGrid owns the slots, while
 * LevelGridArea owns none and passes its calls on to the board after shifting or checking
 * coordinates. Slots carry board coordinates, also when they are reached through an area. The
 * neighbour search in the base class builds on the virtual GetNeighbor, so its result ends at the
 * edges of the grid or area that was asked.
 */
#include "minigames/bubbles/LevelGrid.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/WhenAll.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/bubbles/LevelItem.h"

namespace Game::MiniGames::ZuzazuZoziz {

LevelItem* LevelGridSlot::Item() const { return item.Get(); }

std::vector<LevelGridSlot*> BaseLevelGrid::GetNeighbors(const LevelGridSlot& forSlot) const {
    std::vector<LevelGridSlot*> neighbors;
    for (OffsetDirection d : {OffsetDirection::L, OffsetDirection::R, OffsetDirection::TL, OffsetDirection::TR,
                              OffsetDirection::BL, OffsetDirection::BR})
        if (LevelGridSlot* n = GetNeighbor(forSlot, d)) neighbors.push_back(n);
    return neighbors;
}

// The column shift comes from the parity of the neighbour's row, and an area adds its first row
// before that lookup, so the answer depends on which grid is asked. In a play zone starting at row
// 1, slot (3, 2) looks up row 1 + 1 = 2, which is even and gives -1: TL is (2, 1) and TR is (3,
// 1).
GridPos BaseLevelGrid::GetDirectionOffset(const LevelGridSlot& forSlot, OffsetDirection direction) const {
    const int r = forSlot.Row();
    switch (direction) {
        case OffsetDirection::L: return {-1, 0};
        case OffsetDirection::R: return {1, 0};
        case OffsetDirection::TL: return {GetRowColumnsIndexOffset(r - 1), -1};
        case OffsetDirection::TR: return {GetRowColumnsIndexOffset(r - 1) + 1, -1};
        case OffsetDirection::BL: return {GetRowColumnsIndexOffset(r + 1), 1};
        case OffsetDirection::BR: return {GetRowColumnsIndexOffset(r + 1) + 1, 1};
    }
    throw std::invalid_argument("Unknown OffsetDirection: " + std::to_string(static_cast<int>(direction)));
}

// Compares slots by address; b is found only if it lies within this grid.
bool BaseLevelGrid::AreNeighbors(const LevelGridSlot& a, const LevelGridSlot& b) const {
    for (LevelGridSlot* n : GetNeighbors(a))
        if (n == &b) return true;
    return false;
}

LevelGrid::LevelGrid(engine::HexGridLayout* renderGrid, int width, int height, bool useOddOffsetRule)
    : _renderGrid(renderGrid),
      _rows(height > 0 ? height : 0),
      _columns(width > 0 ? width : 0),
      _isOddOffsetRuleUsed(useOddOffsetRule),
      _grid(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_columns)) {
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns; ++column) Set(row, column, std::make_unique<LevelGridSlot>());
}

LevelGridSlot* LevelGrid::At(int row, int column) const {
    // Neighbour lookups rely on null beyond the edges. The column needs its own test: on a board 7
    // wide, row 2 column 7 would give index 21, which is row 3 column 0.
    if (row < 0 || column < 0 || row >= _rows || column >= _columns) return nullptr;
    return _grid[static_cast<std::size_t>(row * _columns + column)].get();
}

// Replacing a slot destroys the old one, so pointers to it must not be kept. A null slot is
// accepted and makes At return null for that cell.
void LevelGrid::Set(int row, int column, std::unique_ptr<LevelGridSlot> slot) {
    if (row < 0 || column < 0 || row >= _rows || column >= _columns)
        throw std::out_of_range("LevelGrid: no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
    if (slot) slot->SetEnvironmentInfo(this, row, column);
    _grid[static_cast<std::size_t>(row * _columns + column)] = std::move(slot);
}

engine::Vector3 LevelGrid::GetSlotWorldPos(const LevelGridSlot& slot) const {
    const engine::HexGridLayout* layout = _renderGrid.Get();
    if (!layout) return {};
    // The row is negated because rows count downwards while the layout's y goes up.
    return layout->CellToWorld({slot.Column(), -slot.Row()});
}

int LevelGrid::GetRowColumnsIndexOffset(int row) const {
    // The bit test also holds for row -1, asked for from row 0, and counts it as odd.
    const bool odd = (row & 1) != 0;
    if (_isOddOffsetRuleUsed) return odd ? -1 : 0;
    return odd ? 0 : -1;
}

engine::Task<> LevelGrid::SwapSlotsItems(const std::vector<LevelGridSlot*>& slots, bool isAnimated, float duration) {
    if (slots.empty()) return engine::Task<>::CompletedTask();
    // Starting with the last item makes one pass enough: for X, Y, Z the carried Z goes into the
    // first slot, X into the second and Y into the third.
    engine::Ref<LevelItem> carried = slots.back()->item;
    for (LevelGridSlot* slot : slots) std::swap(carried, slot->item);
    std::vector<engine::Task<>> moves;
    // Runs after all exchanges, so each item heads for its final slot.
    for (LevelGridSlot* slot : slots)
        if (LevelItem* item = slot->Item()) moves.push_back(item->MoveTo(GetSlotWorldPos(*slot), isAnimated, duration));
    return engine::WhenAll(std::move(moves));
}

LevelGridSlot* LevelGrid::GetNeighbor(const LevelGridSlot& forSlot, OffsetDirection direction) const {
    const GridPos offset = GetDirectionOffset(forSlot, direction);
    return At(forSlot.Row() + offset.y, forSlot.Column() + offset.x);
}

void LevelGrid::AdjustRenderGridSize(const engine::Camera& camera, int width, int height) {
    engine::HexGridLayout* layout = _renderGrid.Get();
    if (!layout) return;
    // With orthographic size 8, aspect 0.5625 and width 7, the view is 9 wide and a is 9 / 8 =
    // 1.125. Rows lie 0.75 * b apart, and with height 10 row 0 sits 5.5 steps above the centre, so
    // play rows 1 to 10 run evenly from 4.5 steps above to 4.5 below.
    const float a = 2.0f * camera.GetOrthographicSize() * camera.GetAspect() / static_cast<float>(width + 1);
    const float b = 2.0f * a / 1.7320508f;
    layout->SetCellSize({a, b, 1});
    layout->GetTransform()->SetPosition({a * 0.25f - a * static_cast<float>(width) * 0.5f,
                                         0.75f * b * static_cast<float>(height + 1) * 0.5f, 0});
}

LevelGridArea::LevelGridArea(LevelGrid& grid, GridPos offset, int width, int height)
    : _grid(&grid), _min(offset), _max{offset.x + width, offset.y + height}, _rows(height), _columns(width) {}

// Checks only the board's bounds: row -1 of the play zone gives a spawn slot. GetNeighbor
// therefore tests the window itself.
LevelGridSlot* LevelGridArea::At(int row, int column) const { return _grid->At(row + _min.y, column + _min.x); }

LevelGridSlot* LevelGridArea::GetNeighbor(const LevelGridSlot& forSlot, OffsetDirection direction) const {
    const GridPos offset = GetDirectionOffset(forSlot, direction);
    const int column = forSlot.Column() + offset.x - _min.x;
    const int row = forSlot.Row() + offset.y - _min.y;
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) return nullptr;
    return At(row, column);
}

// The upper bounds are exclusive: offset (0, 1) with size 7 by 10 covers rows 1 to 10.
bool LevelGridArea::IsInArea(const LevelGridSlot& slot) const {
    return _min.y <= slot.Row() && slot.Row() < _max.y && _min.x <= slot.Column() && slot.Column() < _max.x;
}

}  // namespace Game::MiniGames::ZuzazuZoziz
