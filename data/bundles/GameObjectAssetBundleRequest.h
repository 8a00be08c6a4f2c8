#pragma once

#include "data/bundles/AssetBundleManagerV2.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"

// A lobby bundle whose main asset is a template.
class GameObjectAssetBundleRequest : public AssetBundleRequestBase {
public:
    using AssetBundleRequestBase::AssetBundleRequestBase;
    AssetBundleManagerV2* Manager() const override;
    std::shared_ptr<engine::GameObject> GetGameObject();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& assetName);
};
