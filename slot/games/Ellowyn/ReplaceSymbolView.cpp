/*
 * Draws one replacement cell by switching, tinting and moving its layers on request. Nearly every
 * layer call goes through GetTargetSprite, which turns a layer value into its renderer, and a
 * layer without one is skipped. Time is not kept here: the caller passes elapsed seconds or
 * progress, and the shake and the fall work out an absolute position from it and the stored rest
 * positions. KeepRestPositions therefore has to run before the first shake, fall or
 * SetNewReplaceTurn, while the cell stands still.
 */
#include "slot/games/Ellowyn/ReplaceSymbolView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <cmath>

namespace Korvane::Slot::Ellowyn {

engine::SpriteRenderer* ReplaceSymbolView::GetTargetSprite(ReplaceViewSprite target) const {
    switch (target) {
        case ReplaceViewSprite::originalSymbol: return originalSymbol.Get();
        case ReplaceViewSprite::repalceSymbol: return replaceSymbol.Get();
        case ReplaceViewSprite::shatter: return shatter.Get();
        case ReplaceViewSprite::background: return background.Get();
        case ReplaceViewSprite::background_dark: return background_dark.Get();
    }
    // The switch has no default, so a number cast to the enum from outside 0 to 4 ends up here. A
    // known layer whose reference is unset returns null above without a log.
    engine::Log::Error("ReplaceSymbolView", "ERROR : Input a Invalid Value In ReplaceSymbol : " +
                                                std::to_string(static_cast<int32_t>(target)));
    return nullptr;
}

// Null when the new symbol hangs directly under the cell or has no parent. Without that test,
// hiding the new symbol would switch off the whole cell with its backgrounds.
engine::GameObject* ReplaceSymbolView::ReplaceParent() const {
    if (!replaceSymbol) return nullptr;
    engine::Transform* parent = replaceSymbol->transform()->parent();
    return parent && parent != transform() ? parent->gameObject() : nullptr;
}

void ReplaceSymbolView::SetSymbolPicture(ReplaceViewSprite target, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::SpriteRenderer* renderer = GetTargetSprite(target)) renderer->SetSprite(sprite);
}

void ReplaceSymbolView::SetSymbolSortingLayer(ReplaceViewSprite target, const std::string& name) {
    if (engine::SpriteRenderer* renderer = GetTargetSprite(target)) renderer->SetSortingLayerName(name);
}

void ReplaceSymbolView::SetSymbolSortingOrder(ReplaceViewSprite target, int32_t order) {
    if (engine::SpriteRenderer* renderer = GetTargetSprite(target)) renderer->SetSortingOrder(order);
}

// The parent is switched together with the new symbol, since an inactive parent would keep the
// symbol hidden whatever its own flag says.
void ReplaceSymbolView::SetSymbolActive(ReplaceViewSprite target, bool on) {
    if (engine::SpriteRenderer* renderer = GetTargetSprite(target)) renderer->gameObject()->SetActive(on);
    if (target != ReplaceViewSprite::repalceSymbol) return;
    if (engine::GameObject* parent = ReplaceParent()) parent->SetActive(on);
}

// Reads the layer's own flag, not its ancestors', so a layer can count as active while the cell
// around it is switched off.
bool ReplaceSymbolView::SymbolActive(ReplaceViewSprite target) const {
    const engine::SpriteRenderer* renderer = GetTargetSprite(target);
    return renderer && renderer->gameObject()->activeSelf();
}

void ReplaceSymbolView::SetSymbolAlpha(ReplaceViewSprite target, float alpha) {
    if (engine::SpriteRenderer* renderer = GetTargetSprite(target)) renderer->color.a = alpha;
}

float ReplaceSymbolView::SymbolAlpha(ReplaceViewSprite target) const {
    const engine::SpriteRenderer* renderer = GetTargetSprite(target);
    return renderer ? renderer->color.a : 0.0f;
}

