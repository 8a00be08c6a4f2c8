/*
 * Prepares the hold-and-spin scene: asks for the interface, fills the cells' strips, then picks
 * the next step. The strips are set before any scene or state request, so whatever follows finds
 * them ready. A missing record or a total of zero rounds sends the game back to the previous
 * scene; otherwise a recovered spin goes on to Prespin and a fresh one to FeatureStart.
 */
#include "slot/framework/link/LinkInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void LinkInitFlowCmd::Execute(engine::Behaviour*) {
    if (listener) {
        listener->Broadcast(UIEvent::REQUEST_SHOW_UI);
        listener->Broadcast(UIEvent::REFRESH_CBW);
        listener->Broadcast(ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
    }
    SetupLinkDefaultStrip(0);
    SetisJobComplete(true);
    if (!linkProxy->extendGameResult || linkProxy->TotalRespinRound() == 0) {
        if (logger) logger->LogError("LinkInitFlowCmd: no hold-and-spin round to play; back to the scene before");
        // Set before the scene request, so code that reacts to the change already reads the
        // feature as finished.
        linkProxy->isLinkComplete = true;
        gameStateProxy->RequestChangeScene(gameStateProxy->preScene);
        return;
    }
    gameStateProxy->RequestChangeState(recoveryProxy->isRecoverySpin ? GameState::Prespin : GameState::FeatureStart);
}

void LinkInitFlowCmd::SetupLinkDefaultStrip(int32_t) {
    const auto& setting = linkProxy->extendGameSetting;
    if (!setting || !setting->wheelData || setting->wheelData->empty()) {
        if (logger) logger->LogError("LinkInitFlowCmd: the hold-and-spin setting has no cell strip");
        // The old strips are dropped rather than kept, and REFRESH_STRIP below still goes out, so
        // listeners meet an empty list.
        spinProxy->strips.clear();
    } else {
        // The one strip is repeated for each cell, so the list's length follows kCells and not the
        // number of reels.
        spinProxy->strips.assign(LinkRespinGameResult::kCells, *setting->wheelData);
    }
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkInitFlowCmd, "Korvane.Slot.LinkInitFlowCmd") {
    using Korvane::Slot::LinkInitFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LinkInitFlowCmd::gameStateProxy, {{"inject"}})
        .Field("reelProxy", &LinkInitFlowCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &LinkInitFlowCmd::spinProxy, {{"inject"}})
        .Field("initProxy", &LinkInitFlowCmd::initProxy, {{"inject"}})
        .Field("recoveryProxy", &LinkInitFlowCmd::recoveryProxy, {{"inject"}})
        .Field("linkProxy", &LinkInitFlowCmd::linkProxy, {{"inject"}});
}
