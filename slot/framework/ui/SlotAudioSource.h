#pragma once

#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace Korvane {
class SoundService;
}

namespace Korvane::Slot {

// Plays one named clip on the effects channel, when enabled if playOnEnable, or where the scene binds Play.
class SlotAudioSource : public engine::Behaviour {
public:
    std::shared_ptr<SoundService> soundService;  // injected
    std::string audioClipName;
    bool playOnEnable = false;

    void Play();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Korvane::Slot
