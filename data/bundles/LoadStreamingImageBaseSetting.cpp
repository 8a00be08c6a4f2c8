#include "data/bundles/LoadStreamingImageBaseSetting.h"

#include "core/DebugEx.h"
#include "core/extensions/ImageExtension.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SpriteAssetBundleRequest.h"

#include <stdexcept>

std::vector<std::string> LoadStreamingImageBaseSetting::BundleNameList() const {
    throw std::logic_error("[Error] the function BundleNameList must be override.");
}
std::string LoadStreamingImageBaseSetting::Path() const {
    throw std::logic_error("[Error] the function path must be override.");
}

engine::Coroutine LoadStreamingImageBaseSetting::LoadStreamingBundle() {
    const std::vector<std::string> names = BundleNameList();
    SourceIcon.assign(names.size(), nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        auto request = std::make_shared<SpriteAssetBundleRequest>(PathSetting::Streaming(), Path(), names[i]);
        co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
        SourceIcon[i] = request->GetSprite();
    }
}

void LoadStreamingImageBaseSetting::SetImage(engine::Image* image, size_t index, bool isNativeSize) const {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = index < SourceIcon.size() ? SourceIcon[index] : nullptr;
    if (!sprite) {
        DebugEx::LogError("<color=red>SpriteSource :", static_cast<int32_t>(index), " is Null</color>");
        return;
    }
    ImageExtension::ExSetSprite(image, sprite, isNativeSize);
}
