#pragma once

#include "data/bundles/AssetBundleManagerV2.h"
#include "engine/render/Sprite.h"

// A lobby bundle whose main asset is a sprite.
class SpriteAssetBundleRequest : public AssetBundleRequestBase {
public:
    using AssetBundleRequestBase::AssetBundleRequestBase;
    AssetBundleManagerV2* Manager() const override;
    std::shared_ptr<engine::Sprite> GetSprite();
};
