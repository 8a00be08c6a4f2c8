/*
 * Runs the end of a duel from the card reveal to the next state, driven by two messages. Execute
 * opens the cards; ON_GAMBLE_COMPLETE then settles the money once and either turns the cards back
 * for another duel or leaves for the base scene. settled_ and flippingBack_ carry the progress
 * between the callbacks, so Execute clears both for each duel.
 */
#include "slot/framework/flows/GambleAfterShowWinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "core/Waiter.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/GambleProxyEvent.h"

namespace Korvane::Slot {

void GambleAfterShowWinFlowCmd::Execute(engine::Behaviour* host) {
    monoBehaviour = host;
    settled_ = false;
    flippingBack_ = false;
    // For this banker value GambleRollCompleteFlowCmd skips the player's pick, so there is no
    // chosen card to open.
    if (gambleResultProxy->BankerCard() == GambleResultProxy::kNoPickBanker) {
        gambleViewMediator->OpenOtherPlayerCard();
    } else {
        gambleViewMediator->OpenPlayerCard();
    }
}

void GambleAfterShowWinFlowCmd::Settle(const Protocol::GambleResultEntity& duel) {
    // Read before SetWin replaces it. With a denom of 10 and a stake of 50, a result of 100 adds
    // 500 to the credit, a result of 0 takes 500 off, and a tie at 50 changes nothing.
    const int64_t stake = balanceProxy->Win();
    const int64_t result = duel.playerWin;
    balanceProxy->SetWin(result);
    if (result != stake) {
        balanceProxy->SetCent(balanceProxy->Cent() + int64_t{balanceProxy->denom} * (result - stake));
        listener->Broadcast(UIEvent::REFRESH_CBW);
    }
}

bool GambleAfterShowWinFlowCmd::MayContinue(const Protocol::GambleResultEntity& duel) const {
    const std::string outcome = duel.doublePlayResult.value_or("");
    if (outcome != GambleResultProxy::kPlayerWin && outcome != GambleResultProxy::kTie) return false;
    const auto& init = initProxy->entity;
    if (!init) return false;
    // Both limits are strict. A win of 100 at denom 10 would double to 2000, so a gambleLimit of
    // 2000 ends the series and 2001 allows another duel.
    const int64_t doubled = int64_t{duel.playerWin} * balanceProxy->denom * 2;
    return duel.spinCount < init->gambleTimes && doubled < init->gambleLimit;
}

void GambleAfterShowWinFlowCmd::OnGambleComplete() {
    const auto duel = gambleResultProxy->entity;
    if (!duel || settled_) return;
    settled_ = true;
    Settle(*duel);
    if (MayContinue(*duel)) {
        // Set before the flip starts, so its end is recognised even if it is reported within the
        // call.
        flippingBack_ = true;
        // An inactive host cannot run a coroutine, so the step is then taken at once without the
        // delay.
        if (monoBehaviour && monoBehaviour->isActiveAndEnabled()) {
            monoBehaviour->StartCoroutine(FlipBackLater());
        } else {
            gambleViewMediator->FlipAllCardBack();
        }
        return;
    }
    if (monoBehaviour && monoBehaviour->isActiveAndEnabled()) {
        monoBehaviour->StartCoroutine(LeaveLater());
    } else {
        Leave();
    }
}

engine::Coroutine GambleAfterShowWinFlowCmd::FlipBackLater() {
    co_yield Waiter::WaitForSeconds(kNextDuelDelay);
    gambleViewMediator->FlipAllCardBack();
}

engine::Coroutine GambleAfterShowWinFlowCmd::LeaveLater() {
    co_yield Waiter::WaitForSeconds(kLeaveDelay);
    Leave();
}

void GambleAfterShowWinFlowCmd::Leave() {
    SetisJobComplete(true);
    gameStateProxy->nextScene = GameScene::Base;
    gameStateProxy->RequestChangeState(GameState::Transition);
}

void GambleAfterShowWinFlowCmd::OnAllCardFlipComplete() {
    // Only the flip back started by OnGambleComplete leads to Idle; a flip reported at another
    // time, or twice, is ignored.
    if (!flippingBack_) return;
    flippingBack_ = false;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleAfterShowWinFlowCmd, "Korvane.Slot.GambleAfterShowWinFlowCmd") {
    using Korvane::Slot::GambleAfterShowWinFlowCmd;
    using Korvane::Slot::GambleProxyEvent;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &GambleAfterShowWinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("gambleViewMediator", &GambleAfterShowWinFlowCmd::gambleViewMediator, {{"inject"}})
        .Field("gambleResultProxy", &GambleAfterShowWinFlowCmd::gambleResultProxy, {{"inject"}})
        .Field("balanceProxy", &GambleAfterShowWinFlowCmd::balanceProxy, {{"inject"}})
        .Field("initProxy", &GambleAfterShowWinFlowCmd::initProxy, {{"inject"}})
        .Method("OnGambleComplete", &GambleAfterShowWinFlowCmd::OnGambleComplete,
                {MessageListenerAttribute(GambleProxyEvent::ON_GAMBLE_COMPLETE)})
        .Method("OnAllCardFlipComplete", &GambleAfterShowWinFlowCmd::OnAllCardFlipComplete,
                {MessageListenerAttribute(GambleProxyEvent::ON_ALL_CARD_FLIP_COMPLETE)});
}
