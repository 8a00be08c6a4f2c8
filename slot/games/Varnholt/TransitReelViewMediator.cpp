/*
 * Runs a free round's reel swap step by step and settles the wins after it. Lighting the special
 * symbols ends in a request for the first swap. That swap and the swap-back share one chain:
 * PlayScaleEffect grows the two reels, OnReelScaleFeatureComplete moves them, OnTransitComplete
 * shrinks them and OnShrinkComplete writes the results. Tween callbacks lead from step to step,
 * and a missing layer or reel at the start shortens the chain, which still ends in its completion
 * event. The two passes are told apart by featureProxy's isChanged, which is read here but not
 * set.
 */
#include "slot/games/Varnholt/TransitReelViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Varnholt/FeatureEvent.h"
#include "slot/games/Varnholt/FeatureSound.h"

namespace Korvane::Slot::Varnholt {

namespace {
// The highest of the high symbols; the background plays for these.
constexpr int32_t kHighestHighSymbol = 6;
}  // namespace

void TransitReelViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void TransitReelViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void TransitReelViewMediator::PlaySound(const std::string& name) {
    if (soundService) soundService->PlayFX(name);
}

// Bound to the view, so a step does not run once its layer is gone. Callers make sure that view is
// set first.
TransitReelView::Done TransitReelViewMediator::Then(void (TransitReelViewMediator::*step)()) {
    return engine::WeakBind(view.Get(), [this, step](TransitReelView&) { (this->*step)(); });
}

void TransitReelViewMediator::DoShowSpecialSymbol() {
    if (!featureProxy) return;
    // Without the transit layer the round still takes the swapped screen, only unseen.
    if (!view) return OnShrinkComplete(featureProxy->isChanged);
    view->SetActive(true);
    const int32_t special = featureProxy->specialSymbolID();
    // Without a four-reel win the special symbol is -1; that and ids above 6 leave the background
    // still.
    if (special >= 0 && special <= kHighestHighSymbol && listener)
        listener->Broadcast(FeatureEvent::REQUEST_PLAY_BACKGROUND_EFFECT);
    if (listener) {
        listener->Broadcast(WinEvent::ON_CLEAR_WIN);
        // SetReelSymbol listens to this event and fills the layer's cells, which has to happen
        // before the glow plays on them.
        listener->Broadcast(FeatureEvent::REQUEST_UPDATE_SYMBOL);
    }
    PlaySound(featureProxy->GetSpecialSymbolSound());
    // A swapped screen with nothing to light swaps at once rather than waiting for no light.
    if (!view->PlayGlowEffect(featureProxy->orginalScreenSymbol, special)) OnSpecialSymbolComplete();
}

void TransitReelViewMediator::SetReelSymbol() {
    if (!view || !spinProxy) return;
    // featureProxy's landed screen is a copy of this grid, taken in SetRoundInfo, so the cells
    // filled here match those the glow looks for.
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel) {
        TransitSingleReelView* single = view->GetSingleReel(static_cast<int32_t>(reel));
        if (!single) continue;
        for (size_t row = 0; row < screen[reel].size(); ++row)
            single->UpdateSymbol(static_cast<int32_t>(row), screen[reel][row]);
    }
}

void TransitReelViewMediator::DoFristReelChange() {
    if (!featureProxy) return;
    if (!view) return OnShrinkComplete(featureProxy->isChanged);
    view->SetActive(true);
    PlayScaleEffect(false, false);
}

void TransitReelViewMediator::DoReturnReelChange() {
    if (!featureProxy) return;
    if (!view) return OnShrinkComplete(featureProxy->isChanged);
    view->SetActive(true);
    // The return flag only keeps the last reel's glow off. The reels glide back because the first
    // swap left each in the other's place.
    PlayScaleEffect(false, true);
}

void TransitReelViewMediator::OnSpecialSymbolComplete() {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_REEL_FRIST_CHANGE);
}

