/*
 * Shows a free round's mystery wilds as overlays above the reel cells, together with the mask,
 * waterfalls, particles and sounds around them. InitView has to run first: it builds the grid of
 * overlays that the other methods look cells up in. ShowSingleWildViews starts the effects and a
 * coroutine that reveals the normal group, then the extra group, and then closes the mask and
 * waterfalls. On the way the overlays move through three layers: showing, group complete and all
 * complete.
 */
#include "slot/games/NorvessaWater/FreeWildView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"
#include "slot/games/NorvessaWater/FreeWildViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Norvessa_Water {
namespace {

// With equally long reels the highest sorting order given out is one below this, 300.
constexpr int32_t kOverlayOrderBase = 301;

// Each key is a pair, x the time and y the value.
engine::AnimationCurve CurveOf(const std::vector<engine::Vector2>& keys) {
    std::vector<engine::Keyframe> frames;
    for (const engine::Vector2& key : keys) frames.emplace_back(key.x, key.y);
    return engine::AnimationCurve(std::move(frames));
}

// Gives 0 for a curve without keys, which keeps Step from advancing.
float LastKeyTime(const engine::AnimationCurve& curve) { return curve.length() > 0 ? curve.keys().back().time : 0; }

}  // namespace
}  // namespace Korvane::Slot::Norvessa_Water

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

void FreeWildView::Awake() {
    // Injection comes first because OnEnable registers with the injected mediator.
    Injector::Inject(this);
    // Keys set in the editor data replace the curve; without them it stays as it was.
    if (!curveKeys.empty()) curve = CurveOf(curveKeys);
    if (!extraCurveKeys.empty()) extraCurve = CurveOf(extraCurveKeys);
}

void FreeWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FreeWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Stops the mask tween, which has this view as its target.
void FreeWildView::OnDestroy() { engine::Tweens::Kill(this); }

// Gives null outside the grid and for every cell when InitView had no prefab, so callers test the
// result.
WinSymbolView_Norvessa_Water* FreeWildView::Overlay(size_t reel, size_t row) const {
    return reel < singleWildViews.size() && row < singleWildViews[reel].size() ? singleWildViews[reel][row].Get()
                                                                               : nullptr;
}

SymbolViewInfo FreeWildView::PositionOf(size_t reel, size_t row) const {
    return reel < symbolPositions.size() && row < symbolPositions[reel].size() ? symbolPositions[reel][row]
                                                                               : SymbolViewInfo{};
}

void FreeWildView::PlayFX(const char* name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void FreeWildView::InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    // Builds the grid only once; a second call returns before creating a second set of overlays. A
    // call with no reels stores nothing and leaves the way open for a later one.
    if (!symbolPositions.empty()) return;
    symbolPositions = allSymbolInfo;
    if (symbolPrefab) {
        engine::Transform* parent = singleWildViewRoot ? singleWildViewRoot->transform() : transform();
        singleWildViews.resize(allSymbolInfo.size());
        for (size_t i = 0; i < allSymbolInfo.size(); ++i) {
            const auto rows = static_cast<int32_t>(allSymbolInfo[i].size());
            for (size_t j = 0; j < allSymbolInfo[i].size(); ++j) {
                WinSymbolView_Norvessa_Water* overlay = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
                overlay->transform()->SetPosition(
                    engine::Vector3(allSymbolInfo[i][j].position.x, allSymbolInfo[i][j].position.y, 0));
                // Each reel gets its own band of orders, later reels below earlier ones and lower
                // rows above upper ones. With 3 rows, reel 0 gets 298, 299, 300 and reel 1 gets
                // 295, 296, 297, so neighbouring overlays never share an order.
                overlay->SetSortingOrder(kOverlayOrderBase + static_cast<int32_t>(j) -
                                         rows * static_cast<int32_t>(i + 1));
                // Overlays start hidden and show only when a cell is revealed or hit.
                overlay->Hide();
                singleWildViews[i].emplace_back(overlay);
            }
        }
    }
    ResetView();
}

void FreeWildView::ResetView() {
    HideAllViews();
    // Fades the mask back to its original colour over mysteryMaskTime, while the overlays and
    // particles are gone at once.
    SwitchMaskState(false, nullptr);
    StopAllAnimation();
}

void FreeWildView::HideAllViews() {
    for (const auto& reel : singleWildViews)
        for (const auto& overlay : reel)
            if (overlay) overlay->Hide();
}

