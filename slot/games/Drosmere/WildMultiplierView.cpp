#include "slot/games/Drosmere/WildMultiplierView.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Drosmere/FeatureEvent.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Slot::Drosmere {

namespace {

constexpr float kLogoStep = 0.4f;
constexpr float kLogoRaise = 0.2f;
constexpr float kBurst = 0.3f;
constexpr float kFloatStep = 1.5f;

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
    return InRange(list, index) ? list[Index(index)].Get() : nullptr;
}

engine::Tween Colour(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::Color& to, float duration) {
    return engine::Tweens::To([renderer] { return renderer ? renderer->color : engine::Color{}; },
                              [renderer](const engine::Color& color) {
                                  if (renderer) renderer->color = color;
                              },
                              to, duration);
}

}  // namespace

float WildY(float row) { return 2.3f - 2.3f * row; }

// Logos.

engine::Transform* WildMultiplierLogo::Logo(int32_t index) const {
    engine::GameObject* logo = At(wildSprite, index);
    return logo ? logo->transform() : nullptr;
}

void WildMultiplierLogo::KillAll() { engine::Tweens::Kill(this); }

void WildMultiplierLogo::PlayWave() {
    const auto count = static_cast<int32_t>(wildSprite.size());
    for (int32_t i = 0; i < count; ++i) {
        engine::Transform* logo = Logo(i);
        if (!logo) continue;
        const float start = static_cast<float>(i) * kLogoStep;
        engine::TweenScale(logo, LowScale, kLogoStep).SetDelay(start).SetTarget(this);
        engine::Tween back =
            engine::TweenScale(logo, NormalScale, kLogoStep).SetDelay(start + kLogoStep).SetTarget(this);
        if (i == count - 1) back.OnComplete(engine::WeakBind(this, &WildMultiplierLogo::PlayWave));
    }
}

void WildMultiplierLogo::DoEvent(eWildLogoEvent event, int32_t id) {
    switch (event) {
        case eWildLogoEvent::Play:
            KillAll();
            PlayWave();
            break;
        case eWildLogoEvent::Stop:
        case eWildLogoEvent::StopById:
            KillAll();
            for (int32_t i = 0; i < static_cast<int32_t>(wildSprite.size()); ++i)
                if (engine::Transform* logo = Logo(i)) logo->SetLocalScale(NormalScale);
            if (event == eWildLogoEvent::StopById && FeatureProxy_Drosmere::IsWild(id)) {
                CurrentWWID = id - 1;
                if (engine::Transform* logo = Logo(CurrentWWID))
                    engine::TweenScale(logo, HighScale, kLogoRaise).SetTarget(this);
            }
            break;
        case eWildLogoEvent::Result:
            if (engine::Transform* logo = Logo(CurrentWWID)) {
                engine::TweenScale(logo, HighScaleLv2, kLogoRaise).SetTarget(this);
                engine::TweenScale(logo, NormalScale, kLogoRaise).SetDelay(2 * kLogoRaise).SetTarget(this);
            }
            break;
        case eWildLogoEvent::Paus: engine::Tweens::Pause(this); break;
        case eWildLogoEvent::Resume: engine::Tweens::Play(this); break;
    }
}

void WildMultiplierLogo::OnDestroy() { KillAll(); }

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
    const auto& cards = cardsController->Cards;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].Get() == this) return cardsController->OnCardClickComplete(static_cast<int32_t>(i));
}

void WildMultiplierCard::KillTweens() { engine::Tweens::Kill(this); }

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

void WildMultiplierCard::SetTargets() {
    const float x = StartPos.x;
    const float d = StartPos.y - transform()->position().y;
    const bool inner = x > -2 && x < 2;
    const float a = x < -2 ? -1.6f : x < 0 ? -0.8f : x <= 2 ? 0.8f : 1.6f;
    float y = StartPos.y;
    if (inner && d > 2) y += 1.1f;
    if (inner && d < -2) y -= 1.1f;
    TargetPos = engine::Vector3(x + a, y, StartPos.z);
    const float yaw = x < -2 ? 56.f : x < 0 ? 20.f : x > 2 ? -56.f : -20.f;
    const float pitch = d > 2 ? 36.f : d < -2 ? -36.f : 0.f;
    TargetAng = engine::Vector3(pitch, yaw, 0);
    const float v = std::fabs(d) < 2 ? 0.3f : 0.15f;
    const float s = x < -2 || x > 2 ? v : 2 * v;
    TargetScale = StartScale * (1 + s);
}

