/*
 * Puts a sprite on a UI image, sizing it only after the sprite is set so the new sprite's pixels
 * count.
 */
#include "core/extensions/ImageExtension.h"

void ImageExtension::ExSetSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                                 bool isNativeSize) {
    if (!image) return;
    if (!sprite) {
        image->SetEnabled(false);
        return;
    }
    image->SetSprite(sprite);
    if (isNativeSize) image->SetNativeSize();
    image->SetEnabled(true);
}
