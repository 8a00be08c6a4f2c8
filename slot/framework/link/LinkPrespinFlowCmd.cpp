/*
 * Replays one recorded Link round as if it were a spin: the round's stops go into the spin model,
 * the round is announced, progress is saved and the Spin state is requested. If the record has no
 * round at the current index, the feature is marked complete and FeatureComplete is requested
 * instead. The spin, state, recovery and link models are used without a null check, so they must
 * be injected before Execute runs.
 */
#include "slot/framework/link/LinkPrespinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"

#include <algorithm>

namespace Korvane::Slot {

// On a recovery, a saved freeResultIndex of 3 becomes 2, and 0 or -1 becomes -1.
void LinkPrespinFlowCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    // A feature of the base game is recorded at free round -1: it stays there, never below.
    if (recoveryProxy->isRecoverySpin)
        spinProxy->SetfreeResultIndex(std::max(-1, recoveryProxy->recoveryInfo.freeResultIndex - 1));
    if (!SetLinkSpinData()) {
        if (logger)
            logger->LogError("LinkPrespinFlowCmd: the record has no round " + std::to_string(linkProxy->currentRound));
        linkProxy->isLinkComplete = true;
        SetisJobComplete(true);
        gameStateProxy->RequestChangeState(GameState::FeatureComplete);
        return;
    }
    SetisJobComplete(true);
    recoveryProxy->isRecoverySpin = false;
    // These fields have to be filled before SaveProgress is called, so that it finds this round's
    // index and scene.
    recoveryProxy->recoveryInfo.freeResultIndex = spinProxy->freeResultIndex();
    recoveryProxy->recoveryInfo.recoveryScene = GameScene::Link;
    recoveryProxy->SaveProgress();
    gameStateProxy->RequestChangeState(GameState::Spin);
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isGamePlaying = true;
}

bool LinkPrespinFlowCmd::SetLinkSpinData() {
    const Protocol::LinkDisplayInfo* round = linkProxy->GetLinkDisplayInfo();
    if (!round) return false;
    // Set before the hook and the broadcasts, so both find this round's stops in the spin model.
    spinProxy->rngInfo = LinkRespinGameResult::Concat(round->rngInfo);
    linkProxy->DoFeatureExtendFunction();
    if (listener) {
        listener->Broadcast(SpinProxyEvent::ON_SPIN_DATA_SETUP);
        listener->Broadcast(LinkEvent::ON_LINK_DATA_SETUP);
    }
    return true;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkPrespinFlowCmd, "Korvane.Slot.LinkPrespinFlowCmd") {
    using Korvane::Slot::LinkPrespinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &LinkPrespinFlowCmd::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &LinkPrespinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &LinkPrespinFlowCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxy", &LinkPrespinFlowCmd::slotAgentProxy, {{"inject"}})
        .Field("linkProxy", &LinkPrespinFlowCmd::linkProxy, {{"inject"}});
}
