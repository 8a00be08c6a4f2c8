/*
 * Runs one card pick as a chain of delayed calls and card events. StartCardsShow resets the state
 * and lays the cards out, then DoCardEvents counts finished steps and starts the next one: taps
 * allowed, reveal, hide, Finish. The value to win is passed in before the pick, so the tapped card
 * decides only where that value appears. Init has to run first, because sounds, camera shakes and
 * the auto play check all go through the view it stores.
 */
#include "slot/games/Drosmere/CardsController.h"

#include "engine/anim/Animator.h"
#include "engine/object/WeakBind.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/LuckyDrawViewMediator.h"
#include "slot/games/Drosmere/WildMultiplierMediator.h"
#include "slot/games/Drosmere/WildMultiplierSlots.h"
#include "slot/games/Drosmere/WildMultiplierView.h"

#include <algorithm>

namespace Korvane::Slot::Drosmere {

// Callers test the result for null, so an empty slot in Cards or an index such as the initial
// SelectIntdex of -1 is skipped.
WildMultiplierCard* CardsController::Card(int32_t index) const { return At(Cards, index); }

// Leaves the cards hidden and untouchable until a show starts, and gives each one a pointer back
// to this controller. The replay flag set here later decides whether taps count and who makes the
// pick.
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

// Returns one value for each of the three cards not picked. A picked 2 gives {1, 2, 4} at
// multiplier 8 but {1, 2, 2} at 16, so at 16 no unpicked card shows a 4. The length matters:
// RevealOther stops as soon as either the values or the card indices run out.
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
    // Delayed calls left from an earlier show would otherwise fire into this one, for example
    // hiding the new cards early.
    engine::Tweens::Kill(this);
    ActCount = 0;
    SelectMutiple = Multiple;
    currMuitple = TotalMultiple;
    CompleteCallBack = std::move(callBack);
    HideAlreadyCount = 0;
    // -1 matches no card, so nothing counts as picked until SelectCard stores an index.
    SelectIntdex = -1;
    isSetCardsSelectable = false;
    shown_ = true;
    finished_ = false;
    WildPos = engine::Vector3(0, WildY(Position), -1);
    LayOut();
}

// Starts a show with a card value and a multiplier of 1 and no callback; Finish copes with the
// empty callback.
void CardsController::PlayStartShowCards() { StartCardsShow(1, 1, 1, nullptr); }

// Stacks the cards at the wild with zero scale, gives each its place in the row, and lets them
// burst out 0.1 seconds later.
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
            // With the default Xpos, card 1 gets x = -1.1. A card beyond the end of Xpos gets x =
            // 0. The place is stored before SetTargets is called.
            card->StartPos = engine::Vector3(InRange(Xpos, i) ? Xpos[Index(i)] : 0.f, 0, -1);
            card->SetTargets();
        }
    const auto burst = engine::WeakBind(this, [](CardsController& cards) {
        for (int32_t i = 0; i < static_cast<int32_t>(cards.Cards.size()); ++i)
            if (WildMultiplierCard* card = cards.Card(i)) card->Burst();
    });
    // Setting this controller as the target lets the Kill calls in StartCardsShow and OnDestroy
    // cancel the burst; the other delayed calls do the same.
    engine::Tweens::DelayedCall(0.1f, burst).SetTarget(this);
    for (const auto& particle : ExplosionParticle)
        if (particle) {
            particle->Stop();
            particle->Play();
        }
}

// Taps are dropped in a replay, whose own pick reaches SelectCard through SelectCardForAutoSpin
// instead.
void CardsController::OnCardClickComplete(int32_t cardnum) {
    if (isReplay) return;
    SelectCard(cardnum);
}

void CardsController::SelectCardForAutoSpin() { SelectCard(engine::Random::Global().Next(CARDS)); }

// The first pick clears isSetCardsSelectable, so a second tap, or an auto pick whose delay ends
// after the player has tapped, does nothing. An index without a card returns before any state
// changes, leaving the pick open.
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