void WildMultiplierCard::Burst() {
    engine::Transform* card = transform();
    engine::TweenMove(card, TargetPos, kBurst).SetEase(engine::Ease::OutSine).SetTarget(this);
    engine::TweenScale(card, TargetScale, kBurst).SetEase(engine::Ease::OutSine).SetTarget(this);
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
                                 .SetTarget(this);
        if (i + 1 == std::size(path)) step.OnComplete(engine::WeakBind(this, &WildMultiplierCard::Float));
    }
}

void WildMultiplierCard::PlayOnClick() {
    SetGlowVisible(true);
    if (CardSelectAnim) CardSelectAnim->Play("Free_CardSelectGlow", 0, 0);
    const float turn = transform()->position().x > 0 ? 30.f : -30.f;
    engine::TweenLocalRotate(transform(), engine::Vector3(0, turn, 0), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
    engine::TweenScale(transform(), transform()->localScale() * 1.1f, 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
    engine::TweenLocalRotate(transform(), engine::Vector3(0, 0, 0), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(0.3f)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WildMultiplierCard& card) { card.Report(CardEvents::SelectComplete); }));
}

void WildMultiplierCard::SetFace(int32_t value) {
    faceValue = value;
    if (CardFace) CardFace->SetSprite(InRange(CardFacesX124, value) ? CardFacesX124[Index(value)] : nullptr);
}

void WildMultiplierCard::Open(float delay) {
    const auto turnOver = engine::WeakBind(this, [](WildMultiplierCard& card) {
        if (card.CardSelectAnim) card.CardSelectAnim->SetSpeed(0);
        if (card.CardSelect) card.CardSelect->SetSprite(card.CardSelectGlow01);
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
    engine::Ref<engine::Animator> anim = CardFaceAnim;
    engine::Tweens::DelayedCall(1, [anim] {
        if (anim) anim->gameObject()->SetActive(false);
    }).SetTarget(this);
}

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
                gone.transform()->SetLocalScale(engine::Vector3(0, 0, 0));
                for (auto* renderer : {&gone.CardSelect, &gone.CardBack, &gone.CardFace})
                    if (*renderer) (*renderer)->color = engine::Color::white();
                const auto shown = [](WildMultiplierCard& done) { done.Report(CardEvents::ShowResultComplete); };
                engine::Tweens::DelayedCall(0.2f, engine::WeakBind(&gone, shown)).SetTarget(&gone);
            });
            engine::Tweens::DelayedCall(0.3f, faded).SetTarget(&card);
        }));
}

void WildMultiplierCard::HideAway() {
    KillTweens();
    const engine::Vector3 at = transform()->position();
    const float dx = at.x >= 0 ? 8.5f : -8.5f;
    engine::TweenMove(transform(), engine::Vector3(at.x + dx, at.y - 6.5f, at.z), 0.5f)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WildMultiplierCard& card) { card.Report(CardEvents::HideComplete); }));
}

void WildMultiplierCard::OnDestroy() { KillTweens(); }

// The cards' controller.

WildMultiplierCard* CardsController::Card(int32_t index) const { return At(Cards, index); }

void CardsController::Init(WildMultiplierView* view, bool isReplayMode) {
    BaseView = view;
    if (MaskObj) MaskObj->SetActive(false);
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (WildMultiplierCard* card = Card(i)) {
            card->SetTouchable(false);
            card->gameObject()->SetActive(false);
            card->cardsController = this;
        }
    isReplay = isReplayMode;
}

std::vector<int32_t> CardsController::OtherValues(int32_t cardValue, int32_t multiplier) {
    switch (cardValue) {
        case 4: return {1, 2, 2};
        case 2: return multiplier == 16 ? std::vector<int32_t>{1, 2, 2} : std::vector<int32_t>{1, 2, 4};
        case 1: return multiplier == 16 ? std::vector<int32_t>{2, 2, 2} : std::vector<int32_t>{2, 2, 4};
        // A value no card carries still shows three cards of its neighbours.
        default: return {1, 2, 2};
    }
}

