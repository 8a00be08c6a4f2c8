/*
 * Runs as the free scene starts, noting round 1 in the recovery record and, for a recovered spin,
 * bringing back the music and views of its round. freeGameType must already be right by then;
 * Kestavar_Init_RecoveryCmd restores it from the same record.
 */
#include "slot/games/Kestavar/Kestavar_Free_Init_RecoveryCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_Free_Init_RecoveryCmd::Execute(engine::Behaviour*) {
    // Stands ahead of the recovery test so that an ordinary start of round 1 is noted too. The
    // text becomes "1", which Kestavar_Init_RecoveryCmd reads back as type 1.
    if (featureProxy->freeGameType == 1) recoveryProxy->recoveryInfo.extraInfo.assign(1, '1');
    if (!recoveryProxy->isRecoverySpin) {
        SetisJobComplete(true);
        return;
    }
    if (featureProxy->freeGameType == 2) {
        // Music that is already playing is left alone here, whereas round 1 below asks for its
        // track regardless.
        if (soundService && !soundService->IsPlayBGM() && !freeGameR2_Sound.empty())
            soundService->PlayBGM(freeGameR2_Sound);
        // The proxy is set up before the broadcast, so listeners rebuild their views from round
        // 2's state.
        featureProxy->SetRound2Recovery();
        if (listener) listener->Broadcast(Feature_Round2_Kestavar::REQUEST_RECOVERY);
    } else {
        if (soundService && !freeGameR1_Sound.empty()) soundService->PlayBGM(freeGameR1_Sound);
        // With an index of -1 the music starts but no view is asked to recover.
        if (recoveryProxy->recoveryInfo.freeResultIndex != -1 && listener)
            listener->Broadcast(Feature_Round1_Kestavar::REQUEST_RECOVERY);
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_Free_Init_RecoveryCmd,
            "Korvane.Slot.Kestavar.Kestavar_Free_Init_RecoveryCmd") {
    using Korvane::Slot::Kestavar::Kestavar_Free_Init_RecoveryCmd;
    type.Base<Korvane::ICommand>()
        .Field("recoveryProxy", &Kestavar_Free_Init_RecoveryCmd::recoveryProxy, {{"inject"}})
        .Field("featureProxy", &Kestavar_Free_Init_RecoveryCmd::featureProxy, {{"inject"}})
        .Field("soundService", &Kestavar_Free_Init_RecoveryCmd::soundService, {{"inject"}})
        .Field("freeGameR1_Sound", &Kestavar_Free_Init_RecoveryCmd::freeGameR1_Sound)
        .Field("freeGameR2_Sound", &Kestavar_Free_Init_RecoveryCmd::freeGameR2_Sound);
}
