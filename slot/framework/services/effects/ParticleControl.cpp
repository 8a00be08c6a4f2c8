/*
 * Forwards play, stop, clear and pause requests to one referenced particle system, and does
 * nothing while that reference is empty. Waking calls Stop, so the system stays quiet until Play
 * is asked for.
 */
#include "slot/framework/services/effects/ParticleControl.h"

#include "engine/reflect/TypeBuilder.h"

namespace TA::Particle {

void ParticleControl::Play() {
    engine::ParticleSystem* system = _particleSystem.Get();
    if (!system) return;
    // A one-shot system is emptied first, so that Play begins it again even in the middle of a
    // run. A looping one keeps its live particles.
    if (!system->main.loop) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    system->Play();
}

void ParticleControl::Stop() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) system->Stop();
}

void ParticleControl::Clear() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) system->Clear();
}

void ParticleControl::Pause() {
    if (engine::ParticleSystem* system = _particleSystem.Get()) system->Pause();
}

}  // namespace TA::Particle

ENGINE_TYPE(TA::Particle::ParticleControl, "TA.Particle.ParticleControl") {
    using TA::Particle::ParticleControl;
    type.Base<engine::Behaviour>()
        .Field("_particleSystem", &ParticleControl::_particleSystem)
        .Method("Play", &ParticleControl::Play)
        .Method("Stop", &ParticleControl::Stop)
        .Method("Skip", &ParticleControl::Skip)
        .Method("Clear", &ParticleControl::Clear)
        .Method("Pause", &ParticleControl::Pause);
}