void CardsController::StartCardsShow(float Position, int32_t Multiple, int32_t TotalMultiple, CallBack callBack) {
    engine::Tweens::Kill(this);
    ActCount = 0;
    SelectMutiple = Multiple;
    currMuitple = TotalMultiple;
    CompleteCallBack = std::move(callBack);
    HideAlreadyCount = 0;
    SelectIntdex = -1;
    isSetCardsSelectable = false;
    shown_ = true;
    finished_ = false;
    WildPos = engine::Vector3(0, WildY(Position), -1);
    LayOut();
}

void CardsController::PlayStartShowCards() { StartCardsShow(1, 1, 1, nullptr); }

void CardsController::LayOut() {
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (WildMultiplierCard* card = Card(i)) {
            card->gameObject()->SetActive(true);
            card->SetInit();
            card->transform()->SetPosition(WildPos);
            card->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
        }
    for (const auto& particle : ExplosionParticle)
        if (particle) particle->transform()->SetPosition(WildPos);
    if (MaskObj) MaskObj->SetActive(true);
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (WildMultiplierCard* card = Card(i)) {
            card->StartPos = engine::Vector3(InRange(Xpos, i) ? Xpos[Index(i)] : 0.f, 0, -1);
            card->SetTargets();
        }
    const auto burst = engine::WeakBind(this, [](CardsController& cards) {
        for (int32_t i = 0; i < static_cast<int32_t>(cards.Cards.size()); ++i)
            if (WildMultiplierCard* card = cards.Card(i)) card->Burst();
    });
    engine::Tweens::DelayedCall(0.1f, burst).SetTarget(this);
    for (const auto& particle : ExplosionParticle)
        if (particle) {
            particle->Stop();
            particle->Play();
        }
}

void CardsController::OnCardClickComplete(int32_t cardnum) {
    if (isReplay) return;
    SelectCard(cardnum);
}

void CardsController::SelectCardForAutoSpin() { SelectCard(engine::Random::Global().Next(CARDS)); }

void CardsController::SelectCard(int32_t index) {
    WildMultiplierCard* card = Card(index);
    if (!isSetCardsSelectable || !card) return;
    isSetCardsSelectable = false;
    SelectIntdex = index;
    PlaySound("Sound_FreeSelectCard");
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (WildMultiplierCard* each = Card(i)) each->SetTouchable(false);
    card->PlayOnClick();
}

void CardsController::DoCardEvents(CardEvents event) {
    switch (event) {
        case CardEvents::ExplosionComplete:
            if (++ActCount < static_cast<int32_t>(Cards.size())) return;
            ActCount = 0;
            isSetCardsSelectable = true;
            for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
                if (WildMultiplierCard* card = Card(i)) card->SetTouchable(true);
            // A replay takes no taps, so it picks for itself.
            if (isReplay) SelectCardForAutoSpin();
            return;
        case CardEvents::SelectComplete:
            engine::Tweens::DelayedCall(0.1f, engine::WeakBind(this, &CardsController::PlayShowResult)).SetTarget(this);
            return;
        case CardEvents::OpenComplete: {
            const int32_t k = ActCount++;
            WildMultiplierCard* picked = Card(SelectIntdex);
            if (k == 1 && picked) {
                const auto open = engine::WeakBind(this, [](CardsController& cards) {
                    WildMultiplierCard* card = cards.Card(cards.SelectIntdex);
                    if (!card) return;
                    card->SetFace(cards.SelectMutiple);
                    card->Open(0.3f);
                    if (cards.SelectMutiple == 4) cards.Shake(2);
                    if (cards.SelectMutiple == 2) cards.Shake(1);
                });
                engine::Tweens::DelayedCall(0.6f, open).SetTarget(this);
            } else if (k == 2) {
                RevealOther();
                PlaySound("Sound_FreeOpenCard" + std::to_string(SelectMutiple) + "X");
                if ((SelectMutiple == 2 || SelectMutiple == 4) && picked) {
                    picked->PlayFaceEffect("Free_CardOpen" + std::to_string(SelectMutiple) + "X");
                    engine::Tweens::DelayedCall(2, engine::WeakBind(this, &CardsController::PlayHideCards))
                        .SetTarget(this);
                }
            } else if (k == 3 && SelectMutiple != 2 && SelectMutiple != 4) {
                engine::Tweens::DelayedCall(1, engine::WeakBind(this, &CardsController::PlayHideCards)).SetTarget(this);
            }
            return;
        }
        case CardEvents::HideComplete:
            if (++HideAlreadyCount < static_cast<int32_t>(Cards.size())) return;
            HideAlreadyCount = 0;
            Finish();
            return;
        case CardEvents::ShowResultComplete: Finish(); return;
        case CardEvents::CardonClick: return;
    }
}

