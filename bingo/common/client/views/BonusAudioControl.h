#pragma once

#include "engine/object/Behaviour.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace Korvane::Bingo::Client {

// Plays one sound on a throw-away object, which goes when the sound has ended.
class BonusAudioControl : public engine::Behaviour {
public:
    static BonusAudioControl* CreateAudioPlayOntShot(const std::shared_ptr<engine::AudioClip>& clip);

protected:
    void Update() override;
};

}  // namespace Korvane::Bingo::Client
