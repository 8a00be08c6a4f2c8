#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/services/layout/ILayoutComponent.h"

namespace Korvane {

// A sprite's drawn size, scaled by its object's local scale.
class SpriteRendererLayoutItem : public ILayoutComponent {
public:
    engine::Vector2 size;  // the last measured width and height
    engine::Ref<engine::SpriteRenderer> sp;

    float GetHeight() override;
    float GetWidth() override;
    void UpdateSize();

protected:
    void Awake() override;
};

}  // namespace Korvane