void CardsController::PlayShowResult() {
    ActCount = 0;
    ShowIndexList.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (i != SelectIntdex) ShowIndexList.push_back(i);
    ShowMutipleList = OtherValues(SelectMutiple, currMuitple);
    RevealOther();
    if (WildMultiplierCard* picked = Card(SelectIntdex); picked && picked->CardSelectAnim) {
        engine::Ref<engine::Animator> glow = picked->CardSelectAnim;
        engine::Tweens::Value(glow->speed(), 4.f, 1.6f,
                              [glow](float speed) {
                                  if (glow) glow->SetSpeed(speed);
                              })
            .SetEase(engine::Ease::Linear)
            .SetTarget(picked);
    }
    engine::Tweens::DelayedCall(0.3f, engine::WeakBind(this, &CardsController::RevealOther)).SetTarget(this);
}

void CardsController::RevealOther() {
    if (ShowIndexList.empty() || ShowMutipleList.empty()) return;
    engine::Random& random = engine::Random::Global();
    const auto which = static_cast<size_t>(random.Next(static_cast<int32_t>(ShowIndexList.size())));
    const int32_t index = ShowIndexList[which];
    ShowIndexList.erase(ShowIndexList.begin() + static_cast<std::ptrdiff_t>(which));
    int32_t value = 2;
    if (ShowIndexList.empty()) {
        // The last card takes the value left.
        value = ShowMutipleList.front();
    } else if (currMuitple != 16) {
        // A 4 waits for the last card.
        std::vector<int32_t> choices;
        for (int32_t v : ShowMutipleList)
            if (v != 4) choices.push_back(v);
        if (choices.empty()) choices = ShowMutipleList;
        value = choices[static_cast<size_t>(random.Next(static_cast<int32_t>(choices.size())))];
    }
    const auto left = std::find(ShowMutipleList.begin(), ShowMutipleList.end(), value);
    if (left != ShowMutipleList.end()) ShowMutipleList.erase(left);
    if (WildMultiplierCard* card = Card(index)) {
        card->SetFace(value);
        card->Open(0.3f);
    }
}

void CardsController::PlayHideCards() {
    if (MaskObj) MaskObj->SetActive(false);
    const bool raised = SelectMutiple == 2 || SelectMutiple == 4;
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i) {
        WildMultiplierCard* card = Card(i);
        if (!card) continue;
        if (raised && i == SelectIntdex)
            card->MoveToCentre();
        else
            card->HideAway();
    }
}

void CardsController::Finish() {
    if (finished_) return;
    finished_ = true;
    isSetCardsSelectable = false;
    CallBack callback = std::move(CompleteCallBack);
    CompleteCallBack = nullptr;
    if (callback) callback();
}

void CardsController::CloseAllCard() {
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (WildMultiplierCard* card = Card(i)) {
            card->KillTweens();
            card->gameObject()->SetActive(false);
        }
    shown_ = false;
    isSetCardsSelectable = false;
}

std::string CardsController::ConsoleLine() const {
    if (!shown_) return {};
    if (isSetCardsSelectable) return "cards: Pick a card";
    std::string line = "cards:";
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i) {
        const WildMultiplierCard* card = Card(i);
        line += i == 0 ? " " : ", ";
        line += card && card->faceValue > 0 ? std::to_string(card->faceValue) + "X" : "?";
        if (i == SelectIntdex) line += " (picked)";
    }
    return line;
}

void CardsController::PlaySound(const std::string& name) {
    if (BaseView && BaseView->soundService) BaseView->soundService->PlayFX(name, Sound::Channel::Effets);
}

