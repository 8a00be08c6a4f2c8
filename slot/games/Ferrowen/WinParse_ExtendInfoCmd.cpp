/*
 * Turns the spin's arrived data into the current round's state in featureProxy and then announces
 * it. The reflection block at the end ties OnSpinDataSetup to ON_SPIN_DATA_SETUP, so the work runs
 * from that message and not from Execute.
 */
#include "slot/games/Ferrowen/WinParse_ExtendInfoCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/games/Ferrowen/FeatureEvent.h"
#include "slot/games/Ferrowen/FeatureSound.h"

namespace Korvane::Slot::Ferrowen {

void WinParse_ExtendInfoCmd::OnSpinDataSetup() {
    const FreeRecord record = featureProxy->RoundRecord(*spinProxy);
    // SetCurrentRoundInfo stores the round as well as telling whether the music changes, so the
    // call is needed even when there is no sound service.
    if (featureProxy->SetCurrentRoundInfo(featureProxy->Checked(record))) {
        if (soundService) soundService->PlayBGM(FeatureSound::FREE_BGM_2);
        if (logger) logger->LogWarning("Play FeatureSound.FREE_BGM_2");
    }
    SetisJobComplete(true);
    // Sent last, so that listeners find the round's info stored and this job already complete.
    if (listener) listener->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::WinParse_ExtendInfoCmd, "Korvane.Slot.Ferrowen.WinParse_ExtendInfoCmd") {
    using Korvane::Slot::Ferrowen::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &WinParse_ExtendInfoCmd::winProxy, {{"inject"}})
        .Field("reelProxy", &WinParse_ExtendInfoCmd::reelProxy, {{"inject"}})
        .Field("soundService", &WinParse_ExtendInfoCmd::soundService, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
