#include "bingo/halvane/client/views/BattleSprites.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/SpriteRenderer.h"

#include <map>

namespace Korvane::Bingo::Halvane {

namespace {

std::shared_ptr<engine::Sprite> Find(const std::string& name) {
    // Only found sprites are kept, each with its bundle: a bundle loaded later may still bring a
    // missing one, and a sprite of a bundle since unloaded is looked for again.
    struct Kept {
        std::weak_ptr<engine::AssetBundle> bundle;
        std::shared_ptr<engine::Sprite> sprite;
    };
    static std::map<std::string, Kept, std::less<>> found;
    if (auto it = found.find(name); it != found.end()) {
        if (const auto bundle = it->second.bundle.lock(); bundle && bundle->isLoaded()) return it->second.sprite;
        found.erase(it);
    }
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle || !bundle->Contains(name)) continue;
        if (auto sprite = bundle->LoadAsset<engine::Sprite>(name))
            return found.insert_or_assign(name, Kept{bundle, sprite}).first->second.sprite;
    }
    return nullptr;
}

}  // namespace

void BattleSprites::Preload(const std::string& name) { Find(name); }

std::shared_ptr<engine::Sprite> BattleSprites::Named(const std::string& name) {
    if (auto sprite = Find(name)) return sprite;
    PBDebug::LogWarning("sprite \"" + name + "\" is in no loaded bundle; shown by name only");
    return Client::BallSprites::Named(name);
}

void BattleSprites::Show(engine::SpriteRenderer* renderer, const std::string& name, const char* what) {
    if (!renderer) {
        PBDebug::LogWarning(std::string(what) + " has no sprite renderer for \"" + name + "\"");
        return;
    }
    renderer->SetSprite(Named(name));
}

}  // namespace Korvane::Bingo::Halvane
