#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

// Sprite setter for UI images.
class ImageExtension {
public:
    // Nothing for a null image. A null sprite hides the image and keeps its previous sprite;
    // otherwise the sprite is set, the image sized to the sprite's pixels when isNativeSize, and
    // the image shown.
    static void ExSetSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                            bool isNativeSize = false);
};
