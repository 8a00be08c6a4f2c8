/*
 * Writes blendTexOffset to the "_BlendTex" offset of the sibling image's material at every Update,
 * so a change to the field shows without a further call; with no image or material it does
 * nothing.
 */
#include "ui/effects/LogoLightPropertyMat.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(LogoLightPropertyMat, "LogoLightPropertyMat") {
    type.Base<Behaviour>().Field("blendTexOffset", &LogoLightPropertyMat::blendTexOffset);
}

void LogoLightPropertyMat::Update() {
    if (Image* image = GetComponent<Image>())
        if (std::shared_ptr<Material> material = image->material())
            material->SetTextureOffset("_BlendTex", blendTexOffset);
}
