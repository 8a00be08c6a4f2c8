/*
 * Plays one board: it sets text and picture, shows the object and, for an animated board, runs a
 * callback once the animation's length has passed. PlayBoard stores the callback and starts
 * CallBackDelay, which waits and then calls it. A board without animation drops the callback, so
 * FreeBoardView times that kind itself.
 */
#include "slot/framework/ui/FreeBoardGroup.h"

#include "core/Waiter.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <utility>

namespace Korvane::Slot {

void FreeBoardGroup::Awake() {
    if (!image) image = GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!isAnimation) return;
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator && !animatorController) animatorController = animator->runtimeAnimatorController();
}

void FreeBoardGroup::StopAnimation() {
    if (animator) animator->SetRuntimeAnimatorController(nullptr);
}

// An animated board must already be active when this is called: the wait starts only on an active
// object, and SetVisible(true) comes last here.
void FreeBoardGroup::PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) {
    if (isAnimation && animator) {
        animator->SetRuntimeAnimatorController(animatorController);
        animator->SetTrigger("play");
        callBack = std::move(callback);
        // A replay cancels the earlier wait, which would otherwise run the new callback too early.
        if (callBackCoroutine) StopCoroutine(callBackCoroutine);
        callBackCoroutine = {};
        if (isActiveAndEnabled()) callBackCoroutine = StartCoroutine(CallBackDelay());
    }
    SetText(text);
    SetSprite(sp);
    SetVisible(true);
}

void FreeBoardGroup::SetText(const std::string& text) {
    if (!text.empty() && lable) lable->Settext(text);
}

void FreeBoardGroup::SetSprite(const std::shared_ptr<engine::Sprite>& sp) {
    if (sp && image) image->SetSprite(sp);
}

void FreeBoardGroup::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void FreeBoardGroup::SetPlayShowTrigger() {
    if (isAnimation && animator) animator->SetTrigger("PlayShow");
}

engine::Coroutine FreeBoardGroup::CallBackDelay() {
    // The trigger needs a frame to take effect; only then does layer 0 give the length of the
    // state being played.
    co_yield Waiter::endOffFrame;
    co_yield Waiter::WaitForSeconds(animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f);
    // With the handle cleared, a replay from the callback does not stop the coroutine it is
    // running in.
    callBackCoroutine = {};
    // Forgotten before the call: the callback may play the board again.
    Callback done = std::exchange(callBack, {});
    if (done) done();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardGroup, "Korvane.Slot.FreeBoardGroup") {
    using Korvane::Slot::FreeBoardGroup;
    type.Base<engine::Behaviour>()
        .Field("lable", &FreeBoardGroup::lable)
        .Field("image", &FreeBoardGroup::image)
        .Field("animator", &FreeBoardGroup::animator)
        .Field("isAnimation", &FreeBoardGroup::isAnimation);
}
