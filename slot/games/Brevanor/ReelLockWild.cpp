/*
 * Switches one reel's sword wild between its still picture and its animation. PlayAnimation hides
 * the picture and does not bring it back, so SetIdle or SetRest has to follow when the wild is to
 * rest again.
 */
#include "slot/games/Brevanor/ReelLockWild.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Brevanor/FeatureClip.h"

namespace Korvane::Slot::Brevanor {

void ReelLockWild::Awake() {
    // SetLayer leaves the mask alone, so the mask keeps this layer whichever one the other parts
    // move to.
    if (mask) mask->SetSortingLayerName("Game6");
}

void ReelLockWild::Show() { gameObject()->SetActive(true); }

void ReelLockWild::Hide() { gameObject()->SetActive(false); }

bool ReelLockWild::IsShown() const { return gameObject()->activeSelf(); }

void ReelLockWild::SetLayer(const std::string& name) {
    if (animationView) animationView->SetLayer(name);
    if (frame) frame->SetSortingLayerName(name);
    if (wildIdleSprite) wildIdleSprite->SetSortingLayerName(name);
}

// Keeps the parts stacked within one layer: order 10 puts the animation at 10, the picture at 12
// and the frame at 13.
void ReelLockWild::SetSortingOrder(int32_t order) {
    if (frame) frame->SetSortingOrder(order + 3);
    if (wildIdleSprite) wildIdleSprite->SetSortingOrder(order + 2);
    if (animationView) animationView->SetSortingOrder(order);
}

void ReelLockWild::SetMaskEnable(bool enable) {
    if (mask) mask->SetEnabled(enable);
}

void ReelLockWild::SetPictureActive(bool active) {
    if (frame) frame->gameObject()->SetActive(active);
    if (wildIdleSprite) wildIdleSprite->gameObject()->SetActive(active);
}

void ReelLockWild::PlayAnimation(const std::string& name, std::function<void()> onEnd) {
    // The picture sorts above the animation and would cover it. It is hidden before the clip
    // starts because onEnd may run at once and show the picture again, which a later hide would
    // undo.
    SetPictureActive(false);
    PlayThen(animationView.Get(), name, std::move(onEnd));
}

void ReelLockWild::SetIdle() { SetPictureActive(true); }

void ReelLockWild::ShowWildAnimation() {
    if (animationView) animationView->Show();
}

void ReelLockWild::HideWildAnimation() {
    if (animationView) animationView->Hide();
}

void ReelLockWild::StopAnimation() {
    if (animationView) animationView->StopAnimation();
}

void ReelLockWild::PlayFullEffect() {
    if (!fullEfffectView) return;
    fullEfffectView->Show();
    fullEfffectView->PlayAnimation(FULL_EFFECT, 0);
}

void ReelLockWild::StopFullEffect() {
    // The effect view is not hidden here; it stays shown and changes to the idle clip.
    if (fullEfffectView) fullEfffectView->PlayAnimation(FeatureClip::LOCK_WILD_IDLE, 0);
}

// Undoes what a show or a win changed. The animation view is hidden but its clip is not stopped;
// StopAnimation does that.
void ReelLockWild::SetRest(const std::string& rollingLayer) {
    SetSortingOrder(0);
    SetMaskEnable(false);
    SetLayer(rollingLayer);
    SetIdle();
    HideWildAnimation();
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::ReelLockWild, "Korvane.Slot.Brevanor.ReelLockWild") {
    using Korvane::Slot::Brevanor::ReelLockWild;
    type.Base<engine::Behaviour>()
        .Field("animationView", &ReelLockWild::animationView)
        .Field("fullEfffectView", &ReelLockWild::fullEfffectView)
        .Field("frame", &ReelLockWild::frame)
        .Field("wildIdleSprite", &ReelLockWild::wildIdleSprite)
        .Field("mask", &ReelLockWild::mask)
        .Field("Reelindex", &ReelLockWild::Reelindex);
}
