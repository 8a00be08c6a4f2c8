#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

// One coin-emitter effect of a big win: every particle system below it, inactive ones included.
class WinEmitterEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particals;

    WinEmitterEffect() = default;
    WinEmitterEffect(const WinEmitterEffect&) = default;

protected:
    void Awake() override;
};
