/*
 * Turns a scene change into fades of the background layers and an instant switch of the effect
 * overlays. The mediator calls SwitchBackground, which picks a ChangeTo method by the new scene;
 * these go through SetSceneBackground to Fade, one tween per layer. The view is registered with
 * its mediator only while enabled, and its tweens are tied to it so that OnDestroy can end them
 * together.
 */
#include "slot/framework/ui/BackgroundControlView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/BackgroundControlMediator.h"

namespace Korvane::Slot {

void BackgroundControlView::Awake() { Injector::Inject(this); }

// Relies on Awake having injected the mediator; without one the view stays unregistered and gets
// no requests.
void BackgroundControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void BackgroundControlView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// A fade outliving the view would write into a layer nobody switches any more.
void BackgroundControlView::OnDestroy() { engine::Tweens::Kill(this); }

void BackgroundControlView::SwitchBackground(GameScene fromScene, GameScene toScene) {
    switch (toScene) {
        case GameScene::Link: ChangeToLink(fromScene); break;
        case GameScene::Free: ChangeToFree(fromScene); break;
        case GameScene::Base: ChangeToBase(fromScene); break;
        default: break;
    }
    // Runs for scenes the switch ignores too, but ChangeExtendEffect has its own check and leaves
    // the overlays alone for them.
    ChangeExtendEffect(toScene);
}

void BackgroundControlView::ChangeToBase(GameScene) { SetSceneBackground(GameScene::Base, true); }

void BackgroundControlView::ChangeToFree(GameScene fromScene) {
    // Base is faded out only when the game comes straight from it. Coming from Link, ChangeToLink
    // has already sent the base layers to closeBG.
    if (fromScene == GameScene::Base) SetSceneBackground(GameScene::Base, false);
    SetSceneBackground(GameScene::Free, true);
}

// Link has no layers here, so both sets fade out whatever the previous scene was, and only the
// link overlay is switched on.
void BackgroundControlView::ChangeToLink(GameScene) {
    SetSceneBackground(GameScene::Base, false);
    SetSceneBackground(GameScene::Free, false);
}

void BackgroundControlView::SetSceneBackground(GameScene setScene, bool active) {
    // With the default colours only the alpha differs, 1 for open and 0 for closed.
    const engine::Color target = active ? openBG : closeBG;
    if (setScene == GameScene::Free) {
        Fade(freeGameBG, target);
        Fade(freeGameMG, target);
        Fade(freeGameFG, target);
    } else if (setScene == GameScene::Base) {
        Fade(baseGameBG, target);
        Fade(baseGameMG, target);
        Fade(baseGameFG, target);
    }
}

void BackgroundControlView::Fade(const engine::Ref<engine::SpriteRenderer>& layer, const engine::Color& target) {
    if (!layer) return;
    // Both lambdas hold their own copy, since the tween outlives this call and the reference
    // parameter. They test it on each use and throw TweenTargetMissing if the renderer has gone,
    // instead of reading through an empty reference.
    engine::Ref<engine::SpriteRenderer> held = layer;
    engine::Tweens::To(
        [held] {
            if (!held) throw engine::TweenTargetMissing();
            return held->color;
        },
        [held](const engine::Color& value) {
            if (!held) throw engine::TweenTargetMissing();
            held->color = value;
        },
        target, kFadeSeconds)
        .SetTarget(this);
}

// Exactly one overlay is on afterwards: for Free, base goes off, free on and link off. Any other
// scene returns first, since the three comparisons would otherwise switch all of them off.
void BackgroundControlView::ChangeExtendEffect(GameScene toScene) {
    if (toScene != GameScene::Base && toScene != GameScene::Free && toScene != GameScene::Link) return;
    ChangeExtendOpenState(baseGameBG_Effect, toScene == GameScene::Base);
    ChangeExtendOpenState(freeGameBG_Effect, toScene == GameScene::Free);
    ChangeExtendOpenState(linkGameBG_Effect, toScene == GameScene::Link);
}

void BackgroundControlView::ChangeExtendOpenState(engine::GameObject* obj, bool state) {
    if (obj) obj->SetActive(state);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BackgroundControlView, "Korvane.Slot.BackgroundControlView") {
    using Korvane::Slot::BackgroundControlView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &BackgroundControlView::mediator, {{"inject"}})
        .Field("baseGameFG", &BackgroundControlView::baseGameFG)
        .Field("baseGameMG", &BackgroundControlView::baseGameMG)
        .Field("baseGameBG", &BackgroundControlView::baseGameBG)
        .Field("freeGameFG", &BackgroundControlView::freeGameFG)
        .Field("freeGameMG", &BackgroundControlView::freeGameMG)
        .Field("freeGameBG", &BackgroundControlView::freeGameBG)
        .Field("baseGameBG_Effect", &BackgroundControlView::baseGameBG_Effect)
        .Field("freeGameBG_Effect", &BackgroundControlView::freeGameBG_Effect)
        .Field("linkGameBG_Effect", &BackgroundControlView::linkGameBG_Effect)
        .Field("openBG", &BackgroundControlView::openBG)
        .Field("closeBG", &BackgroundControlView::closeBG);
}
