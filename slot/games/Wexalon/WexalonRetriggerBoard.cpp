/*
 * Runs a pick board on which one face-down card may be turned per opening. PlayBoard deals the
 * row, starts the lights and stores the callback; a button click or the hanging timer then leads
 * to SelectCard, which fetches the dealt value, reveals it and gathers the lights on that card. A
 * value other than 0 waits for waitCompleteTime, while 0 sends a token to the counter in two
 * chained tweens. Both paths end in OnRetriggerComplete, which hands control back through the
 * stored callback.
 */
#include "slot/games/Wexalon/WexalonRetriggerBoard.h"

#include "core/DebugEx.h"
#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Wexalon/FeatureEvent.h"
#include "slot/games/Wexalon/WexalonTweenTarget.h"

#include <charconv>
#include <utility>

namespace Korvane::Slot::Wexalon {

// The one definition of the static declared in WexalonTweenTarget.h; a second definition elsewhere
// would break the link.
WexalonTweenTarget* WexalonTweenTarget::Instance = nullptr;

namespace {

// The card row of a board label; a piece that is no number reads as a face-down card.
std::vector<int32_t> ReadRow(const std::string& label) {
    std::vector<int32_t> row;
    size_t start = 0;
    // The test is <= so that a piece ending exactly at the end of the label still counts. "2_" has
    // size 2: the first pass reads 2 and moves start to 2, the second finds an empty piece and
    // adds a face-down card. An empty label gives one face-down card.
    while (start <= label.size()) {
        const size_t end = std::min(label.find('_', start), label.size());
        int32_t value = FeatureProxy::FACE_DOWN;
        const auto [ptr, error] = std::from_chars(label.data() + start, label.data() + end, value);
        // from_chars stops at the first character that is no digit and still reports success, so
        // "1x" would pass as 1 without the test on ptr.
        if (error != std::errc() || ptr != label.data() + end) value = FeatureProxy::FACE_DOWN;
        row.push_back(value);
        start = end + 1;
    }
    return row;
}

}  // namespace

void WexalonRetriggerBoard::Awake() {
    FreeBoardGroup::Awake();
    Injector::Inject(this);
    // An assigned reference wins, then a component already on the object; otherwise one is added,
    // so the timer's pick can be wired up either way.
    if (!hangingBehaivor) hangingBehaivor = GetComponent<WexalonHangingBehavior>();
    if (!hangingBehaivor) hangingBehaivor = gameObject()->AddComponent<WexalonHangingBehavior>();
    if (hangingBehaivor) hangingBehaivor->onHangingComplete = [this](int32_t index) { SelectCard(index); };
    for (size_t i = 0; i < cardButtons.size(); ++i)
        if (cardButtons[i]) cardButtons[i]->onClick().AddListener([this, i] { SelectCard(static_cast<int32_t>(i)); });
}

void WexalonRetriggerBoard::OnEnable() {
    // addSpinTarget is not a registered field, so it is looked up here, again at each enable until
    // a target has been found.
    if (!addSpinTarget && WexalonTweenTarget::Instance) addSpinTarget = WexalonTweenTarget::Instance->target;
}

void WexalonRetriggerBoard::SetShowText(ShowTextType type) {
    if (selectCardTextGroup) selectCardTextGroup->SetActive(type == ShowTextType::SELECT);
    if (getLockWildTextGroup) getLockWildTextGroup->SetActive(type == ShowTextType::WILD);
    if (getFreeSpinTextGroup) getFreeSpinTextGroup->SetActive(type == ShowTextType::FREESPIN);
}

// Reads the caption back from the active groups, so there is no separate state to keep in step
// with SetShowText.
std::string WexalonRetriggerBoard::ShownText() const {
    if (selectCardTextGroup && selectCardTextGroup->activeSelf()) return "SELECT";
    if (getLockWildTextGroup && getLockWildTextGroup->activeSelf()) return "WILD";
    if (getFreeSpinTextGroup && getFreeSpinTextGroup->activeSelf()) return "FREESPIN";
    return std::string();
}

void WexalonRetriggerBoard::SetCard(int32_t index, int32_t value, bool needGray) {
    // A card without a renderer is skipped whole: its button is not enabled either.
    engine::SpriteRenderer* face = InRange(cardRenerders, index) ? cardRenerders[Index(index)].Get() : nullptr;
    if (!face) return;
    switch (value) {
        // Only a face-down card enables its button. Turned cards leave theirs as it was, which is
        // why PlayBoard disables them all before dealing.
        case FeatureProxy::FACE_DOWN:
            face->SetSprite(unselect);
            if (InRange(cardButtons, index) && cardButtons[Index(index)])
                cardButtons[Index(index)]->SetInteractable(true);
            break;
        case 0: face->SetSprite(freeSpin); break;
        case 1: face->SetSprite(lockWildOne); break;
        case 2: face->SetSprite(lockWildTwo); break;
        case 3: face->SetSprite(lockWildThree); break;
        default: break;
    }
    // Greying lowers the alpha and spares face-down cards: with needGray, value 1 is drawn at 0.7
    // and FACE_DOWN at 1. A value without a case keeps its old sprite but is greyed all the same.
    face->color = engine::Color(1, 1, 1, needGray && value != FeatureProxy::FACE_DOWN ? 0.7f : 1.0f);
}

// Stops at the shorter of the two lists, so cards beyond the row keep the face they had.
void WexalonRetriggerBoard::SetCard(const std::vector<int32_t>& values, bool needGray) {
    for (size_t i = 0; i < cardRenerders.size() && i < values.size(); ++i)
        SetCard(static_cast<int32_t>(i), values[i], needGray);
}

void WexalonRetriggerBoard::SetAllCardInteractable(bool value) {
    for (const auto& button : cardButtons)
        if (button) button->SetInteractable(value);
}

void WexalonRetriggerBoard::PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>&,
                                      Callback callback) {
    picked_ = false;
    // Has to come before SetCard, which switches the face-down cards back on.
    SetAllCardInteractable(false);
    SetCard(ReadRow(text), true);
    callBack = std::move(callback);
    SetVisible(true);
    for (const auto& light : spotLight) {
        if (!light) continue;
        // Lifts the light while it runs; SelectCard puts the order back to 0 once the light has
        // reached the picked card.
        if (light->spriteRenerder) light->spriteRenerder->SetSortingOrder(5);
        light->Play();
    }
    SetShowText(ShowTextType::SELECT);
}

