/*
 * Puts a random or a given material on the particle renderer that Awake looks up, then plays the
 * system. Without a renderer the material step is skipped and the system still plays.
 */
#include "ui/effects/RandomParticleMaterial.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/runtime/Random.h"

using namespace engine;

ENGINE_TYPE(RandomParticleMaterial, "RandomParticleMaterial") {
    type.Base<Behaviour>()
        .Field("_particleMaterial", &RandomParticleMaterial::_particleMaterial)
        .Field("_symbolEffect", &RandomParticleMaterial::_symbolEffect)
        .Method("PlayTest", &RandomParticleMaterial::PlayTest);
}

void RandomParticleMaterial::Awake() {
    if (ParticleSystem* particles = _symbolEffect.Get()) _mParticle = particles->GetComponent<ParticleSystemRenderer>();
}

void RandomParticleMaterial::randomColor(int32_t getLength) {
    // An empty list arrives here as 0 from PlayTest and leaves the present material in place.
    if (getLength < 1) return;
    // The caller chooses getLength, so the index is checked against the list as well: with 3
    // materials and a getLength of 5, index 4 changes nothing.
    const int32_t index = Random::Global().Next(0, getLength);
    if (ParticleSystemRenderer* renderer = _mParticle.Get();
        renderer && static_cast<size_t>(index) < _particleMaterial.size()) {
        renderer->SetMaterial(_particleMaterial[static_cast<size_t>(index)]);
        renderer->trailMaterial = _particleMaterial[static_cast<size_t>(index)];
    }
}

void RandomParticleMaterial::PlayTest() {
    randomColor(static_cast<int32_t>(_particleMaterial.size()));
    if (ParticleSystem* particles = _symbolEffect.Get()) particles->Play();
}

void RandomParticleMaterial::PlayEffect(const std::shared_ptr<Material>& mat) {
    // The material is set before Play, so that the first new particles already use it. It need not
    // come from _particleMaterial.
    if (ParticleSystemRenderer* renderer = _mParticle.Get()) {
        renderer->SetMaterial(mat);
        renderer->trailMaterial = mat;
    }
    if (ParticleSystem* particles = _symbolEffect.Get()) particles->Play();
}
