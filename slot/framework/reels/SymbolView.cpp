/*
 * Shows one reel symbol as a still sprite or an animated state. An idle symbol keeps its
 * controller in animatorController, off the animator; PlayAnimation puts it on and StopAnimation
 * takes it off again, leaving the sprite as it was. A callback waits in a coroutine for the rest
 * of the clip, and a new play or disabling the view ends that wait.
 */
#include "slot/framework/reels/SymbolView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/reels/SymbolState.h"

#include <string>

namespace Korvane::Slot {

SymbolView::SymbolView(const SymbolView& other)
    : engine::Behaviour(other),
      foreground(other.foreground),
      animatorController(other.animatorController),
      _id(other._id) {}

// Looked up on first use and then kept, so it also works before Awake; null when the object has no
// animator.
engine::Animator* SymbolView::animator() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.Get();
}

void SymbolView::Awake() {
    engine::Animator* anim = animator();
    // Parks the controller, so the animator does not drive the sprite until something is played.
    if (anim && anim->runtimeAnimatorController()) {
        animatorController = anim->runtimeAnimatorController();
        anim->SetRuntimeAnimatorController(nullptr);
    }
}

void SymbolView::OnDisable() { StopCallBackWait(); }

void SymbolView::SetSymbolID(int32_t id) {
    _id = id;
    // Only the id changes here; the new sprite comes through SetForeground.
    StopAnimation();
}

void SymbolView::SetForegroundSpriteActive(bool active) {
    if (foreground) foreground->SetEnabled(active);
}

void SymbolView::Show() { gameObject()->SetActive(true); }

void SymbolView::Hide() {
    StopAnimation();
    gameObject()->SetActive(false);
}

void SymbolView::SetLayer(const std::string& layerName) {
    if (foreground) foreground->SetSortingLayerName(layerName);
}

void SymbolView::SetSortingOrder(int32_t sortingOrder) {
    if (foreground) foreground->SetSortingOrder(sortingOrder);
}

void SymbolView::SetForeground(const std::shared_ptr<engine::Sprite>& sprite) {
    if (foreground) foreground->SetSprite(sprite);
}

void SymbolView::SetForegroundSpriteAlpha(bool isAlpha) {
    if (!foreground) return;
    std::shared_ptr<engine::Material> material = foreground->material();
    // True means half transparent, false fully opaque.
    if (material) material->SetColor(engine::Color(1, 1, 1, isAlpha ? 0.5f : 1.0f));
}

const engine::AnimatorStateData* FindSymbolState(SymbolView& symbol, std::string_view stateName) {
    engine::Animator* anim = symbol.animator();
    const std::shared_ptr<engine::RuntimeAnimatorController>& controller =
        anim && anim->runtimeAnimatorController() ? anim->runtimeAnimatorController() : symbol.animatorController;
    if (!anim || !controller) return nullptr;
    const int32_t state = controller->FindState(stateName);
    return state < 0 ? nullptr : &controller->states[static_cast<size_t>(state)];
}

void SymbolView::PlayAnimation(std::string_view playID, float frame, CallBack callback) {
    // A state that cannot play would hold its callback for ever.
    if (callback && !FindSymbolState(*this, playID)) {
        engine::Log::Error("SymbolView", gameObject()->name() + ": no animation state \"" + std::string(playID) +
                                             "\" to play; what waits for its end goes on at once");
        // Runs before any state is touched, so a clip already playing and its own wait go on.
        callback(this);
        return;
    }
    engine::Animator* anim = animator();
    if (!anim) return;
    if (!anim->runtimeAnimatorController()) {
        if (!animatorController) return;
        anim->SetRuntimeAnimatorController(animatorController);
    }
    const engine::AnimatorStateInfo current = anim->GetCurrentAnimatorStateInfo(0);
    // The same state asked for from 0 while it plays is not restarted, only its callback is
    // replaced; any other frame jumps to that point.
    if (!(frame == 0 && current.IsName(playID) && isPlaying_)) {
        anim->Play(playID, 0, frame);
        // Applies the new state at once, so the wait started below reads its time and length and
        // not those of the previous state.
        anim->Update(0);
        isPlaying_ = true;
    }
    // Replaces an earlier callback even when the new one is empty; the earlier one then never
    // runs. On an inactive view no wait starts, so the callback is stored but not called.
    callBack = std::move(callback);
    StopCallBackWait();
    if (isActiveAndEnabled()) callBackCoroutine = StartCoroutine(CallBackIEnumerator());
}

