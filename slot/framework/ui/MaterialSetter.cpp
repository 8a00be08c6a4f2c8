/*
 * Applies up to three materials once, in Awake, so changing a switch or material field later has
 * no effect by itself. The three assignments are independent of each other.
 */
#include "slot/framework/ui/MaterialSetter.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void MaterialSetter::Awake() {
    // Here and below, only the switch and the renderer are tested; the material is handed over as
    // it is, so an empty field is passed as an empty pointer.
    if (setParticleSystem && particleSystemRenderer) particleSystemRenderer->SetMaterial(particleMaterial);
    if (setTextLabel && meshRenderer) meshRenderer->SetMaterial(tmpMaterial);
    if (setSprite && spriteRenderer) spriteRenderer->SetMaterial(SpriteMaterial);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::MaterialSetter, "Korvane.Slot.MaterialSetter") {
    using Korvane::Slot::MaterialSetter;
    type.Base<engine::Behaviour>()
        .Field("setParticleSystem", &MaterialSetter::setParticleSystem)
        .Field("particleSystemRenderer", &MaterialSetter::particleSystemRenderer)
        .Field("particleMaterial", &MaterialSetter::particleMaterial)
        .Field("setTextLabel", &MaterialSetter::setTextLabel)
        .Field("meshRenderer", &MaterialSetter::meshRenderer)
        .Field("tmpMaterial", &MaterialSetter::tmpMaterial)
        .Field("setSprite", &MaterialSetter::setSprite)
        .Field("spriteRenderer", &MaterialSetter::spriteRenderer)
        .Field("SpriteMaterial", &MaterialSetter::SpriteMaterial);
}
