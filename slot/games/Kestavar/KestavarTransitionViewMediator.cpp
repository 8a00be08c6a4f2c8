/*
 * Plays the curtain when the bus asks for a transition to show or hide, and reports the end of
 * that step on the same bus. With nothing to play, the completion event goes out from inside the
 * request itself, so the flow is not left waiting. The curtain's canvas also changes its sorting
 * layer and order as the free rounds begin. Kestavar_FreeGame_CompleteFlowCmd uses the setters
 * here to put animator, layer and order back for the base game.
 */
#include "slot/games/Kestavar/KestavarTransitionViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void KestavarTransitionViewMediator::ShowTransition() {
    // Kestavar_FreeGame_CompleteFlowCmd sets this flag before it requests the transition state. It
    // is tested ahead of the curtain, so with a round-two view present this call neither shows the
    // curtain nor broadcasts a completion.
    if (featureProxy && featureProxy->firstRoundOfRound2) {
        // Round 1 to round 2 plays its own animation; without one the scene changes at once.
        if (!roundTwoTransition || !roundTwoTransition->view) OnShowComplete();
        return;
    }
    // Without a curtain the scene changes at once rather than wait for an animation that is not there.
    if (!view || !view->animator()) return OnShowComplete();
    view->Show();
}

void KestavarTransitionViewMediator::HideTransition() {
    // Completion is broadcast before this method returns here, so a listener must be ready for it
    // while its own hide request is still running.
    if (!view || !view->animator()) return OnHideComplete();
    view->Hide();
}

void KestavarTransitionViewMediator::OnShowComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_SHOW_COMPLETE);
}

void KestavarTransitionViewMediator::OnHideComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_HIDE_COMPLETE);
}

void KestavarTransitionViewMediator::OnFreeGameR1Start() {
    if (!view) return;
    // Runs on the ON_FEATURE_START that Kestavar_AfterShowScatterCmd broadcasts; both values come
    // from the view, so they are tuned there and not in code.
    SetTransitViewLayer(view->OnFreeGameR1Layer);
    SetTransitViewSortingOrder(view->OnFreeGameR1SortingOrder);
}

void KestavarTransitionViewMediator::OnFreeGameR2Start() {
    if (!view) return;
    SetTransitViewLayer(view->defaultLayer);
    SetTransitViewSortingOrder(view->defaultSortingOrder);
}

void KestavarTransitionViewMediator::SetViewAnimator(
    const std::shared_ptr<engine::RuntimeAnimatorController>& controller) {
    // A null controller is ignored and the present one stays, so a caller whose controller field
    // was left unset does not strip the curtain of its animation.
    if (view && view->animator() && controller) view->animator()->SetRuntimeAnimatorController(controller);
}

void KestavarTransitionViewMediator::SetTransitViewLayer(const std::string& layer) {
    // The canvas is looked up on every call; without a view or a canvas the request is dropped.
    if (engine::Canvas* canvas = view ? view->GetComponent<engine::Canvas>() : nullptr)
        canvas->SetSortingLayerName(layer);
}

void KestavarTransitionViewMediator::SetTransitViewSortingOrder(int32_t order) {
    if (engine::Canvas* canvas = view ? view->GetComponent<engine::Canvas>() : nullptr) canvas->SetSortingOrder(order);
}

void KestavarTransitionViewMediator::ResetAnimator() {
    if (view && view->animator()) view->animator()->Rebind();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarTransitionViewMediator,
            "Korvane.Slot.Kestavar.KestavarTransitionViewMediator") {
    using namespace Korvane::Slot::Kestavar;
    using Korvane::Slot::TransitionEvent;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &KestavarTransitionViewMediator::featureProxy, {{"inject"}})
        .Field("roundTwoTransition", &KestavarTransitionViewMediator::roundTwoTransition, {{"inject"}})
        .Method("ShowTransition", &KestavarTransitionViewMediator::ShowTransition,
                {MessageListenerAttribute(TransitionEvent::REQUEST_SHOW)})
        .Method("HideTransition", &KestavarTransitionViewMediator::HideTransition,
                {MessageListenerAttribute(TransitionEvent::REQUEST_HIDE)})
        .Method("OnFreeGameR1Start", &KestavarTransitionViewMediator::OnFreeGameR1Start,
                {MessageListenerAttribute(Feature_Round1_Kestavar::ON_FEATURE_START)})
        .Method("OnFreeGameR2Start", &KestavarTransitionViewMediator::OnFreeGameR2Start,
                {MessageListenerAttribute(Feature_Round2_Kestavar::ON_SHOW_SLASH_BOARD)});
}
