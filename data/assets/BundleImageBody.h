#pragma once

#include "data/assets/IImageBody.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <string>

namespace engine {
class Image;
class RawImage;
class Sprite;
class Texture2D;
}  // namespace engine

// Puts the asset that the body names from the bundle at `url` into the image control `Control` of
// its object: at creation when the asset is loaded already, else once the asset manager has it. A
// control that already shows an asset, or a body without address or name, is never filled.
template <class Control, class Asset>
class BundleImageBody : public engine::Behaviour, public IImageBody {
public:
    std::string url;

    void SetImage() override;
    bool hasSetImage() const { return _hasSetImage; }

protected:
    BundleImageBody() = default;
    BundleImageBody(const BundleImageBody& other) : Behaviour(other), IImageBody(other), url(other.url) {}

    void Awake() override { SetImage(); }
    void Start() override;
    // The asset's name in the bundle.
    virtual const std::string& AssetName() const = 0;
    // Where a failed load is logged from.
    virtual const char* LogSource() const = 0;

private:
    engine::Coroutine StartRoutine();
    bool _hasSetImage = false;
};

extern template class BundleImageBody<engine::Image, engine::Sprite>;
extern template class BundleImageBody<engine::RawImage, engine::Texture2D>;
