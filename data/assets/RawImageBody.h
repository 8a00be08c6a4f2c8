#pragma once

#include "data/assets/BundleImageBody.h"

#include <string>

// ImageBody for raw images: the texture `textureName` of the bundle at `url`.
class RawImageBody : public BundleImageBody<engine::RawImage, engine::Texture2D> {
public:
    std::string textureName;

    RawImageBody() = default;
    RawImageBody(const RawImageBody& other) : BundleImageBody(other), textureName(other.textureName) {}

protected:
    const std::string& AssetName() const override { return textureName; }
    const char* LogSource() const override { return "RawImageBody"; }
};
