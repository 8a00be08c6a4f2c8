#pragma once

#include "ui/effects/Sound.h"
#include "ui/effects/SoundBehavior.h"

#include <memory>
#include <vector>

// The behaviours playing one clip, stopped together per channel.
class SoundBehaviorCollection {
public:
    void AddSoundBehavior(const std::shared_ptr<SoundBehavior>& soundBehavior);
    void RemoveSoundBehavior(const std::shared_ptr<SoundBehavior>& soundBehavior);
    void RemoveSoundBehavior(const SoundBehavior* soundBehavior);
    // Stops every pooled behaviour routed to the mixer group of `type`, also those a kill
    // callback takes out of the pool during the walk.
    void Stop(Sound::Channel type);
    bool GetAnySoundIsPlaying() const;
    const std::vector<std::shared_ptr<SoundBehavior>>& soundBehaviorPool() const { return soundBehaviorPool_; }

private:
    std::vector<std::shared_ptr<SoundBehavior>> soundBehaviorPool_;
};
