/*
 * Opens bundle content in two separate ways. Awake takes a local bundle file, records the name of
 * its first scene and adds that scene to the open ones. LoadMainGameObject downloads a bundle and
 * instantiates one object from it, ending quietly when the download gives no bundle.
 */
#include "data/bundles/loader.h"

#include "core/DebugEx.h"
#include "data/bundles/BundleDownload.h"
#include "engine/assets/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

void loader::Awake() {
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        bundle = engine::AssetBundle::LoadFromFile(path);
    } catch (const engine::AssetBundleError&) {
    }
    // A load error was caught above and leaves the bundle null, so it ends here like a bundle
    // without scenes.
    if (!bundle || bundle->GetAllScenePaths().empty()) {
        engine::Log::Warning("loader", "Failed to load AssetBundle!");
        return;
    }
    DebugEx::Log(bundle->name());
    std::string scenePath = bundle->GetAllScenePaths().front();
    // "Assets/Scenes/Room.unity" becomes "Room.unity" and then "Room". Without a slash rfind gives
    // npos, and npos + 1 is 0, which keeps the whole text.
    scenePath = scenePath.substr(scenePath.rfind('/') + 1);
    currentScene_ = scenePath.substr(0, scenePath.rfind('.'));
    if (setCurrentScene) setCurrentScene(currentScene_);
    engine::SceneManager::LoadScene(currentScene_, engine::LoadSceneMode::Additive);
}

engine::Coroutine loader::LoadMainGameObject(std::string bundlePath) {
    auto download = BundleDownload::Create(bundlePath, BundleDownload::VersionHash(5));
    download->Send();
    while (!download->isDone()) co_yield nullptr;
    std::shared_ptr<engine::AssetBundle> bundle = download->assetBundle();
    if (!bundle) co_return;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        // Assets that do not load as a GameObject are passed over; only the first that does is
        // instantiated.
        if (auto prefab = bundle->LoadAsset<engine::GameObject>(name)) {
            engine::Object::Instantiate(*prefab);
            break;
        }
    }
    co_yield nullptr;
    bundle->Unload(true);
}

ENGINE_TYPE(loader, "loader") {
    type.Base<engine::Behaviour>()
        .Field("path", &loader::path)
        .Field("QuenmoorPath", &loader::QuenmoorPath)
        .Field("path1", &loader::path1)
        .Field("scene", &loader::scene);
}
