#pragma once

#include "engine/object/Behaviour.h"

namespace Game::LightSweep {

// Swaps a sibling particle renderer's material for the scene's shared sweep copy once, then removes itself.
class ParticleSystemOfLSM : public engine::Behaviour {
public:
    ParticleSystemOfLSM() = default;
    ParticleSystemOfLSM(const ParticleSystemOfLSM& other) : Behaviour(other) {}

protected:
    void Start() override;
};

}  // namespace Game::LightSweep
