#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The battle's pictures by name, from the sprites of the loaded bundles.
class BattleSprites {
public:
    // The bundle's sprite named `name`, found once. A name no loaded bundle holds is logged and
    // answered by a sprite of that name without a picture, so the view still shows which it is.
    static std::shared_ptr<engine::Sprite> Named(const std::string& name);
    // Finds the named sprite ahead of its first showing, so showing it later loads nothing; a
    // missing one is left for Named to report.
    static void Preload(const std::string& name);
    // Puts the named sprite on `renderer`; a missing renderer is logged with `what` and skipped.
    static void Show(engine::SpriteRenderer* renderer, const std::string& name, const char* what);
};

}  // namespace Korvane::Bingo::Halvane
