/*
 * Collects the particle systems on waking, clearing the list first so that a repeated call adds no
 * duplicates.
 */
#include "slot/framework/win/WinEmitterEffect.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

void WinEmitterEffect::Awake() {
    particals.clear();
    for (engine::ParticleSystem* particle : GetComponentsInChildren<engine::ParticleSystem>(true))
        particals.emplace_back(particle);
}

ENGINE_TYPE(WinEmitterEffect, "WinEmitterEffect") { type.Base<engine::Behaviour>(); }
