/*
 * Awake caches the label, and LateUpdate writes the three distortion values into its material
 * every frame.
 */
#include "ui/effects/TMP_SimpleDistortionSetter.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

using namespace engine;

ENGINE_TYPE(TMP_SimpleDistortionSetter, "TMP_SimpleDistortionSetter") {
    using S = TMP_SimpleDistortionSetter;
    type.Base<Behaviour>().Field("xDistort", &S::xDistort).Field("yDistort", &S::yDistort).Field("speed", &S::speed);
}

void TMP_SimpleDistortionSetter::Awake() { tmp = GetComponent<Text>(); }

void TMP_SimpleDistortionSetter::LateUpdate() {
    Text* label = tmp.Get();
    // The material is fetched anew each frame, so one assigned later receives the values too. No
    // copy is made, so labels sharing the material change together.
    if (!label || !label->material()) return;
    label->material()->SetFloat("_XDistort", xDistort);
    label->material()->SetFloat("_YDistort", yDistort);
    label->material()->SetFloat("_Speed", speed);
}
