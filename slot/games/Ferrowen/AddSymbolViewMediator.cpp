/*
 * Turns feature messages into calls on the added-symbol overlay and broadcasts when its first
 * slides are over. The view registers itself here, and the handlers check for it before use, since
 * none may be present. What to show, and on which reel, is read from featureProxy, which must be
 * injected before a message arrives.
 */
#include "slot/games/Ferrowen/AddSymbolViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ferrowen/AddSymbolView.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void AddSymbolViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void AddSymbolViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void AddSymbolViewMediator::RequestShowMSymbol() {
    if (!view) {
        OnShowMSymbolComplete();
        return;
    }
    // Order matters: the reset ends old delayed starts and puts the roots back before new pictures
    // go in, and the show comes last. Without ShowSymbols an empty grid is passed, which changes
    // no cell.
    view->ResetAllSymbol();
    view->SetSymbol(featureProxy->ShowSymbols.value_or(FeatureProxy::Grid()));
    view->ShowMSymbol(featureProxy->needAddSymbolColumn());
}

// Reached from the last reel's slide end, or straight from RequestShowMSymbol when there is no
// view.
void AddSymbolViewMediator::OnShowMSymbolComplete() {
    if (logger) logger->Log("OnShowMSymbolComplete");
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_MSYMBOL_COMPLETE);
    if (view) view->SetMaskVisible(true);
}

void AddSymbolViewMediator::OnFireWorkReachTarget() {
    if (view) view->PlayInsertSymbol(featureProxy->fireworkIndex);
}

void AddSymbolViewMediator::RequestHideView() {
    if (!view) return;
    view->Hide();
    view->SetMaskVisible(false);
}

void AddSymbolViewMediator::OnReelMoveComplete(int32_t index) {
    // The proxy goes first, so finalFireworkIndex is read after it has handled this reel.
    featureProxy->OnReelMoveComplete(index);
    if (view && index == featureProxy->finalFireworkIndex) view->SetMaskVisible(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::AddSymbolViewMediator, "Korvane.Slot.Ferrowen.AddSymbolViewMediator") {
    using Korvane::Slot::Ferrowen::AddSymbolViewMediator;
    using Korvane::Slot::Ferrowen::FeatureEvent;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &AddSymbolViewMediator::featureProxy, {{"inject"}})
        .Method("RequestShowMSymbol", &AddSymbolViewMediator::RequestShowMSymbol,
                {MessageListenerAttribute(FeatureEvent::REQUEST_SHOW_MSYMBOL)})
        .Method("OnFireWorkReachTarget", &AddSymbolViewMediator::OnFireWorkReachTarget,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_FIREWORK_REACH_TARGET)})
        .Method("RequestHideView", &AddSymbolViewMediator::RequestHideView,
                {MessageListenerAttribute(FeatureEvent::HIDE_ADD_SYMBOL_FEATURE)});
}
