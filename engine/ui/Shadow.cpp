/*
 * Limits the shadow's offset, looks up the graphic it belongs to and describes both effect types
 * for reflection.
 */
#include "engine/ui/Shadow.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void Shadow::SetEffectDistance(Vector2 value) {
    constexpr float kMax = 600;
    // Each axis is limited on its own, so {700, -20} becomes {600, -20} and the direction can
    // change.
    effectDistance_ = {std::clamp(value.x, -kMax, kMax), std::clamp(value.y, -kMax, kMax)};
}

Graphic* Shadow::graphic() const { return GetComponent<Graphic>(); }

}  // namespace engine

ENGINE_TYPE(engine::Shadow, "engine.Shadow") {
    using S = engine::Shadow;
    type.Base<engine::UIBehaviour>()
        .Property("effectColor", &S::effectColor, &S::SetEffectColor)
        .Property("effectDistance", &S::effectDistance, &S::SetEffectDistance)
        .Property("useGraphicAlpha", &S::useGraphicAlpha, &S::SetUseGraphicAlpha);
}
// Adds no properties of its own, so an outline has the same settings as a shadow.
ENGINE_TYPE(engine::Outline, "engine.Outline") { type.Base<engine::Shadow>(); }
