#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// How a game draws a jackpot symbol; authored in scenes, read by no code of the framework.
struct JackpotSymbolSetting {
    std::shared_ptr<engine::Sprite> foreground;
    std::shared_ptr<engine::Sprite> background;
    bool isAnimation = false;
    bool keepPlaying = false;
    std::vector<std::string> audioClipName;
    std::string layerName = "Game";
};

}  // namespace Korvane::Slot
