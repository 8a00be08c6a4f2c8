/*
 * Declares a layout group that splits its work into four overrides: input for width, input for
 * height, then placing along each axis. Both placing overrides share one routine, and the setters
 * merely store a value for the next pass to read.
 */
#pragma once

#include "engine/runtime/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The values are used as bit flags when placing: odd means right, 2 and up means lower.
    // Renumbering them would move the starting corner.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value) { startCorner_ = value; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value) { startAxis_ = value; }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { cellSize_ = value; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { spacing_ = value; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { constraint_ = value; }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int value) { constraintCount_ = value < 1 ? 1 : value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    // Axis 0 sets anchors and sizes, axis 1 positions the children on both axes, so call it with 0
    // first.
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    // Used as a divisor, so it must stay at 1 or more.
    int constraintCount_ = 2;
};

}  // namespace engine
