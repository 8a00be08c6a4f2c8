#include "data/bundles/GameObjectAssetBundleRequest.h"

#include "data/bundles/LobbyAssetBundleManager.h"

AssetBundleManagerV2* GameObjectAssetBundleRequest::Manager() const { return LobbyAssetBundleManager::Instance(); }

std::shared_ptr<engine::GameObject> GameObjectAssetBundleRequest::GetGameObject() {
    return GetAsset<engine::GameObject>();
}

std::shared_ptr<engine::Sprite> GameObjectAssetBundleRequest::GetSprite(const std::string& assetName) {
    return GetAssetByName<engine::Sprite>(assetName);
}
