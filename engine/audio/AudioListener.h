#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

// The ear of the scene. Its volume and pause are global, whether or not a listener component
// exists, so that muting and pausing work in a scene that has none.
class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    // 0..1, applied to every source.
    static float volume();
    static void SetVolume(float volume);
    // While set, sources do not advance, except those with ignoreListenerPause.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
