/*
 * Gets the free game result for a lucky draw pick and moves on to Spin. Execute starts the
 * coroutine Request, which takes the result from a replay, from recovery data or from a new server
 * request, then waits until the spin model holds an entity or failed_ is set. After a send the
 * network messages end that wait: OnSpinResponse fills the model, while a refusal or an unusable
 * reply sets failed_. Both handlers ignore messages while waiting_ is false. The failure paths ask
 * for the next state themselves, so Request then just stops.
 */
#include "slot/framework/flows/LuckyDrawPrespinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/protocol/RequestRecords.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

#include <algorithm>
#include <exception>

namespace Korvane::Slot {

namespace {

// A replayed pick shows the option whose free game the server recorded.
constexpr int32_t kPickOptions = 5;

}  // namespace

void LuckyDrawPrespinFlowCmd::Execute(engine::Behaviour* host) {
    // Both flags are reset for each run, since a failed pick leads back to Idle and then here
    // again; a failed_ left true would end the new wait at once.
    waiting_ = false;
    failed_ = false;
    if (host) host->StartCoroutine(Request());
}

engine::Coroutine LuckyDrawPrespinFlowCmd::Request() {
    if (logger) logger->Log("Execute Lucky Draw Request");
    if (recoveryProxy && recoveryProxy->isReplay) {
        if (!RestoreReplay()) co_return;
    } else if (recoveryProxy && recoveryProxy->isRecoverySpin) {
        const auto& recovery = recoveryProxy->gameRecoveryData();
        // Cleared before the data is checked, so a record without a reply leads to a fresh pick
        // and is not tried again on the next run.
        recoveryProxy->isRecoverySpin = false;
        if (!recovery || !recovery->spinResponse) {
            BackToPick("the recorded pick holds no reply");
            co_return;
        }
        spinProxy->SetData(*recovery->spinResponse);
    } else if (!SendSpinRequest()) {
        co_return;
    }
    // The condition includes failed_ because a refused request leaves entity null, and the wait
    // would not end otherwise.
    co_yield engine::WaitUntil([this] { return spinProxy->entity != nullptr || failed_; });
    if (failed_) co_return;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Spin);
}

bool LuckyDrawPrespinFlowCmd::RestoreReplay() {
    try {
        recoveryProxy->RestoreSpinData();
    } catch (const std::exception& error) {
        BackToPick(std::string("the replayed pick cannot be restored: ") + error.what());
        return false;
    }
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    // The first round tells which option was picked: a usedTableIndex of 7 gives 7 % 5 = 2.
    // Without rounds playerSelectIndex keeps its value.
    if (free && free->freeGameOneRoundResult && !free->freeGameOneRoundResult->empty())
        luckyDrawProxy->playerSelectIndex = free->freeGameOneRoundResult->front().usedTableIndex % kPickOptions;
    recoveryProxy->isRecoverySpin = false;
    return true;
}

bool LuckyDrawPrespinFlowCmd::SendSpinRequest() {
    const auto& offered = luckyDrawProxy->specialOperations;
    const std::string& operation = luckyDrawProxy->operation;
    // The empty test comes first, so a missing pick is refused even if the offered list holds an
    // empty entry.
    if (operation.empty() || std::find(offered.begin(), offered.end(), operation) == offered.end()) {
        BackToPick("the pick \"" + operation + "\" is none of the operations this feature offers");
        return false;
    }
    Protocol::SpinRequestEntity entity;
    Protocol::SpinRequest& bet = *entity.spinRequest;
    const auto& lineWay = balanceProxy->LineWayInfo();
    const int32_t lines = lineWay ? lineWay->lineWayList : 0;
    const Protocol::InitResponseEntity* init = initProxy && initProxy->entity ? &*initProxy->entity : nullptr;
    const std::string pattern = init && init->executeSetting && init->executeSetting->baseGameSetting
                                    ? init->executeSetting->baseGameSetting->gameHitPattern.value_or("")
                                    : std::string();
    // The line count goes into a different field per pattern: with a lineWayList of 25, a ways
    // game gets wayGameBetColumn 25 and a line game gets betLine 25. For another pattern neither
    // pair is set here.
    if (pattern == Protocol::GameHitPattern::WaysGame) {
        bet.waysBet = balanceProxy->Bet();
        bet.wayGameBetColumn = lines;
    } else if (pattern == Protocol::GameHitPattern::LeftToRight || pattern == Protocol::GameHitPattern::RightToLeft) {
        bet.betLine = lines;
        bet.lineBet = balanceProxy->Bet();
    }
    bet.extraBetType =
        lineWay && lineWay->extraBetType ? lobbyrecord::Json(*lineWay->extraBetType) : lobbyrecord::Json();
    bet.denom = balanceProxy->denom;
    bet.operation = operation;
    entity.machineType = initProxy ? initProxy->gameID : std::string();
    if (slotAgentProxy && slotAgentProxy->LobbyToGameData().machineInfo)
        entity.machineId = std::to_string(slotAgentProxy->LobbyToGameData().machineInfo->MachineID);
    tempBaseGameResult.reset();
    if (spinProxy->entity && spinProxy->entity->spinResult)
        tempBaseGameResult = spinProxy->entity->spinResult->baseGameResult;
    // Request waits for this pointer to be filled, so the previous spin's entity must go before
    // the send; otherwise the wait would end at once on old data.
    spinProxy->entity.reset();
    waiting_ = true;
    networkProxy->Send(IRequest::New(NetworkProxy::SPIN_REQUEST, entity));
    return true;
}

