#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

#include <memory>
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

// Feeds the "_BlendTex" offset that the template's animation moves into the sibling image's
// material, when that material declares it.
class PropertyMat : public engine::Behaviour {
public:
    engine::Vector2 blendTexOffset;
    PropertyMat() = default;
    PropertyMat(const PropertyMat& other) : Behaviour(other), blendTexOffset(other.blendTexOffset) {}

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material_;
};

// A UI mask that lets touches through only outside its rectangle.
class InvertMask : public engine::Mask {
public:
    InvertMask() = default;
    InvertMask(const InvertMask& other) : Mask(other) {}
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};
