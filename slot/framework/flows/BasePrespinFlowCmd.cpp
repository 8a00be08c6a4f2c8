/*
 * Gets one result for a Base round and passes the round on to Spin, or back to Idle when no result
 * can be had. Execute starts a coroutine that picks a source and then waits on two shared signals:
 * spinProxy->entity, filled by a result, and refused_, set by Refuse. Local sources settle this at
 * once, while a server request is settled later by the reply or failure handler. waitingSpin_ ties
 * those handlers to the request that is out.
 */
#include "slot/framework/flows/BasePrespinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomArrayExtension.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/ReplyEntity.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/GuideProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/protocol/RequestRecords.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"
#include "ui/core/QORException.h"

#include <nlohmann/json.hpp>

namespace Korvane::Slot {

// Both flags are cleared because they outlive a run: a refused_ left from an earlier round would
// end the new coroutine before it asks for Spin.
void BasePrespinFlowCmd::Execute(engine::Behaviour* host) {
    waitingSpin_ = false;
    refused_ = false;
    host->StartCoroutine(ProcessPrespin());
}

engine::Coroutine BasePrespinFlowCmd::ProcessPrespin() {
    // These go out before a result is looked for, so the spin display does not wait for the
    // server. Without a listener the round still goes on.
    if (listener) {
        listener->Broadcast(ReelEvent::REQUEST_SPIN);
        listener->Broadcast(UIEvent::REQUEST_CLEAR_WIN);
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    }
    slotAgentProxy->OnGameStateChange(1);
    // May fill the entity or refuse before it returns, in which case the loop below does not
    // yield.
    TakeResult();
    // A refusal may leave the last round's reply in the model: it must not start the reels.
    while (!refused_ && !spinProxy->entity) co_yield nullptr;
    // Refuse has already completed the job and asked for Idle, so asking for Spin here would
    // compete with that.
    if (refused_) co_return;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Spin);
}

// Tries the sources in a fixed order: recorded spin, queued extended round, tutorial, server. The
// first that applies settles the matter, even by refusing, so a broken recorded spin does not fall
// through to a paid request.
void BasePrespinFlowCmd::TakeResult() {
    if (recoveryProxy->isRecoverySpin) {
        // Cleared before the data is checked, so a recording is tried once and the next Prespin
        // moves on to the other sources.
        recoveryProxy->isRecoverySpin = false;
        const auto& recorded = recoveryProxy->gameRecoveryData();
        if (!recorded || !recorded->spinResponse) {
            Refuse("the recorded spin holds no reply", false);
            return;
        }
        spinProxy->SetData(*recorded->spinResponse);
        return;
    }
    // One queued round serves one Prespin; an absent or empty queue passes on to the next source.
    if (spinProxy->extendRounds && !spinProxy->extendRounds->empty()) {
        spinProxy->SetData(CustomArrayExtension::Dequeue(*spinProxy->extendRounds));
        return;
    }
    if (guideProxy->isInGuide) {
        try {
            Protocol::SpinResponse canned = guideProxy->GetSpinResponse();
            // Thrown inside the try so that a reply without a spin ends in the same refusal as a
            // QORException from the guide.
            if (!canned.entity) throw QORException("a tutorial reply holds no spin");
            spinProxy->SetData(std::move(*canned.entity));
        } catch (const QORException& e) {
            Refuse(std::string("the tutorial has no spin left: ") + e.what(), true);
        }
        return;
    }
    SendSpinRequest();
}

// Fills the bet by the game's hit pattern. With Bet() 5 and lineWayList 20, a ways game sends
// waysBet 5 and wayGameBetColumn 20, while a line game sends lineBet 5 and betLine 20. Another
// pattern, or no base game setting, leaves these four fields as constructed.
void BasePrespinFlowCmd::SendSpinRequest() {
    Protocol::SpinRequestEntity entity;
    // A reference into entity: what is written to bet below goes out with the request.
    Protocol::SpinRequest& bet = *entity.spinRequest;
    const auto& lineWay = balanceProxy->LineWayInfo();
    const int32_t lineWays = lineWay ? lineWay->lineWayList : 0;
    const auto* setting =
        initProxy->entity && initProxy->entity->executeSetting && initProxy->entity->executeSetting->baseGameSetting
            ? &*initProxy->entity->executeSetting->baseGameSetting
            : nullptr;
    const std::string pattern = setting ? setting->gameHitPattern.value_or("") : std::string();
    if (pattern == Protocol::GameHitPattern::WaysGame) {
        bet.waysBet = balanceProxy->Bet();
        bet.wayGameBetColumn = lineWays;
    } else if (pattern == Protocol::GameHitPattern::LeftToRight || pattern == Protocol::GameHitPattern::RightToLeft ||
               pattern == Protocol::GameHitPattern::SLOT_777) {
        bet.betLine = lineWays;
        bet.lineBet = balanceProxy->Bet();
    }
    if (lineWay && lineWay->extraBetType) bet.extraBetType = lobbyrecord::Json(*lineWay->extraBetType);
    bet.denom = balanceProxy->denom;
    bet.operation = "baseGame";
    entity.machineType = initProxy->gameID;
    const ::LobbyToGameData& lobby = slotAgentProxy->LobbyToGameData();
    if (lobby.useCardData) entity.useItemId = lobby.useCardData->itemId;
    entity.guideStateID = 0;
    if (lobby.machineInfo) entity.machineId = std::to_string(lobby.machineInfo->MachineID);

    // The old reply must go before the wait, or the coroutine would take the last round's result
    // for this one.
    spinProxy->entity.reset();
    // Set before Send, so an answer delivered during that call would already be expected.
    waitingSpin_ = true;
    slotAgentProxy->OnGameStateChange(2);
    networkProxy->Send(IRequest::New(NetworkProxy::SPIN_REQUEST, entity));
    gameBridgeProxy->OnGameToLobbyTrigger(SlotGameToLobbyUpdate::ON_SPIN_DOWN, {engine::Any(balanceProxy->TotalBet())});
}

