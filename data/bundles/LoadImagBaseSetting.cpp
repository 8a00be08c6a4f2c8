#include "data/bundles/LoadImagBaseSetting.h"

#include "core/DebugEx.h"
#include "core/extensions/ImageExtension.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/SpriteAssetBundleRequest.h"

#include <stdexcept>

std::vector<std::string> LoadImagBaseSetting::BundleNameList() const {
    throw std::logic_error("[Error] the function BundleNameList must be override.");
}
std::string LoadImagBaseSetting::Path() const { throw std::logic_error("[Error] the function path must be override."); }
std::string LoadImagBaseSetting::RemotePath() const {
    throw std::logic_error("[Error] the function path must be override.");
}

engine::Coroutine LoadImagBaseSetting::LoadSprites(std::function<void(size_t, std::shared_ptr<engine::Sprite>)> keep) {
    const std::vector<std::string> names = BundleNameList();
    for (size_t i = 0; i < names.size(); ++i) {
        auto request = std::make_shared<SpriteAssetBundleRequest>(RemotePath(), Path(), names[i]);
        request->IsShowMask = false;
        if (LoadFailCallBack) request->LoadFail = LoadFailCallBack;
        co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
        keep(i, request->GetSprite());
    }
}

engine::Coroutine LoadImagBaseSetting::LoadBundle() {
    SourceIcon.assign(BundleNameList().size(), nullptr);
    auto keep = [this](size_t i, std::shared_ptr<engine::Sprite> sprite) { SourceIcon[i] = std::move(sprite); };
    co_yield LoadSprites(keep);
}

void LoadImagBaseSetting::SetImage(engine::Image* image, size_t index, bool isNativeSize) const {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = GetSprite(index);
    if (!sprite) {
        DebugEx::LogError("<color=red>SpriteSource ", Path(), ":", static_cast<int32_t>(index), " is Null</color>");
        return;
    }
    ImageExtension::ExSetSprite(image, sprite, isNativeSize);
}
