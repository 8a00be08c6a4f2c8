#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

// Steers every living particle of the system on this object towards a target: slowly at birth,
// faster with age and distance, bent into a spiral by `angle` (radians about z).
class ParticleToTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float angle = 0;

    ParticleToTarget() = default;
    ParticleToTarget(const ParticleToTarget& other) : Behaviour(other), Target(other.Target), angle(other.angle) {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> p;
    std::vector<engine::Particle> particles;
};
