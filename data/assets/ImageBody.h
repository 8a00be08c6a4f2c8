#pragma once

#include "data/assets/BundleImageBody.h"

#include <string>

// Puts the sprite `spriteName` of the bundle at `url` into the image control of its object.
class ImageBody : public BundleImageBody<engine::Image, engine::Sprite> {
public:
    std::string spriteName;

    ImageBody() = default;
    ImageBody(const ImageBody& other) : BundleImageBody(other), spriteName(other.spriteName) {}

protected:
    const std::string& AssetName() const override { return spriteName; }
    const char* LogSource() const override { return "ImageBody"; }
};