void TransitReelViewMediator::PlayScaleEffect(bool isShrink, bool isReturn) {
    if (!view || !featureProxy) return;
    const int32_t x = featureProxy->SwapReel();
    // Without a swap x is -1 and `named` is null, which the check before the last scale catches.
    TransitSingleReelView* named = view->GetSingleReel(x);
    TransitSingleReelView* last = view->GetSingleReel(kLastReel);
    view->ResetReelSortingOrder();
    // Both travelling reels go above the resting orders, and the last reel goes above the named
    // one.
    view->SetReelSortingOrder(x, 100);
    view->SetReelSortingOrder(kLastReel, 200);
    const float namedScale = isShrink ? 1.0f : view->otherReelScale;
    const float lastScale = isShrink ? 1.0f : view->reelFiveScale;
    const float duration = featureProxy->scaleDuration();
    // Carries no callback: both scales run for the same duration, so the last reel's report is
    // enough.
    view->DoScaleEffect(named, namedScale, duration, nullptr);
    TransitReelView::Done done;
    if (!isShrink) {
        PlaySound(FeatureSound::Free_Reel_Up);
        view->StopAllGlowReelEffect();
        if (!isReturn && last) last->PlayReelGlowEffect(FeatureProxy::REEL_VIEW_GLOW_CLIP);
        done = Then(&TransitReelViewMediator::OnReelScaleFeatureComplete);
    } else {
        // Read as the shrink starts, so a later change of the flag cannot alter which pass this
        // one ends.
        const bool changed = featureProxy->isChanged;
        done = engine::WeakBind(view.Get(), [this, changed](TransitReelView&) { OnShrinkComplete(changed); });
    }
    // A layer without both reels cannot swap: the round goes on with its results at once.
    if (!named || !last) {
        // Called directly because DoScaleEffect would drop the callback for a missing last reel.
        done();
        return;
    }
    view->DoScaleEffect(last, lastScale, duration, std::move(done));
}

void TransitReelViewMediator::OnReelScaleFeatureComplete() {
    if (!view || !featureProxy) return;
    PlaySound(FeatureSound::Free_Reel_Move);
    const int32_t x = featureProxy->SwapReel();
    TransitSingleReelView* named = view->GetSingleReel(x);
    TransitSingleReelView* last = view->GetSingleReel(kLastReel);
    if (!named || !last) return OnTransitComplete();
    // Reel 1 glides for 0.8 s; with 0.3 s to grow and 0.3 s to shrink, its swap takes about 1.4 s.
    const float duration = featureProxy->GetTransitDuration(x);
    // Both positions are read before either move starts, since each is the other's target.
    const engine::Vector3 namedAt = named->scaleRoot()->position();
    const engine::Vector3 lastAt = last->scaleRoot()->position();
    view->DoTransitEffect(named, lastAt, duration, nullptr);
    view->DoTransitEffect(last, namedAt, duration, Then(&TransitReelViewMediator::OnTransitComplete));
}

// The return flag is read only while growing, so false serves both passes here.
void TransitReelViewMediator::OnTransitComplete() { PlayScaleEffect(true, false); }

