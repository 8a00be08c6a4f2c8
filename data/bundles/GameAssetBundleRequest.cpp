#include "data/bundles/GameAssetBundleRequest.h"

#include "data/bundles/GameAssetbundleManager.h"

AssetBundleManagerV2* GameAssetBundleRequest::Manager() const { return GameAssetbundleManager::Instance(); }
