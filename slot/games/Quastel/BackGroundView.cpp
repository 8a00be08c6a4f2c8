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
    opening_ = true;
    if (!backgroundObj) {
        EndOpening();
        return;
    }
    PlayThen(backgroundObj.Get(), playing, engine::WeakBind(this, &BackGroundView::EndOpening));
}

void BackGroundView::EndOpening() {
    if (!opening_) return;
    opening_ = false;
    SetLoop();
    if (mediator) mediator->EndOfStartingPlay();
}

void BackGroundView::CutOpeningShort() {
    if (!opening_) return;
    opening_ = false;
    if (mediator) mediator->EndOfStartingPlay();
}

void BackGroundView::SetLoop() {
    if (soundService) soundService->PlayBGM(BGM_BACKGROUND_1);
    if (backgroundObj) backgroundObj->PlayAnimation(looping, 0);
}

void BackGroundView::SetAnimation2() {
    if (backgroundObj) backgroundObj->PlayAnimation(loopsmoke, 0);
    // The second loop cuts an opening short; the opening's end is still reported, so the free game
    // that waits for it goes on, but the first loop and its music no longer start over the second.
    CutOpeningShort();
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
