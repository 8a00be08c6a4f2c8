/*
 * Plays one animator state per background request and remembers its name. Awake has the mediator
 * injected, OnEnable then registers the view with it, and from there the mediator's calls each
 * pick a clip and go through Play.
 */
#include "slot/games/Quibbert/BackgroundControlView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quibbert/BackgroundControlMediator.h"
#include "slot/games/Quibbert/FeatureProxy.h"

namespace {
namespace Q = Korvane::Slot::Quibbert;

}  // namespace

namespace Korvane::Slot::Quibbert {

// Background.

void BackgroundControlView::Awake() { Injector::Inject(this); }

void BackgroundControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void BackgroundControlView::Play(const std::string& state) {
    // Recorded before the animator check, so shown() gives the requested state even when there is
    // no animator or controller to play it.
    shown_ = state;
    if (animator && animator->runtimeAnimatorController()) animator->Play(state, 0, 0);
}

void BackgroundControlView::SwitchBackground(GameScene scene) {
    // Every scene other than Base gets the transition clip; the free idle clip is played by
    // ShowBackground7 with id 0.
    Play(scene == GameScene::Base ? baseIdleClip : freeTransitionClip);
}

void BackgroundControlView::WheelEnter() { Play(wheelEnterClip); }

// An id other than 0, M1 or M2 plays nothing and leaves shown_ as it was.
void BackgroundControlView::ShowBackground7(int32_t id) {
    if (id == 0)
        Play(freeIdleClip);
    else if (id == static_cast<int32_t>(SymbolID::M1))
        Play(blue7Clip);
    else if (id == static_cast<int32_t>(SymbolID::M2))
        Play(red7Clip);
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::BackgroundControlView, "Korvane.Slot.Quibbert.BackgroundControlView") {
    using V = Q::BackgroundControlView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("animator", &V::animator)
        .Field("baseIdleClip", &V::baseIdleClip)
        .Field("freeTransitionClip", &V::freeTransitionClip)
        .Field("freeIdleClip", &V::freeIdleClip)
        .Field("wheelEnterClip", &V::wheelEnterClip)
        .Field("blue7Clip", &V::blue7Clip)
        .Field("red7Clip", &V::red7Clip);
}
