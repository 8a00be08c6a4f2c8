#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/state/GameState.h"

#include <functional>
#include <memory>

namespace Korvane::Slot::Quibbert {

// One lock cell: the base look in the foreground, the respin look behind it.
class LockSymbolView : public SymbolView {
public:
    engine::Ref<engine::SpriteRenderer> freeGameSymbol;
    engine::Ref<engine::SpriteRenderer> baseBG;

    LockSymbolView() = default;
    LockSymbolView(const LockSymbolView&) = default;

    void SetMidSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // Fades to the scene's look over a second; then hides unless a seven or wild in a respin.
    void SwitchSymbolState(GameScene scene, int32_t id, std::function<void()> callback);

private:
    engine::Tween switch_;
};

}  // namespace Korvane::Slot::Quibbert
