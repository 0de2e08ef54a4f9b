#pragma once
// The bubble board: slots in rows and columns laid out as pointy-top hexagons, odd board rows half a cell
// to the right. The level sees it through two windows: the hidden spawn row (row 0) and the play zone below.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/HexGridLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

namespace Game::MiniGames::ZuzazuZoziz {

class LevelItem;
class LevelGrid;

struct GridPos {
    int x = 0;  // column
    int y = 0;  // row
    bool operator==(const GridPos&) const = default;
};

enum class OffsetDirection : int { L = 0, R = 1, TL = 2, TR = 3, BL = 4, BR = 5 };

class LevelGridSlot {
public:
    engine::Ref<LevelItem> item;
    GridPos Pos;

    int Row() const { return Pos.y; }
    int Column() const { return Pos.x; }
    LevelItem* Item() const;
    void SetEnvironmentInfo(LevelGrid* grid, int row, int column) {
        _grid = grid;
        Pos = {column, row};
    }
    LevelGrid* Grid() const { return _grid; }

private:
    LevelGrid* _grid = nullptr;
};

class BaseLevelGrid {
public:
    virtual ~BaseLevelGrid() = default;
    virtual int Rows() const = 0;
    virtual int Columns() const = 0;
    virtual LevelGridSlot* At(int row, int column) const = 0;
    virtual engine::Vector3 GetSlotWorldPos(const LevelGridSlot& slot) const = 0;
    virtual int GetRowColumnsIndexOffset(int row) const = 0;
    // Rotates the items one step forward along the list: slots[i]'s goes to slots[i + 1], the last one's to
    // slots[0]. The slots change at once; the pictures follow over `duration`.
    virtual engine::Task<> SwapSlotsItems(const std::vector<LevelGridSlot*>& slots, bool isAnimated,
                                          float duration) = 0;
    virtual LevelGridSlot* GetNeighbor(const LevelGridSlot& forSlot, OffsetDirection direction) const = 0;

    // In the order L, R, TL, TR, BL, BR, leaving out the missing ones.
    std::vector<LevelGridSlot*> GetNeighbors(const LevelGridSlot& forSlot) const;
    // (column delta, row delta); an unknown direction throws std::invalid_argument.
    GridPos GetDirectionOffset(const LevelGridSlot& forSlot, OffsetDirection direction) const;
    bool AreNeighbors(const LevelGridSlot& a, const LevelGridSlot& b) const;
};

class LevelGrid final : public BaseLevelGrid {
public:
    LevelGrid(engine::HexGridLayout* renderGrid, int width, int height, bool useOddOffsetRule);

    int Rows() const override { return _rows; }
    int Columns() const override { return _columns; }
    LevelGridSlot* At(int row, int column) const override;
    void Set(int row, int column, std::unique_ptr<LevelGridSlot> slot);
    engine::Vector3 GetSlotWorldPos(const LevelGridSlot& slot) const override;
    int GetRowColumnsIndexOffset(int row) const override;
    engine::Task<> SwapSlotsItems(const std::vector<LevelGridSlot*>& slots, bool isAnimated, float duration) override;
    LevelGridSlot* GetNeighbor(const LevelGridSlot& forSlot, OffsetDirection direction) const override;

    // Sizes the layout so that width + 1 cells fill the camera's view, centred, row 0 at the top.
    void AdjustRenderGridSize(const engine::Camera& camera, int width, int height);
    engine::HexGridLayout* RenderGrid() const { return _renderGrid.Get(); }

private:
    engine::Ref<engine::HexGridLayout> _renderGrid;
    int _rows;
    int _columns;
    bool _isOddOffsetRuleUsed;
    std::vector<std::unique_ptr<LevelGridSlot>> _grid;  // [row * columns + column]
};

// A rectangular window onto the board; reads and writes go to the board, shifted by the window's offset.
class LevelGridArea final : public BaseLevelGrid {
public:
    LevelGridArea(LevelGrid& grid, GridPos offset, int width, int height);

    int Rows() const override { return _rows; }
    int Columns() const override { return _columns; }
    LevelGridSlot* At(int row, int column) const override;
    engine::Vector3 GetSlotWorldPos(const LevelGridSlot& slot) const override { return _grid->GetSlotWorldPos(slot); }
    int GetRowColumnsIndexOffset(int row) const override { return _grid->GetRowColumnsIndexOffset(row + _min.y); }
    engine::Task<> SwapSlotsItems(const std::vector<LevelGridSlot*>& slots, bool isAnimated, float duration) override {
        return _grid->SwapSlotsItems(slots, isAnimated, duration);
    }
    LevelGridSlot* GetNeighbor(const LevelGridSlot& forSlot, OffsetDirection direction) const override;

    int GetRowWithOffset(int localRow) const { return localRow + _min.y; }
    int GetColumnWithOffset(int localColumn) const { return localColumn + _min.x; }
    bool IsInArea(const LevelGridSlot& slot) const;

private:
    LevelGrid* _grid;
    GridPos _min;
    GridPos _max;
    int _rows;
    int _columns;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
