#pragma once

#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIInterfaces.h"

namespace engine {

// Clips what is below it to its rectangle, shrunk by padding (left, bottom, right, top).
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    Vector4 padding() const { return padding_; }
    void SetPadding(Vector4 value) { padding_ = value; }
    Vector2 softness() const { return softness_; }
    void SetSoftness(Vector2 value) { softness_ = value; }
    // The clipping rectangle in the mask's local space.
    Rect clipRect() const;
    bool IsRaycastLocationValid(Vector2 point) const override;

private:
    Vector4 padding_;
    Vector2 softness_;
};

}  // namespace engine
