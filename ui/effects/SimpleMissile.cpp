/*
 * Ages and accelerates a missile each frame and moves it along negative z. Once its age passes
 * Life, the timer restarts, the particle effect is deactivated and a named end effect is released
 * at the position held before that frame's move.
 */
#include "ui/effects/SimpleMissile.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(SimpleMissile, "SimpleMissile") {
    type.Base<engine::Behaviour>()
        .Field("Life", &SimpleMissile::Life)
        .Field("OriVelocity", &SimpleMissile::OriVelocity)
        .Field("Accelaration", &SimpleMissile::Accelaration)
        .Field("EndEffect", &SimpleMissile::EndEffect)
        .Field("EffectCache", &SimpleMissile::EffectCache)
        .Method("Reset", &SimpleMissile::Reset);
}

void SimpleMissile::Start() {
    effect_ = GetComponent<engine::ParticleEffect>();
    Reset();
}

// Restores speed and age only; the position stays as it is.
void SimpleMissile::Reset() {
    Velocity = OriVelocity;
    ElapsedTime = 0;
}

void SimpleMissile::Update() {
    const float dt = engine::Time::deltaTime();
    ElapsedTime += dt;
    if (ElapsedTime > Life) {
        ElapsedTime = 0;
        if (effect_) effect_->Deactive();
        if (!EndEffect.empty() && EffectCache) EffectCache->ReleaseEffect(EndEffect, transform()->position());
    }
    // Speed grows before the move: from 50 with acceleration 10 and a 0.1 s frame it becomes 51,
    // and the step is 5.1.
    Velocity += Accelaration * dt;
    // Rotation turns about z only, so forward stays the z axis.
    transform()->SetPosition(transform()->position() - engine::Vector3{0, 0, 1} * (Velocity * dt));
}
