#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class SpinBGMView;

// Starts the spin music on a spin request and arms its fade-out when all reels stop.
class SpinBGMViewMediator : public KeptViewMediator<IMediator, SpinBGMView> {
public:
    std::shared_ptr<SoundService> soundService;  // injected

    void RequestPlayBGM();
    void RequestFadeOutBGM();
    void RequestStopBGM();

    // A different clip starts and fades in; the same clip fades in again from silence unless it
    // plays at full volume already, in which case it plays on untouched.
    void PlayBGM(const std::string& soundName, float fadeInDuration);
    void RequestFadeOutBGM(float duration);
    void RefreshTimer();

protected:
    // Whether a spin request starts the music; a title may keep it silent for some rounds.
    virtual bool CanPlayBGM() const { return true; }
};

}  // namespace Korvane::Slot
