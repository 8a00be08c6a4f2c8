#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

// A settings asset of a skin bundle: it builds its lookup from its list in UpdateSetting; the
// skin service works on its own copy.
class UISkin_TextureAssetConfigSetter {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteDictionary;

    void UpdateSetting();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& textureName) const;
};

}  // namespace Korvane
