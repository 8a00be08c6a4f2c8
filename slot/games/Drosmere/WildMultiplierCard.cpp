/*
 * Animates one card through its round with tweens and delayed calls, and tells the CardsController
 * about each finished stage through Report. The stages are separate calls: SetInit resets the
 * card, SetTargets works out the overshoot that Burst then uses, Burst falls back into the endless
 * Float, and PlayOnClick, Open, MoveToCentre and HideAway follow as the controller's round needs
 * them. StartPos and StartScale are the resting pose the stages share. Every tween and delayed
 * call has the card as target, so KillTweens reaches them all.
 */
#include "slot/games/Drosmere/WildMultiplierCard.h"

#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Drosmere/CardsController.h"

#include <cmath>

namespace Korvane::Slot::Drosmere {
namespace {
constexpr float kBurst = 0.3f;
constexpr float kFloatStep = 1.5f;

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// The renderer Ref is copied into both lambdas and tested at each call, since the tween may run on
// after the renderer is gone. Ease and target are left to the caller; without a target of the
// card, KillTweens would not find the tween.
engine::Tween Colour(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::Color& to, float duration) {
    return engine::Tweens::To([renderer] { return renderer ? renderer->color : engine::Color{}; },
                              [renderer](const engine::Color& color) {
                                  if (renderer) renderer->color = color;
                              },
                              to, duration);
}

}  // namespace

// Cards.

void WildMultiplierCard::Report(CardEvents event) {
    if (cardsController) cardsController->DoCardEvents(event);
}

void WildMultiplierCard::SetGlowVisible(bool visible) { SetObjectActive(CardSelect.Get(), visible); }

void WildMultiplierCard::SetTouchable(bool touchable) {
    if (ButtonTrigger) ButtonTrigger->SetEnabled(touchable);
}

void WildMultiplierCard::OnMouseUpAsButton() {
    if (!cardsController) return;
    // The card does not store its own index; it looks itself up in the controller's list and
    // passes on the position. A card that is not in the list reports nothing.
    const auto& cards = cardsController->Cards;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].Get() == this) return cardsController->OnCardClickComplete(static_cast<int32_t>(i));
}

void WildMultiplierCard::KillTweens() { engine::Tweens::Kill(this); }

// Puts the card back to face down and untouchable for a new round. It leaves position and the
// transform's scale alone, setting only StartScale, which Burst later tweens to.
void WildMultiplierCard::SetInit() {
    KillTweens();
    SetGlowVisible(false);
    SetTouchable(false);
    StartScale = engine::Vector3(0.95f, 0.95f, 1);
    transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (CardYRotObj) CardYRotObj->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (CardFace) {
        CardFace->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.1f));
        CardFace->SetSprite(nullptr);
    }
    faceValue = 0;
}

// Needs StartPos set and the card still standing where the burst begins, because d is the height
// from there to StartPos. Example: from y 2.3 to StartPos (-3, 0), d is -2.3, so the target is x
// -4.6, y 0, yaw 56, pitch -36 and scale 0.95 * 1.15 = 1.0925.
void WildMultiplierCard::SetTargets() {
    const float x = StartPos.x;
    const float d = StartPos.y - transform()->position().y;
    const bool inner = x > -2 && x < 2;
    const float a = x < -2 ? -1.6f : x < 0 ? -0.8f : x <= 2 ? 0.8f : 1.6f;
    float y = StartPos.y;
    // Only cards in the inner columns overshoot vertically, and only on a long way up or down.
    // With StartPos (1, 0) and d -2.3 the target is (1.8, -1.1).
    if (inner && d > 2) y += 1.1f;
    if (inner && d < -2) y -= 1.1f;
    TargetPos = engine::Vector3(x + a, y, StartPos.z);
    const float yaw = x < -2 ? 56.f : x < 0 ? 20.f : x > 2 ? -56.f : -20.f;
    const float pitch = d > 2 ? 36.f : d < -2 ? -36.f : 0.f;
    TargetAng = engine::Vector3(pitch, yaw, 0);
    // A card that stays near its starting height grows more: 30% in the outer columns and 60% in
    // the inner ones, against 15% and 30% for a long way.
    const float v = std::fabs(d) < 2 ? 0.3f : 0.15f;
    const float s = x < -2 || x > 2 ? v : 2 * v;
    TargetScale = StartScale * (1 + s);
}

