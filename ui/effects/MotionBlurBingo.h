#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"

#include <memory>

// Accumulation motion blur on a camera: each image is blended into the images before it, the
// new one weighing 1 - blurAmount.
class MotionBlurBingo : public engine::ImageEffect {
public:
    float blurAmount = 0.8f;
    bool extraBlur = false;
    std::shared_ptr<engine::RenderTexture> accumTexture;

    MotionBlurBingo();
    MotionBlurBingo(const MotionBlurBingo& other)
        : ImageEffect(other), blurAmount(other.blurAmount), extraBlur(other.extraBlur) {}

    // Switches the effect and the camera on its object on or off together.
    void SetEnabled(bool value);

    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

protected:
    void Start() override;
    void OnDisable() override;
};
