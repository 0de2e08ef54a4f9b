#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
// Without a constraint as many columns fit as the width allows; a fixed column or row count fixes one
// side. The grid as a whole is placed within the padding by the child alignment.
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 GetSpacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Corner GetStartCorner() const { return corner_; }
    void SetStartCorner(Corner c) { corner_ = c; }
    StartAxis GetStartAxis() const { return axis_; }
    void SetStartAxis(StartAxis a) { axis_ = a; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int GetConstraintCount() const { return count_; }
    void SetConstraintCount(int n) { count_ = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner corner_ = Corner::UpperLeft;
    StartAxis axis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
};

}  // namespace engine
