#include "data/bundles/GameAssetbundleManager.h"

#include "core/DebugEx.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/tables/LoaderManager.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

GameAssetbundleManager* GameAssetbundleManager::Instance() {
    static engine::Ref<GameAssetbundleManager> instance;
    if (!instance) {
        engine::GameObject* holder = engine::GameObject::Create("GameAssetbundleManager");
        engine::Object::DontDestroyOnLoad(holder);
        instance = holder->AddComponent<GameAssetbundleManager>();
    }
    return instance.Get();
}

engine::Coroutine GameAssetbundleManager::Initialize() {
    if (_isInited) co_return;
    _isInited = true;
    InitializeManager();
    co_yield LoadSetting();
}

engine::Coroutine GameAssetbundleManager::LoadSetting() {
    const std::string platform = engine::Application::platform() == engine::RuntimePlatform::WindowsEditor
                                     ? std::string("Android")
                                     : PathSetting::Utility::GetPlatformName();
    auto json = std::make_shared<std::optional<Json>>();
    co_yield LoadStorageJson("StreamingAssets/AssetBundles/" + platform + "/config.json" +
                                 "?v=" + std::to_string(LoaderManager::NowSeconds()),
                             json);
    isLoaded_ = *json && LobbyAssetBundleManager::ReadManifest(**json, AssetBundleDatas);
    DebugEx::Log("[BingoLobbyAssetBundleManager]:Load Config,IsComplete:", isLoaded_);
}

engine::Coroutine GameAssetbundleManager::LoadAssets(std::shared_ptr<AssetBundleRequestBase> request) {
    co_yield LoadAssetBundle(std::move(request));
}

void GameAssetbundleManager::DownloadFail(const AssetBundleRequestBase&) {
    if (LobbyAssetBundleManager::forceLogout) {
        LobbyAssetBundleManager::forceLogout(
            LobbyAssetBundleManager::getString ? LobbyAssetBundleManager::getString(1003) : std::string());
    }
}

ENGINE_TYPE(GameAssetbundleManager, "GameAssetbundleManager") { type.Base<engine::Behaviour>(); }
