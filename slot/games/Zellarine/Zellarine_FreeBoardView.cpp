/*
 * Swaps the background and the reel frame between the base and the free images. Awake looks both
 * renderers up by scene object name, enabling registers the view with its mediator, and both
 * setters go through SetSprites, which skips whatever was not found.
 */
#include "slot/games/Zellarine/Zellarine_FreeBoardView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Zellarine/Zellarine_FreeBoardViewMediator.h"

namespace Korvane::Slot::Zellarine {

void Zellarine_FreeBoardView::Awake() {
    FreeBoardView::Awake();
    // A missing object leaves its reference empty, and SetSprites then passes over that image.
    if (engine::GameObject* background = engine::GameObject::Find("FreeScene_Background"))
        _background = background->GetComponent<engine::SpriteRenderer>();
    if (engine::GameObject* board = engine::GameObject::Find("Free_ReelBoard"))
        _reelBoard = board->GetComponent<engine::SpriteRenderer>();
}

void Zellarine_FreeBoardView::OnEnable() {
    FreeBoardView::OnEnable();
    if (zellarineMediator) zellarineMediator->Register(this);
}

void Zellarine_FreeBoardView::OnDisable() {
    // Leaves the mediator before the base class shuts down, the reverse of OnEnable.
    if (zellarineMediator) zellarineMediator->Deregister(this);
    FreeBoardView::OnDisable();
}

void Zellarine_FreeBoardView::SetSprites(size_t index) {
    // Each image is checked alone: with one background and two frames, index 1 changes only the
    // frame.
    if (_background && index < backgroundsp.size()) _background->SetSprite(backgroundsp[index]);
    if (_reelBoard && index < reelBoardsp.size()) _reelBoard->SetSprite(reelBoardsp[index]);
}

void Zellarine_FreeBoardView::SetBaseSceneSprite() { SetSprites(0); }

void Zellarine_FreeBoardView::SetFreeSceneSprite() { SetSprites(1); }

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::Zellarine_FreeBoardView, "Korvane.Slot.Zellarine.Zellarine_FreeBoardView") {
    using V = Korvane::Slot::Zellarine::Zellarine_FreeBoardView;
    type.Base<Korvane::Slot::FreeBoardView>()
        .Field("zellarineMediator", &V::zellarineMediator, {{"inject"}})
        .Field("backgroundsp", &V::backgroundsp)
        .Field("reelBoardsp", &V::reelBoardsp);
}
