/*
 * Steers particles toward Target by reading them out, replacing their velocities and writing them
 * back at every Update.
 */
#include "ui/effects/ParticleToTarget.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

ENGINE_TYPE(ParticleToTarget, "ParticleToTarget") {
    type.Base<engine::Behaviour>().Field("Target", &ParticleToTarget::Target).Field("angle", &ParticleToTarget::angle);
}

void ParticleToTarget::Start() { p = GetComponent<engine::ParticleSystem>(); }

void ParticleToTarget::Update() {
    if (!p || !Target) return;
    const int32_t count = p->GetParticles(particles);
    const engine::Vector3 target = Target->position();
    // `angle` is in radians.
    const float cosA = std::cos(angle), sinA = std::sin(angle);
    for (int32_t i = 0; i < count; ++i) {
        engine::Particle& particle = particles[static_cast<size_t>(i)];
        const float age = particle.startLifetime - particle.remainingLifetime;
        // The direction to the target scaled by age x distance x 10: the offset itself x age x 10.
        const engine::Vector3 v = (target - particle.position) * (age * 10);
        // Turns the velocity in the xy plane. An offset of (2, 0, 0) at age 0.5 gives (10, 0, 0),
        // unchanged at angle 0; at age 0 the velocity is zero.
        particle.velocity = {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA, v.z};
    }
    p->SetParticles(particles, count);
}
