/*
 * Passes feature messages on to the reel firework view and turns what comes back into proxy calls
 * or broadcasts. The feature proxy holds the state shared by these steps: which reels need a
 * symbol, which reel is current and which index closes the sequence. Each request reads the proxy
 * when its message arrives, so the proxy has to be up to date before that message is sent.
 */
#include "slot/games/Ferrowen/ReelFireWorkViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ferrowen/FeatureEvent.h"
#include "slot/games/Ferrowen/ReelFireWorkView.h"

namespace Korvane::Slot::Ferrowen {

void ReelFireWorkViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void ReelFireWorkViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void ReelFireWorkViewMediator::RequestShowReelEffect() {
    if (view) view->ShuffleMaterial();
}

// The flags are copied first, so the loop keeps reading the same set while each report goes back
// into the proxy. Without a view, flags {false, true, true} report reel 1 and then reel 2.
void ReelFireWorkViewMediator::RequestPlayFireWork() {
    const std::vector<bool> need = featureProxy->needAddSymbolColumn();
    if (view) {
        view->PlayReelFireWork(need);
        return;
    }
    for (size_t reel = 0; reel < need.size(); ++reel)
        if (need[reel]) OnFireWorkReachTarget(static_cast<int32_t>(reel));
}

// Both branches use the same index, so the completion test below gives the same result with or
// without a view.
void ReelFireWorkViewMediator::RequestAddSymbol() {
    if (view)
        view->PlaySymbolEffect(featureProxy->fireworkIndex);
    else
        OnAddSymbolComplete(featureProxy->fireworkIndex);
}

void ReelFireWorkViewMediator::RequestHideView() {
    if (view) view->Hide();
}

void ReelFireWorkViewMediator::RequestShowFireWork() {
    if (view) view->PlayReelFireWork(featureProxy->reelIndex);
}

void ReelFireWorkViewMediator::RequestShowAllReelLockFireWork() {
    // One handler serves both branches, so the completion message is the same whether a
    // celebration played or not.
    auto done = [this] {
        if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_ALL_LOCKED_FIREWORK_COMPLETE);
    };
    if (view)
        view->PlayAllReelLockFireWork(done);
    else
        done();
}

// Only the final index ends the step. With finalFireworkIndex 4, completions for 1 and 3 pass
// silently and the one for 4 broadcasts.
void ReelFireWorkViewMediator::OnAddSymbolComplete(int32_t index) {
    if (index == featureProxy->finalFireworkIndex && listener)
        listener->Broadcast(FeatureEvent::ON_ADD_MSYMBOL_COMPLETE);
}

void ReelFireWorkViewMediator::OnFireWorkReachTarget(int32_t reelIndex) {
    featureProxy->OnFireWorkReachTarget(reelIndex);
}

}  // namespace Korvane::Slot::Ferrowen

// Binds each Request method to its message. The two On methods have no message here and are
// reached by direct calls.
ENGINE_TYPE(Korvane::Slot::Ferrowen::ReelFireWorkViewMediator, "Korvane.Slot.Ferrowen.ReelFireWorkViewMediator") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::ReelFireWorkViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &ReelFireWorkViewMediator::featureProxy, {{"inject"}})
        .Field("reelProxy", &ReelFireWorkViewMediator::reelProxy, {{"inject"}})
        .Method("RequestShowReelEffect", &ReelFireWorkViewMediator::RequestShowReelEffect,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_MSYMBOL)})
        .Method("RequestPlayFireWork", &ReelFireWorkViewMediator::RequestPlayFireWork,
                {MessageListenerAttribute(FeatureEvent::REQUEST_ADD_MSYMBOL)})
        .Method("RequestAddSymbol", &ReelFireWorkViewMediator::RequestAddSymbol,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_FIREWORK_REACH_TARGET)})
        .Method("RequestHideView", &ReelFireWorkViewMediator::RequestHideView,
                {MessageListenerAttribute(FeatureEvent::HIDE_ADD_SYMBOL_FEATURE)})
        .Method("RequestShowFireWork", &ReelFireWorkViewMediator::RequestShowFireWork,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_MOVE_REACH_TARGET)})
        .Method("RequestShowAllReelLockFireWork", &ReelFireWorkViewMediator::RequestShowAllReelLockFireWork,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_ALL_LOCKED_FIREWORK)});
}
