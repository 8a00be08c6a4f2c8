#pragma once

#include "engine/runtime/Vector.h"
#include "tools/dev/align/ExtentsGetter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

// Aligns a selection on the smallest, largest or reference value of its positions, rotations or
// scales, and passes those values on by one place through it.
class AlignManager {
public:
    // Stored with the tools' settings: do not renumber.
    enum class Landmark : int32_t { minimum = 0, mean = 1, maximum = 2, distributed = 3 };
    using List = std::vector<engine::Transform*>;

    // The components an axis selector picks: (1, 1, 1) all, (1, 0, 0) x, (0, 1, 0) y, (0, 0, 1) z,
    // anything else none (vectors compared as the engine compares them).
    static std::array<bool, 3> SelectedComponents(engine::Vector3 axis);
    // `value` with the selected components taken from `mark`.
    static engine::Vector3 Apply(engine::Vector3 value, engine::Vector3 mark, const std::array<bool, 3>& selected);

    static void AlignPosition(engine::Transform* referenceTransform, const List& transformList, engine::Vector3 axis,
                              Landmark alignType, ExtentsGetter::BoundType boundType);
    static void AlignRotation(engine::Transform* referenceTransform, const List& transformList, engine::Vector3 axis,
                              Landmark alignType);
    static void AlignScale(engine::Transform* referenceTransform, const List& transformList, engine::Vector3 axis,
                           Landmark alignType);
    static void SwitchPosition(const List& transformList);
    static void SwitchRotation(const List& transformList);
    static void SwitchScale(const List& transformList);
    // Drops the object straight down until the bottom of its bounds rests on the nearest collider
    // below it, turned to that surface's slope when asked; over nothing it stays where it was.
    static void FallOnTerrain(engine::Transform* fallingTransform, bool rotateToTerrainAngle,
                              ExtentsGetter::BoundType boundType);
    // The lowest first, so that higher objects land on lower ones already moved.
    static void FallOnTerrain(const List& transformList, bool rotateToTerrainAngle, ExtentsGetter::BoundType boundType);
    static void FallOnTerrain(engine::Transform* fallingTransform) {
        FallOnTerrain(fallingTransform, false, ExtentsGetter::BoundType::Renderer);
    }
    static void FallOnTerrain(const List& transformList) {
        FallOnTerrain(transformList, false, ExtentsGetter::BoundType::Renderer);
    }
};
