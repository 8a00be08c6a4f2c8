#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/services/layout/ILayoutComponent.h"

#include <vector>

namespace Korvane {

// Stacks the items below it one after another from a start point along one axis, `step` apart;
// Negative runs towards decreasing coordinates, the first item's edge still at the start.
class StepLayoutSetter : public engine::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    enum class StepDirection { Positive = 0, Negative = 1 };

    bool autoUpdate = false;
    engine::Vector2 startPosition;
    Direction direction = Direction::Vertical;
    StepDirection stepDirection = StepDirection::Positive;
    float step = 0;
    std::vector<engine::Ref<ILayoutComponent>> layoutObjects;

    void AutoLayout();
    void GetAllObject() { layoutObjects = CollectLayoutItems(*gameObject()); }

protected:
    void LateUpdate() override {
        if (autoUpdate) AutoLayout();
    }
};

}  // namespace Korvane
