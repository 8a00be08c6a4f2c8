#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace TA::Particle {

// A feature effect's particle system, stopped until asked; Play restarts a one-shot effect.
class ParticleControl : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;

    engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }
    void Play();
    void Stop();
    void Skip() { Stop(); }
    void Clear();
    void Pause();

protected:
    void Awake() override { Stop(); }
};

}  // namespace TA::Particle