void WexalonRetriggerBoard::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!gameObject()->activeInHierarchy() || !featureProxy) return;
    std::string line = "card pick: " + ShownText() + ", cards " + featureProxy->GetCurrentSelectCardString();
    // Names the first button that can be tapped and no other; with none enabled the line ends
    // after the cards.
    for (const auto& button : cardButtons)
        if (button && button->interactable()) {
            line += " | tap " + engine::ConsolePresenter::PathOf(*button->gameObject());
            break;
        }
    lines.push_back(line);
}

engine::Vector3 WexalonRetriggerBoard::CardPosition(int32_t index) const {
    if (InRange(cardRenerders, index) && cardRenerders[Index(index)])
        return cardRenerders[Index(index)]->transform()->position();
    // Falls back to the board's own position, so the lights and the token still have a place to go
    // when the card has no renderer.
    return transform()->position();
}

void WexalonRetriggerBoard::SelectCard(int32_t index) {
    // Once per opening, and only a face-down card of the row.
    if (picked_ || !featureProxy || index < 0 || Index(index) >= featureProxy->currentSelectedCard.size() ||
        featureProxy->currentSelectedCard[Index(index)] != FeatureProxy::FACE_DOWN)
        return;
    // Asked before picked_ is set: a negative answer means there is no result to show, and the
    // board stays open for another try.
    const int32_t value = featureProxy->GetNextSelectData();
    if (value < 0) return;
    picked_ = true;
    DebugEx::Log("Button Selected : ", index);
    if (hangingBehaivor) hangingBehaivor->Stop();
    if (soundService) soundService->PlayFX(FeatureSound::SELECT_BONUS);
    SetCard(index, value, false);
    SetAllCardInteractable(false);
    featureProxy->SetPlayerSelectCard(index);
    const engine::Vector3 at = CardPosition(index);
    for (const auto& light : spotLight) {
        if (!light) continue;
        // Stop kills the tweens on the light's transform, so it must run before TweenMove is
        // created; without it the endless path tween would go on writing the position against the
        // move.
        light->Stop();
        // The completion runs after this loop has ended, so it holds its own Ref and tests it
        // again before use.
        engine::Ref<WexalonPathPlayer> kept = light;
        moves_.push_back(engine::TweenMove(light->transform(), at, 0.1f).OnComplete([kept] {
            if (kept && kept->spriteRenerder) kept->spriteRenerder->SetSortingOrder(0);
        }));
    }
    if (value != 0) {
        SetShowText(ShowTextType::WILD);
        // The wait needs an active component; on an inactive one the board finishes at once, so
        // the callback still runs.
        if (isActiveAndEnabled())
            waitComplete_ = StartCoroutine(WaitComplete());
        else
            OnRetriggerComplete();
    } else {
        PlayAddSpin(index);
        SetShowText(ShowTextType::FREESPIN);
    }
}

engine::Coroutine WexalonRetriggerBoard::WaitComplete() {
    co_yield Waiter::WaitForSeconds(waitCompleteTime);
    // The handle is emptied before the callback runs, so a wait started from within the callback
    // would keep its own handle.
    waitComplete_ = {};
    OnRetriggerComplete();
}

