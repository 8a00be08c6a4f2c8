/*
 * Keeps one volume and one pause flag for the whole program, shared by all listeners and reached
 * through static methods.
 */
#include "engine/audio/AudioListener.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

}  // namespace

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float volume) {
    // NaN has to be dropped first: std::clamp would return it unchanged, and the old volume stays.
    if (std::isnan(volume)) return;
    State().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() { return State().paused; }
void AudioListener::SetPause(bool paused) { State().paused = paused; }

}  // namespace engine

ENGINE_TYPE(engine::AudioListener, "engine.AudioListener") { type.Base<engine::Behaviour>(); }
