/*
 * Shows round 1's message line and animates its big announcement. Enabling the view restores its
 * starting look, ShowBigActive plays the message and swaps gather for active text, MoveLeft
 * follows the scroll holder, and FadeOut ends it. The tweens have the view as their target, so
 * OnDestroy stops them before the mediator lets go of the view.
 */
#include "slot/games/Kestavar/Kestavar_R1_TMP_View.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "slot/games/Kestavar/Kestavar_R1_TMP_Mediator.h"

namespace Korvane::Slot::Kestavar {

namespace {

// The line's texts are tinted a pale yellow.
constexpr engine::Color kTint{1, 1, 0.35f, 1};

// A missing label, or one without a Text, is passed over, so callers need not check.
void Tint(engine::GameObject* label, float alpha) {
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetColor({kTint.r, kTint.g, kTint.b, alpha});
}

}  // namespace

void Kestavar_R1_TMP_View::Awake() {
    Injector::Inject(this);
    // The line hears the bar for good, shown or not.
    if (mediator) mediator->Register(this);
    // Recorded once, before MoveLeft can shift the line; OnEnable puts the line back here.
    if (text_topMessage) init_Text_topMessagePos = text_topMessage->position();
}

void Kestavar_R1_TMP_View::OnDestroy() {
    engine::Tweens::Kill(this);
    if (mediator) mediator->Deregister(this);
}

void Kestavar_R1_TMP_View::OnEnable() {
    if (text_topMessage) text_topMessage->SetPosition(init_Text_topMessagePos);
    ShowActive(false);
    // FadeOut leaves both texts at alpha 0, so a new round needs them opaque again.
    Tint(text_Gather.Get(), 1);
    Tint(text_Active.Get(), 1);
    if (text_MidBigMessage) {
        text_MidBigMessage->gameObject()->SetActive(false);
        // The shrink leaves the message at the active text's place and scale, so both are set back
        // for the next showing.
        text_MidBigMessage->SetLocalPosition({0.01f, 0.01f, 0});
        text_MidBigMessage->SetLocalScale({8.5f, 5.5f, 0});
    }
}

void Kestavar_R1_TMP_View::ShowActive(bool active) {
    if (text_Gather) text_Gather->SetActive(!active);
    if (text_Active) text_Active->SetActive(active);
}

void Kestavar_R1_TMP_View::ShowBigActive() {
    // Shared ending of every path below: the message goes, the active text comes, and the mediator
    // is told last, when the line already shows its new state.
    const auto done = [](Kestavar_R1_TMP_View& view) {
        if (view.text_MidBigMessage) view.text_MidBigMessage->gameObject()->SetActive(false);
        view.ShowActive(true);
        if (view.mediator) view.mediator->OnShowBigActiveComplete();
    };
    if (!text_MidBigMessage) {
        // The wait matches the full animation, one second held and half a second shrinking, so the
        // reply comes at the same time without a message.
        engine::Tweens::DelayedCall(1.5f, engine::WeakBind(this, done)).SetTarget(this);
        return;
    }
    text_MidBigMessage->gameObject()->SetActive(true);
    // It starts a little larger and settles to its normal scale in 0.2 seconds, which count toward
    // the one-second hold.
    text_MidBigMessage->SetLocalScale({10, 7, 0});
    engine::TweenScale(text_MidBigMessage.Get(), engine::Vector3{8.5f, 5.5f, 0}, 0.2f).SetTarget(this);
    // Held a second, then it shrinks into the active text of the line.
    const auto shrink = [done](Kestavar_R1_TMP_View& view) {
        engine::Transform* message = view.text_MidBigMessage.Get();
        const engine::Transform* active = view.text_Active ? view.text_Active->transform() : nullptr;
        // Looked up again after the hold; if either end of the move is missing, the ending runs at
        // once.
        if (!message || !active) {
            done(view);
            return;
        }
        const engine::Vector3 scale = active->localScale();
        engine::TweenScale(message, engine::Vector3{scale.x, scale.y, 0}, 0.5f).SetTarget(&view);
        // Scale and move last equally long, so the ending hangs on one of them only.
        engine::TweenMove(message, active->position(), 0.5f).SetTarget(&view).OnComplete(engine::WeakBind(&view, done));
    };
    engine::Tweens::DelayedCall(1.0f, engine::WeakBind(this, shrink)).SetTarget(this);
}

void Kestavar_R1_TMP_View::MoveLeft(float holderX, float by) {
    // With the holder at x 3 and a distance of 1, the line slides to world x 2.
    if (text_topMessage)
        engine::TweenMoveAxis(text_topMessage.Get(), engine::Axis::X, holderX - by, 0.2f).SetTarget(this);
}

void Kestavar_R1_TMP_View::FadeOut() {
    // The tween keeps its own references to both labels. Both are faded, since either may be the
    // one on show.
    engine::Ref<engine::GameObject> gather = text_Gather, active = text_Active;
    engine::Tweens::Value(1.0f, 0.0f, 1.0f, [gather, active](float alpha) {
        Tint(gather.Get(), alpha);
        Tint(active.Get(), alpha);
    }).SetTarget(this);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_R1_TMP_View, "Korvane.Slot.Kestavar.Kestavar_R1_TMP_View") {
    using Korvane::Slot::Kestavar::Kestavar_R1_TMP_View;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &Kestavar_R1_TMP_View::mediator, {{"inject"}})
        .Field("text_MidBigMessage", &Kestavar_R1_TMP_View::text_MidBigMessage)
        .Field("text_topMessage", &Kestavar_R1_TMP_View::text_topMessage)
        .Field("text_Gather", &Kestavar_R1_TMP_View::text_Gather)
        .Field("text_Active", &Kestavar_R1_TMP_View::text_Active);
}
