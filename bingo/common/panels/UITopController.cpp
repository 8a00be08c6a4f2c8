/*
 * Works out where the bar goes for the second scene, as an offset from m_OriPosition.
 */
#include "bingo/common/panels/UITopController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::UITopController, "Korvane.Bingo.Common.UITopController") {
    type.Base<::UITopController>();
}

namespace Korvane::Bingo::Common {

// Along the bar's own x axis, whatever its scale.
Vector3 UITopController::SecondScenePosition() const {
    // The difference carries the scale: at an x scale of 2 its length is 2, and the factor 800
    // still gives 1600.
    const Vector3 axis = transform()->TransformPoint(Vector3(1, 0, 0)) - transform()->position();
    const float length = axis.magnitude();
    return length > 0 ? m_OriPosition + axis * (1600.0f / length) : m_OriPosition;
}

}  // namespace Korvane::Bingo::Common