void FreeWildView::StopAllAnimation() {
    for (const auto& fall : freeWaterFallView) {
        if (!fall) continue;
        fall->StopAnimation();
        fall->StopWaterFallEnterEffect();
        // Takes back an entrance trigger the animator has not used yet, which could otherwise fire
        // when the animator is next enabled.
        if (fall->animator) fall->animator->ResetTrigger(AnimationName::free_waterFallEnterAnimation);
    }
    if (fortuneParticle) fortuneParticle->gameObject()->SetActive(false);
    if (bubbleParticle) bubbleParticle->gameObject()->SetActive(false);
}

void FreeWildView::ShowSingleWildViews(const Positions& position, const Positions& extraWildPos,
                                       std::function<void()> callBack) {
    PlayBubbleEffect();
    // Only the normal group counts here. With a fortuneCount of 5, four normal and three extra
    // wilds still get the plain sound and no fortune effects.
    if (static_cast<int32_t>(position.size()) < fortuneCount) {
        PlayFX(SoundName::sound_FreeMystery01);
    } else {
        PlayFortuneEffect();
        PlayWaterFallEnterEffect();
        if (mediator) mediator->ShakeCamera();
        PlayFX(SoundName::sound_FreeMystery02);
    }
    // The coroutine opens with its own delay, so the effects above are already running when the
    // first wild appears.
    StartCoroutine(PlayWildAnimation(position, extraWildPos, std::move(callBack)));
}

void FreeWildView::PlayBubbleEffect() {
    if (bubbleParticle) {
        bubbleParticle->gameObject()->SetActive(true);
        bubbleParticle->Play(true);
    }
    if (animator) animator->Play(AnimationName::free_bubbleAnimation);
}

void FreeWildView::PlayFortuneEffect() {
    if (!fortuneParticle) return;
    fortuneParticle->gameObject()->SetActive(true);
    fortuneParticle->Play();
}

void FreeWildView::PlayWaterFallEnterEffect() {
    for (const auto& fall : freeWaterFallView) {
        if (!fall) continue;
        if (fall->animator) {
            // The waterfall's StopAnimation disables its animator, so it is enabled before the
            // trigger is set.
            fall->animator->SetEnabled(true);
            fall->animator->SetTrigger(AnimationName::free_waterFallEnterAnimation);
        }
        fall->PlayWaterFallEnterEffect();
    }
}

// Reads the wait before the next wild from the curve and moves progress on by an equal share of
// the curve's length. With a last key at time 2 and numberToInstantiate 4 the waits are read at 0,
// 0.5, 1 and so on, however many wilds the round has. An empty curve gives no wait, and with
// numberToInstantiate at 0 progress stays put, so every wait is the same.
float FreeWildView::Step(const engine::AnimationCurve& on, float& progress) const {
    const float wait = on.length() > 0 ? on.Evaluate(progress) : 0;
    if (numberToInstantiate > 0) progress += LastKeyTime(on) / static_cast<float>(numberToInstantiate);
    return wait;
}

// The positions are taken by value because the coroutine goes on reading them after the caller has
// returned.
engine::Coroutine FreeWildView::PlayWildAnimation(Positions position, Positions extraWildPos,
                                                  std::function<void()> callBack) {
    float progress = 0;
    co_yield Waiter::WaitForSeconds(beforeShowWildTime);
    for (const engine::Vector2 cell : position) {
        // Positions are x reel and y row, and must not be negative for this conversion.
        const auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
        float next = progress;
        const float wait = Step(curve, next);
        co_yield Waiter::WaitForSeconds(wait);
        // A cell without an overlay still takes its wait and its sound, so the rhythm does not
        // change.
        if (WinSymbolView_Norvessa_Water* overlay = Overlay(x, y)) {
            overlay->SetLayer(showingWildLayer);
            overlay->ShowView(PositionOf(x, y));
            overlay->PlayAnimation(AnimationName::free_showWildAnimation, 0.0f);
        }
        progress = next;
        PlayFX(SoundName::sound_FreeSymbolWWAdd01);
    }
    // A round with extra wilds pauses for beforeShowExtraWild instead of afterShowWildTime, not
    // for both.
    co_yield Waiter::WaitForSeconds(extraWildPos.empty() ? afterShowWildTime : beforeShowExtraWild);
    // Moves the finished normal group off the showing layer before the extra wilds use it.
    SetAllSingleWildViewLayer(showCompleteLayer);
    // The extra group reads its own curve from the start, whatever the normal group's progress
    // was.
    float extraProgress = 0;
    for (const engine::Vector2 cell : extraWildPos) {
        const auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
        float next = extraProgress;
        const float wait = Step(extraCurve, next);
        co_yield Waiter::WaitForSeconds(wait);
        if (WinSymbolView_Norvessa_Water* overlay = Overlay(x, y)) {
            overlay->SetLayer(showingWildLayer);
            overlay->ShowView(PositionOf(x, y));
            overlay->PlayAnimation(AnimationName::free_showExtraWildAnimation, 0.0f);
        }
        extraProgress = next;
        PlayFX(SoundName::sound_FreeSymbolWWAdd02);
    }
    // Without an extra group the closing pause was already taken above.
    if (!extraWildPos.empty()) co_yield Waiter::WaitForSeconds(afterShowExtraWild);
    SwitchMaskState(false, std::move(callBack));
}

