/*
 * Runs the wait between rounds and turns a press, an auto play series or an item card into the
 * next spin. Entering the state ends any recovery, reports the game as not playing and checks
 * whether to continue. A continuation waits delayTime and then broadcasts ON_SPIN_DOWN, which
 * comes back to OnSpinDown, the one place where the stake is taken. RunOrQueue holds work back
 * while the lobby suspends the game, and OnUnlock releases it in order.
 */
#include "slot/framework/flows/BaseIdleFlowCmd.h"

#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/agent/LockEvent.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

// The tween's callback captures this, so it must not outlive the command.
BaseIdleFlowCmd::~BaseIdleFlowCmd() { KillTimer(); }

void BaseIdleFlowCmd::Execute(engine::Behaviour*) {
    recoveryProxy->CompleteRecovery();
    slotAgentProxy->GameToLobbyData().isGamePlaying = false;
    slotAgentProxy->OnGameStateChange(0);
    // When suspended, the whole check is queued and not its outcome, so auto play, card and credit
    // are read as they stand at the release.
    RunOrQueue([this] { CheckContinue(); });
}

void BaseIdleFlowCmd::Sleep() {
    ICommand::Sleep();
    KillTimer();
}

// A round goes on by itself under auto play or while an item card is in use; the player starts
// every other. A credit short of the bet ends auto play here, before any stake is taken.
void BaseIdleFlowCmd::CheckContinue() {
    const bool autoPlaying = autoPlayProxy && autoPlayProxy->isAutoPlaying();
    if (!autoPlaying && !slotAgentProxy->IsUsingCard()) return;
    if (!balanceProxy->IsCreditEnough()) {
        if (autoPlayProxy) autoPlayProxy->SetisAutoPlaying(false);
        return;
    }
    // At most one continuation may be pending; a second timer would press spin twice.
    KillTimer();
    timer = engine::Tweens::DelayedCall(delayTime, [this] { OnDelayEnd(); });
}

void BaseIdleFlowCmd::OnDelayEnd() {
    // The tween has fired, so its handle is dropped before the broadcast, whose listener
    // OnSpinDown calls KillTimer.
    timer = {};
    // The game may have been suspended during the delay. OnSpinDown would ignore a press then and
    // the series would stop, so the press itself waits for the release.
    RunOrQueue([this] {
        if (listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
    });
}

void BaseIdleFlowCmd::OnSpinDown() {
    if (slotAgentProxy->IsSuspend()) return;
    // Checked again even after CheckContinue, because a manual press skips that check and the
    // credit may change during the delay.
    if (!balanceProxy->IsCreditEnough()) {
        slotAgentProxy->BroadcastEvent(GameEvent::ON_INSUFFICIENT_BALANCE, engine::Any());
        gameBridgeProxy->OnGameToLobbyTrigger(SlotGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});
        return;
    }
    // The stake leaves the credit before Prespin is requested: with 1000 cents and a total bet of
    // 50, the round starts with 950.
    balanceProxy->SetCent(balanceProxy->Cent() - balanceProxy->TotalBet());
    // A press 0.2 seconds into a 0.5 second delay would otherwise be followed by a second one 0.3
    // seconds later.
    KillTimer();
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Prespin);
}

void BaseIdleFlowCmd::OnUnlock() {
    std::deque<std::function<void()>> due;
    // The queue is emptied by a swap before anything runs. An action that calls RunOrQueue under a
    // new suspension then adds to the fresh queue, not to the one being walked, whose iterators a
    // push_back would invalidate.
    due.swap(actionQueue);
    for (const std::function<void()>& action : due) action();
}

// The card's bet level holds while the card is in use; the level before it comes back afterwards.
void BaseIdleFlowCmd::OnCardUse() {
    // The bet level is set at once, even under suspension; only the spin waits. It must come
    // first, as OnSpinDown checks and takes the total bet.
    if (const auto& card = slotAgentProxy->LobbyToGameData().useCardData)
        balanceProxy->UseCardBet(card->itemEffect.betLevel);
    RunOrQueue([this] { OnSpinDown(); });
}

// Switching on is not a continuation: the spin button presses the first spin of a series.
void BaseIdleFlowCmd::OnAutoPlayStateChange() {
    if (autoPlayProxy && !autoPlayProxy->isAutoPlaying()) KillTimer();
}

void BaseIdleFlowCmd::RunOrQueue(std::function<void()> action) {
    if (slotAgentProxy->IsSuspend())
        actionQueue.push_back(std::move(action));
    else
        action();
}

void BaseIdleFlowCmd::KillTimer() {
    if (timer) timer.Kill();
    timer = {};
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseIdleFlowCmd, "Korvane.Slot.BaseIdleFlowCmd") {
    using Korvane::Slot::BaseIdleFlowCmd;
    using L = MessageListenerAttribute;
    // These listener tags are what connect the messages to the methods. OnDelayEnd reaches
    // OnSpinDown only through the bus, so removing that tag would stop continued rounds as well as
    // pressed ones.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseIdleFlowCmd::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &BaseIdleFlowCmd::balanceProxy, {{"inject"}})
        .Field("recoveryProxy", &BaseIdleFlowCmd::recoveryProxy, {{"inject"}})
        .Field("autoPlayProxy", &BaseIdleFlowCmd::autoPlayProxy, {{"inject"}})
        .Field("gameBridgeProxy", &BaseIdleFlowCmd::gameBridgeProxy, {{"inject"}})
        .Field("spinProxy", &BaseIdleFlowCmd::spinProxy, {{"inject"}})
        .Field("slotAgentProxy", &BaseIdleFlowCmd::slotAgentProxy, {{"inject"}})
        .Field("delayTime", &BaseIdleFlowCmd::delayTime)
        .Method("OnSpinDown", &BaseIdleFlowCmd::OnSpinDown, {L(Korvane::Slot::UIEvent::ON_SPIN_DOWN)})
        .Method("OnUnlock", &BaseIdleFlowCmd::OnUnlock, {L(Korvane::Slot::LockEvent::ON_UNSUSPEND)})
        .Method("OnCardUse", &BaseIdleFlowCmd::OnCardUse, {L(BaseIdleFlowCmd::ON_CARD_USE)})
        .Method("OnAutoPlayStateChange", &BaseIdleFlowCmd::OnAutoPlayStateChange,
                {L(Korvane::Slot::AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BaseIdleFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Idle));
}
