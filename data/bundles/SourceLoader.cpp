/*
 * Turns a JSON list of names into sprites, loading one after another through the lobby's bundle
 * manager. LoadSpriteSource sizes SpriteList, LoadSourceBundle fills one slot of it, and the
 * callback receives the finished list. Both share SpriteList, so one object serves one list at a
 * time.
 */
#include "data/bundles/SourceLoader.h"

#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SpriteAssetBundleRequest.h"

#include <nlohmann/json.hpp>

engine::Coroutine SourceLoader::LoadSpriteSource(
    std::string sourceArray, std::string assetBundlePath,
    std::function<void(const std::vector<std::shared_ptr<engine::Sprite>>&)> result) {
    // Parsing without exceptions: bad text is no array, so the callback still runs, with an empty
    // list.
    const nlohmann::json names = nlohmann::json::parse(sourceArray, nullptr, false);
    std::vector<std::string> list;
    if (names.is_array()) {
        for (const nlohmann::json& name : names)
            list.push_back(name.is_string() ? name.get<std::string>() : name.dump());
    }
    // Every slot exists beforehand, which keeps sprites at the position of their names.
    SpriteList.assign(list.size(), nullptr);
    for (size_t i = 0; i < list.size(); ++i) co_yield LoadSourceBundle(assetBundlePath, list[i], i);
    if (result) result(SpriteList);
}

engine::Coroutine SourceLoader::LoadSourceBundle(std::string sourcePath, std::string sourceName, size_t index) {
    auto request = std::make_shared<SpriteAssetBundleRequest>(PathSetting::Web(), sourcePath, sourceName);
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
    if (index < SpriteList.size()) SpriteList[index] = request->GetSprite();
}