void CardsController::Shake(int32_t level) {
    if (BaseView) BaseView->DoCameraShake(level);
}

void CardsController::OnDestroy() { engine::Tweens::Kill(this); }

// The board and feature view.

void WildMultiplierView::Awake() {
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
    SetAnimClipTime();
    if (cardsController) {
        const std::shared_ptr<RecoveryProxy> recovery = mediator ? mediator->GetRecoveryProxy() : nullptr;
        cardsController->Init(this, recovery && recovery->isReplay);
    }
}

void WildMultiplierView::OnDestroy() { engine::Tweens::Kill(this); }

void WildMultiplierView::SetAnimClipTime() {
    animClipsTime.clear();
    const auto* controller = FeatureAnimObj ? FeatureAnimObj->runtimeAnimatorController().get() : nullptr;
    if (!controller) return;
    for (const engine::AnimatorStateData& state : controller->states) animClipsTime.emplace(state.name, state.length);
}

float WildMultiplierView::ClipTime(const std::string& state) const {
    const auto it = animClipsTime.find(state);
    return it == animClipsTime.end() ? 0.f : it->second;
}

std::string WildMultiplierView::Fill(const std::string& format, int32_t value) {
    std::string text = format;
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

std::string WildMultiplierView::MultiplierText(int32_t value) {
    return value == 1 ? "WILD" : std::to_string(value) + "X";
}

void WildMultiplierView::UpdateWildMultiplier(const std::array<int32_t, 3>& values) {
    shownMultipliers = values;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t value = values[static_cast<size_t>(i)];
        if (engine::Image* box = At(WildMultiplierImage, i); box && symbolMultiplierContainer)
            box->SetSprite(symbolMultiplierContainer->GetBoxSprite(i + 1, value));
        if (engine::Text* text = At(textWildMultiplier, i)) {
            text->SetText(MultiplierText(value));
            text->SetFontSize(value >= 17  ? MultiplierFontSizeX32
                              : value <= 4 ? MultiplierFontSizeX2X4
                                           : MultiplierFontSizeX8X16);
        }
    }
}

void WildMultiplierView::StartFeature() {
    std::shared_ptr<WildMultiplierMediator> keep = mediator;
    if (!warningLight) {
        if (keep) keep->PlayOpenBoxAnim();
        return;
    }
    warningLight->Play([keep] {
        if (keep) keep->PlayOpenBoxAnim();
    });
}

void WildMultiplierView::DoWildLogoEvent(eWildLogoEvent event, int32_t id) {
    if (WildLogo) WildLogo->DoEvent(event, id);
}

void WildMultiplierView::PlayFeatureState(const std::string& state) {
    if (!FeatureAnimObj) return;
    FeatureAnimObj->gameObject()->SetActive(true);
    FeatureAnimObj->Play(state, 0, 0);
}

void WildMultiplierView::PlayOpenBoxAnim(engine::Vector2 position, int32_t multiplier) {
    std::shared_ptr<WildMultiplierMediator> keep = mediator;
    // Without the feature object there is no burst to wait for: the cards come out at once.
    if (!FeatureAnimObj) {
        if (keep) keep->StartShowCard();
        return;
    }
    engine::Transform* object = FeatureAnimObj->transform();
    object->SetPosition(engine::Vector3(0, WildY(position.y), 0));
    std::string state = "Free_SymbolWWGoldExplode_1";
    const std::string* sound = nullptr;
    float wait = 0;
    const auto offset = [this](int32_t level) {
        return InRange(BoxOpenTimeOffset, level) ? BoxOpenTimeOffset[Index(level)] : 0.f;
    };
    if (multiplier == 1 || multiplier == 2) {
        sound = &sound_FreeWildExplode_1;
        wait = offset(0);
    } else if (multiplier == 4 || multiplier == 8) {
        state = "Free_SymbolWWGoldExplode_2";
        sound = &sound_FreeWildExplode_2;
        wait = offset(1);
    } else if (multiplier == 16) {
        state = "Free_SymbolWWGoldExplode_3";
        object->SetLocalScale(engine::Vector3(2, 2, 1));
        sound = &sound_FreeWildExplode_3;
        wait = offset(2);
    }
    PlayFeatureState(state);
    if (sound && soundService) soundService->PlayFX(*sound, Sound::Channel::SuperSound);
    const auto hideFeature = engine::WeakBind(this, [](WildMultiplierView& view) {
        if (!view.FeatureAnimObj) return;
        view.FeatureAnimObj->gameObject()->SetActive(false);
        view.FeatureAnimObj->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    });
    // The cards come out even when the view has gone.
    engine::Tweens::DelayedCall(wait + ClipTime(state), [keep, hideFeature] {
        if (keep) keep->StartShowCard();
        hideFeature();
    }).SetTarget(this);
}

