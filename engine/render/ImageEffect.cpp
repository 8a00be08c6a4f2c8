/*
 * On start, either switches the effect off or makes sure it has a material for its shader.
 */
#include "engine/render/ImageEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ImageEffect::Start() {
    if (!RenderTexture::supportsRenderTextures() || !shader || !shader->isSupported()) {
        SetEnabled(false);
        return;
    }
    // A material already on this shader is kept, with its property values.
    if (!material_ || material_->shader() != shader) material_ = std::make_shared<Material>(shader);
}

}  // namespace engine

ENGINE_TYPE(engine::ImageEffect, "engine.ImageEffect") { type.Base<engine::Behaviour>(); }
