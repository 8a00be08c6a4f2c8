#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

// A missile that flies against its forward axis, speeding up, and at the end of each life switches
// its effect off and releases its end effect (when named) from the effect cache where it is.
class SimpleMissile : public engine::Behaviour {
public:
    float Life = 3;
    float OriVelocity = 50;
    float Accelaration = 10;
    std::string EndEffect;
    engine::Ref<engine::EffectCache> EffectCache;
    float ElapsedTime = 0;
    float Velocity = 0;

    SimpleMissile() = default;
    SimpleMissile(const SimpleMissile& other) = default;

    void Reset();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleEffect> effect_;
};