void WildMultiplierView::ShowChangeMultiplier(int32_t wildID, int32_t multiplier) {
    const std::string state = InRange(showMultiplierClipNames, wildID - 1)
                                  ? Fill(showMultiplierClipNames[Index(wildID - 1)], multiplier)
                                  : std::string();
    if (!state.empty()) PlayFeatureState(state);
    if (soundService) soundService->PlayFX(Fill(sound_MultiplierChange, multiplier), Sound::Channel::Effets);
    std::shared_ptr<WildMultiplierMediator> keep = mediator;
    const auto showResult =
        engine::WeakBind(this, [](WildMultiplierView& view) { view.DoWildLogoEvent(eWildLogoEvent::Result); });
    // The selection completes even when the view has gone.
    engine::Tweens::DelayedCall(ClipTime(state), [showResult, keep] {
        showResult();
        if (keep) keep->CompleteSelectCard();
    }).SetTarget(this);
}

void WildMultiplierView::SetWildMultiplierImage(int32_t wildID, int32_t multiplier, engine::Vector2 position) {
    if (FeatureSR) {
        FeatureSR->transform()->SetPosition(engine::Vector3(0, WildY(position.y), 0));
        FeatureSR->SetSprite(symbolMultiplierContainer ? symbolMultiplierContainer->GetSprite(wildID, multiplier)
                                                       : nullptr);
    }
    SetFeatureObjVisble(true);
}

void WildMultiplierView::Show32xEffect(int32_t wildID) {
    static const char* const states[] = {"Free_SymbolWWGold", "Free_SymbolWWSliver", "Free_SymbolWWCopper"};
    if (FeatureProxy_Drosmere::IsWild(wildID)) PlayFeatureState(states[wildID - 1]);
}

void WildMultiplierView::SetFeatureObjVisble(bool visible) {
    if (FeatureAnimObj) FeatureAnimObj->gameObject()->SetActive(visible);
}

void WildMultiplierView::StartCardsShow(float row, int32_t cardValue, int32_t multiplier,
                                        std::function<void()> callBack) {
    if (cardsController) cardsController->StartCardsShow(row, cardValue, multiplier, std::move(callBack));
}

void WildMultiplierView::DoCameraShake(int32_t level) {
    if (mediator) mediator->RequestShake(level);
}

void WildMultiplierView::AppendConsoleLines(std::vector<std::string>& lines) const {
    static const char* const names[] = {"gold", "silver", "copper"};
    std::string line = "wild multipliers:";
    for (size_t i = 0; i < shownMultipliers.size(); ++i)
        line += std::string(i == 0 ? " " : ", ") + names[i] + " " +
                (shownMultipliers[i] > 0 ? MultiplierText(shownMultipliers[i]) : "-");
    lines.push_back(line);
    if (cardsController)
        if (std::string cards = cardsController->ConsoleLine(); !cards.empty()) lines.push_back(std::move(cards));
}

// The mediator.

void WildMultiplierMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void WildMultiplierMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void WildMultiplierMediator::FreeGameInit() {
    if (view && featureProxy) view->UpdateWildMultiplier(featureProxy->wildMultiplier);
}

void WildMultiplierMediator::UpdateWildMultiples() {
    if (view && featureProxy) view->UpdateWildMultiplier(featureProxy->RecordMultipliers());
}

void WildMultiplierMediator::WildLogoPlay() {
    if (view) view->DoWildLogoEvent(eWildLogoEvent::Play);
}

void WildMultiplierMediator::WildLogoStop() {
    if (view) view->DoWildLogoEvent(eWildLogoEvent::Stop);
}

