/*
 * Draws the free game's card row and turns its cards on request. The mediator receives the
 * messages, reads the row from FeatureProxy and sets the view's sprites; the view runs the timed
 * reveal and calls the mediator back when it ends. At the free game's end the request masks the
 * view, the unpicked cards turn one by one, and the mediator lifts the mask and broadcasts
 * completion.
 */
#include "slot/games/Wexalon/FreeCardView.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Wexalon/FeatureEvent.h"

namespace Korvane::Slot::Wexalon {

void FreeCardView::Awake() { Injector::Inject(this); }

// Gives every slot the face-down sprite, which FaceDown later compares against to find the cards
// still to turn.
void FreeCardView::OnEnable() {
    for (const auto& sign : dollorSigns)
        if (sign) sign->SetSprite(dollorSprite);
    HideMask();
    if (mediator) mediator->Register(this);
}

void FreeCardView::OnDisable() {
    // The delayed calls hold a raw pointer to this view, so none may stay pending once it is
    // disabled.
    KillDelays();
    if (mediator) mediator->Deregister(this);
}

void FreeCardView::KillDelays() {
    for (engine::Tween& delay : delays_)
        if (delay.IsActive()) delay.Kill();
    delays_.clear();
}

// Value 0 shows addSpinSprites[3], and 1 to 3 show addLockWildSprites[0] to [2]. Any other value,
// FACE_DOWN (10) included, leaves the slot's sprite as it is, so callers may pass a whole row.
void FreeCardView::SetSprite(int32_t index, int32_t value) {
    engine::SpriteRenderer* sign = InRange(dollorSigns, index) ? dollorSigns[Index(index)].Get() : nullptr;
    if (!sign) return;
    if (value == 0 && addSpinSprites.size() > 3)
        sign->SetSprite(addSpinSprites[3]);
    else if (value >= 1 && value <= 3 && InRange(addLockWildSprites, value - 1))
        sign->SetSprite(addLockWildSprites[Index(value - 1)]);
}

// Judged by the sprite on screen and not by the proxy's row: GetFinalPlayerCard has already filled
// that row when the reveal starts.
bool FreeCardView::FaceDown(size_t index) const {
    const engine::SpriteRenderer* sign = index < dollorSigns.size() ? dollorSigns[index].Get() : nullptr;
    return sign && sign->sprite() && dollorSprite && sign->sprite()->name == dollorSprite->name;
}

// Slots already turned are passed over without sound or delay. Each turned card waits one
// showCardDelay and the end waits three more, so at 0.5 five cards take 5 x 0.5 + 1.5 = 4.
void FreeCardView::ShowAllCard(const FeatureProxy::CardRow& result, size_t i) {
    if (i >= result.size()) {
        delays_.push_back(engine::Tweens::DelayedCall(
            showCardDelay * 3,
            [this] {
                if (mediator) mediator->OnAllCardShowComplete();
            },
            true));
        return;
    }
    if (!FaceDown(i)) return ShowAllCard(result, i + 1);
    if (soundService) soundService->PlayFX(FeatureSound::BONUS_OVER);
    SetSprite(static_cast<int32_t>(i), result[i]);
    // The row is captured by value, so a reset of the proxy's row between two cards does not alter
    // the reveal.
    delays_.push_back(engine::Tweens::DelayedCall(
        showCardDelay, [this, result, i] { ShowAllCard(result, i + 1); }, true));
}

void FreeCardView::Show() {
    if (root) root->SetActive(true);
}

void FreeCardView::Hide() {
    if (root) root->SetActive(false);
}

void FreeCardView::ShowMask() {
    if (mask) mask->SetActive(true);
}

void FreeCardView::HideMask() {
    if (mask) mask->SetActive(false);
}

void FreeCardView::AppendConsoleLines(std::vector<std::string>& lines) const {
    // A hidden row adds no line. Otherwise a face-down or empty slot prints "-" and a turned one
    // its sprite's name.
    if (root && !root->activeInHierarchy()) return;
    std::string row;
    for (size_t i = 0; i < dollorSigns.size(); ++i) {
        const engine::SpriteRenderer* sign = dollorSigns[i].Get();
        row += (i ? " " : "") + (FaceDown(i) || !sign || !sign->sprite() ? std::string("-") : sign->sprite()->name);
    }
    if (!row.empty()) lines.push_back("cards: " + row);
}

// The proxy's row has to be rebuilt first, as the sprites are taken from it. It is rebuilt even
// when no view is present.
void FreeCardViewMediator::OnFreeGameResume() {
    if (!featureProxy || !featureProxy->recoveryProxy) return;
    featureProxy->ResumeCardRow(featureProxy->recoveryProxy->recoveryInfo.freeResultIndex);
    if (!view) return;
    for (size_t i = 0; i < featureProxy->currentSelectedCard.size(); ++i)
        if (featureProxy->currentSelectedCard[i] != FeatureProxy::FACE_DOWN)
            view->SetSprite(static_cast<int32_t>(i), featureProxy->currentSelectedCard[i]);
}

void FreeCardViewMediator::OnShowRetriggerBoard() {
    if (view) view->Hide();
}

// Shows the row that OnShowRetriggerBoard hid and redraws it, so a card picked on the board now
// appears turned.
void FreeCardViewMediator::OnRetriggerBoardComplete() {
    if (!view || !featureProxy) return;
    view->Show();
    for (size_t i = 0; i < featureProxy->currentSelectedCard.size(); ++i)
        view->SetSprite(static_cast<int32_t>(i), featureProxy->currentSelectedCard[i]);
}

void FreeCardViewMediator::OnShowAllCard() {
    if (!view || !featureProxy) {
        // With nothing to show, completion is still broadcast, so whoever sent the request is not
        // left waiting.
        OnAllCardShowComplete();
        return;
    }
    if (soundService) soundService->StopBGM();
    view->ShowMask();
    // GetFinalPlayerCard fills the proxy's row at once; only the sprites follow card by card.
    view->ShowAllCard(featureProxy->GetFinalPlayerCard(), 0);
}

void FreeCardViewMediator::OnAllCardShowComplete() {
    if (view) view->HideMask();
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_ALL_CARD_COMPLETE);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::FreeCardView, "Korvane.Slot.Wexalon.FreeCardView") {
    using Korvane::Slot::Wexalon::FreeCardView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("root", &FreeCardView::root)
        .Field("mask", &FreeCardView::mask)
        .Field("mediator", &FreeCardView::mediator, {{"inject"}})
        .Field("dollorSprite", &FreeCardView::dollorSprite)
        .Field("addSpinSprites", &FreeCardView::addSpinSprites)
        .Field("addLockWildSprites", &FreeCardView::addLockWildSprites)
        .Field("dollorSigns", &FreeCardView::dollorSigns)
        .Field("showCardDelay", &FreeCardView::showCardDelay)
        .Field("soundService", &FreeCardView::soundService, {{"inject"}});
}

// OnAllCardShowComplete carries no listener mark, because the view and OnShowAllCard call it
// directly.
ENGINE_TYPE(Korvane::Slot::Wexalon::FreeCardViewMediator, "Korvane.Slot.Wexalon.FreeCardViewMediator") {
    using Korvane::Slot::Wexalon::FreeCardViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FreeCardViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &FreeCardViewMediator::soundService, {{"inject"}})
        .Method("OnFreeGameResume", &FreeCardViewMediator::OnFreeGameResume,
                {L(Korvane::Slot::RecoveryProxyEvent::ON_FREE_GAME_RESUME)})
        .Method("OnShowRetriggerBoard", &FreeCardViewMediator::OnShowRetriggerBoard,
                {L(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)})
        .Method("OnRetriggerBoardComplete", &FreeCardViewMediator::OnRetriggerBoardComplete,
                {L(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)})
        .Method("OnShowAllCard", &FreeCardViewMediator::OnShowAllCard,
                {L(Korvane::Slot::Wexalon::FeatureEvent::REQUEST_SHOW_ALL_CARD)})
        .Method("OnAllCardShowComplete", &FreeCardViewMediator::OnAllCardShowComplete);
}
