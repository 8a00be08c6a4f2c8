/*
 * Awake caches the label, and LateUpdate writes the five sweep values into its font material every
 * frame. A subclass decides through ownInstance whether they go to the material the label already
 * has or to a private copy.
 */
#include "ui/effects/TMP_LightSweepSetter.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

#include <memory>

using namespace engine;

ENGINE_TYPE(TMP_LightSweepSetter, "TMP_LightSweepSetter") {
    using S = TMP_LightSweepSetter;
    type.Base<Behaviour>()
        .Field("mainPercentage", &S::mainPercentage)
        .Field("mainAlpha", &S::mainAlpha)
        .Field("syncMain", &S::syncMain)
        .Field("outlinePercentage", &S::outlinePercentage)
        .Field("outlineAlpha", &S::outlineAlpha);
}

void TMP_LightSweepSetter::Awake() { tmp = GetComponent<Text>(); }

void TMP_LightSweepSetter::LateUpdate() {
    Text* label = tmp.Get();
    if (!label || !label->material()) return;
    // The copy waits until the label has a material, and copied_ keeps it to one; otherwise every
    // frame would allocate another.
    if (ownInstance() && !copied_) {
        label->SetMaterial(std::make_shared<Material>(*label->material()));
        copied_ = true;
    }
    // Taken after the swap above, so that the values reach the private copy and not the material
    // it came from.
    Material& material = *label->material();
    material.SetFloat("_MainPercentage", mainPercentage);
    material.SetFloat("_MainAlpha", mainAlpha);
    material.SetFloat("_SYNC", syncMain ? 1.0f : 0.0f);
    material.SetFloat("_OutlinePercentage", outlinePercentage);
    material.SetFloat("_OutlineAlpha", outlineAlpha);
}