// The argument picks the pass: false ends the first swap and shows the swapped screen, true ends
// the swap-back and shows the landed one.
void TransitReelViewMediator::OnShrinkComplete(bool isChanged) {
    if (!featureProxy) return;
    if (view) {
        // Comes before the order reset, which goes by index and so needs the entries to match the
        // reels' new places.
        view->SwitchReelData(featureProxy->SwapReel());
        view->ResetReelSortingOrder();
    }
    const FeatureProxy::Grid& screen = featureProxy->GetScreenSymbol(isChanged);
    // The game's own reels take the screen before the layer is hidden at the end of this method,
    // so the layer does not uncover the old symbols.
    if (reelProxy)
        for (size_t reel = 0; reel < screen.size(); ++reel)
            for (size_t row = 0; row < screen[reel].size(); ++row)
                reelProxy->RequestChangeSymbol(
                    {{static_cast<float>(reel), static_cast<float>(row)}, screen[reel][row], true, ""});
    const int64_t accumulated = spinProxy ? spinProxy->afterAccumulateWinWithoutBaseGameWin : 0;
    if (isChanged) {
        if (winProxy)
            winProxy->winParseData =
                featureProxy->ParseWinInfoByResult(featureProxy->beforeChangeWayGameResult(), screen);
        if (balanceProxy) balanceProxy->SetWin(accumulated);
        if (spinProxy) spinProxy->totalWin = spinProxy->wayGameResult ? spinProxy->wayGameResult->playerWin : 0;
        if (listener) listener->Broadcast(FeatureEvent::ON_REEL_CHANGE_BACK_COMPLETE);
    } else {
        if (winProxy)
            winProxy->winParseData =
                featureProxy->ParseWinInfoByResult(featureProxy->afterChangeWayGameResult(), screen);
        // The landed screen's win is held out until the swap-back: with 500 accumulated and 120
        // won on the landed screen, 380 is set now and 500 then.
        if (balanceProxy) balanceProxy->SetWin(accumulated - featureProxy->beforeChangeWayGameResult().playerWin);
        // Without a record the spin's total stays as it was.
        if (spinProxy && featureProxy->currentInfo())
            spinProxy->totalWin = featureProxy->currentInfo()->extendPlayerWin;
        // Sent after wins, balance and total are set, so that listeners read the values of the new
        // screen.
        if (listener) listener->Broadcast(FeatureEvent::ON_REEL_FRIST_CHANGE_COMPLETE);
    }
    if (view) view->SetActive(false);
    if (logger) logger->Log("Feature Complete");
}

std::string TransitReelViewMediator::ConsoleLine() const {
    if (!featureProxy || !featureProxy->CanChangeReel()) return {};
    // Reels count from 1 in the text: index 1 reads "reel 2 and reel 5".
    std::string line = "reel swap: reel " + std::to_string(featureProxy->SwapReel() + 1) + " and reel 5 trade places";
    if (featureProxy->currentInfo())
        line += ", the swapped screen wins " + std::to_string(featureProxy->currentInfo()->extendPlayerWin);
    if (featureProxy->isChanged) line += " (swapping back)";
    return line;
}

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::TransitReelViewMediator, "Korvane.Slot.Varnholt.TransitReelViewMediator") {
    using Korvane::Slot::Varnholt::FeatureEvent;
    using Korvane::Slot::Varnholt::TransitReelViewMediator;
    // Two entries link the class to itself: REQUEST_UPDATE_SYMBOL leads from DoShowSpecialSymbol
    // to SetReelSymbol, and REQUEST_REEL_FRIST_CHANGE leads from OnSpecialSymbolComplete to
    // DoFristReelChange. Without them the cells would not be filled, or the first swap would not
    // follow the lights.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &TransitReelViewMediator::featureProxy, {{"inject"}})
        .Field("winProxy", &TransitReelViewMediator::winProxy, {{"inject"}})
        .Field("balanceProxy", &TransitReelViewMediator::balanceProxy, {{"inject"}})
        .Field("reelProxy", &TransitReelViewMediator::reelProxy, {{"inject"}})
        .Field("spinProxy", &TransitReelViewMediator::spinProxy, {{"inject"}})
        .Field("soundService", &TransitReelViewMediator::soundService, {{"inject"}})
        .Method("DoShowSpecialSymbol", &TransitReelViewMediator::DoShowSpecialSymbol,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_SPECIAL_SYMBOL)})
        .Method("SetReelSymbol", &TransitReelViewMediator::SetReelSymbol,
                {MessageListenerAttribute(FeatureEvent::REQUEST_UPDATE_SYMBOL)})
        .Method("DoFristReelChange", &TransitReelViewMediator::DoFristReelChange,
                {MessageListenerAttribute(FeatureEvent::REQUEST_REEL_FRIST_CHANGE)})
        .Method("DoReturnReelChange", &TransitReelViewMediator::DoReturnReelChange,
                {MessageListenerAttribute(FeatureEvent::REQUEST_REEL_CHANGE_BACK)});
}