void WexalonRetriggerBoard::PlayAddSpin(int32_t index) {
    // With no token to fly, the round ends here at once and the callback still runs.
    if (!addSpinObject) {
        OnAddSpinFeatureComplete();
        return;
    }
    addSpinObject->SetSprite(moveAddSpinSprite);
    addSpinObject->transform()->SetPosition(CardPosition(index));
    addSpinObject->gameObject()->SetActive(true);
    // Without a target the token moves to where it already is. The tween still takes
    // moveAddSpinDuration, and its completion keeps the chain to the callback going.
    const engine::Vector3 target = addSpinTarget ? addSpinTarget->position() : addSpinObject->transform()->position();
    moves_.push_back(engine::TweenMove(addSpinObject->transform(), target, moveAddSpinDuration).OnComplete([this] {
        OnAddSpinMoveComplete();
    }));
}

// Second stage of the flight: the token changes its sprite and moves along Y from where it landed.
// With the default offset, a token at y 3 goes to 3.5 within offSetYDuration.
void WexalonRetriggerBoard::OnAddSpinMoveComplete() {
    if (soundService) soundService->PlayFX(FeatureSound::BONUS_COLLECT);
    if (!addSpinObject) return OnAddSpinFeatureComplete();
    addSpinObject->SetSprite(moveCompleteAddSpinSprite);
    const engine::Vector3 at = addSpinObject->transform()->position();
    moves_.push_back(
        engine::TweenMoveAxis(addSpinObject->transform(), engine::Axis::Y, at.y + addSpinOffSetY, offSetYDuration)
            .OnComplete([this] { OnAddSpinFeatureComplete(); }));
}

void WexalonRetriggerBoard::OnAddSpinFeatureComplete() {
    // The callback runs before the token is hidden, so the token is still active while the caller
    // reacts.
    OnRetriggerComplete();
    if (addSpinObject) addSpinObject->gameObject()->SetActive(false);
}

void WexalonRetriggerBoard::OnRetriggerComplete() {
    moves_.clear();
    // Emptying callBack before the call makes it run once per PlayBoard, and lets the callback
    // open the board again without its new callback being wiped.
    Callback done = std::exchange(callBack, {});
    if (done) done();
}

}  // namespace Korvane::Slot::Wexalon

// The two fields marked inject are those that Injector::Inject fills in Awake; the others are
// registered as plain fields.
ENGINE_TYPE(Korvane::Slot::Wexalon::WexalonRetriggerBoard, "Korvane.Slot.Wexalon.WexalonRetriggerBoard") {
    using Korvane::Slot::Wexalon::WexalonRetriggerBoard;
    type.Base<Korvane::Slot::FreeBoardGroup>()
        .Field("hangingBehaivor", &WexalonRetriggerBoard::hangingBehaivor)
        .Field("cardButtons", &WexalonRetriggerBoard::cardButtons)
        .Field("cardRenerders", &WexalonRetriggerBoard::cardRenerders)
        .Field("selectCardTextGroup", &WexalonRetriggerBoard::selectCardTextGroup)
        .Field("getLockWildTextGroup", &WexalonRetriggerBoard::getLockWildTextGroup)
        .Field("getFreeSpinTextGroup", &WexalonRetriggerBoard::getFreeSpinTextGroup)
        .Field("featureProxy", &WexalonRetriggerBoard::featureProxy, {{"inject"}})
        .Field("soundService", &WexalonRetriggerBoard::soundService, {{"inject"}})
        .Field("unselect", &WexalonRetriggerBoard::unselect)
        .Field("freeSpin", &WexalonRetriggerBoard::freeSpin)
        .Field("lockWildOne", &WexalonRetriggerBoard::lockWildOne)
        .Field("lockWildTwo", &WexalonRetriggerBoard::lockWildTwo)
        .Field("lockWildThree", &WexalonRetriggerBoard::lockWildThree)
        .Field("waitCompleteTime", &WexalonRetriggerBoard::waitCompleteTime)
        .Field("spotLight", &WexalonRetriggerBoard::spotLight)
        .Field("addSpinObject", &WexalonRetriggerBoard::addSpinObject)
        .Field("moveAddSpinSprite", &WexalonRetriggerBoard::moveAddSpinSprite)
        .Field("moveCompleteAddSpinSprite", &WexalonRetriggerBoard::moveCompleteAddSpinSprite)
        .Field("moveAddSpinDuration", &WexalonRetriggerBoard::moveAddSpinDuration)
        .Field("addSpinOffSetY", &WexalonRetriggerBoard::addSpinOffSetY)
        .Field("offSetYDuration", &WexalonRetriggerBoard::offSetYDuration);
}
