#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Korvane {

// One of the clip sets a game scene's mixer catalogues by name.
class SoundSetting {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
};

}  // namespace Korvane
