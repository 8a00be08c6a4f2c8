/*
 * Inverts a mask's touch test: points inside the rectangle are rejected, while a disabled mask or
 * a missing rectangle accepts every point.
 */
#include "ui/effects/InvertMask.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(InvertMask, "InvertMask") { type.Base<Mask>(); }

bool InvertMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    RectTransform* rect = rectTransform();
    return !rect || !rect->ContainsWorldPoint(screenPoint);
}
