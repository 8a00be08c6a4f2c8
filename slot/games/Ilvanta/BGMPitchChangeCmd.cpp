/*
 * Restarts the music on each expansion notice, with the number of locks in the feature proxy taken
 * as semitones and turned into a pitch factor by PitchOf.
 */
#include "slot/games/Ilvanta/BGMPitchChangeCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ilvanta/FeatureEvent.h"

#include <cmath>

namespace Korvane::Slot::Ilvanta {

void BGMPitchChangeCmd::Execute(engine::Behaviour*) { isLazy = true; }

void BGMPitchChangeCmd::OnExpandingWild() {
    // The running music is stopped first, so the new pitch goes to a fresh start.
    soundService->StopBGM();
    soundService->PlayBGM(bgmSoundName)->SetPitch(PitchOf(featureProxy->CountLocks()));
}

// Twelve semitones double the pitch: 0 gives 1.0, 3 gives 2^(3/12), about 1.19, and 12 gives 2.0.
float BGMPitchChangeCmd::PitchOf(int32_t semitones) { return std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::BGMPitchChangeCmd, "Korvane.Slot.Ilvanta.BGMPitchChangeCmd") {
    using Korvane::Slot::Ilvanta::BGMPitchChangeCmd;
    type.Base<Korvane::ICommand>()
        .Field("bgmSoundName", &BGMPitchChangeCmd::bgmSoundName)
        .Field("featureProxy", &BGMPitchChangeCmd::featureProxy, {{"inject"}})
        .Field("soundService", &BGMPitchChangeCmd::soundService, {{"inject"}})
        .Method("OnExpandingWild", &BGMPitchChangeCmd::OnExpandingWild,
                {MessageListenerAttribute(Korvane::Slot::Ilvanta::FeatureEvent::ON_NEW_EXPAND_WILD)});
}
