/*
 * Measures and places children in equal cells. The calculate methods report the size the grid
 * wants on each axis, SetLayoutHorizontal gives the children their cell size, and
 * SetLayoutVertical sets the positions on both axes, since these need both the final width and
 * height. The child list comes from the base class's horizontal calculation, so that pass goes
 * first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// How many cells of `cell` with `spacing` fit into `space`; a non-positive step fits any number.
int Fit(float space, float cell, float spacing) {
    const float step = cell + spacing;
    if (step <= 0) return 1 << 20;
    // A row of n cells has n - 1 gaps, so one spacing is added to the space first: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps rounding from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / step)));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(Children().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count_);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    const float step = cellSize_.x + spacing_.x;
    SetLayoutInputForAxis(PaddingOnAxis(0) + step * minColumns - spacing_.x,
                          PaddingOnAxis(0) + step * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(Children().size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = count_;
    } else {
        // The row count depends on the actual width, so the width must be settled before this
        // runs.
        const float width = Rect()->GetSize().x;
        rows = CeilDiv(n, Fit(width - PaddingOnAxis(0), cellSize_.x, spacing_.x));
    }
    const float height = PaddingOnAxis(1) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : Children()) {
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Vector2 size = Rect()->GetSize();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = count_;
        rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = count_;
        columns = CeilDiv(n, rows);
    } else {
        columns = Fit(size.x - PaddingOnAxis(0), cellSize_.x, spacing_.x);
        rows = Fit(size.y - PaddingOnAxis(1), cellSize_.y, spacing_.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(corner_) % 2, cornerY = static_cast<int>(corner_) / 2;
    int perLine = 0, usedX = 0, usedY = 0;
    if (axis_ == StartAxis::Horizontal) {
        // Counts only the cells in use, so alignment ignores empty columns: 2 children in room for
        // 5 columns are aligned as a block 2 wide.
        perLine = std::clamp(columns, 1, n);
        usedX = perLine;
        usedY = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = std::clamp(rows, 1, n);
        usedY = perLine;
        usedX = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vector2 required(usedX * cellSize_.x + (usedX - 1) * spacing_.x,
                           usedY * cellSize_.y + (usedY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = axis_ == StartAxis::Horizontal ? i % perLine : i / perLine;
        int y = axis_ == StartAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the index for a right-hand start: with 3 columns in use, column 0 becomes 2.
        // Rows are mirrored likewise for a bottom start.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (cellSize_.x + spacing_.x) * x,
                          cellSize_.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (cellSize_.y + spacing_.y) * y,
                          cellSize_.y);
    }
}

}  // namespace engine
