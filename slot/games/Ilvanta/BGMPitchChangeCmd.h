#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Ilvanta/FeatureProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Ilvanta {

// The free music a semitone up for every locked reel, restarted as a reel expands. Lazy: the state
// does not wait for it, and it hears the expansions while the state runs.
class BGMPitchChangeCmd : public ICommand {
public:
    std::string bgmSoundName = "Sound_FreeBackground";
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnExpandingWild();

    // The pitch of music `semitones` up.
    static float PitchOf(int32_t semitones);
};

}  // namespace Korvane::Slot::Ilvanta
