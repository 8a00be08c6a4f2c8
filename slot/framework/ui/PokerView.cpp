/*
 * Shows one card and turns it over. PlayFlickAnimation stores the new face and the callback, then
 * either triggers the animator, whose events call ChangePokerSprite and OnFlipCompelete, or calls
 * both itself in that order. The label, the click area and a direct face change work apart from
 * the flip.
 */
#include "slot/framework/ui/PokerView.h"

#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void PokerView::Awake() {
    // References already assigned are kept; only empty ones are looked up.
    if (!lable) lable = GetComponentInChildren<engine::Text>(true);
    if (!image) image = GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PokerView::PlayFlickAnimation(const std::shared_ptr<engine::Sprite>& face, std::function<void()> callBack) {
    sprite = face;
    flipCardComplete = std::move(callBack);
    // An animator that is not ready or not active would send no events, and the callback would
    // never run.
    if (animator && animator->isInitialized() && animator->isActiveAndEnabled()) {
        animator->SetTrigger(kFlipTrigger);
        return;
    }
    ChangePokerSprite();
    OnFlipCompelete();
}

void PokerView::ChangePokerSprite() {
    if (image) image->SetSprite(sprite);
}

void PokerView::OnFlipCompelete() {
    // The callback stays for a repeated end event; the next flip replaces it.
    if (flipCardComplete) {
        // Called through a copy, because the callback may start another flip, which replaces
        // flipCardComplete while it is still running.
        auto callBack = flipCardComplete;
        callBack();
    }
}

void PokerView::SetSprite(const std::shared_ptr<engine::Sprite>& face) {
    if (image) image->SetSprite(face);
}

void PokerView::SetClickEnable(bool value) {
    if (auto* area = GetComponent<engine::Collider>()) area->SetEnabled(value);
}

// A card without a collider reports false.
bool PokerView::ClickEnabled() const {
    const auto* area = GetComponent<engine::Collider>();
    return area && area->enabled();
}

void PokerView::SetLableVisiable(bool value) {
    if (lable) lable->gameObject()->SetActive(value);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::PokerView, "Korvane.Slot.PokerView") {
    using Korvane::Slot::PokerView;
    type.Base<engine::Behaviour>()
        .Field("lable", &PokerView::lable)
        .Field("image", &PokerView::image)
        .Field("pokerValue", &PokerView::pokerValue)
        .Field("animator", &PokerView::animator)
        .Method("ChangePokerSprite", &PokerView::ChangePokerSprite)
        .Method("OnFlipCompelete", &PokerView::OnFlipCompelete);
}
