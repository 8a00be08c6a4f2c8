#include "data/bundles/GameSmallIconSetting.h"

#include "core/DebugEx.h"
#include "data/bundles/PathSetting.h"

std::vector<std::string> GameSmallIconSetting::BundleNameList() const {
    std::vector<std::string> names;
    for (int32_t id : gameIds_) names.push_back(std::to_string(static_cast<int16_t>(id)));
    return names;
}

std::string GameSmallIconSetting::RemotePath() const { return PathSetting::Web(); }

engine::Coroutine GameSmallIconSetting::LoadBundle() {
    GameSmallIcon.clear();
    auto keep = [this](size_t i, std::shared_ptr<engine::Sprite> sprite) {
        GameSmallIcon[gameIds_[i]] = std::move(sprite);
    };
    co_yield LoadSprites(keep);
}

std::shared_ptr<engine::Sprite> GameSmallIconSetting::GetGameSmallIconSprite(int32_t gameId) const {
    auto it = GameSmallIcon.find(gameId);
    if (it != GameSmallIcon.end() && it->second) return it->second;
    DebugEx::LogWarning("[GameSmallIconSetting]:GameID:", gameId, " SmallIcon is null!");
    return engine::Sprite::Create(nullptr);
}
