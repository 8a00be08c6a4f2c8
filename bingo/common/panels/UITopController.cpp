#include "bingo/common/panels/UITopController.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::UITopController, "Korvane.Bingo.Common.UITopController") { type.Base<Behaviour>(); }

namespace Korvane::Bingo::Common {

void UITopController::Start() { m_OriPosition = transform()->position(); }

void UITopController::ResetPosition() { transform()->SetPosition(m_OriPosition); }

void UITopController::SetScene(int32_t iScene) {
    if (iScene == 0) {
        ResetPosition();
    } else if (iScene == 1) {
        ResetPosition();
        // Along the bar's own x axis, whatever its scale.
        const Vector3 axis = transform()->TransformPoint(Vector3(1, 0, 0)) - transform()->position();
        const float length = axis.magnitude();
        if (length > 0) transform()->SetPosition(m_OriPosition + axis * (1600.0f / length));
    }
}

}  // namespace Korvane::Bingo::Common