void LuckyDrawPrespinFlowCmd::OnSpinResponse() {
    if (!waiting_) return;
    waiting_ = false;
    const IResponse reply = networkProxy->DequeueResponse();
    // Set before parsing, so that LeaveFeature starts its transition with LuckyDraw as the current
    // scene even when the reply is unreadable.
    gameStateProxy->curScene = GameScene::LuckyDraw;
    Protocol::SpinResponseEntity entity;
    try {
        entity = Protocol::FromJsonText<Protocol::SpinResponseEntity>(reply.entity.value_or(""));
    } catch (const std::exception& error) {
        LeaveFeature(std::string("the pick's reply is unreadable: ") + error.what());
        return;
    }
    if (!entity.spinResult) {
        LeaveFeature("the pick's reply holds no spin result");
        return;
    }
    // Whatever base result the reply holds is replaced by the copy SendSpinRequest took before it
    // cleared the model.
    entity.spinResult->baseGameResult = tempBaseGameResult;
    recoveryProxy->recoveryInfo.recoveryScene = GameScene::LuckyDraw;
    recoveryProxy->recoveryInfo.freeResultIndex = luckyDrawProxy->playerSelectIndex;
    recoveryProxy->recoveryInfo.extraInfo.clear();
    recoveryProxy->recoveryInfo.recoverySpinIndex = 0;
    // Comes last because a filled model ends the wait in Request, and the recovery info must be
    // complete by then. The entity is moved from here and must not be read afterwards.
    spinProxy->SetData(std::move(entity));
}

void LuckyDrawPrespinFlowCmd::OnRequestFail() {
    if (!waiting_) return;
    waiting_ = false;
    const auto& failure = networkProxy->LastFailure();
    BackToPick("the pick was refused (" + (failure ? failure->Describe() : std::string("no reply")) + ")");
}

void LuckyDrawPrespinFlowCmd::BackToPick(const std::string& why) {
    if (logger) logger->LogError(why);
    failed_ = true;
    // The next request needs a new pick, as SendSpinRequest refuses an empty operation.
    luckyDrawProxy->operation.clear();
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Idle);
}

void LuckyDrawPrespinFlowCmd::LeaveFeature(const std::string& why) {
    if (logger) logger->LogError(why + "; back to the base game");
    failed_ = true;
    SetisJobComplete(true);
    gameStateProxy->nextScene = GameScene::Base;
    gameStateProxy->RequestChangeState(GameState::Transition);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawPrespinFlowCmd, "Korvane.Slot.LuckyDrawPrespinFlowCmd") {
    using Korvane::Slot::LuckyDrawPrespinFlowCmd;
    using Korvane::Slot::NetworkProxy;
    // The two listener entries below connect the handlers to the network messages; without them
    // Request would keep waiting after a send.
    type.Base<Korvane::ICommand>()
        .Field("networkProxy", &LuckyDrawPrespinFlowCmd::networkProxy, {{"inject"}})
        .Field("spinProxy", &LuckyDrawPrespinFlowCmd::spinProxy, {{"inject"}})
        .Field("luckyDrawProxy", &LuckyDrawPrespinFlowCmd::luckyDrawProxy, {{"inject"}})
        .Field("gameStateProxy", &LuckyDrawPrespinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &LuckyDrawPrespinFlowCmd::balanceProxy, {{"inject"}})
        .Field("initProxy", &LuckyDrawPrespinFlowCmd::initProxy, {{"inject"}})
        .Field("recoveryProxy", &LuckyDrawPrespinFlowCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &LuckyDrawPrespinFlowCmd::slotAgentProxy, {{"inject"}})
        .Method("OnSpinResponse", &LuckyDrawPrespinFlowCmd::OnSpinResponse,
                {MessageListenerAttribute(NetworkProxy::SPIN_RESPONSE)})
        .Method("OnRequestFail", &LuckyDrawPrespinFlowCmd::OnRequestFail,
                {MessageListenerAttribute(NetworkProxy::ON_REQUEST_FAIL)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::LuckyDrawPrespinFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Prespin));
}
