#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/services/layout/ILayoutComponent.h"

#include <vector>

namespace Korvane {

// Spreads the items below it between two coordinates of one axis, each item's centre where its
// share of the total size puts it. A pass waits for the frame's end, so labels changed in the
// frame report their new sizes.
class AutoLayoutSetter : public engine::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    bool includeGrandChildren = true;
    bool autoUpdate = false;
    engine::Vector2 edgePosition;  // x: start, y: end
    Direction direction = Direction::Vertical;
    std::vector<engine::Ref<ILayoutComponent>> layoutObjects;

    // One pass, when the setter's object is active.
    void UpdateLayout();
    void GetAllObject();

protected:
    void LateUpdate() override {
        if (autoUpdate) UpdateLayout();
    }

private:
    engine::Coroutine DoLayout();
    void Layout();
};

}  // namespace Korvane
