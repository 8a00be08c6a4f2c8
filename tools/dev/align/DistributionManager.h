#pragma once

#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

// Spreads a selection evenly between its extremes, in order of position, or snaps it to a grid.
class DistributionManager {
public:
    // Stored with the tools' settings: do not renumber.
    enum class SortAxis : int32_t { None = 0, X = 1, Y = 2, Z = 3 };
    using List = std::vector<engine::Transform*>;

    static void DistributePosition(engine::Transform* activeTransform, const List& transformList, SortAxis sortBy,
                                   engine::Vector3 axis);
    static void DistributeRotation(engine::Transform* activeTransform, const List& transformList, SortAxis sortBy,
                                   engine::Vector3 axis);
    static void DistributeScale(engine::Transform* activeTransform, const List& transformList, SortAxis sortBy,
                                engine::Vector3 axis);
    // The first of the list as the active one, no sort axis, along x.
    static void DistributePosition(const List& transformList);
    static void DistributePositionInGrid(engine::Transform* activeTransform, const List& transformList,
                                         engine::Vector3 gridSize);

    // The difference of the two positions on that axis rounded to a whole number (halves to
    // even), held to the integer range; no difference for an axis that is not a number.
    static int32_t ByVector3PositionX(const engine::Transform* leftMost, const engine::Transform* rightMost);
    static int32_t ByVector3PositionY(const engine::Transform* leftMost, const engine::Transform* rightMost);
    static int32_t ByVector3PositionZ(const engine::Transform* leftMost, const engine::Transform* rightMost);
    // A copy of the list ordered by position on the sort axis (x for None), lowest first. The order
    // is strict, so that the sort is well defined: equal positions keep their list order, and a
    // position that is not a number goes last.
    static List SortedByPosition(const List& transformList, SortAxis sortBy);
};
