/*
 * Keeps a running image in accumTexture, blends every new frame into it and shows the result.
 * Start gives up when render textures are unsupported, and OnDisable drops the running image, so
 * re-enabling begins without an old trail.
 */
#include "ui/effects/MotionBlurBingo.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(MotionBlurBingo, "MotionBlurBingo") {
    type.Base<ImageEffect>()
        .Field("blurAmount", &MotionBlurBingo::blurAmount)
        .Field("extraBlur", &MotionBlurBingo::extraBlur);
}

MotionBlurBingo::MotionBlurBingo() { shader = Shader::Find("Hidden/MotionBlurBingo"); }

void MotionBlurBingo::SetEnabled(bool value) {
    Behaviour::SetEnabled(value);
    if (Camera* camera = GetComponent<Camera>()) camera->SetEnabled(value);
}

void MotionBlurBingo::Start() {
    if (!RenderTexture::supportsRenderTextures()) {
        // Also switches off the camera on this object, and the base Start is skipped.
        SetEnabled(false);
        return;
    }
    ImageEffect::Start();
}

void MotionBlurBingo::OnDisable() {
    ImageEffect::OnDisable();
    accumTexture.reset();
}

void MotionBlurBingo::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                    const std::shared_ptr<RenderTexture>& destination) {
    // The first frame and any size change start again from a plain copy of the source, so the
    // blend below never reads a texture without an image.
    if (!accumTexture || accumTexture->width() != source->width() || accumTexture->height() != source->height()) {
        accumTexture = std::make_shared<RenderTexture>(source->width(), source->height(), 0);
        accumTexture->hiddenAndNotSaved = true;
        Graphics::Blit(source, *accumTexture);
    }
    // Shrinking to a quarter and stretching back softens the old trail before the new frame goes
    // in: 1920x1080 passes through 480x270.
    if (extraBlur) {
        std::shared_ptr<RenderTexture> blurred =
            RenderTexture::GetTemporary(source->width() / 4, source->height() / 4, 0);
        Graphics::Blit(accumTexture, *blurred);
        Graphics::Blit(blurred, *accumTexture);
        RenderTexture::ReleaseTemporary(blurred);
    }
    // The clamped value is stored back in the field. A setting of 0.95 becomes 0.8, so
    // "_AccumOrig" gets 0.2.
    blurAmount = std::clamp(blurAmount, 0.0f, 0.8f);
    Material* material = effectMaterial().get();
    if (material) {
        material->SetMainTexture(accumTexture);
        material->SetFloat("_AccumOrig", 1.0f - blurAmount);
    }
    Graphics::Blit(source, *accumTexture, material);
    Graphics::Blit(accumTexture, *destination);
}
