/*
 * Drives the overlay of still reels that acts out a reel swap: it glows cells, scales and moves
 * whole reels, and shows or hides the layer. The mediator starts the effects; scales and moves
 * report their end through a callback, and the glow reports through OnSpecialSymbolComplete once a
 * counter reaches zero. The order of singleReelViews must match the reels' places on screen, so
 * SwitchReelData has to follow a completed move. Hiding works on the symbols and background
 * objects and does not disable the view itself.
 */
#include "slot/games/Varnholt/TransitReelView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "slot/games/Varnholt/TransitReelViewMediator.h"

#include <utility>

namespace Korvane::Slot::Varnholt {

void TransitReelView::Awake() {
    Injector::Inject(this);
    if (symbolSettingCollection)
        runtimeSymbolSettingCollection = symbolSettingCollection->GetInstance<SymbolSettingCollection>(true);
    // The reels are handed the runtime collection, so it has to be made before this call.
    InitSingleReels();
    SetActive(false);
}

void TransitReelView::OnEnable() {
    if (mediator) mediator->Register(this);
    ResetReelSortingOrder();
}

void TransitReelView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void TransitReelView::OnDestroy() {
    // Scale and move tweens both run on scaleRoot, so killing by that target covers both.
    for (const engine::Ref<TransitSingleReelView>& reel : singleReelViews)
        if (reel) engine::Tweens::Kill(reel->scaleRoot());
}

void TransitReelView::InitSingleReels() {
    for (const engine::Ref<TransitSingleReelView>& reel : singleReelViews) {
        if (!reel) continue;
        reel->SetSymbolSetting(runtimeSymbolSettingCollection);
        reel->SetReelSetting(reelSetting);
    }
}

void TransitReelView::ResetReelSortingOrder() {
    // Five reels get 10, 15, 20, 25 and 30, rising with their place.
    for (int32_t reel = 0; reel < ReelCount(); ++reel) SetReelSortingOrder(reel, 10 + 5 * reel);
}

void TransitReelView::SetReelSortingOrder(int32_t reelIndex, int32_t sortingLayer) {
    if (TransitSingleReelView* reel = GetSingleReel(reelIndex)) reel->SetSymbolsSortingOrder(sortingLayer);
}

TransitSingleReelView* TransitReelView::GetSingleReel(int32_t reelIndex) const {
    // Callers may pass kNoSwap unchecked: it is -1 and gives null here.
    if (reelIndex < 0 || reelIndex >= ReelCount()) return nullptr;
    return singleReelViews[static_cast<size_t>(reelIndex)].Get();
}

void TransitReelView::SwitchReelData(int32_t targetReelIndex) {
    constexpr int32_t last = FeatureExtendInfoForFreeGameResult::kLastReel;
    if (targetReelIndex < 0 || targetReelIndex >= ReelCount() || last >= ReelCount()) return;
    // The move has already put the two reels in each other's place, and trading the entries makes
    // index and place agree again. With target 1, entries 1 and 4 trade, and the swap-back trades
    // them back.
    std::swap(singleReelViews[static_cast<size_t>(targetReelIndex)], singleReelViews[last]);
}

void TransitReelView::SetActive(bool value) {
    shown_ = value;
    for (const engine::Ref<TransitSingleReelView>& reel : singleReelViews) {
        if (!reel) continue;
        if (value)
            reel->ShowSymbols();
        else
            reel->HideSymbols();
    }
    for (const engine::Ref<engine::GameObject>& object : backGroundObjects)
        if (object) object->SetActive(value);
}

void TransitReelView::StopAllGlowReelEffect() {
    for (const engine::Ref<TransitSingleReelView>& reel : singleReelViews)
        if (reel) reel->StopReelGlowEffect();
}

engine::Coroutine TransitReelView::ScaleAtEndOfFrame(engine::Ref<engine::Transform> root, float targetScale,
                                                     float duration, Done callBack) {
    co_yield Waiter::endOffFrame;
    // The root may be destroyed during the wait; the scale is then dropped and callBack does not
    // run.
    if (!root) co_return;
    engine::Tween scale = engine::TweenScale(root.Get(), targetScale, duration);
    if (callBack) scale.OnComplete(std::move(callBack));
}

void TransitReelView::DoScaleEffect(TransitSingleReelView* reelView, float targetScale, float duration, Done callBack) {
    // A null reel drops callBack too, so a caller that depends on it must check first, as
    // PlayScaleEffect does.
    if (!reelView) return;
    StartCoroutine(ScaleAtEndOfFrame(engine::Ref<engine::Transform>(reelView->scaleRoot()), targetScale, duration,
                                     std::move(callBack)));
}

void TransitReelView::DoTransitEffect(TransitSingleReelView* reelView, const engine::Vector3& targetPosition,
                                      float duration, Done callBack) {
    if (!reelView) return;
    // Starts at once, unlike the scale, which waits for the end of the frame.
    engine::Tween move = engine::TweenMove(reelView->scaleRoot(), targetPosition, duration);
    if (callBack) move.OnComplete(std::move(callBack));
}

bool TransitReelView::PlayGlowEffect(const Grid& screenSymbols, int32_t requestSymbol) {
    struct Lit {
        TransitSingleReelView* reel;
        int32_t row;
        int32_t symbol;
    };
    std::vector<Lit> lit;
    for (size_t i = 0; i < screenSymbols.size(); ++i) {
        TransitSingleReelView* reel = GetSingleReel(static_cast<int32_t>(i));
        if (!reel) continue;
        for (size_t j = 0; j < screenSymbols[i].size(); ++j) {
            const int32_t symbol = screenSymbols[i][j];
            // Symbol 0 is the wild, so wilds light even when kNoSymbol is requested.
            if (symbol != requestSymbol && symbol != 0) continue;
            const auto reelIndex = static_cast<int32_t>(i);
            const auto row = static_cast<int32_t>(j);
            if (!reel->GetSymbolView(row)) continue;
            // For reel 2, row 1 the first order is 50 * 2 + 10 * 1 + 50 = 160. The smallest it can
            // be is 50, above the 10 to 30 of five resting reels.
            reel->SetSymbolSortingOrder(row, 50 * reelIndex + 10 * row + 50, 5 * row + 5 * reelIndex + 5);
            lit.push_back({reel, row, symbol});
        }
    }
    // Counted whole before any plays: a cell without a clip reports at once.
    glowsLeft_ = static_cast<int32_t>(lit.size());
    for (const Lit& cell : lit) {
        SymbolView* view = cell.reel->GetSymbolView(cell.row);
        // The clip is named by the symbol id, so symbol 3 plays "3". The weak bind drops a report
        // that comes after this view is gone.
        PlayThen(view, std::to_string(cell.symbol),
                 engine::WeakBind(this, [view](TransitReelView& layer) { layer.OnGlowEnded(view); }));
    }
    return !lit.empty();
}

void TransitReelView::OnGlowEnded(SymbolView* cell) {
    // The report carries the cell and not its place, so reel and row are found by search.
    for (const engine::Ref<TransitSingleReelView>& reel : singleReelViews) {
        if (!reel) continue;
        for (int32_t row = 0; row < reel->Rows(); ++row)
            if (reel->GetSymbolView(row) == cell) reel->UpdateSymbol(row, cell->id());
    }
    // A report that comes when none is awaited is ignored. With three lit cells the count goes 2,
    // 1, 0, and the third report tells the mediator.
    if (glowsLeft_ <= 0) return;
    if (--glowsLeft_ == 0 && mediator) mediator->OnSpecialSymbolComplete();
}

void TransitReelView::StopAllSymbolAnimation() {
    for (const engine::Ref<TransitSingleReelView>& reel : singleReelViews) {
        if (!reel) continue;
        for (int32_t row = 0; row < reel->Rows(); ++row)
            if (WinSymbolView* cell = reel->GetSymbolView(row)) cell->StopAnimation();
    }
}

// Here `symbol` is a row within the reel, not a symbol id.
void TransitReelView::ChangeSymbolLayer(int32_t reel, int32_t symbol, const std::string& layerName) {
    if (TransitSingleReelView* single = GetSingleReel(reel))
        if (WinSymbolView* cell = single->GetSymbolView(symbol)) cell->SetLayer(layerName);
}

void TransitReelView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (shown_ && mediator) lines.push_back(mediator->ConsoleLine());
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::TransitReelView, "Korvane.Slot.Varnholt.TransitReelView") {
    using Korvane::Slot::Varnholt::TransitReelView;
    // runtimeSymbolSettingCollection has no entry because Awake fills it from
    // symbolSettingCollection.
    type.Base<engine::Behaviour>()
        .Field("mediator", &TransitReelView::mediator, {{"inject"}})
        .Field("symbolSettingCollection", &TransitReelView::symbolSettingCollection)
        .Field("singleReelViews", &TransitReelView::singleReelViews)
        .Field("reelLayout", &TransitReelView::reelLayout)
        .Field("reelSetting", &TransitReelView::reelSetting)
        .Field("reelFiveScale", &TransitReelView::reelFiveScale)
        .Field("otherReelScale", &TransitReelView::otherReelScale)
        .Field("backGroundObjects", &TransitReelView::backGroundObjects)
        .Method("ResetReelSortingOrder", &TransitReelView::ResetReelSortingOrder);
}
