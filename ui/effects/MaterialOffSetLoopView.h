#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "ui/effects/MaterialSevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

#include <memory>
#include <string>
#include <vector>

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

// Like PropertyMat, without checking that the material declares the property.
class LogoLightPropertyMat : public engine::Behaviour {
public:
    engine::Vector2 blendTexOffset;
    LogoLightPropertyMat() = default;
    LogoLightPropertyMat(const LogoLightPropertyMat& other) : Behaviour(other), blendTexOffset(other.blendTexOffset) {}

protected:
    void Update() override;
};

// Gives a particle system one of its materials (as material and trail material) and plays it.
class RandomParticleMaterial : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> _particleMaterial;
    engine::Ref<engine::ParticleSystem> _symbolEffect;

    RandomParticleMaterial() = default;
    RandomParticleMaterial(const RandomParticleMaterial& other) = default;

    void randomColor(int32_t getLength);
    void PlayTest();
    void PlayEffect(const std::shared_ptr<engine::Material>& mat);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystemRenderer> _mParticle;
};

// Sets the material service's default material from the template when created.
class MaterialController : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<MaterialSevice> materialService;

    MaterialController() = default;
    MaterialController(const MaterialController& other) = default;

protected:
    void Awake() override;
};

// A UI mask that lets touches through only outside its rectangle.
class InvertMask : public engine::Mask {
public:
    InvertMask() = default;
    InvertMask(const InvertMask& other) : Mask(other) {}
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};
