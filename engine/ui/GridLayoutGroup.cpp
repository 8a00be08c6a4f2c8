/*
 * Measures and places children in a grid of equal cells. The two layout-input passes turn the
 * child count and the constraint into row and column totals, and the two placing passes turn the
 * same settings into positions. Order matters: the row count of a flexible grid comes from the
 * group's own width, so the width must be settled before the vertical input is computed. Placing
 * on the horizontal axis sets just anchors and sizes; the vertical call does the positioning for
 * both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Cells that fit along an axis; huge when cells take no room.
int CellsThatFit(float space, int padding, float cell, float spacing) {
    // Also keeps the division below away from a zero or negative step, as when negative spacing
    // cancels the cell.
    if (cell + spacing <= 0) return INT_MAX;
    // The last cell has no spacing after it, so one spacing is added back: space 320, cell 100,
    // spacing 10 gives 330 / 110 = 3 cells. The 0.001 keeps an exact fit from rounding down to 2.
    const double fit = std::floor((static_cast<double>(space) - padding + spacing + 0.001) / (cell + spacing));
    // Clamped while still a double, since casting a value beyond int range is undefined. A space
    // smaller than one cell still yields 1.
    return static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(INT_MAX)));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass comes before rectChildren_ is counted.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows need 3. The 0.001 stops an exact
        // quotient with a slight float excess from gaining a column.
        minColumns = preferredColumns =
            CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
    } else {
        // A flexible grid can shrink to one column but prefers a near square: 10 children ask for
        // ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // n cells have n - 1 gaps, hence the spacing taken off: 3 columns of 100 with spacing 10 and
    // padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Uses the width the group has now, not the preferred one: 10 children where 4 columns fit
        // make 3 rows.
        const int columns = std::max(1, CellsThatFit(ownSize(0), padding().horizontal(), cellSize_.x, spacing_.x));
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
    }
    const float minSpace = static_cast<float>(padding().vertical()) +
                           (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred height are equal, because the row count is already fixed by this
    // point.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; places follow on the vertical pass, once both sizes are known.
        for (RectTransform* child : rectChildren_) {
            // Both anchors sit at the top-left corner, so the size delta is the child's full size
            // whatever the parent measures.
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Must precede the clamps below: with no children their upper bound would be 0, under the
    // lower bound of 1, which std::clamp does not allow.
    if (count == 0) return;
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns take 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = CellsThatFit(ownSize(0), padding().horizontal(), cellSize_.x, spacing_.x);
        cellCountY = CellsThatFit(ownSize(1), padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's number holds two flags: the low bit means right, the high bit means lower.
    // LowerRight, 3, gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        // cellsPerMainAxis is where the index wraps, while actualX and actualY count the cells in
        // use. With 2 children and room for 5 columns the wrap stays at 5 but actualX is 2, so
        // alignment works on the block that is really filled.
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY =
            std::clamp(cellCountY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX =
            std::clamp(cellCountX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
    // The extent of the used cells without padding, in the form GetStartOffset takes.
    const Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per main axis, child 4 lands at x 1, y 1 for either start axis; child 5
        // lands at x 2, y 1 by rows and x 1, y 2 by columns.
        int x = startAxis_ == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors within the used block: with actualX 3, column 0 becomes column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine

// The numbers must match the enum in the header; SetCellsAlongAxis also does arithmetic on them.
ENGINE_ENUM(engine::GridLayoutGroup::Corner, "engine.GridLayoutGroup.Corner",
            {{0, "UpperLeft"}, {1, "UpperRight"}, {2, "LowerLeft"}, {3, "LowerRight"}});
ENGINE_ENUM(engine::GridLayoutGroup::Axis, "engine.GridLayoutGroup.Axis", {{0, "Horizontal"}, {1, "Vertical"}});
ENGINE_ENUM(engine::GridLayoutGroup::Constraint, "engine.GridLayoutGroup.Constraint",
            {{0, "Flexible"}, {1, "FixedColumnCount"}, {2, "FixedRowCount"}});
ENGINE_TYPE(engine::GridLayoutGroup, "engine.GridLayoutGroup") {
    using G = engine::GridLayoutGroup;
    // Properties go through the setters, so a constraintCount written here is also raised to at
    // least 1.
    type.Base<engine::LayoutGroup>()
        .Property("startCorner", &G::startCorner, &G::SetStartCorner)
        .Property("startAxis", &G::startAxis, &G::SetStartAxis)
        .Property("cellSize", &G::cellSize, &G::SetCellSize)
        .Property("spacing", &G::spacing, &G::SetSpacing)
        .Property("constraint", &G::constraint, &G::SetConstraint)
        .Property("constraintCount", &G::constraintCount, &G::SetConstraintCount);
}
