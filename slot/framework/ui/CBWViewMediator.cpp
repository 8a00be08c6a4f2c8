/*
 * Turns bus messages into calls on the credit, bet and win bar, reading the amounts from the
 * balance model and the phase from the game state. The registration at the end binds the handlers
 * to their messages. A win count-up starts in OnRequestScrolling, which picks a level by the win
 * multiple and passes the bar a copy of it; OnScrollingEnd announces its end. A card bet is shown
 * by OnBetChange or OnSpinDataSetup and undone by DelayCheckUsingCard, which OnGameStateChange
 * starts.
 */
#include "slot/framework/ui/CBWViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "core/Waiter.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/ui/CBWView.h"

namespace Korvane::Slot {

// Gives null both when nothing is registered and when the view is of another type, so callers test
// the result on each use.
CBWView* CBWViewMediator::cbwView() const { return dynamic_cast<CBWView*>(view.Get()); }

bool CBWViewMediator::ShowsWin() const {
    const CBWView* bar = cbwView();
    return bar && balanceProxy && bar->curWin == balanceProxy->Win();
}

void CBWViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

// Without a game state this is false, so the bet buttons then take their not-idle path.
bool CBWViewMediator::InIdle() const { return gameStateProxy && gameStateProxy->curState == GameState::Idle; }

void CBWViewMediator::Register(IView* registered) {
    UIViewMediator::Register(registered);
    // Reads `view` rather than the argument, so the base Register has to run first.
    CBWView* bar = cbwView();
    if (!bar) {
        if (logger) logger->LogError("CBWViewMediator: the registered view is no CBWView");
        return;
    }
    if (!scrollingProxy) return;
    // Each table is replaced only if the bar brings one; otherwise the model keeps the table it
    // already has.
    if (bar->base_ScrollingSetting)
        scrollingProxy->baseScrollingSetting = bar->base_ScrollingSetting->GetInstance<WinScrollingSetting>(true);
    if (bar->free_ScrollingSetting)
        scrollingProxy->freeScrollingSetting = bar->free_ScrollingSetting->GetInstance<WinScrollingSetting>(true);
}

void CBWViewMediator::OnTotalBetPlus() {
    // Outside Idle a press on bet up counts as a press on spin and leaves the bet alone.
    // OnStopScrolling listens for the same message, so the press also stops a running count-up.
    if (!InIdle()) return Broadcast(UIEvent::ON_SPIN_DOWN);
    if (balanceProxy) balanceProxy->IncreaseBetLevel();
}

void CBWViewMediator::OnTotalBetDecrease() {
    if (!InIdle()) return Broadcast(UIEvent::ON_SPIN_DOWN);
    if (balanceProxy) balanceProxy->DecreaseBetLevel();
}

// Steps down by the bet order, as bet up steps up: counting the level number down would stop at
// a server's lowest level 1 (there is no level 0 to wrap from) and could pass the lobby's ceiling.
void CBWViewMediator::OnTotalBetSubtract() { OnTotalBetDecrease(); }

void CBWViewMediator::OnScrollingEnd() { Broadcast(UIEvent::ON_SCROLLING_END); }

engine::Coroutine CBWViewMediator::DelayCheckUsingCard() {
    // The card is checked at the end of the frame, not when the state changes, so a card taken up
    // during this frame still keeps its bet.
    co_yield Waiter::endOffFrame;
    if (!balanceProxy || (slotAgentProxy && slotAgentProxy->IsUsingCard())) co_return;
    balanceProxy->ResumeBetFromCardBet();
    // The bar is looked up again because it may have gone during the wait.
    if (CBWView* bar = cbwView()) bar->SwitchToNormalBet();
}

void CBWViewMediator::OnBetChange() {
    CBWView* bar = cbwView();
    if (!bar || !balanceProxy) return;
    bar->SetTotalBetText(CustomStringExtension::ToCredit(balanceProxy->TotalBet()));
    // Switches only towards the card display; the way back is DelayCheckUsingCard.
    if (slotAgentProxy && slotAgentProxy->IsUsingCard()) bar->SwitchToCardBet();
}

void CBWViewMediator::OnChangeBetSound() {
    if (CBWView* bar = cbwView(); bar && balanceProxy) bar->PlayBetSound(balanceProxy->betLevel);
}

void CBWViewMediator::OnRefreshCBW() {
    OnBetChange();
    if (CBWView* bar = cbwView(); bar && balanceProxy) bar->SetWinLabel(balanceProxy->Win());
}

void CBWViewMediator::OnRequestScrolling() {
    // Sent before the level is looked up, so the early return below still gives listeners a start
    // followed by an end.
    Broadcast(UIEvent::ON_SCROLLING_START);
    CBWView* bar = cbwView();
    const WinScrollingSetting::ScrollingSetting* level =
        scrollingProxy && balanceProxy ? scrollingProxy->GetScrollingSetting(balanceProxy->WinMultiple()) : nullptr;
    if (!bar || !level) {
        // Without a bar or a level there is nothing to count; the show-win state must not wait.
        if (logger) logger->LogError("CBWViewMediator: no bar or no big-win level to count the win with");
        return OnScrollingEnd();
    }
    // The copy stays in the member after this call, until the next request that finds a level
    // overwrites it.
    usedScrollSetting = *level;
    // A free game's total can be skipped at once; the table itself keeps its lock.
    if (gameStateProxy && gameStateProxy->backFromScene() == GameScene::Free) usedScrollSetting->canPassDuration = 0;
    bar->ScrollingWin(balanceProxy->Win(), *usedScrollSetting);
}

void CBWViewMediator::OnRequestScrollEnd() {
    CBWView* bar = cbwView();
    // Looks the level up afresh from the balance's present win instead of using usedScrollSetting,
    // so the free-game change made to that copy does not apply here.
    const WinScrollingSetting::ScrollingSetting* level =
        scrollingProxy && balanceProxy ? scrollingProxy->GetScrollingSetting(balanceProxy->WinMultiple()) : nullptr;
    if (!bar || !level) return OnScrollingEnd();
    // For a level with scrollDownBarCredit set, this request does nothing and announces no end.
    if (!level->scrollDownBarCredit) bar->OnScrollingEnd(*level);
}

void CBWViewMediator::OnWinClear() {
    if (CBWView* bar = cbwView()) bar->ClearWin();
}

void CBWViewMediator::OnSpinGoodLuck() { OnWinClear(); }

void CBWViewMediator::OnSpinEndWithoutWin() {
    // Sets the label straight to the balance's win, with no count-up and no start or end message.
    if (CBWView* bar = cbwView(); bar && balanceProxy) bar->SetWinLabel(balanceProxy->Win());
}

void CBWViewMediator::OnStopScrolling() {
    // The spin-down message also comes from presses while nothing is counting, hence the
    // isScrolling test.
    if (CBWView* bar = cbwView(); bar && bar->isScrolling) bar->StopScrolling();
}

void CBWViewMediator::OnReelStartRolling() {
    // Silences the sound only; a count-up still running is not stopped here.
    if (CBWView* bar = cbwView()) bar->StopScrollingSound();
}

void CBWViewMediator::OnAutoPlayStateChange() {
    CBWView* bar = cbwView();
    // Only ever enables the buttons, and only when idle in the base scene with auto play off. Any
    // other change leaves them as they are.
    if (bar && gameStateProxy && gameStateProxy->curScene == GameScene::Base && InIdle() && !isAutoPlay())
        bar->ToggleBetButtonState(true);
}

void CBWViewMediator::OnGameStateChange() {
    CBWView* bar = cbwView();
    // A level of -1 means no bet is held from before a card, so there is nothing to resume.
    if (!bar || !balanceProxy || balanceProxy->beforeUsingCardBetLevel == -1) return;
    if (gameStateProxy && gameStateProxy->curScene == GameScene::Base && InIdle())
        bar->StartCoroutine(DelayCheckUsingCard());
}

void CBWViewMediator::OnSpinDataSetup() {
    CBWView* bar = cbwView();
    // Goes by the buff in the spin's own data, without asking the agent whether a card is in use.
    if (bar && spinProxy && spinProxy->entity && SpinProxy::BuffOf(spinProxy->entity->buff)) bar->SwitchToCardBet();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CBWViewMediator, "Korvane.Slot.CBWViewMediator") {
    using Korvane::Slot::CBWViewMediator;
    using Korvane::Slot::UIEvent;
    using L = MessageListenerAttribute;
    using Balance = Korvane::Slot::BalanceProxyEvent;
    // ON_BET_CHANGE reaches both OnBetChange and OnChangeBetSound, while a line or way change
    // updates the text without the sound. The OnTotalBet methods and OnScrollingEnd have no
    // listener here.
    type.Base<Korvane::Slot::UIViewMediator>()
        .Field("balanceProxy", &CBWViewMediator::balanceProxy, {{"inject"}})
        .Field("autoPlayProxy", &CBWViewMediator::autoPlayProxy, {{"inject"}})
        .Field("scrollingProxy", &CBWViewMediator::scrollingProxy, {{"inject"}})
        .Field("spinProxy", &CBWViewMediator::spinProxy, {{"inject"}})
        .Field("slotAgentProxy", &CBWViewMediator::slotAgentProxy, {{"inject"}})
        .Method("OnBetChange", &CBWViewMediator::OnBetChange,
                {L(Balance::ON_BET_CHANGE), L(Balance::ON_LINE_WAY_CHANGE)})
        .Method("OnChangeBetSound", &CBWViewMediator::OnChangeBetSound, {L(Balance::ON_BET_CHANGE)})
        .Method("OnRefreshCBW", &CBWViewMediator::OnRefreshCBW, {L(UIEvent::REFRESH_CBW)})
        .Method("OnRequestScrolling", &CBWViewMediator::OnRequestScrolling, {L(UIEvent::REQUEST_SCROLLING_WIN)})
        .Method("OnRequestScrollEnd", &CBWViewMediator::OnRequestScrollEnd, {L(UIEvent::REQUEST_SCROLLING_END)})
        .Method("OnWinClear", &CBWViewMediator::OnWinClear,
                {L(Balance::ON_PLAYER_BET_COMBINATION_CHANGE), L(UIEvent::REQUEST_CLEAR_WIN)})
        .Method("OnSpinGoodLuck", &CBWViewMediator::OnSpinGoodLuck, {L(UIEvent::ON_SPIN_GOOD_LUCK)})
        .Method("OnSpinEndWithoutWin", &CBWViewMediator::OnSpinEndWithoutWin, {L(UIEvent::ON_SPIN_END_WITHOUT_WIN)})
        .Method("OnStopScrolling", &CBWViewMediator::OnStopScrolling, {L(UIEvent::ON_SPIN_DOWN)})
        .Method("OnReelStartRolling", &CBWViewMediator::OnReelStartRolling,
                {L(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING)})
        .Method("OnAutoPlayStateChange", &CBWViewMediator::OnAutoPlayStateChange,
                {L(Korvane::Slot::AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE)})
        .Method("OnGameStateChange", &CBWViewMediator::OnGameStateChange,
                {L(Korvane::Slot::GameStateProxyEvent::ON_STATE_CHANGE)})
        .Method("OnSpinDataSetup", &CBWViewMediator::OnSpinDataSetup,
                {L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
