/*
 * Forwards clips to the shared audio manager as single sounds, music or looping sounds. PlayLoop
 * keeps the player it gets, and StopLoop later asks that player to stop the clip by name, so
 * StopLoop does nothing before a loop has started.
 */
#include "ui/effects/AudioManager.h"

#include "core/audio/AudioManagerV2.h"
#include "core/audio/IAudioPlayer.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;
using Drevon::AudioV2::AudioKind;
using Drevon::AudioV2::AudioManagerV2;

namespace Tools {

ENGINE_TYPE(AudioManager, "Tools.AudioManager") {
    type.Base<Behaviour>().Field("_audioClips", &AudioManager::_audioClips);
}

void AudioManager::Play(const std::shared_ptr<AudioClip>& clip) { AudioManagerV2::Play(clip, AudioKind::Sound, false); }
void AudioManager::PlayBGM(const std::shared_ptr<AudioClip>& clip) {
    AudioManagerV2::Play(clip, AudioKind::Music, true);
}
Drevon::AudioV2::IAudioPlayer* AudioManager::PlayLoopV2(const std::shared_ptr<AudioClip>& clip) {
    return AudioManagerV2::PlayV2(clip, AudioKind::Sound, true);
}
// One player is remembered at a time; a new loop overwrites the pointer from the one before.
void AudioManager::PlayLoop(const std::shared_ptr<AudioClip>& clip) { _soundPlayer = PlayLoopV2(clip); }
void AudioManager::StopLoop(const std::shared_ptr<AudioClip>& clip) {
    if (_soundPlayer && clip) _soundPlayer->Stop(clip->name());
}

}  // namespace Tools
