/*
 * Binds the request to the lobby's bundle manager and reads the loaded asset as a sprite.
 */
#include "data/bundles/SpriteAssetBundleRequest.h"

#include "data/bundles/LobbyAssetBundleManager.h"

AssetBundleManagerV2* SpriteAssetBundleRequest::Manager() const { return LobbyAssetBundleManager::Instance(); }

std::shared_ptr<engine::Sprite> SpriteAssetBundleRequest::GetSprite() { return GetAsset<engine::Sprite>(); }
