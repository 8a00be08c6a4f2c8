/*
 * Feeds the jackpot meters from the host's pools, a replayed spin or the current spin's wins.
 * Registering a view either fills it from the replay or asks the host, whose answer arrives as a
 * message handled by JackpotInit. Later updates are stored as the target in the jackpot proxy and
 * reach the view only while canUpdateJackpotData is true, which CheckGameState recomputes on each
 * state change. Link wins and pool restarts skip that gate.
 */
#include "slot/framework/win/InGameJackpotMediator.h"

#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/state/GameStateProxyEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/win/InGameJackpotView.h"

namespace Korvane::Slot {

namespace {

// Sent by the host once it has put the pools into the game's data.
constexpr const char* ON_REQUEST_SLOT_JACKPOT_INIT = "ToGame.ON_REQUEST_SLOT_JACKPOT_INIT";
constexpr const char* ON_SLOT_JACKPOT_UPDATE = "ToGame.ON_SLOT_JACKPOT_UPDATE";

}  // namespace

void InGameJackpotMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    if (Replaying() && view) {
        const auto& recovery = recoveryProxy->gameRecoveryData();
        const auto* spin = recovery && recovery->spinResponse && recovery->spinResponse->spinResult
                               ? &*recovery->spinResponse->spinResult
                               : nullptr;
        // A replay that carries its own pools stops here and does not ask the host. If any part is
        // missing, or the view rejects the data, the host request below is made as in a normal
        // game.
        if (spin && spin->baseGameResult && view->SetPoolInitData(spin->baseGameResult->extendInfoForbaseGameResult))
            return;
    }
    if (agentProxy) agentProxy->BroadcastEvent(GameEvent::ON_REQUEST_SLOT_JACKPOT_INIT, {});
}

void InGameJackpotMediator::JackpotInit() {
    if (!view || !agentProxy) return;
    const InGameJackpotInfo& info = agentProxy->LobbyToGameData().inGameJackpotInfo;
    view->SetPoolInitData(info.basePrizeInfo);
    view->InitJackpotPool(info.initPrizeInfo);
    // The same amounts become the target, which otherwise starts as zeros and would be sent to the
    // meters at the next idle state.
    if (jackpotProxy) jackpotProxy->SetTargetJPInfo(info.initPrizeInfo);
}

void InGameJackpotMediator::JackpotUpdate() {
    if (Replaying() || !jackpotProxy || !agentProxy) return;
    // Stored even while the meters are held. If the grand pool goes from 1000 to 1050 during a
    // spin, 1050 waits here and CheckGameState shows it on the return to Idle.
    jackpotProxy->SetTargetJPInfo(agentProxy->LobbyToGameData().inGameJackpotInfo.currentPrizeInfo);
    if (jackpotProxy->canUpdateJackpotData && view) view->UpdateJP(jackpotProxy->targetJackpotInfo);
}

// Opens the gate only in the base scene's Idle state and at that moment sends the latest stored
// target. During a replay the flag is left as it is.
void InGameJackpotMediator::CheckGameState() {
    if (Replaying() || !jackpotProxy || !gameStateProxy) return;
    jackpotProxy->canUpdateJackpotData =
        gameStateProxy->curScene == GameScene::Base && gameStateProxy->curState == GameState::Idle;
    if (jackpotProxy->canUpdateJackpotData && view) view->UpdateJP(jackpotProxy->targetJackpotInfo);
}

void InGameJackpotMediator::UpdateJackpotTarget() {
    if (!jackpotProxy || !view) return;
    // Shows the wins without storing them as the target, so the next idle state sends the host's
    // pools again. When no jackpot was won the meters are left alone.
    if (const auto won = jackpotProxy->GetThisGameMaxJpDetail()) view->UpdateJP(*won);
}

void InGameJackpotMediator::UpdateJPPool() {
    if (view && linkProxy) view->ResetTargetJPPool(linkProxy->currentTakeWinType);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::InGameJackpotMediator, "Korvane.Slot.InGameJackpotMediator") {
    using Korvane::Slot::InGameJackpotMediator;
    using Korvane::Slot::LinkEvent;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("agentProxy", &InGameJackpotMediator::agentProxy, {{"inject"}})
        .Field("gameStateProxy", &InGameJackpotMediator::gameStateProxy, {{"inject"}})
        .Field("jackpotProxy", &InGameJackpotMediator::jackpotProxy, {{"inject"}})
        .Field("linkProxy", &InGameJackpotMediator::linkProxy, {{"inject"}})
        .Field("recoveryProxy", &InGameJackpotMediator::recoveryProxy, {{"inject"}})
        .Method("JackpotInit", &InGameJackpotMediator::JackpotInit, {L(Korvane::Slot::ON_REQUEST_SLOT_JACKPOT_INIT)})
        .Method("JackpotUpdate", &InGameJackpotMediator::JackpotUpdate, {L(Korvane::Slot::ON_SLOT_JACKPOT_UPDATE)})
        .Method("CheckGameState", &InGameJackpotMediator::CheckGameState,
                {L(Korvane::Slot::GameStateProxyEvent::ON_STATE_CHANGE)})
        .Method("UpdateJackpotTarget", &InGameJackpotMediator::UpdateJackpotTarget, {L(LinkEvent::ON_JP_DATA_SETUP)})
        .Method("UpdateJPPool", &InGameJackpotMediator::UpdateJPPool, {L(LinkEvent::REQUEST_UPDATE_JP_POOL)});
}
