/*
 * Fades the base board's sprite in or out when its mediator reports a scene switch. Injection
 * fills the mediator, enabling registers the view with it, and the mediator then calls the switch.
 */
#include "slot/games/Quibbert/ReelBoardView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Quibbert/ReelBoardViewMediator.h"
#include "slot/games/Quibbert/SpriteFade.h"

namespace {
namespace Q = Korvane::Slot::Quibbert;

}  // namespace

namespace Korvane::Slot::Quibbert {

// Reel board.

void ReelBoardView::Awake() { Injector::Inject(this); }

void ReelBoardView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReelBoardView::SwitchReelBoard(GameScene scene) {
    // Any scene other than Base fades to 0; with no renderer set, FadeTo returns without starting
    // a tween.
    FadeTo(baseReelBoard, scene == GameScene::Base ? 1.0f : 0.0f, kSwitchSeconds);
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::ReelBoardView, "Korvane.Slot.Quibbert.ReelBoardView") {
    type.Base<engine::Behaviour>()
        .Field("mediator", &Q::ReelBoardView::mediator, {{"inject"}})
        .Field("baseReelBoard", &Q::ReelBoardView::baseReelBoard);
}