void BasePrespinFlowCmd::OnSpinResponse() {
    slotAgentProxy->OnGameStateChange(1);
    // Taken off the queue before the check below, so that a dropped reply is not left there for
    // the next spin to read.
    const IResponse reply = networkProxy->DequeueResponse();
    if (!waitingSpin_) {
        if (logger) logger->LogWarning("A spin reply came with no spin asked for: dropped");
        return;
    }
    // Cleared before the entity is read: an unreadable reply also ends the wait, and a later
    // failure message cannot refund the same stake again.
    waitingSpin_ = false;
    std::string error;
    std::optional<Protocol::SpinResponseEntity> entity = ReadEntity<Protocol::SpinResponseEntity>(reply, error);
    if (!entity) {
        Refuse(error, true);
        return;
    }
    // Recovery progress is reset for a new Base round. gameSeq has to be copied before the entity
    // is moved into spinProxy, and SaveProgress comes last, when both hold the new round.
    RecoveryInfo& info = recoveryProxy->recoveryInfo;
    info.recoveryScene = GameScene::Base;
    info.freeResultIndex = -1;
    info.recoverySpinIndex = 0;
    info.extraInfo.clear();
    info.gameSeq = entity->gameSeq.value_or("");
    spinProxy->SetData(std::move(*entity));
    recoveryProxy->SaveProgress();
}

void BasePrespinFlowCmd::OnRequestFail() {
    // A failure with no spin awaited is ignored, so it neither refunds a stake nor changes the
    // state.
    if (!waitingSpin_) return;
    waitingSpin_ = false;
    slotAgentProxy->OnGameStateChange(1);
    const auto& failure = networkProxy->LastFailure();
    Refuse(failure ? "the spin was refused: " + std::to_string(failure->statuscode) + " " + failure->message
                   : std::string("the spin request failed"),
           true);
}

// Ends the round early; refused_ also releases the waiting coroutine. With staked true, a Cent()
// of 950 and a TotalBet() of 50 become 1000; with false, the balance stays as it is.
void BasePrespinFlowCmd::Refuse(const std::string& reason, bool staked) {
    refused_ = true;
    if (logger)
        logger->LogError("The round does not start" + std::string(staked ? ", the stake goes back: " : ": ") + reason);
    if (staked) balanceProxy->SetCent(balanceProxy->Cent() + balanceProxy->TotalBet());
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BasePrespinFlowCmd, "Korvane.Slot.BasePrespinFlowCmd") {
    using Korvane::Slot::BasePrespinFlowCmd;
    using Korvane::Slot::NetworkProxy;
    // The handlers are reached through their listener tags, so a new handler needs its own entry
    // here.
    type.Base<Korvane::ICommand>()
        .Field("networkProxy", &BasePrespinFlowCmd::networkProxy, {{"inject"}})
        .Field("spinProxy", &BasePrespinFlowCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &BasePrespinFlowCmd::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &BasePrespinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &BasePrespinFlowCmd::balanceProxy, {{"inject"}})
        .Field("initProxy", &BasePrespinFlowCmd::initProxy, {{"inject"}})
        .Field("recoveryProxy", &BasePrespinFlowCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &BasePrespinFlowCmd::slotAgentProxy, {{"inject"}})
        .Field("gameBridgeProxy", &BasePrespinFlowCmd::gameBridgeProxy, {{"inject"}})
        .Field("guideProxy", &BasePrespinFlowCmd::guideProxy, {{"inject"}})
        .Method("OnSpinResponse", &BasePrespinFlowCmd::OnSpinResponse,
                {MessageListenerAttribute(NetworkProxy::SPIN_RESPONSE)})
        .Method("OnRequestFail", &BasePrespinFlowCmd::OnRequestFail,
                {MessageListenerAttribute(NetworkProxy::ON_REQUEST_FAIL)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BasePrespinFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Prespin));
}