// ActCount serves two stages: it counts bursts here, then opened cards after PlayShowResult sets
// it back to zero. The stages must not overlap.
void CardsController::DoCardEvents(CardEvents event) {
    switch (event) {
        case CardEvents::ExplosionComplete:
            // With four cards the first three reports return here and the fourth opens the pick.
            if (++ActCount < static_cast<int32_t>(Cards.size())) return;
            ActCount = 0;
            isSetCardsSelectable = true;
            for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
                if (WildMultiplierCard* card = Card(i)) card->SetTouchable(true);
            // A replay takes no taps, so it picks for itself; auto play waits as long as the pick
            // screens do for a tap before picking for the player.
            if (isReplay) {
                SelectCardForAutoSpin();
            } else if (BaseView && BaseView->mediator && BaseView->mediator->IsAutoPlaying()) {
                engine::Tweens::DelayedCall(LuckyDrawViewMediator::kAutoSelectDelay,
                                            engine::WeakBind(this, &CardsController::SelectCardForAutoSpin))
                    .SetTarget(this);
            }
            return;
        case CardEvents::SelectComplete:
            engine::Tweens::DelayedCall(0.1f, engine::WeakBind(this, &CardsController::PlayShowResult)).SetTarget(this);
            return;
        case CardEvents::OpenComplete: {
            // k is the number of cards opened before this one. Two unpicked cards open first (k =
            // 0 and 1), then the picked card (k = 2), then the last unpicked one (k = 3).
            const int32_t k = ActCount++;
            WildMultiplierCard* picked = Card(SelectIntdex);
            if (k == 1 && picked) {
                // The picked card gets its face only when the delay ends, just before it opens; a
                // 4 shakes the camera at level 2 and a 2 at level 1.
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
                // Third and last call of RevealOther in a show, after the two made from
                // PlayShowResult.
                RevealOther();
                PlaySound("Sound_FreeOpenCard" + std::to_string(SelectMutiple) + "X");
                if ((SelectMutiple == 2 || SelectMutiple == 4) && picked) {
                    picked->PlayFaceEffect("Free_CardOpen" + std::to_string(SelectMutiple) + "X");
                    // For a 2 or 4 the hide is timed from the picked card's opening, so k = 3 must
                    // not schedule a second one; other values wait for the last card instead.
                    engine::Tweens::DelayedCall(2, engine::WeakBind(this, &CardsController::PlayHideCards))
                        .SetTarget(this);
                }
            } else if (k == 3 && SelectMutiple != 2 && SelectMutiple != 4) {
                engine::Tweens::DelayedCall(1, engine::WeakBind(this, &CardsController::PlayHideCards)).SetTarget(this);
            }
            return;
        }
        case CardEvents::HideComplete:
            // Ends the show once there are as many hide reports as cards. ShowResultComplete ends
            // it without counting.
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
        // Speeds up the picked card's glow while the others open. The tween's target is the card,
        // not this controller.
        engine::Tweens::Value(glow->speed(), 4.f, 1.6f,
                              [glow](float speed) {
                                  if (glow) glow->SetSpeed(speed);
                              })
            .SetEase(engine::Ease::Linear)
            .SetTarget(picked);
    }
    engine::Tweens::DelayedCall(0.3f, engine::WeakBind(this, &CardsController::RevealOther)).SetTarget(this);
}

// Takes a random unpicked card and one value out of the lists and opens that card. Both entries
// are erased, so no card opens twice and each value is used once. For {1, 2, 4} the first two
// calls draw 1 and 2 in either order, and the third gets the 4.
void CardsController::RevealOther() {
    if (ShowIndexList.empty() || ShowMutipleList.empty()) return;
    engine::Random& random = engine::Random::Global();
    const auto which = static_cast<size_t>(random.Next(static_cast<int32_t>(ShowIndexList.size())));
    const int32_t index = ShowIndexList[which];
    ShowIndexList.erase(ShowIndexList.begin() + static_cast<std::ptrdiff_t>(which));
    // At multiplier 16 this default stands for all but the last card: {1, 2, 2} shows 2, 2, then
    // 1.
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

// A picked 2 or 4 moves to the centre while the others hide; for other values all the cards hide
// alike.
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
    // Both HideComplete and ShowResultComplete can lead here, and the flag keeps the callback to
    // one call per show.
    if (finished_) return;
    finished_ = true;
    isSetCardsSelectable = false;
    // Moved out and cleared before the call, so a callback that starts another show can store a
    // new one without it being wiped on return.
    CallBack callback = std::move(CompleteCallBack);
    CompleteCallBack = nullptr;
    if (callback) callback();
}

// Takes the cards away at once without calling the callback. Clearing shown_ also empties
// ConsoleLine.
void CardsController::CloseAllCard() {
    for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
        if (WildMultiplierCard* card = Card(i)) {
            card->KillTweens();
            card->gameObject()->SetActive(false);
        }
    shown_ = false;
    isSetCardsSelectable = false;
}

// While a pick is open, lists each card with its tap path. Otherwise it lists the faces, with "?"
// for a face value of zero or less, as in "cards: 1X, ?, 2X (picked), ?".
std::string CardsController::ConsoleLine() const {
    if (!shown_) return {};
    if (isSetCardsSelectable) {
        std::string line = "cards: Pick a card";
        for (int32_t i = 0; i < static_cast<int32_t>(Cards.size()); ++i)
            if (const WildMultiplierCard* card = Card(i))
                line += " | [" + card->gameObject()->name() + "] tap " +
                        engine::ConsolePresenter::PathOf(*card->gameObject());
        return line;
    }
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

// Cancels the delayed calls that target this controller, so none runs after it is gone.
void CardsController::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace Korvane::Slot::Drosmere

// The strings are the names under which reflection knows these members. State that lives only
// during a show, such as ActCount or the callback, is not registered.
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
