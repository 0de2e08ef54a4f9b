#pragma once
// A layout of pointy-top hexagons on the object's origin: cells `cellSize.x` wide and `cellSize.y` high,
// rows three quarters of a cell apart going up with y, odd rows half a cell to the right.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

struct HexCell {
    int x = 0;
    int y = 0;
    bool operator==(const HexCell&) const = default;
};

class HexGridLayout final : public Component {
public:
    Vector3 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector3 size) { cellSize_ = size; }

    // The world centre of a cell.
    Vector3 CellToWorld(HexCell cell) const;
    // The cell whose centre is nearest; none while the cell size is zero or not finite.
    std::optional<HexCell> WorldToCell(Vector3 world) const;

private:
    Vector3 cellSize_{1, 1, 1};
};

}  // namespace engine
