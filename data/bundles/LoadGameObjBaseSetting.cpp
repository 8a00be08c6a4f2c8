#include "data/bundles/LoadGameObjBaseSetting.h"

#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "data/bundles/LobbyAssetBundleManager.h"

#include <stdexcept>

std::vector<std::string> LoadGameObjBaseSetting::BundleNameList() const {
    throw std::logic_error("[Error] the function BundleNameList must be override.");
}
std::string LoadGameObjBaseSetting::Path() const {
    throw std::logic_error("[Error] the function path must be override.");
}
std::string LoadGameObjBaseSetting::RemotePath() const {
    throw std::logic_error("[Error] the function path must be override.");
}

engine::Coroutine LoadGameObjBaseSetting::LoadOne(size_t index, std::string name) {
    auto request = std::make_shared<GameObjectAssetBundleRequest>(RemotePath(), Path() + "/" + name, name);
    request->IsShowMask = false;
    if (LoadFailCallBack) request->LoadFail = LoadFailCallBack;
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
    if (index < SourceObj.size()) SourceObj[index] = request->GetGameObject();
}

engine::Coroutine LoadGameObjBaseSetting::LoadBundle() {
    const std::vector<std::string> names = BundleNameList();
    SourceObj.assign(names.size(), nullptr);
    for (size_t i = 0; i < names.size(); ++i) co_yield LoadOne(i, names[i]);
}
