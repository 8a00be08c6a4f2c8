#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// How one symbol id looks on the reels and in the win display. Asset data, one per id.
struct SymbolSetting {
    std::shared_ptr<engine::Sprite> foreground;
    std::shared_ptr<engine::Sprite> background;  // behind the symbol while its win is shown
    bool isAnimation = false;                    // has a win state; otherwise the win blinks the sprite
    bool keepPlaying = false;                    // the win state runs on across win cycles, in step
    std::vector<std::string> audioClipName;      // effects played when a win with the symbol is shown
    std::string layerName = "Game2";
    bool isLinkSymbol = false;  // a value symbol of the hold-and-spin feature
    bool passJPText = false;
    bool defaultHideText = false;
    std::shared_ptr<engine::Material> linkTextMaterial;
};

}  // namespace Korvane::Slot
