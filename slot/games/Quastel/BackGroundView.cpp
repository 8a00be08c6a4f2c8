#include "slot/games/Quastel/BackGroundView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quastel/BackGroundMediator.h"

namespace Korvane::Slot::Quastel {

void BackGroundView::Awake() { Injector::Inject(this); }

void BackGroundView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void BackGroundView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void BackGroundView::SetStartingPlay() {
    const auto opened = engine::WeakBind(this, [](BackGroundView& view) {
        view.SetLoop();
        if (view.mediator) view.mediator->EndOfStartingPlay();
    });
    if (!backgroundObj) {
        opened();
        return;
    }
    PlayThen(backgroundObj.Get(), playing, opened);
}

void BackGroundView::SetLoop() {
    if (soundService) soundService->PlayBGM(BGM_BACKGROUND_1);
    if (backgroundObj) backgroundObj->PlayAnimation(looping, 0);
}

void BackGroundView::SetAnimation2() {
    if (backgroundObj) backgroundObj->PlayAnimation(loopsmoke, 0);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::BackGroundView, "Korvane.Slot.Quastel.BackGroundView") {
    using Korvane::Slot::Quastel::BackGroundView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &BackGroundView::mediator, {{"inject"}})
        .Field("soundService", &BackGroundView::soundService, {{"inject"}})
        .Field("backgroundObj", &BackGroundView::backgroundObj);
}
