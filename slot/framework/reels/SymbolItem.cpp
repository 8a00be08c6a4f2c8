/*
 * Carries an item drop from its reel symbol to its target. OnEnable places it at its offset from
 * its parent, Play detaches it and starts one sequence of move and scale tweens, and
 * OnFlightComplete hands it back to its ReelView before telling whoever waits. While delayPlay is
 * set, Play only stores the call, and Resume runs it.
 */
#include "slot/framework/reels/SymbolItem.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <algorithm>

namespace Korvane::Slot {

// Copies the configured values only. Flight, callbacks, owner and targetFound_ start fresh, so a
// copy looks up its own target and finds its own renderer and particles in Awake.
SymbolItem::SymbolItem(const SymbolItem& other)
    : engine::Behaviour(other),
      targetPos(other.targetPos),
      targetName(other.targetName),
      moveDurations(other.moveDurations),
      offsetPos(other.offsetPos),
      defaultMat(other.defaultMat),
      itemMoveXCurve(other.itemMoveXCurve),
      itemMoveYCurve(other.itemMoveYCurve),
      itemScaleCurve(other.itemScaleCurve),
      beginScale(other.beginScale),
      targetScale(other.targetScale),
      itemDropSound(other.itemDropSound) {}

void SymbolItem::Awake() {
    Injector::Inject(this);
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    particles.clear();
    for (engine::ParticleSystem* particle : GetComponentsInChildren<engine::ParticleSystem>(true))
        particles.emplace_back(particle);
}

void SymbolItem::OnEnable() {
    // The flag is set before the search, so even a failed one is not repeated; targetPos then
    // keeps the value it had.
    if (!targetFound_) {
        targetFound_ = true;
        if (engine::GameObject* target = engine::GameObject::Find(targetName)) {
            const engine::Vector3 world = target->transform()->position();
            targetPos = engine::Vector2(world.x, world.y);
        }
    }
    // Runs on every enable, since the last flight left a pooled item at its target.
    transform()->SetLocalPosition(engine::Vector3(offsetPos.x, offsetPos.y, 0));
}

void SymbolItem::Init(ReelView* owner, int32_t kind) {
    manager = owner;
    index_ = kind;
}

void SymbolItem::SetCompleteCallback(Callback onComplete) { onPlayComplete = std::move(onComplete); }

void SymbolItem::Play(int32_t landedOn) {
    if (delayPlay) {
        // Holds one flight at most: a further Play before Resume replaces the stored one.
        delayPlayAction = engine::WeakBind(this, [landedOn](SymbolItem& item) { item.Play(landedOn); });
        return;
    }
    // Clamped into the list: with three durations, landedOn 5 takes the third and -1 the first; an
    // empty list gives 0 seconds.
    const float duration = moveDurations.empty() ? 0.0f
                                                 : moveDurations[static_cast<size_t>(std::clamp(
                                                       landedOn, 0, static_cast<int32_t>(moveDurations.size()) - 1))];
    if (spriteRenderer && defaultMat) spriteRenderer->SetMaterial(defaultMat);
    // Detached while keeping its place on screen, so that the reel symbol no longer moves it.
    transform()->SetParent(nullptr, true);
    transform()->SetLocalScale(beginScale);
    engine::Tween moveX = engine::TweenMoveAxis(transform(), engine::Axis::X, targetPos.x, duration);
    engine::Tween moveY = engine::TweenMoveAxis(transform(), engine::Axis::Y, targetPos.y, duration);
    engine::Tween scale = engine::TweenScale(transform(), targetScale, duration);
    if (itemMoveXCurve) moveX.SetEase(*itemMoveXCurve);
    if (itemMoveYCurve) moveY.SetEase(*itemMoveYCurve);
    if (itemScaleCurve) scale.SetEase(*itemScaleCurve);
    flight_ = engine::Tweens::Sequence();
    // The three tweens run side by side under one completion; until that clears flight_, IsFlying
    // reports true.
    flight_.Append(moveX).Join(moveY).Join(scale).OnComplete(engine::WeakBind(this, &SymbolItem::OnFlightComplete));
    if (soundService) soundService->PlayFX(itemDropSound, Sound::Channel::Effets);
    for (const auto& particle : particles)
        if (particle) particle->Play();
}

void SymbolItem::Resume() {
    // Cleared before the held call runs, or Play would store itself again instead of flying.
    delayPlay = false;
    Callback held = std::move(delayPlayAction);
    delayPlayAction = {};
    if (held) held();
}

void SymbolItem::OnFlightComplete() {
    flight_ = {};
    delayPlay = false;
    delayPlayAction = {};
    gameObject()->SetActive(false);
    if (ReelView* owner = manager.Get()) owner->ReleaseItemDrop(this);
    // Moved out before the call, so the callback can set a new one on an item that is already free
    // for reuse.
    Callback done = std::move(onPlayComplete);
    onPlayComplete = {};
    if (done) done();
}

}  // namespace Korvane::Slot

// targetPos, the renderer and the particles are not registered, as OnEnable and Awake find them at
// runtime.
ENGINE_TYPE(Korvane::Slot::SymbolItem, "Korvane.Slot.SymbolItem") {
    using Korvane::Slot::SymbolItem;
    type.Base<engine::Behaviour>()
        .Field("soundService", &SymbolItem::soundService, {{"inject"}})
        .Property("index", &SymbolItem::index, &SymbolItem::Setindex)
        .Field("targetName", &SymbolItem::targetName)
        .Field("moveDurations", &SymbolItem::moveDurations)
        .Field("offsetPos", &SymbolItem::offsetPos)
        .Field("defaultMat", &SymbolItem::defaultMat)
        .Field("itemMoveXCurve", &SymbolItem::itemMoveXCurve)
        .Field("itemMoveYCurve", &SymbolItem::itemMoveYCurve)
        .Field("itemScaleCurve", &SymbolItem::itemScaleCurve)
        .Field("beginScale", &SymbolItem::beginScale)
        .Field("targetScale", &SymbolItem::targetScale)
        .Field("itemDropSound", &SymbolItem::itemDropSound);
}
