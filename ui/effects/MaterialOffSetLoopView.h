#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string>

// Scrolls a texture offset of its sprite's own material by a step at every physics step.
class MaterialOffSetLoopView : public engine::Behaviour {
public:
    std::string shaderPropertyName;
    engine::Vector2 offSetStep;
    engine::Vector2 currentOffset;

    MaterialOffSetLoopView() = default;
    MaterialOffSetLoopView(const MaterialOffSetLoopView& other)
        : Behaviour(other), shaderPropertyName(other.shaderPropertyName), offSetStep(other.offSetStep) {}

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::SpriteRenderer> renderer;
    int32_t propertyID = 0;
};
