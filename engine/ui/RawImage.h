#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in the rectangle through a normalised UV rectangle.
class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(const std::shared_ptr<Texture2D>& value) { texture_ = value; }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect value) { uvRect_ = value; }

    std::shared_ptr<Texture2D> mainTexture() const override { return texture_; }
    // The rectangle takes the texture's pixel size times the UV rectangle's size.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
