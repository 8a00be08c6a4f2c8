/*
 * Starts the music of a recovered free round once its lock record has been announced. Execute only
 * marks the command lazy; the listener method starts the sound and reads the locks, so the record
 * must be in FeatureProxy before the message goes out.
 */
#include "slot/games/Ilvanta/RecoveryBGMCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ilvanta/BGMPitchChangeCmd.h"
#include "slot/games/Ilvanta/FeatureEvent.h"

namespace Korvane::Slot::Ilvanta {

void RecoveryBGMCmd::Execute(engine::Behaviour*) { isLazy = true; }

void RecoveryBGMCmd::OnFeatureDataSetup() {
    if (!recoveryProxy->isRecoverySpin) return;
    // Reels that expand in this round are left out: {2, 1, 2, 0, 0} asks for the pitch of 2 reels,
    // not 3.
    soundService->PlayBGM(bgmSoundName)
        ->SetPitch(BGMPitchChangeCmd::PitchOf(featureProxy->CountLocks(FeatureProxy::ALREADY_EXPAND_WILD)));
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::RecoveryBGMCmd, "Korvane.Slot.Ilvanta.RecoveryBGMCmd") {
    using Korvane::Slot::Ilvanta::RecoveryBGMCmd;
    type.Base<Korvane::ICommand>()
        .Field("bgmSoundName", &RecoveryBGMCmd::bgmSoundName)
        .Field("featureProxy", &RecoveryBGMCmd::featureProxy, {{"inject"}})
        .Field("soundService", &RecoveryBGMCmd::soundService, {{"inject"}})
        .Field("recoveryProxy", &RecoveryBGMCmd::recoveryProxy, {{"inject"}})
        .Method("OnFeatureDataSetup", &RecoveryBGMCmd::OnFeatureDataSetup,
                {MessageListenerAttribute(Korvane::Slot::Ilvanta::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
