#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Drevon::AudioV2 {

// A player of one kind of audio: the clip it plays now, started by clip or by path.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    // The current source's position in seconds.
    virtual float time() const = 0;
    virtual void SetTime(float value) = 0;
    virtual bool paused() const = 0;
    virtual void SetPaused(bool value) = 0;
    virtual void Play(const std::shared_ptr<engine::AudioClip>& sound, bool replace, bool loop) = 0;
    virtual void Play(std::string_view audioPath, int32_t version, bool replace, bool loop) = 0;
    virtual void Stop() = 0;
    virtual void Stop(std::string_view clipName) = 0;
};

}  // namespace Drevon::AudioV2
