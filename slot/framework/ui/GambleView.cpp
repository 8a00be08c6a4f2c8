/*
 * Draws the double-up table by turning cards and writing labels, and hands taps to the mediator.
 * Awake fills the injected mediator and the card pool that the other methods use. Card turns end
 * in a callback, and a missing card calls it at once, so the mediator's chain of steps goes on.
 * Card ids become sprites through Face, and player cards are addressed by their place in the pool.
 */
#include "slot/framework/ui/GambleView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A missing card is turned at once, so its callback still runs.
void Flip(PokerView* card, const std::shared_ptr<engine::Sprite>& face, std::function<void()> callBack) {
    if (card) {
        card->PlayFlickAnimation(face, std::move(callBack));
    } else if (callBack) {
        callBack();
    }
}

// Both parameters are taken by value so the coroutine owns them across the wait; a reference could
// dangle by the time it resumes.
engine::Coroutine AfterSeconds(float seconds, std::function<void()> callBack) {
    co_yield Waiter::WaitForSeconds(seconds);
    callBack();
}

}  // namespace

void GambleView::Awake() {
    Injector::Inject(this);
    // Pool order fixes the index used by taps and openings: 0 is player0, 3 is player3. A missing
    // player keeps its slot, hence the null checks in the loops.
    playerPokerPool = {player0, player1, player2, player3};
}

void GambleView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void GambleView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void GambleView::Show() { gameObject()->SetActive(true); }
void GambleView::Hide() { gameObject()->SetActive(false); }
void GambleView::SetCurrentWin(const std::string& text) { Write(currentWinText, text); }
void GambleView::SetDoubleUpWin(const std::string& text) { Write(doubleUpWinText, text); }
void GambleView::SetGambleLimit(const std::string& text) { Write(gambleLimitText, text); }
void GambleView::SetGambleTimes(const std::string& text) { Write(gambleTimesText, text); }

std::shared_ptr<engine::Sprite> GambleView::Face(int32_t cardID) const {
    // The negative test comes before the cast, which would turn -1 into a huge index. The back is
    // id 53, so it needs a list of at least 54 sprites; with 53 it gives null.
    if (cardID < 0 || static_cast<size_t>(cardID) >= pokerSprites.size()) return nullptr;
    return pokerSprites[static_cast<size_t>(cardID)];
}

void GambleView::ResetCard() {
    if (banker) banker->SetSprite(Face(kCardBack));
    for (const auto& card : playerPokerPool) {
        if (!card) continue;
        card->SetSprite(Face(kCardBack));
        card->SetLableVisiable(false);
    }
}

void GambleView::FlipAllCardBack(std::function<void()> callBack) {
    for (const auto& card : playerPokerPool) {
        if (!card) continue;
        PokerView* flipped = card.Get();
        // Player turns only take their own label off; the caller's callback rides on the banker's
        // turn below.
        flipped->PlayFlickAnimation(Face(kCardBack), [flipped] { flipped->SetLableVisiable(false); });
    }
    Flip(banker.Get(), Face(kCardBack), std::move(callBack));
}

void GambleView::OpenBankerCard(int32_t cardID, std::function<void()> callBack) {
    Flip(banker.Get(), Face(cardID), std::move(callBack));
}

void GambleView::OpenPlayerCard(int32_t index, int32_t cardID, std::function<void()> callBack) {
    const bool known = index >= 0 && static_cast<size_t>(index) < playerPokerPool.size();
    // An index outside the pool, such as -1 for no selection, becomes a null card, and Flip then
    // calls back at once.
    Flip(known ? playerPokerPool[static_cast<size_t>(index)].Get() : nullptr, Face(cardID), std::move(callBack));
}

void GambleView::EnableBankerClick(bool value) {
    if (banker) banker->SetClickEnable(value);
}

void GambleView::EnablePlayerClick(bool value) {
    for (const auto& card : playerPokerPool)
        if (card) card->SetClickEnable(value);
}

void GambleView::WaitFlipTime(std::function<void()> callBack) {
    // An inactive or disabled view skips the wait and goes on at once. The callback must not be
    // empty, as both paths call it unchecked.
    if (!isActiveAndEnabled()) {
        callBack();
        return;
    }
    StartCoroutine(AfterSeconds(timeToFlipOtherCards, std::move(callBack)));
}

void GambleView::OnGambleDown() {
    if (mediator) mediator->OnGambleDown();
}

void GambleView::OnPlayerCardClick(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= playerPokerPool.size()) return;
    const auto& card = playerPokerPool[static_cast<size_t>(index)];
    if (!card || !card->ClickEnabled()) return;
    // The label goes on before the mediator is told, because its broadcast may start the card's
    // turn.
    card->SetLableVisiable(true);
    if (mediator) mediator->OnPlayerSelect(index);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleView, "Korvane.Slot.GambleView") {
    using Korvane::Slot::GambleView;
    // playerPokerPool is not registered; Awake rebuilds it from player0 to player3.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("currentWinText", &GambleView::currentWinText)
        .Field("doubleUpWinText", &GambleView::doubleUpWinText)
        .Field("gambleLimitText", &GambleView::gambleLimitText)
        .Field("gambleTimesText", &GambleView::gambleTimesText)
        .Field("banker", &GambleView::banker)
        .Field("player0", &GambleView::player0)
        .Field("player1", &GambleView::player1)
        .Field("player2", &GambleView::player2)
        .Field("player3", &GambleView::player3)
        .Field("pokerSprites", &GambleView::pokerSprites)
        .Field("timeToFlipOtherCards", &GambleView::timeToFlipOtherCards)
        .Field("mediator", &GambleView::mediator, {{"inject"}})
        .Method("OnGambleDown", &GambleView::OnGambleDown)
        .Method("OnPlayerCardClick", &GambleView::OnPlayerCardClick);
}
