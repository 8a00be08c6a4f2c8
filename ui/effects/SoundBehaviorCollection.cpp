/*
 * Holds the sound behaviours in a shared-ownership pool, in the order they were added. Removal
 * matches by object identity, and both overloads end in the raw pointer version. Stop and
 * GetAnySoundIsPlaying read each behaviour's audio source and pass over those without one.
 */
#include "ui/effects/SoundBehaviorCollection.h"

#include <algorithm>

using namespace engine;

void SoundBehaviorCollection::AddSoundBehavior(const std::shared_ptr<SoundBehavior>& soundBehavior) {
    soundBehaviorPool_.push_back(soundBehavior);
}

void SoundBehaviorCollection::RemoveSoundBehavior(const std::shared_ptr<SoundBehavior>& soundBehavior) {
    RemoveSoundBehavior(soundBehavior.get());
}

void SoundBehaviorCollection::RemoveSoundBehavior(const SoundBehavior* soundBehavior) {
    // A behaviour added twice has two entries, and one call erases only the first; an unknown or
    // null pointer that matches nothing leaves the pool as it is.
    auto it =
        std::find_if(soundBehaviorPool_.begin(), soundBehaviorPool_.end(),
                     [soundBehavior](const std::shared_ptr<SoundBehavior>& s) { return s.get() == soundBehavior; });
    if (it != soundBehaviorPool_.end()) soundBehaviorPool_.erase(it);
}

void SoundBehaviorCollection::Stop(Sound::Channel type) {
    // The loop runs over a copy because stopping a sound can lead back to RemoveSoundBehavior, and
    // an erase during a walk over the pool itself would invalidate its iterators. The copy also
    // keeps every behaviour alive until the loop ends.
    const std::vector<std::shared_ptr<SoundBehavior>> walk = soundBehaviorPool_;
    const std::string_view name = Sound::NameOf(type);
    for (const std::shared_ptr<SoundBehavior>& sound : walk) {
        AudioSource* source = sound->audioSource();
        if (!source || !source->outputAudioMixerGroup || source->outputAudioMixerGroup->name() != name) continue;
        sound->Stop();
    }
}

bool SoundBehaviorCollection::GetAnySoundIsPlaying() const {
    return std::any_of(
        soundBehaviorPool_.begin(), soundBehaviorPool_.end(),
        [](const std::shared_ptr<SoundBehavior>& s) { return s->audioSource() && s->audioSource()->isPlaying(); });
}
