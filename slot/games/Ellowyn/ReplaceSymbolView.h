#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/games/Ellowyn/ReplaceViewSprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Ellowyn {

// One replacement cell over a reel cell: the old symbol that shakes and shatters, the new one
// that falls in, and the cell's background, normal or darkened. The overlay moves it frame by
// frame through a step; nothing here allocates once the cell is built.
class ReplaceSymbolView : public engine::Behaviour {
public:
    engine::Ref<SymbolView> symbolView;  // plays the cell's shatter animations
    engine::Ref<engine::SpriteRenderer> originalSymbol;
    engine::Ref<engine::SpriteRenderer> replaceSymbol;  // under a parent of its own, shown with it
    engine::Ref<engine::SpriteRenderer> shatter;
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> background_dark;

    ReplaceSymbolView() = default;
    ReplaceSymbolView(const ReplaceSymbolView&) = default;

    // The layer's renderer; none, logged, for a value outside the layers.
    engine::SpriteRenderer* GetTargetSprite(ReplaceViewSprite target) const;
    void SetSymbolPicture(ReplaceViewSprite target, const std::shared_ptr<engine::Sprite>& sprite);
    void SetSymbolSortingLayer(ReplaceViewSprite target, const std::string& name);
    void SetSymbolSortingOrder(ReplaceViewSprite target, int32_t order);
    // For the new symbol also its parent.
    void SetSymbolActive(ReplaceViewSprite target, bool on);
    bool SymbolActive(ReplaceViewSprite target) const;
    void SetSymbolAlpha(ReplaceViewSprite target, float alpha);
    float SymbolAlpha(ReplaceViewSprite target) const;
    bool GetDarkActive() const { return SymbolActive(ReplaceViewSprite::background_dark); }
    // The layer's alpha `progress` of the way (0 to 1) from `from` to `to`, through `curve`.
    void DoSymbolAlpha(ReplaceViewSprite target, float from, float to, float progress,
                       const engine::AnimationCurve& curve);
    // The cell `elapsed` seconds into a shake about its rest position.
    void DoShakeObject(float elapsed, float duration, float strength, int32_t vibrato, float randomness);
    // The new symbol `progress` of the way down from `fixY` above its rest position.
    void FallReplaceSymbol(float fixY, float progress, const engine::AnimationCurve& curve);
    void PlayAnimation(const std::string& name);
    // Every moving layer hidden and back at rest, for the next step.
    void SetNewReplaceTurn();
    // Where the cell and its new symbol stand at rest.
    void KeepRestPositions();

private:
    engine::GameObject* ReplaceParent() const;

    engine::Vector3 cellRest_;
    engine::Vector3 fallRest_;
};

}  // namespace Korvane::Slot::Ellowyn
