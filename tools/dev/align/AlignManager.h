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
};
