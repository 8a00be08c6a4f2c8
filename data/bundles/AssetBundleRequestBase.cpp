/*
 * Supplies a Manager that throws, so unloading works only for request kinds that override it.
 */
#include "data/bundles/AssetBundleRequestBase.h"

#include "data/bundles/AssetBundleManagerV2.h"

#include <stdexcept>

AssetBundleManagerV2* AssetBundleRequestBase::Manager() const {
    throw std::logic_error("[Error] the function Manager must be override.");
}

void AssetBundleRequestBase::UnloadAssetBundle() { Manager()->UnLoadAssets(AbsolutePath); }
