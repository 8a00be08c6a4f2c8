/*
 * Asks the image at each update until it has a rendering material, keeps that one from then on,
 * and writes the offset into it from the following update.
 */
#include "ui/effects/PropertyMat_Mask.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(PropertyMat_Mask, "PropertyMat_Mask") {
    type.Base<Behaviour>().Field("blendTexOffset", &PropertyMat_Mask::blendTexOffset);
}

void PropertyMat_Mask::Start() { image_ = GetComponent<Image>(); }

void PropertyMat_Mask::Update() {
    if (!material_) {
        if (Image* image = image_.Get()) material_ = image->materialForRendering();
        return;
    }
    if (material_->HasProperty("_BlendTex")) material_->SetTextureOffset("_BlendTex", blendTexOffset);
}