void WildMultiplierMediator::StartFeature() {
    // Without the view nothing would ever end the feature, so it ends at once.
    if (!view || !featureProxy) return CompleteSelectCard();
    view->StartFeature();
    view->DoWildLogoEvent(eWildLogoEvent::StopById, featureProxy->currentHitWildID);
}

void WildMultiplierMediator::PlayOpenBoxAnim() {
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER);
    if (!view || !featureProxy) return CompleteSelectCard();
    view->PlayOpenBoxAnim(featureProxy->wildPosition, featureProxy->CurrentHitWildMultiplier());
}

void WildMultiplierMediator::StartShowCard() {
    RequestShake(0);
    if (!view || !featureProxy || !view->cardsController) return OpenFinish();
    view->StartCardsShow(featureProxy->wildPosition.y, featureProxy->currentRoundCardMultiplier,
                         featureProxy->CurrentHitWildMultiplier(), [this] { OpenFinish(); });
}

void WildMultiplierMediator::OpenFinish() {
    if (!featureProxy) return CompleteSelectCard();
    const int32_t id = featureProxy->currentHitWildID;
    if (featureProxy->currentRoundCardMultiplier != 1) {
        featureProxy->UpdateWildNewMultiplier();
        if (view) return view->ShowChangeMultiplier(id, featureProxy->CurrentHitWildMultiplier());
        return CompleteSelectCard();
    }
    CompleteSelectCard();
    if (view) view->SetWildMultiplierImage(id, featureProxy->CurrentHitWildMultiplier(), featureProxy->wildPosition);
}

void WildMultiplierMediator::CompleteSelectCard() {
    if (view && view->cardsController) view->cardsController->CloseAllCard();
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_SELECT_CARD_COMPLETE);
}

void WildMultiplierMediator::SetMultipleImage() {
    if (!view || !featureProxy || !winProxy || !winProxy->haveWin || !winProxy->winParseData) return;
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        if (win.winSymbolPos.size() >= 3 && FeatureProxy_Drosmere::IsWild(win.winSymbolPos[2].id))
            view->SetWildMultiplierImage(featureProxy->currentHitWildID, featureProxy->CurrentHitWildMultiplier(),
                                         featureProxy->wildPosition);
}

void WildMultiplierMediator::Request32xEffect() {
    if (view && featureProxy && featureProxy->CurrentHitWildMultiplier() == FeatureProxy_Drosmere::TOP_MULTIPLIER &&
        featureProxy->currentRoundCardMultiplier == 1)
        view->Show32xEffect(featureProxy->currentHitWildID);
}

void WildMultiplierMediator::RespinCloseFeatureObj() {
    if (view) view->SetFeatureObjVisble(false);
}

void WildMultiplierMediator::OpenFeatureObj() {
    if (view) view->SetFeatureObjVisble(true);
}

void WildMultiplierMediator::RequestShake(int32_t level) {
    if (cameraProxy) cameraProxy->curShakeType = level;
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierLogo, "Korvane.Slot.Drosmere.WildMultiplierLogo") {
    using Korvane::Slot::Drosmere::WildMultiplierLogo;
    type.Base<engine::Behaviour>()
        .Field("wildSprite", &WildMultiplierLogo::wildSprite)
        .Field("LowScale", &WildMultiplierLogo::LowScale)
        .Field("NormalScale", &WildMultiplierLogo::NormalScale)
        .Field("HighScale", &WildMultiplierLogo::HighScale)
        .Field("HighScaleLv2", &WildMultiplierLogo::HighScaleLv2);
}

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

