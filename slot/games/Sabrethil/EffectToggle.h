#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"

namespace Korvane::Slot::Sabrethil {

// Shows and plays a feature's particle effect, or stops and hides it; none does nothing.
inline void ShowEffect(engine::ParticleSystem* effect, bool show) {
    if (!effect) return;
    if (show) {
        effect->gameObject()->SetActive(true);
        effect->Play();
        return;
    }
    effect->Stop();
    effect->gameObject()->SetActive(false);
}

}  // namespace Korvane::Slot::Sabrethil