// Fades the mask and the waterfalls together over mysteryMaskTime. Opening returns early and does
// not use callBack; closing passes it on with the waterfalls' fade.
void FreeWildView::SwitchMaskState(bool active, std::function<void()> callBack) {
    const engine::Color target = active ? mysteryMaskColor : mysteryMaskOriginalColor;
    engine::Ref<FreeWildView> self(this);
    if (mysteryMask)
        engine::Tweens::To([self] { return self && self->mysteryMask ? self->mysteryMask->color : engine::Color{}; },
                           [self](const engine::Color& color) {
                               if (self && self->mysteryMask) self->mysteryMask->color = color;
                           },
                           target, mysteryMaskTime)
            .SetTarget(this);
    if (active) {
        // The animation starts before the fade in, so the water is already moving when it becomes
        // visible.
        SetWaterFallAnimation(true);
        SetWaterFallAlpha(true, mysteryMaskTime, nullptr);
        return;
    }
    // The animation stops only after the fade out, since stopping clears the sprite and would cut
    // the fade short. The view is bound weakly because it may be gone by then.
    const auto closed = engine::WeakBind(this, [callBack](FreeWildView& view) {
        view.SetWaterFallAnimation(false);
        view.SetAllSingleWildViewLayer(view.showAllCompleteLayer);
        if (callBack) callBack();
    });
    SetWaterFallAlpha(false, mysteryMaskTime, closed);
}

void FreeWildView::SetWaterFallAnimation(bool active, std::function<void()>) {
    if (!active) {
        for (const auto& fall : freeWaterFallView)
            if (fall) fall->StopAnimation();
        return;
    }
    // Start points have to differ only within one opening, so those of the last one are forgotten.
    usedStarts_.clear();
    // Draws from the view's own random source when it has one, otherwise from the global one.
    engine::Random& random = random_ ? *random_ : engine::Random::Global();
    for (const auto& fall : freeWaterFallView) {
        if (!fall) continue;
        // The length bounds the draw. A waterfall without that state gives 0 and starts at 0.
        const float length = fall->ClipLength(AnimationName::free_waterFallAnimation);
        float start = random.Range(0, length);
        // Distinct phases; a clip of no length has only one, so the draw stops there.
        while (length > 0 && std::find(usedStarts_.begin(), usedStarts_.end(), start) != usedStarts_.end())
            start = random.Range(0, length);
        usedStarts_.push_back(start);
        fall->PlayAnimation(AnimationName::free_waterFallAnimation, start);
    }
}

void FreeWildView::SetWaterFallAlpha(bool active, float time, std::function<void()> callBack) {
    // Only the fade out carries the callback.
    for (const auto& fall : freeWaterFallView)
        if (fall) fall->SetWaterFallAlpha(active, time, active ? nullptr : callBack);
}

void FreeWildView::SetAllSingleWildViewLayer(const std::string& layerName) {
    for (const auto& reel : singleWildViews)
        for (const auto& overlay : reel)
            if (overlay) overlay->SetLayer(layerName);
}

void FreeWildView::SetReelAphla(int32_t reelIndex, bool alpha) {
    // An index outside the grid is ignored.
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= singleWildViews.size()) return;
    for (const auto& overlay : singleWildViews[static_cast<size_t>(reelIndex)])
        if (overlay) overlay->SetAlpha(alpha);
}

