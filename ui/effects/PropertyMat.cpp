/*
 * Copies the animated offset into the image's material at each update. The material is fetched
 * once, in Awake, so one given to the image later is not followed.
 */
#include "ui/effects/PropertyMat.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(PropertyMat, "PropertyMat") {
    type.Base<Behaviour>().Field("blendTexOffset", &PropertyMat::blendTexOffset);
}

void PropertyMat::Awake() {
    if (Image* image = GetComponent<Image>()) material_ = image->material();
}

void PropertyMat::Update() {
    if (material_ && material_->HasProperty("_BlendTex")) material_->SetTextureOffset("_BlendTex", blendTexOffset);
}