// Takes 0.3 s out to the overshoot and 0.3 s back to the resting pose, then floats and reports
// ExplosionComplete. SetTargets must have run before, as the targets are read here.
void WildMultiplierCard::Burst() {
    engine::Transform* card = transform();
    engine::TweenMove(card, TargetPos, kBurst).SetEase(engine::Ease::OutSine).SetTarget(this);
    engine::TweenScale(card, TargetScale, kBurst).SetEase(engine::Ease::OutSine).SetTarget(this);
    // Pitch goes on the card itself and yaw on the child CardYRotObj, so the two turns are tweened
    // independently; without that child the card only pitches.
    engine::TweenLocalRotate(card, engine::Vector3(TargetAng.x, 0, 0), kBurst)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this);
    if (CardYRotObj)
        engine::TweenLocalRotate(CardYRotObj.Get(), engine::Vector3(0, TargetAng.y, 0), kBurst)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(this);
    const auto fallBack = engine::WeakBind(this, [](WildMultiplierCard& card) {
        engine::Transform* at = card.transform();
        engine::TweenMove(at, card.StartPos, kBurst).SetEase(engine::Ease::InSine).SetTarget(&card);
        engine::TweenScale(at, card.StartScale, kBurst).SetEase(engine::Ease::InSine).SetTarget(&card);
        engine::TweenLocalRotate(at, engine::Vector3(0, 0, 0), kBurst).SetEase(engine::Ease::InSine).SetTarget(&card);
        if (card.CardYRotObj)
            engine::TweenLocalRotate(card.CardYRotObj.Get(), engine::Vector3(0, 0, 0), kBurst)
                .SetEase(engine::Ease::InSine)
                .SetTarget(&card);
        // Float starts before the report, so whatever the controller does in reply, killing the
        // tweens included, acts on a card that is already floating.
        const auto settled = engine::WeakBind(&card, [](WildMultiplierCard& back) {
            back.Float();
            back.Report(CardEvents::ExplosionComplete);
        });
        engine::Tweens::DelayedCall(kBurst, settled).SetTarget(&card);
    });
    engine::Tweens::DelayedCall(kBurst, fallBack).SetTarget(this);
}

void WildMultiplierCard::Float() {
    const float r = engine::Random::Global().Range(0.05f, 0.1f);
    const engine::Vector3 p = StartPos;
    const engine::Vector3 path[] = {{p.x + r, p.y, p.z}, {p.x + r, p.y + r, p.z}, {p.x - r, p.y + r, p.z}, p};
    for (size_t i = 0; i < std::size(path); ++i) {
        engine::Tween step = engine::TweenMove(transform(), path[i], kFloatStep)
                                 .SetDelay(kFloatStep * static_cast<float>(i))
                                 .SetEase(engine::Ease::Linear)
                                 .SetTarget(this);
        // Only the last step starts the next loop, with a new random r. The float therefore goes
        // on until KillTweens.
        if (i + 1 == std::size(path)) step.OnComplete(engine::WeakBind(this, &WildMultiplierCard::Float));
    }
}

// Turns 30 degrees and back in 0.3 s each while growing by a tenth over the full 0.6 s, then
// reports SelectComplete. It changes rotation and scale but not position, so a running Float is
// not disturbed.
void WildMultiplierCard::PlayOnClick() {
    SetGlowVisible(true);
    if (CardSelectAnim) CardSelectAnim->Play("Free_CardSelectGlow", 0, 0);
    const float turn = transform()->position().x > 0 ? 30.f : -30.f;
    engine::TweenLocalRotate(transform(), engine::Vector3(0, turn, 0), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
    // Relative to the scale at this moment, so 0.95 becomes 1.045 and a second call would grow it
    // further.
    engine::TweenScale(transform(), transform()->localScale() * 1.1f, 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
    engine::TweenLocalRotate(transform(), engine::Vector3(0, 0, 0), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(0.3f)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WildMultiplierCard& card) { card.Report(CardEvents::SelectComplete); }));
}

// A value outside CardFacesX124 clears the sprite, yet faceValue still records it.
void WildMultiplierCard::SetFace(int32_t value) {
    faceValue = value;
    if (CardFace) CardFace->SetSprite(InRange(CardFacesX124, value) ? CardFacesX124[Index(value)] : nullptr);
}

void WildMultiplierCard::Open(float delay) {
    const auto turnOver = engine::WeakBind(this, [](WildMultiplierCard& card) {
        // The glow animation is held still before its sprite is replaced by the fixed one.
        if (card.CardSelectAnim) card.CardSelectAnim->SetSpeed(0);
        if (card.CardSelect) card.CardSelect->SetSprite(card.CardSelectGlow01);
        // The half turn goes the opposite way on each side of the board; a card at x 0 counts as
        // right. OpenComplete comes rotDuration after the delay, so Open(0.5) with the default 0.5
        // reports after 1 s.
        const float turn = card.transform()->position().x >= 0 ? -180.f : 180.f;
        engine::TweenLocalRotate(card.transform(), engine::Vector3(0, turn, 0), card.rotDuration)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(&card)
            .OnComplete(
                engine::WeakBind(&card, [](WildMultiplierCard& open) { open.Report(CardEvents::OpenComplete); }));
    });
    engine::Tweens::DelayedCall(delay, turnOver).SetTarget(this);
}

