#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

// An image drawn only where the masks around it do not draw: a stencil test against the mask
// depth, not-equal instead of equal.
class InvertImage : public engine::Image {
public:
    InvertImage() = default;
    InvertImage(const InvertImage& other) : Image(other) {}

    // Masks between this image and the canvas that sorts it; 0 when the image is not maskable.
    int32_t maskDepth() const;
    // The base material below depth 1 or with an active mask on this object, else the stencil
    // material for the depth (made again only when the depth changes).
    std::shared_ptr<engine::Material> materialForRendering() const override;

private:
    mutable std::shared_ptr<engine::Material> stencilMaterial_;
    mutable int32_t stencilDepth_ = 0;
};
