/*
 * Shows the wild flight with a fixed pool of symbol views. The mediator supplies the cells and the
 * origin and then starts the show: DoFly launches the rows, one DoLerpMove per wild moves it to
 * its cell, and DoDisappear waits for the landing and the hold. Late rounds run DoSound instead.
 * All these paths end in Complete, which reports to the mediator, and the mediator calls back to
 * recover the wilds.
 */
#include "slot/games/Sarvelle/BallsFlyAndExtendView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Sarvelle/BallsFlyAndExtendMediator.h"
#include "slot/games/Sarvelle/FeatureProxy.h"
#include "slot/games/Sarvelle/SoundString.h"

#include <algorithm>

namespace Korvane::Slot::Sarvelle {

// Injection comes first because OnEnable needs the mediator. The prefab gets its wild sprite
// before the cloning, so that the clones carry it as well.
void BallsFlyAndExtendView::Awake() {
    Injector::Inject(this);
    if (!flyCurveKeys.empty()) {
        std::vector<engine::Keyframe> frames;
        for (const engine::Vector2& key : flyCurveKeys) frames.emplace_back(key.x, key.y);
        flyCurve = engine::AnimationCurve(std::move(frames));
    }
    // Without a fly object the scale stays at its default of 1, 1, 1.
    if (flyObject) originScale = flyObject->transform()->localScale();
    if (!symbolViewPrefab) return;
    symbolViewPrefab->SetForeground(wildSprite);
    for (int32_t i = 0; i < kPoolSize; ++i) {
        SymbolView* wild = engine::Object::Instantiate(*symbolViewPrefab.Get(), transform());
        wild->SetLayer(kFlyingLayer);
        wild->Hide();
        SymbolViewPool.emplace_back(wild);
    }
}

void BallsFlyAndExtendView::OnEnable() {
    if (mediator) mediator->Register(this);
}

// Complete runs while the view is still registered, so the mediator can call back to recover the
// wilds in flight.
void BallsFlyAndExtendView::OnDisable() {
    // Disabling stops the show's routines: it ends here, so that nothing waits for it.
    if (showing_) Complete();
    if (mediator) mediator->Deregister(this);
}

void BallsFlyAndExtendView::OnDestroy() { engine::Tweens::Kill(this); }

// The time one symbol takes to pass: a speed of 20 gives 0.05 seconds. A missing setting or a
// speed of zero or less gives 0, which avoids the division and leaves just the fixed delays.
float BallsFlyAndExtendView::SymbolTime() const {
    return reelSetting && reelSetting->normalSpeed > 0 ? 1 / reelSetting->normalSpeed : 0;
}

void BallsFlyAndExtendView::PlayFX(const char* name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void BallsFlyAndExtendView::SetReelPosition(const std::vector<std::vector<SymbolViewInfo>>& symbolViewInfo) {
    // The first non-empty set-up is kept and later ones are ignored, so the targets do not change
    // while wilds fly.
    if (!ReelPosition.empty()) return;
    for (const auto& reel : symbolViewInfo) {
        std::vector<engine::Vector3>& cells = ReelPosition.emplace_back();
        for (const SymbolViewInfo& cell : reel) cells.emplace_back(cell.position.x, cell.position.y, 0.0f);
    }
}

void BallsFlyAndExtendView::SetFeatureUIPosition(engine::Vector2 position) {
    originPostion = engine::Vector3(position.x, position.y, 0);
}

void BallsFlyAndExtendView::DoBallsFlyAndExtend(int32_t specialFeatureIndex, int32_t roundNumber) {
    showing_ = true;
    // Round 15 is the last with a flight; round 16 takes the sound branch.
    if (roundNumber < FeatureProxy::kLastWildRound + 1)
        StartCoroutine(DoFly(specialFeatureIndex));
    else
        StartCoroutine(DoSound());
}

// An empty pool gives a null reference, which the caller has to check.
engine::Ref<SymbolView> BallsFlyAndExtendView::GetSymbolView() {
    if (SymbolViewPool.empty()) return {};
    engine::Ref<SymbolView> wild = SymbolViewPool.front();
    SymbolViewPool.pop_front();
    return wild;
}

void BallsFlyAndExtendView::RecoverAllSymbolView() {
    while (!SymbolViewWaitingForRecover.empty()) {
        engine::Ref<SymbolView> wild = SymbolViewWaitingForRecover.front();
        SymbolViewWaitingForRecover.pop_front();
        // A wild that has been destroyed meanwhile is dropped and does not go back to the pool.
        if (!wild) continue;
        // A scale tween still running would go on resizing the wild after it has been pooled.
        engine::Tweens::Kill(wild.Get());
        wild->Hide();
        SymbolViewPool.push_back(wild);
    }
}

engine::Coroutine BallsFlyAndExtendView::DoFly(int32_t specialFeatureIndex) {
    // Still true from the previous show, the flag would let DoDisappear pass without waiting.
    onFlyingEnd = false;
    const int32_t rows = FeatureProxy::RowsPerReel(specialFeatureIndex);
    const float fixed = specialFeatureIndex == 1   ? fixDelayTimeForSuperCard
                        : specialFeatureIndex == 2 ? fixDelayTimeForSuperCardPlus
                                                   : fixDelayTime;
    // The fixed part is in hundredths: 20 with a symbol time of 0.05, two rows and a count of 3
    // gives 0.2 + 0.05 * 5 = 0.45 seconds.
    fullDelayTime = fixed * 0.01f + SymbolTime() * static_cast<float>(rows + delayShowWildCount);
    for (int32_t y = 0; y < rows; ++y) {
        PlayFX(SoundString::FLY_WILD_SOUND);
        // Reel 0 receives no wild, so x runs over the four reels after it and serves as the index
        // into ReelPosition.
        for (int32_t x = 1; x <= 4; ++x) {
            engine::Ref<SymbolView> wild = GetSymbolView();
            if (!wild) continue;
            wild->SetLayer(kFlyingLayer);
            wild->Show();
            // A pooled wild still has the place and size of its last flight. Both are reset before
            // DoLerpMove starts, since that moves on from wherever the wild stands.
            wild->transform()->SetPosition(originPostion);
            wild->transform()->SetLocalScale(originScale);
            StartCoroutine(DoLerpMove(x, y, wild));
            // The wild is the tween's target so that RecoverAllSymbolView can find and kill it.
            engine::TweenScale(wild->transform(), 1.0f, biggerTime).SetTarget(wild.Get());
            SymbolViewWaitingForRecover.push_back(wild);
        }
        // The launches share the interval: at flyIntervalTime 1 and a full delay of 0.4, four rows
        // start 0.1 seconds apart. The last row is followed by the same pause.
        co_yield Waiter::WaitForSeconds(flyIntervalTime * fullDelayTime / static_cast<float>(rows));
    }
    co_yield DoDisappear(rows);
}

engine::Coroutine BallsFlyAndExtendView::DoLerpMove(int32_t x, int32_t y, engine::Ref<SymbolView> obj) {
    const auto reel = static_cast<size_t>(x), row = static_cast<size_t>(y);
    // With an unknown cell the wild stays put, but its time still runs out and FlyEnd is still
    // called, so the show does not hang.
    const bool known = reel < ReelPosition.size() && row < ReelPosition[reel].size();
    const float duration = flyTime * fullDelayTime;
    float elapsed = 0;
    for (;;) {
        // A duration of zero counts as finished at once, so the wild is placed in the first pass
        // without a division by zero.
        const float value = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
        if (obj && known) {
            // Each step closes in on the cell by the curve's share of what is left.
            const engine::Vector3 from = obj->transform()->position();
            const engine::Vector3 to = ReelPosition[reel][row];
            // A share of 0.5 over a distance of 100 moves 50, and another 0.5 on the next step
            // moves 25 more. To land on the cell exactly, the curve must reach 1 at time 1.
            const float t = flyCurve.length() > 0 ? flyCurve.Evaluate(value) : value;
            obj->transform()->SetPosition(from + (to - from) * t);
        }
        // Tested after the move, so that the step at value 1 is still carried out.
        if (value >= 1) break;
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
    }
    FlyEnd();
}

engine::Coroutine BallsFlyAndExtendView::DoDisappear(int32_t rowCount) {
    // If no wild was launched, no flight will set the flag, and waiting for it would never end.
    if (!SymbolViewWaitingForRecover.empty()) co_yield engine::WaitUntil([this] { return onFlyingEnd; });
    for (const engine::Ref<SymbolView>& wild : SymbolViewWaitingForRecover)
        if (wild) wild->SetLayer(kLandedLayer);
    co_yield Waiter::WaitForSeconds(disappearTime * fullDelayTime + static_cast<float>(rowCount) * SymbolTime());
    Complete();
}

engine::Coroutine BallsFlyAndExtendView::DoSound() {
    // No row flies, so neither the rows nor the fixed delay count here. With flyTime 1, biggerTime
    // 0.5, disappearTime 0.5 and a full delay of 0.2, the sound comes after 0.3 seconds.
    fullDelayTime = SymbolTime() * static_cast<float>(delayShowWildCount);
    co_yield Waiter::WaitForSeconds((std::max(flyTime, biggerTime) + disappearTime) * fullDelayTime);
    PlayFX(SoundString::MAX_ADD_WILD_SOUND);
    Complete();
}

void BallsFlyAndExtendView::Complete() {
    // Cleared before the mediator is told: if the completion leads to this view being disabled,
    // OnDisable must not complete the show a second time.
    showing_ = false;
    if (mediator) mediator->OnComplete();
}

void BallsFlyAndExtendView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (showing_ && mediator) lines.push_back(mediator->ConsoleLine());
}

}  // namespace Korvane::Slot::Sarvelle

// The curve itself is not registered; the scene supplies flyCurveKeys, and Awake builds the curve
// from them.
ENGINE_TYPE(Korvane::Slot::Sarvelle::BallsFlyAndExtendView, "Korvane.Slot.Sarvelle.BallsFlyAndExtendView") {
    using V = Korvane::Slot::Sarvelle::BallsFlyAndExtendView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("symbolViewPrefab", &V::symbolViewPrefab)
        .Field("wildSprite", &V::wildSprite)
        .Field("flyTime", &V::flyTime)
        .Field("biggerTime", &V::biggerTime)
        .Field("disappearTime", &V::disappearTime)
        .Field("fixSoundTime", &V::fixSoundTime)
        .Field("flyIntervalTime", &V::flyIntervalTime)
        .Field("fixDelayTime", &V::fixDelayTime)
        .Field("fixDelayTimeForSuperCard", &V::fixDelayTimeForSuperCard)
        .Field("fixDelayTimeForSuperCardPlus", &V::fixDelayTimeForSuperCardPlus)
        .Field("flyObject", &V::flyObject)
        .Field("flyCurveKeys", &V::flyCurveKeys)
        .Field("reelSetting", &V::reelSetting)
        .Field("delayShowWildCount", &V::delayShowWildCount);
}
