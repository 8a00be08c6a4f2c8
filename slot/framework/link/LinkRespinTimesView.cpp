/*
 * Runs the respin counter's panel from its hidden start through the enter animation and the number
 * states to the exit. Awake injects the mediator that OnEnable then registers with. Hiding ends in
 * OnShowCollectBoardComplete, called by an event of the exit animation or directly when that event
 * cannot be relied on, and the mediator passes it on to the feature.
 */
#include "slot/framework/link/LinkRespinTimesView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/link/LinkRespinTimesMediator.h"
#include "slot/framework/reels/SymbolState.h"

#include <algorithm>

namespace Korvane::Slot {

void LinkRespinTimesView::Awake() {
    Injector::Inject(this);
    if (panelObj) panelObj->SetActive(false);
}

void LinkRespinTimesView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LinkRespinTimesView::ShowPanel() {
    if (panelObj) panelObj->SetActive(true);
    if (animatorObj) animatorObj->PlayAnimation("Free_SpinTimesEnter", 0);
}

void LinkRespinTimesView::SwitchToNumber(int32_t switchToNumber) {
    if (soundService) soundService->PlayFX(spinTimesSound, Sound::Channel::Effets);
    if (animatorObj) animatorObj->PlayAnimation(switchToNumber, 0);
}

namespace {

constexpr const char* kExitState = "Free_SpinTimesExit";
constexpr const char* kExitEvent = "OnShowCollectBoardComplete";

// The body plays the exit on the counter's own animator, whose event reports the board.
bool ExitReports(SymbolView* body) {
    // The event names a method of this component, so it counts only when the counter sits on the
    // same object as the body.
    if (!body || !body->GetComponent<LinkRespinTimesView>()) return false;
    const engine::AnimatorStateData* exit = FindSymbolState(*body, kExitState);
    return exit && std::any_of(exit->events.begin(), exit->events.end(),
                               [](const engine::AnimationEvent& event) { return event.functionName == kExitEvent; });
}

}  // namespace

void LinkRespinTimesView::HidePanel() {
    // Returns without reporting, since the event will do so; a call here as well would report the
    // board twice and too early.
    if (ExitReports(animatorObj.Get())) return animatorObj->PlayAnimation(kExitState, 0);
    // The feature waits for the exit's event: without it the collect board is reported at once.
    engine::Log::Error("LinkRespinTimesView",
                       gameObject()->name() + ": no \"" + kExitState + "\" state with the event " + kExitEvent +
                           " on the counter's own animator; the collect board is reported at once");
    // The exit is still played if there is an animator, but the report below does not wait for it.
    if (animatorObj) animatorObj->PlayAnimation(kExitState, 0);
    OnShowCollectBoardComplete();
}

void LinkRespinTimesView::OnShowCollectBoardComplete() {
    if (mediator) mediator->OnShowCollectBoardComplete();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkRespinTimesView, "Korvane.Slot.LinkRespinTimesView") {
    using Korvane::Slot::LinkRespinTimesView;
    // The exit event finds its method by name, so the name registered here must stay equal to
    // kExitEvent and to the event in the animation. ExitReports does not look at this
    // registration.
    type.Base<engine::Behaviour>()
        .Field("mediator", &LinkRespinTimesView::mediator, {{"inject"}})
        .Field("soundService", &LinkRespinTimesView::soundService, {{"inject"}})
        .Field("animatorObj", &LinkRespinTimesView::animatorObj)
        .Field("panelObj", &LinkRespinTimesView::panelObj)
        .Field("spinTimesSound", &LinkRespinTimesView::spinTimesSound)
        .Method("OnShowCollectBoardComplete", &LinkRespinTimesView::OnShowCollectBoardComplete);
}
