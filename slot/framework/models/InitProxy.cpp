/*
 * Applies the server's init reply to the game's models and, when a recorded or interrupted round
 * is due, points the machine at the scene where play goes on. SetData stores the reply before
 * anything else, because the recovery model reads its recorded rounds back through this entity.
 * ProcessRecovery runs last and acts on the flags that RecoveryProxy::Initial sets, so Initial has
 * to come before SetData.
 */
#include "slot/framework/models/InitProxy.h"

#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/models/InitProxyEvent.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "ui/core/QORException.h"

#include <algorithm>

namespace Korvane::Slot {

void InitProxy::SetData(Protocol::InitResponseEntity reply) {
    entity = std::move(reply);
    const std::vector<int32_t> denoms = entity->denoms.value_or(std::vector<int32_t>{});
    // The sign is tested before the cast to an unsigned index: with three denominations 0 to 2
    // pass, while -1, 3 or an absent list leave the current one in force.
    if (entity->defaultDenomIdx >= 0 && static_cast<size_t>(entity->defaultDenomIdx) < denoms.size())
        balanceProxy->SetDenom(denoms[static_cast<size_t>(entity->defaultDenomIdx)]);
    else if (logger)
        logger->LogError("The init reply names denomination " + std::to_string(entity->defaultDenomIdx) + " of " +
                         std::to_string(denoms.size()) + ": the denomination stays " +
                         std::to_string(balanceProxy->denom));
    // Has to precede ProcessRecovery, which for a resumed round takes that round's win off the
    // credit set here.
    if (const auto credit = GameBridge::Instance()->LobbyCredit()) balanceProxy->SetCent(credit());
    slotAgentProxy->GameToLobbyData().buff = SpinProxy::BuffOf(entity->buff);
    if (listener) listener->Broadcast(InitProxyEvent::ON_INIT_DATA_SETUP);
    slotAgentProxy->BroadcastEvent(GameEvent::ON_INIT_DATA_SETUP, engine::Any());
    ProcessRecovery();
}

void InitProxy::ProcessRecovery() {
    if (!recoveryProxy->isRecoverySpin) {
        balanceProxy->ChangeBet(recoveryProxy->GetBetLevel());
        return;
    }
    if (logger) logger->Log("ProcessRecovery...");
    if (recoveryProxy->IsResuming()) {
        // A round the server no longer records is only not shown again: it was paid when played.
        try {
            recoveryProxy->RestoreSpinData();
        } catch (const QORException& e) {
            // Clears the recovery flags, so the load goes on with the stored bet as if no round
            // had been left.
            recoveryProxy->AbandonResume(e.what());
            balanceProxy->ChangeBet(recoveryProxy->GetBetLevel());
            return;
        }
    } else {
        // Not caught here: when a replay has no usable record, the QORException leaves SetData
        // too.
        recoveryProxy->RestoreSpinData();
    }
    const RecoveryInfo& info = recoveryProxy->recoveryInfo;
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const size_t rounds = free && free->freeGameOneRoundResult ? free->freeGameOneRoundResult->size() : 0;
    if (info.recoveryScene == GameScene::LuckyDraw && rounds > 0) {
        const auto& first = free->freeGameOneRoundResult->front();
        balanceProxy->SetWin(first.displayLogicInfo ? first.displayLogicInfo->beforeAccumulateWinWithoutBaseGameWin
                                                    : 0);
    } else if (info.recoveryScene == GameScene::Free && rounds > 0) {
        // With five rounds, -1 becomes 0 and 7 becomes 4. The test for rounds above keeps the
        // upper bound from falling below the lower one.
        const auto index = static_cast<size_t>(std::clamp(info.freeResultIndex, 0, static_cast<int32_t>(rounds) - 1));
        const auto& round = (*free->freeGameOneRoundResult)[index];
        balanceProxy->SetWin(round.displayLogicInfo ? round.displayLogicInfo->beforeAccumulateWinWithoutBaseGameWin
                                                    : 0);
        // Only a return to the first free round prepares the pick feature's data again.
        if (index == 0) spinProxy->SetupLuckyDrawGameData();
    }
    if (info.recoveryScene == GameScene::Link && info.freeResultIndex < 0) {
        // A hold-and-spin feature of a base spin comes back through the base scene: its Init reads
        // the feature's setting, its Prespin replays the recorded spin whose record the scene's
        // parser reads, and the trigger opens the feature again. Entered directly, the Link scene
        // would have neither.
        gameStateProxy->nextScene = GameScene::Base;
    } else if (info.recoveryScene != GameScene::Init) {
        // The Init scene marks that there is nothing to return to and leaves nextScene as it was.
        gameStateProxy->nextScene = info.recoveryScene;
    }
}

}  // namespace Korvane::Slot

// The balance, agent, recovery, spin and state models are used above without a null test, so
// injection must be complete before SetData runs.
ENGINE_TYPE(Korvane::Slot::InitProxy, "Korvane.Slot.InitProxy") {
    using Korvane::Slot::InitProxy;
    type.Base<Korvane::IProxy>()
        .Field("networkProxy", &InitProxy::networkProxy, {{"inject"}})
        .Field("balanceProxy", &InitProxy::balanceProxy, {{"inject"}})
        .Field("slotAgentProxy", &InitProxy::slotAgentProxy, {{"inject"}})
        .Field("recoveryProxy", &InitProxy::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &InitProxy::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &InitProxy::gameStateProxy, {{"inject"}});
}
