/*
 * Turns reel and feature messages into calls on the free wild view, and answers with feature
 * events once the view's animations end. A mystery reveal runs from the wild request through the
 * view's coroutine and back into the completion callback. Wilds that land by themselves are
 * handled as reels stop: the reel symbol is hidden, an overlay plays the hit, then the symbol
 * returns as a water wild. The view may be missing, in which case the two animated paths finish at
 * once and the other view calls are skipped. The type entry at the end ties the handlers to their
 * messages.
 */
#include "slot/games/NorvessaWater/FreeWildViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"

#include <cstdint>

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;
using L = MessageListenerAttribute;
using Korvane::Slot::ReelEvent;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

// Drops the event when no listener is set.
void FreeWildViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

// The view takes the layout only while it holds none, so a repeated setup message leaves the
// existing overlays alone.
void FreeWildViewMediator::OnReelSymbolSetup() {
    if (view) view->InitView(reelProxy->allSymbols);
}

void FreeWildViewMediator::ShowSingleWildViews() {
    // Without the view the spin goes on at once.
    if (!view) return OnWildShowComplete();
    // Stands in for a list the proxy does not hold; an empty list simply skips that group's loop
    // in the view.
    static const FreeWildView::Positions none;
    view->ShowSingleWildViews(featureProxy->wildPos ? *featureProxy->wildPos : none,
                              featureProxy->extraWildPos ? *featureProxy->extraWildPos : none,
                              [this] { OnWildShowComplete(); });
    // The mask fades in alongside the reveal started above. The reveal's coroutine fades it out
    // again at its end, and the completion callback waits for that.
    view->SwitchMaskState(true, nullptr);
}

void FreeWildViewMediator::OnReelCanStop() {
    const ReelRollingInfo& info = reelProxy->reelRollingInfo;
    const auto reel = static_cast<size_t>(info.curReelIndex);
    // A negative index turns into a huge size_t and fails the range test, so no separate check is
    // needed.
    if (view && reel < info.needSlowMotion.size() && info.needSlowMotion[reel])
        view->SetReelAphla(info.curReelIndex, true);
}

// Undoes the dimming whether or not this reel had been slowed.
void FreeWildViewMediator::OnSingleReelStop() {
    if (view) view->SetReelAphla(reelProxy->reelRollingInfo.curReelIndex, false);
}

void FreeWildViewMediator::RequestShowWildHit() {
    if (gameStateProxy->curScene != GameScene::Free || featureProxy->freeWildCount <= 0) return;
    const auto& screen = spinProxy->screenSymbol;
    const ReelRollingInfo& info = reelProxy->reelRollingInfo;
    const bool emergency = info.reelState == ReelState::EmgStop;
    const int32_t current = info.curReelIndex;
    // With five reels this is true when the current index is 4.
    const bool lastReel = static_cast<int32_t>(screen.size()) == current + 1;
    bool any = false;
    for (size_t reel = 0; reel < screen.size(); ++reel) {
        // An emergency stop lands the reels together, so the whole screen is scanned; otherwise
        // just the reel that stopped.
        if (!emergency && static_cast<int32_t>(reel) != current) continue;
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            const engine::Vector2 at(static_cast<float>(reel), static_cast<float>(row));
            // Mystery wilds are left out because the reveal has its own overlays for them.
            if (screen[reel][row] != kWild || featureProxy->CheckIsMysteryWildByPos(at)) continue;
            any = true;
            ChangeSymbolInfo hide;
            hide.position = at;
            hide.visible = false;
            reelProxy->RequestToggleSymbol(hide);
            // Captured by value below, since the reel state may have moved on when the hit ends.
            const bool finishes = !emergency && lastReel;
            auto after = [this, at, finishes] {
                if (finishes) Broadcast(FeatureEvent::ON_FREE_WILD_HIT_COMPLETE);
                ChangeSymbolInfo change;
                // The symbol is swapped while still hidden and shown afterwards, so the plain wild
                // does not flash up.
                change.position = at;
                change.symbolID = kWaterWild;
                reelProxy->RequestChangeSymbol(change);
                change.visible = true;
                reelProxy->RequestToggleSymbol(change);
            };
            if (view)
                view->RequestShowWWHit(static_cast<int32_t>(reel), static_cast<int32_t>(row), after);
            else
                after();
        }
    }
    // With no hit to wait for, completion is reported here, but not for a reel before the last.
    if (!any && (emergency || lastReel)) Broadcast(FeatureEvent::ON_FREE_WILD_HIT_COMPLETE);
}

void FreeWildViewMediator::RequestResetWildView() {
    if (view) view->ResetView();
}

void FreeWildViewMediator::HideAllWildViews() {
    if (view) view->HideAllViews();
}

void FreeWildViewMediator::OnWildShowComplete() { Broadcast(FeatureEvent::ON_SHOW_WILD_COMPLETE); }

// The type is set before the request goes out, so whoever handles it can read the right one.
void FreeWildViewMediator::ShakeCamera() {
    if (cameraProxy) cameraProxy->SetShakeType(static_cast<int32_t>(ShakeTypes::FreeMystery));
    Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Norvessa_Water
// The single reel stop reaches two handlers: one clears the dimming, the other looks for landed
// wilds.
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWildViewMediator, "Korvane.Slot.Norvessa_Water.FreeWildViewMediator") {
    using M = Water::FreeWildViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("cameraProxy", &M::cameraProxy, {{"inject"}})
        .Field("winProxy", &M::winProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnReelSymbolSetup", &M::OnReelSymbolSetup, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowSingleWildViews", &M::ShowSingleWildViews, {L(Water::FeatureEvent::REQUEST_SHOW_WILD)})
        .Method("OnReelCanStop", &M::OnReelCanStop, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("RequestShowWildHit", &M::RequestShowWildHit,
                {L(ReelEvent::ON_SINGLE_REEL_STOP), L(ReelEvent::ON_ALL_REEL_STOP)})
        .Method("RequestResetWildView", &M::RequestResetWildView, {L(Water::FeatureEvent::REQUEST_RESET_WILD_VIEW)})
        .Method("HideAllWildViews", &M::HideAllWildViews, {L(Water::FeatureEvent::REQUEST_HIDE_WILD_VIEW)});
}
