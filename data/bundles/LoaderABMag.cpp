#include "data/bundles/LoaderABMag.h"

#include "core/DebugEx.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SampleBundleManager.h"
#include "engine/assets/BundleCache.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

LoaderABMag::LoaderABMag(const LoaderABMag& other)
    : Behaviour(other),
      isCaching(other.isCaching),
      isDirectoryPath(other.isDirectoryPath),
      DirectoryPath(other.DirectoryPath),
      isWebURL(other.isWebURL),
      WebURL(other.WebURL),
      isMobile(other.isMobile),
      m_mobileURL(other.m_mobileURL) {}

void LoaderABMag::Start() { StartCoroutine(Initialize()); }

engine::Coroutine LoaderABMag::Initialize() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (isCaching) engine::BundleCache::ClearCache();
    if (isDirectoryPath) SampleBundleManager::SetSourceAssetBundleDirectory(DirectoryPath);
    if (isWebURL) SampleBundleManager::SetSourceAssetBundleURL(WebURL);
    if (isMobile)
        SampleBundleManager::SetSourceAssetBundleURL(PathSetting::streamingAssetsPath + "/" + m_mobileURL + "/");
    co_yield SampleBundleManager::Initialize();
}

void LoaderABMag::Load(const std::string& assetsBundleName, const std::string& assetName) {
    auto keep = [this](std::shared_ptr<engine::GameObject> prefab) { assetPrefab = std::move(prefab); };
    StartCoroutine(InstantiateGameObjectAsync(assetsBundleName, assetName, keep));
}

engine::Coroutine LoaderABMag::InstantiateGameObjectAsync(
    std::string assetBundleName, std::string assetName,
    std::function<void(std::shared_ptr<engine::GameObject>)> result) {
    const float start = engine::Time::realtimeSinceStartup();
    auto operation = SampleBundleManager::LoadAssetAsync(assetBundleName, assetName, typeid(engine::GameObject));
    while (operation->MoveNext()) co_yield nullptr;
    auto prefab = std::static_pointer_cast<engine::GameObject>(operation->asset());
    if (prefab && result) result(prefab);
    DebugEx::Log(assetName, prefab ? " was" : " was not", " loaded seccessfully in ",
                 engine::Time::realtimeSinceStartup() - start, " seconds");
}

ENGINE_TYPE(LoaderABMag, "LoaderABMag") {
    type.Base<engine::Behaviour>()
        .Field("isCaching", &LoaderABMag::isCaching)
        .Field("isDirectoryPath", &LoaderABMag::isDirectoryPath)
        .Field("DirectoryPath", &LoaderABMag::DirectoryPath)
        .Field("isWebURL", &LoaderABMag::isWebURL)
        .Field("WebURL", &LoaderABMag::WebURL)
        .Field("isMobile", &LoaderABMag::isMobile)
        .Field("m_mobileURL", &LoaderABMag::m_mobileURL);
}