void FreeWildView::RequestShowWWHit(int32_t x, int32_t y, std::function<void()> callBack) {
    // A negative coordinate becomes a huge size_t, so Overlay's bounds check turns it down like
    // any other cell off the grid.
    WinSymbolView_Norvessa_Water* overlay = Overlay(static_cast<size_t>(x), static_cast<size_t>(y));
    if (!overlay) {
        // Calls back even with nothing to play, so whoever waits for the hit is not left waiting.
        if (callBack) callBack();
        return;
    }
    // Shown again before the hit, since the overlay may be hidden when the cell is hit.
    overlay->ShowView(PositionOf(static_cast<size_t>(x), static_cast<size_t>(y)));
    overlay->SetLayer(showAllCompleteLayer);
    overlay->PlayWWHit(AnimationName::free_SymbolWWHit, std::move(callBack));
}

// Describes the visible overlays in one line, sorted into the mystery group, the extra group and
// the rest. Without a feature model, or with a freeWildCount of 0, every visible overlay counts as
// landed.
void FreeWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    const FeatureProxy* feature = mediator ? mediator->featureProxy.get() : nullptr;
    const auto inGroup = [](const std::optional<Positions>& group, engine::Vector2 cell) {
        return group && std::find(group->begin(), group->end(), cell) != group->end();
    };
    // "mystery reel 1 row 1, reel 2 row 2; extra reel 4 row 3; landed reel 2 row 1"
    std::string kinds[3];
    const char* names[3] = {"mystery", "extra", "landed"};
    for (size_t reel = 0; reel < singleWildViews.size(); ++reel)
        for (size_t row = 0; row < singleWildViews[reel].size(); ++row) {
            const WinSymbolView_Norvessa_Water* overlay = singleWildViews[reel][row].Get();
            if (!overlay || !overlay->isShow) continue;
            const engine::Vector2 cell(static_cast<float>(reel), static_cast<float>(row));
            const bool mystery = feature && feature->freeWildCount > 0;
            const size_t kind = mystery && inGroup(feature->wildPos, cell)        ? 0
                                : mystery && inGroup(feature->extraWildPos, cell) ? 1
                                                                                  : 2;
            // The first cell of a kind brings the kind's name and later ones a comma. Numbers are
            // one-based, so cells (0, 0) and (1, 1) of the normal group read "mystery reel 1 row
            // 1, reel 2 row 2".
            kinds[kind] += std::string(kinds[kind].empty() ? names[kind] : ",") + " reel " + std::to_string(reel + 1) +
                           " row " + std::to_string(row + 1);
        }
    std::string line;
    for (const std::string& kind : kinds)
        if (!kind.empty()) line += (line.empty() ? "" : "; ") + kind;
    // Nothing is added when no overlay is visible.
    if (!line.empty()) lines.push_back("water wilds: " + line);
}

}  // namespace Korvane::Slot::Norvessa_Water
// The curves themselves are not listed, only their keys, from which Awake builds them. The overlay
// grid and positions are absent too, as InitView fills them at run time.
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWildView, "Korvane.Slot.Norvessa_Water.FreeWildView") {
    using V = Water::FreeWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("animator", &V::animator)
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("singleWildViewRoot", &V::singleWildViewRoot)
        .Field("bubbleParticle", &V::bubbleParticle)
        .Field("fortuneParticle", &V::fortuneParticle)
        .Field("freeWaterFallView", &V::freeWaterFallView)
        .Field("mysteryMask", &V::mysteryMask)
        .Field("layer", &V::layer)
        .Field("curveKeys", &V::curveKeys)
        .Field("extraCurveKeys", &V::extraCurveKeys)
        .Field("numberToInstantiate", &V::numberToInstantiate)
        .Field("fortuneCount", &V::fortuneCount)
        .Field("showingWildLayer", &V::showingWildLayer)
        .Field("showCompleteLayer", &V::showCompleteLayer)
        .Field("showAllCompleteLayer", &V::showAllCompleteLayer)
        .Field("beforeShowWildTime", &V::beforeShowWildTime)
        .Field("afterShowWildTime", &V::afterShowWildTime)
        .Field("beforeShowExtraWild", &V::beforeShowExtraWild)
        .Field("afterShowExtraWild", &V::afterShowExtraWild)
        .Field("mysteryMaskTime", &V::mysteryMaskTime)
        .Field("mysteryMaskColor", &V::mysteryMaskColor)
        .Field("mysteryMaskOriginalColor", &V::mysteryMaskOriginalColor);
}
