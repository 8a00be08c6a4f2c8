#include "slot/framework/link/LinkRespinTimesView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkRespinTimesMediator.h"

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

void LinkRespinTimesView::HidePanel() {
    if (animatorObj) animatorObj->PlayAnimation("Free_SpinTimesExit", 0);
}

void LinkRespinTimesView::OnShowCollectBoardComplete() {
    if (mediator) mediator->OnShowCollectBoardComplete();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkRespinTimesView, "Korvane.Slot.LinkRespinTimesView") {
    using Korvane::Slot::LinkRespinTimesView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &LinkRespinTimesView::mediator, {{"inject"}})
        .Field("soundService", &LinkRespinTimesView::soundService, {{"inject"}})
        .Field("animatorObj", &LinkRespinTimesView::animatorObj)
        .Field("panelObj", &LinkRespinTimesView::panelObj)
        .Field("spinTimesSound", &LinkRespinTimesView::spinTimesSound)
        .Method("OnShowCollectBoardComplete", &LinkRespinTimesView::OnShowCollectBoardComplete);
}