ENGINE_TYPE(Korvane::Slot::Drosmere::CardsController, "Korvane.Slot.Drosmere.CardsController") {
    using Korvane::Slot::Drosmere::CardsController;
    type.Base<engine::Behaviour>()
        .Field("Cards", &CardsController::Cards)
        .Field("MaskObj", &CardsController::MaskObj)
        .Field("ExplosionParticle", &CardsController::ExplosionParticle)
        .Field("Xpos", &CardsController::Xpos)
        .Method("OnCardClickComplete", &CardsController::OnCardClickComplete)
        .Method("SelectCardForAutoSpin", &CardsController::SelectCardForAutoSpin)
        .Method("PlayStartShowCards", &CardsController::PlayStartShowCards);
}

ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierView, "Korvane.Slot.Drosmere.WildMultiplierView") {
    using Korvane::Slot::Drosmere::WildMultiplierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &WildMultiplierView::mediator, {{"inject"}})
        .Field("soundService", &WildMultiplierView::soundService, {{"inject"}})
        .Field("BoxOpenTimeOffset", &WildMultiplierView::BoxOpenTimeOffset)
        .Field("textWildMultiplier", &WildMultiplierView::textWildMultiplier)
        .Field("MultiplierFontSizeX32", &WildMultiplierView::MultiplierFontSizeX32)
        .Field("MultiplierFontSizeX8X16", &WildMultiplierView::MultiplierFontSizeX8X16)
        .Field("MultiplierFontSizeX2X4", &WildMultiplierView::MultiplierFontSizeX2X4)
        .Field("WildMultiplierImage", &WildMultiplierView::WildMultiplierImage)
        .Field("FeatureAnimObj", &WildMultiplierView::FeatureAnimObj)
        .Field("FeatureSR", &WildMultiplierView::FeatureSR)
        .Field("WildLogo", &WildMultiplierView::WildLogo)
        .Field("cardsController", &WildMultiplierView::cardsController)
        .Field("symbolMultiplierContainer", &WildMultiplierView::symbolMultiplierContainer)
        .Field("showMultiplierClipNames", &WildMultiplierView::showMultiplierClipNames)
        .Field("sound_MultiplierChange", &WildMultiplierView::sound_MultiplierChange)
        .Field("sound_FreeWildExplode_1", &WildMultiplierView::sound_FreeWildExplode_1)
        .Field("sound_FreeWildExplode_2", &WildMultiplierView::sound_FreeWildExplode_2)
        .Field("sound_FreeWildExplode_3", &WildMultiplierView::sound_FreeWildExplode_3)
        .Field("warningLight", &WildMultiplierView::warningLight);
}

ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierMediator, "Korvane.Slot.Drosmere.WildMultiplierMediator") {
    using Korvane::Slot::Drosmere::FeatureEvent;
    using Korvane::Slot::Drosmere::WildMultiplierMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &WildMultiplierMediator::featureProxy, {{"inject"}})
        .Field("cameraProxy", &WildMultiplierMediator::cameraProxy, {{"inject"}})
        .Field("winProxy", &WildMultiplierMediator::winProxy, {{"inject"}})
        .Field("recoveryProxy", &WildMultiplierMediator::recoveryProxy, {{"inject"}})
        .Method("FreeGameInit", &WildMultiplierMediator::FreeGameInit, {L(FeatureEvent::FREEGAME_INIT)})
        .Method("UpdateWildMultiples", &WildMultiplierMediator::UpdateWildMultiples,
                {L(FeatureEvent::FREEGAME_UPDATE_WILD_MULTIPLIER)})
        .Method("WildLogoPlay", &WildMultiplierMediator::WildLogoPlay, {L(FeatureEvent::FREEGAME_WILD_PLAY)})
        .Method("WildLogoStop", &WildMultiplierMediator::WildLogoStop, {L(FeatureEvent::FREEGAME_WILD_STOP)})
        .Method("StartFeature", &WildMultiplierMediator::StartFeature, {L(FeatureEvent::FREEGAME_SELECT_CARD_START)})
        .Method("SetMultipleImage", &WildMultiplierMediator::SetMultipleImage,
                {L(FeatureEvent::FREEGAME_SET_MULTIPLIER_IMAGE)})
        .Method("Request32xEffect", &WildMultiplierMediator::Request32xEffect,
                {L(FeatureEvent::FREEGAME_REQUEST_32X_EFFECT)})
        .Method(
            "RespinCloseFeatureObj", &WildMultiplierMediator::RespinCloseFeatureObj,
            {L(FeatureEvent::FREEGAME_RESPIN_CLOSE_FEATUREOBJ), L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)})
        .Method("OpenFeatureObj", &WildMultiplierMediator::OpenFeatureObj, {L(FeatureEvent::FREEGAME_OPEN_FEATUREOBJ)});
}
