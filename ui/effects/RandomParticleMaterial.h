#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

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