// The curve is fed the blended alpha, not the progress. From 1 to 0 at progress 0.25 it is
// evaluated at 0.75, so a fade out runs a 0-to-1 curve backwards.
void ReplaceSymbolView::DoSymbolAlpha(ReplaceViewSprite target, float from, float to, float progress,
                                      const engine::AnimationCurve& curve) {
    SetSymbolAlpha(target, curve.Evaluate(from + (to - from) * progress));
}

void ReplaceSymbolView::DoShakeObject(float elapsed, float duration, float strength, int32_t vibrato,
                                      float randomness) {
    // Ends exactly at rest, and also keeps a zero duration away from the division below.
    if (elapsed >= duration || duration <= 0) {
        transform()->SetPosition(cellRest_);
        return;
    }
    // `vibrato` shakes a second, each turning from the last by up to `randomness` degrees past a
    // half turn, fading out over the shake.
    const float shakes = elapsed * static_cast<float>(vibrato > 0 ? vibrato : 1);
    // The turn is the same for each shake: randomness 90 gives 180 * 1.25 = 225 degrees, and 0
    // swings the cell to and fro along x.
    const float turn = 3.14159265f * (1.0f + randomness / 180.0f * 0.5f);
    const float angle = std::floor(shakes) * turn;
    // With strength 0.1, duration 0.3 and vibrato 10, at 0.15 seconds 1.5 shakes floor to 1, the
    // angle is 225 degrees and the size 0.05, so the cell stands about 0.035 left of and below its
    // rest.
    const float size = strength * (1.0f - elapsed / duration);
    transform()->SetPosition({cellRest_.x + std::cos(angle) * size, cellRest_.y + std::sin(angle) * size, cellRest_.z});
}

void ReplaceSymbolView::FallReplaceSymbol(float fixY, float progress, const engine::AnimationCurve& curve) {
    if (!replaceSymbol) return;
    // With rest y 1 and fixY 2 the fall starts at 3, and a curve value of 0.5 gives 3 + (1 - 3) *
    // 0.5 = 2. A curve value above 1 would carry the symbol past its rest.
    const float startY = fallRest_.y + fixY;
    replaceSymbol->transform()->SetPosition(
        {fallRest_.x, startY + (fallRest_.y - startY) * curve.Evaluate(progress), fallRest_.z});
}

void ReplaceSymbolView::PlayAnimation(const std::string& name) {
    if (!symbolView) return;
    symbolView->StopAnimation();
    symbolView->PlayAnimation(name, 0);
}

// The two backgrounds are left alone, so a darkened cell stays dark into the next step.
void ReplaceSymbolView::SetNewReplaceTurn() {
    SetSymbolActive(ReplaceViewSprite::originalSymbol, false);
    SetSymbolActive(ReplaceViewSprite::repalceSymbol, false);
    SetSymbolActive(ReplaceViewSprite::shatter, false);
    SetSymbolAlpha(ReplaceViewSprite::originalSymbol, 1);
    SetSymbolAlpha(ReplaceViewSprite::shatter, 0);
    transform()->SetPosition(cellRest_);
    if (replaceSymbol) replaceSymbol->transform()->SetPosition(fallRest_);
}

// Reads the current positions, so a call in the middle of a shake or fall would make the displaced
// spot the new rest.
void ReplaceSymbolView::KeepRestPositions() {
    cellRest_ = transform()->position();
    if (replaceSymbol) fallRest_ = replaceSymbol->transform()->position();
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ReplaceSymbolView, "Korvane.Slot.Ellowyn.ReplaceSymbolView") {
    using Korvane::Slot::Ellowyn::ReplaceSymbolView;
    // The rest positions are not registered, because KeepRestPositions measures them at run time.
    type.Base<engine::Behaviour>()
        .Field("symbolView", &ReplaceSymbolView::symbolView)
        .Field("originalSymbol", &ReplaceSymbolView::originalSymbol)
        .Field("replaceSymbol", &ReplaceSymbolView::replaceSymbol)
        .Field("shatter", &ReplaceSymbolView::shatter)
        .Field("background", &ReplaceSymbolView::background)
        .Field("background_dark", &ReplaceSymbolView::background_dark);
}