void WildMultiplierCard::PlayFaceEffect(const std::string& state) {
    if (!CardFaceAnim) return;
    engine::GameObject* effect = CardFaceAnim->gameObject();
    effect->SetActive(true);
    CardFaceAnim->Play(state, 0, 0);
    // The delayed call keeps its own Ref to the animator and tests it, as the effect may be gone
    // when the second is over.
    engine::Ref<engine::Animator> anim = CardFaceAnim;
    engine::Tweens::DelayedCall(1, [anim] {
        if (anim) anim->gameObject()->SetActive(false);
    }).SetTarget(this);
}

// Reports ShowResultComplete 1.2 s after the call: 0.7 s of movement, 0.3 s of fading and 0.2 s of
// waiting. The kill comes first because a running Float would compete for the position.
void WildMultiplierCard::MoveToCentre() {
    KillTweens();
    const engine::Vector3 centre(0, 0, transform()->position().z);
    engine::TweenMove(transform(), centre, 0.7f)
        .SetEase(engine::Ease::InSine)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WildMultiplierCard& card) {
            for (auto* renderer : {&card.CardSelect, &card.CardBack, &card.CardFace})
                if (*renderer) Colour(*renderer, card.alphaClolor, 0.3f).SetEase(engine::Ease::Linear).SetTarget(&card);
            const auto faded = engine::WeakBind(&card, [](WildMultiplierCard& gone) {
                // Scaled to zero before the colours return to white, so the restored card does not
                // show. The colours must be restored here, since SetInit does not touch them,
                // while Burst brings the scale back up.
                gone.transform()->SetLocalScale(engine::Vector3(0, 0, 0));
                for (auto* renderer : {&gone.CardSelect, &gone.CardBack, &gone.CardFace})
                    if (*renderer) (*renderer)->color = engine::Color::white();
                const auto shown = [](WildMultiplierCard& done) { done.Report(CardEvents::ShowResultComplete); };
                engine::Tweens::DelayedCall(0.2f, engine::WeakBind(&gone, shown)).SetTarget(&gone);
            });
            engine::Tweens::DelayedCall(0.3f, faded).SetTarget(&card);
        }));
}

// Leaves downwards and to the nearer side: a card at (2, 0) ends at (10.5, -6.5). Float is killed
// first, as it tweens the same position.
void WildMultiplierCard::HideAway() {
    KillTweens();
    const engine::Vector3 at = transform()->position();
    const float dx = at.x >= 0 ? 8.5f : -8.5f;
    engine::TweenMove(transform(), engine::Vector3(at.x + dx, at.y - 6.5f, at.z), 0.5f)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WildMultiplierCard& card) { card.Report(CardEvents::HideComplete); }));
}

void WildMultiplierCard::OnDestroy() { KillTweens(); }

}  // namespace Korvane::Slot::Drosmere

// Registers the parts and settings of the card by name, along with the tap handler. StartPos, the
// targets, cardsController and faceValue are not registered and have to be set from code.
ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierCard, "Korvane.Slot.Drosmere.WildMultiplierCard") {
    using Korvane::Slot::Drosmere::WildMultiplierCard;
    type.Base<engine::Behaviour>()
        .Field("CardBack", &WildMultiplierCard::CardBack)
        .Field("CardFace", &WildMultiplierCard::CardFace)
        .Field("CardSelect", &WildMultiplierCard::CardSelect)
        .Field("CardSelectGlow01", &WildMultiplierCard::CardSelectGlow01)
        .Field("CardFacesX124", &WildMultiplierCard::CardFacesX124)
        .Field("ButtonTrigger", &WildMultiplierCard::ButtonTrigger)
        .Field("CardFaceAnim", &WildMultiplierCard::CardFaceAnim)
        .Field("CardSelectAnim", &WildMultiplierCard::CardSelectAnim)
        .Field("alphaClolor", &WildMultiplierCard::alphaClolor)
        .Field("rotDuration", &WildMultiplierCard::rotDuration)
        .Field("CardYRotObj", &WildMultiplierCard::CardYRotObj)
        .Method("OnMouseUpAsButton", &WildMultiplierCard::OnMouseUpAsButton);
}