void SymbolView::PlayAnimation(int32_t playID, float frame, CallBack callback) {
    PlayAnimation(std::to_string(playID), frame, std::move(callback));
}

void SymbolView::StopAnimation() {
    isPlaying_ = false;
    // Read before the controller comes off and set again afterwards, so the symbol keeps the
    // picture it stopped on.
    std::shared_ptr<engine::Sprite> shown = foreground ? foreground->sprite() : nullptr;
    if (engine::Animator* anim = animator(); anim && anim->runtimeAnimatorController()) {
        animatorController = anim->runtimeAnimatorController();
        anim->SetRuntimeAnimatorController(nullptr);
    }
    if (foreground) foreground->SetSprite(shown);
}

float SymbolView::GetCurrentPlayFrame() {
    engine::Animator* anim = animator();
    return anim ? anim->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
}

float SymbolView::GetAnimationDuration() {
    engine::Animator* anim = animator();
    return anim ? anim->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

bool SymbolView::IsPlayClipName(std::string_view clipName) {
    engine::Animator* anim = animator();
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(clipName);
}

void SymbolView::SetRuntimeAnimatorController(const std::shared_ptr<engine::RuntimeAnimatorController>& controller) {
    // Changes only the parked controller; one already on the animator stays there.
    animatorController = controller;
}

engine::Coroutine SymbolView::CallBackIEnumerator() {
    const engine::AnimatorStateInfo info = animator()->GetCurrentAnimatorStateInfo(0);
    // Not a shared wait: the time left of a clip takes a new value nearly every time, and the
    // shared waits keep every value they are asked for.
    co_yield engine::WaitForSeconds((1.0f - info.normalizedTime) * info.length);
    // Cleared before the call, so that a callback which plays again does not stop the coroutine it
    // runs in, and its new wait is not overwritten.
    callBackCoroutine = {};
    if (callBack) {
        // Lets the callback replay the same state from 0, which PlayAnimation would otherwise take
        // as still running.
        isPlaying_ = false;
        // Called through a copy, because the callback may replace callBack while it runs.
        CallBack call = callBack;
        call(this);
    }
}

void SymbolView::StopCallBackWait() {
    if (callBackCoroutine) StopCoroutine(callBackCoroutine);
    callBackCoroutine = {};
}

void PlayThen(SymbolView* view, std::string_view state, std::function<void()> done) {
    engine::Animator* animator = view ? view->animator() : nullptr;
    // In these cases no wait would ever start, so done runs at once, after a play without a
    // callback.
    if (!view || !animator || (!animator->runtimeAnimatorController() && !view->animatorController) ||
        !view->isActiveAndEnabled()) {
        if (view) view->PlayAnimation(state, 0);
        if (done) done();
        return;
    }
    view->PlayAnimation(state, 0, [done = std::move(done)](SymbolView*) {
        if (done) done();
    });
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SymbolView, "Korvane.Slot.SymbolView") {
    using Korvane::Slot::SymbolView;
    type.Base<engine::Behaviour>()
        .Property("id", &SymbolView::id, &SymbolView::Setid)
        .Field("foreground", &SymbolView::foreground)
        .Field("animatorController", &SymbolView::animatorController)
        .Method("SetSymbolID", &SymbolView::SetSymbolID)
        .Method("Show", &SymbolView::Show)
        .Method("Hide", &SymbolView::Hide);
}
