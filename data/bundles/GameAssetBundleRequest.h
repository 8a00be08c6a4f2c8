#pragma once

#include "data/bundles/AssetBundleManagerV2.h"
#include "engine/object/GameObject.h"

// A bingo game help bundle, served by the game bundle manager.
class GameAssetBundleRequest : public AssetBundleRequestBase {
public:
    using AssetBundleRequestBase::AssetBundleRequestBase;
    AssetBundleManagerV2* Manager() const override;
    std::shared_ptr<engine::GameObject> GetGameObject() { return GetAsset<engine::GameObject>(); }
};
