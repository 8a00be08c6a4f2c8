#include "slot/games/Kestavar/Kestavar_FreePrespinFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_FreePrespinFlowCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
    if (recoveryProxy->isRecoverySpin) spinProxy->SetfreeResultIndex(recoveryProxy->recoveryInfo.freeResultIndex - 1);
    // A power card's darts count from the parse on: their end is latched from here.
    featureProxy->dartsCounted = false;
    spinProxy->SetData(spinProxy->entity);
    recoveryProxy->isRecoverySpin = false;
    const int32_t number = spinProxy->roundInfo ? spinProxy->roundInfo->roundNumber : 0;
    // A round whose shots reach five scrolls ends round 1 and is played again as round 2's first.
    if (featureProxy->GetRoundSurikenCount(number - 1) < FeatureProxy::kMostDarts)
        recoveryProxy->recoveryInfo.freeResultIndex = spinProxy->freeResultIndex();
    if (spinProxy->roundInfo)
        if (const std::optional<Protocol::RoundInfo> first = featureProxy->FreeRoundInfo(false))
            spinProxy->roundInfo->totalRound = first->totalRound;
    recoveryProxy->recoveryInfo.recoveryScene = GameScene::Free;
    // The round reached is kept, so a restart resumes it.
    recoveryProxy->SaveProgress();
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Spin);
    if (slotAgentProxy) slotAgentProxy->GameToLobbyData().isGamePlaying = true;
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_FreePrespinFlowCmd, "Korvane.Slot.Kestavar.Kestavar_FreePrespinFlowCmd") {
    using Korvane::Slot::Kestavar::Kestavar_FreePrespinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &Kestavar_FreePrespinFlowCmd::spinProxy, {{"inject"}})
        .Field("recoveryProxy", &Kestavar_FreePrespinFlowCmd::recoveryProxy, {{"inject"}})
        .Field("gameStateProxy", &Kestavar_FreePrespinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_FreePrespinFlowCmd::featureProxy, {{"inject"}})
        .Field("slotAgentProxy", &Kestavar_FreePrespinFlowCmd::slotAgentProxy, {{"inject"}});
}
