#include "engine/ui/Mask.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && graphic() != nullptr; }

bool Mask::IsRaycastLocationValid(Vector2 point) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    return !rt || rt->ContainsWorldPoint(point);
}

}  // namespace engine

ENGINE_TYPE(engine::Mask, "engine.Mask") {
    type.Base<engine::UIBehaviour>().Property("showMaskGraphic", &engine::Mask::showMaskGraphic,
                                              &engine::Mask::SetShowMaskGraphic);
}
