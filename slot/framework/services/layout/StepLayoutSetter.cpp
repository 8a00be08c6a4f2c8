/*
 * Stacks layout items edge to edge with a fixed gap, gathering them anew on each pass. Unlike
 * AutoLayoutSetter it positions them at once, without waiting for the frame's end, so it uses the
 * sizes reported at the time of the call.
 */
#include "slot/framework/services/layout/StepLayoutSetter.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void StepLayoutSetter::AutoLayout() {
    GetAllObject();
    const bool horizontal = direction == Direction::Horizontal;
    const float sign = stepDirection == StepDirection::Negative ? -1.0f : 1.0f;
    const engine::Vector2 gap = horizontal ? engine::Vector2(step, 0) : engine::Vector2(0, step);
    engine::Vector2 cursor = startPosition;
    for (ILayoutComponent* item : LiveLayoutItems(layoutObjects)) {
        const float size = horizontal ? item->GetWidth() : item->GetHeight();
        // Signed half extent, which leads from the item's near edge to its centre.
        const engine::Vector2 half = (horizontal ? engine::Vector2(size, 0) : engine::Vector2(0, size)) * (sign / 2);
        const engine::Vector2 centre = cursor + half;
        item->transform()->SetLocalPosition(engine::Vector3(centre.x, centre.y, 0));
        // Moves past the item and the gap. Going Negative from 0 with step 10 and sizes 100 and
        // 50, the centres are -50 and -135, and the cursor goes to -110, then -170. An item of
        // size 0 still uses up a gap.
        cursor = cursor + half * 2 + gap * sign;
    }
}

}  // namespace Korvane

ENGINE_ENUM(Korvane::StepLayoutSetter::Direction, "Korvane.StepLayoutSetter.Direction",
            {{0, "Vertical"}, {1, "Horizontal"}});
ENGINE_ENUM(Korvane::StepLayoutSetter::StepDirection, "Korvane.StepLayoutSetter.StepDirection",
            {{0, "Positive"}, {1, "Negative"}});
ENGINE_TYPE(Korvane::StepLayoutSetter, "Korvane.StepLayoutSetter") {
    using Korvane::StepLayoutSetter;
    type.Base<engine::Behaviour>()
        .Field("autoUpdate", &StepLayoutSetter::autoUpdate)
        .Field("startPosition", &StepLayoutSetter::startPosition)
        .Field("direction", &StepLayoutSetter::direction)
        .Field("stepDirection", &StepLayoutSetter::stepDirection)
        .Field("step", &StepLayoutSetter::step)
        .Method("AutoLayout", &StepLayoutSetter::AutoLayout);
}
