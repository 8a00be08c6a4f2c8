#pragma once

#include "core/audio/AudioKind.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/IAudioPlayer.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Drevon::AudioV2 {

// The audio facade: a music player (fading, always looping) and a sound player, with the two
// switches kept in the preferences store. Made on first use; the players live for the run.
class AudioManagerV2 {
public:
    static constexpr const char* kMusicOnKey = "AudioManagerV2_MusicOn";
    static constexpr const char* kSoundOnKey = "AudioManagerV2_SoundOn";

    // Stored 1 (on, the default) or 0; setting one mutes or unmutes the players of its kind.
    static bool MusicOn();
    static void SetMusicOn(bool value);
    static bool SoundOn();
    static void SetSoundOn(bool value);

    // The first unused player, else a new one.
    static IAudioPlayer* GetAudioPlayer(AudioKind type, bool fadeInOut);

    // Music replaces the current music and always loops; a sound plays beside the others.
    // Other kinds do nothing.
    static void Play(const std::shared_ptr<engine::AudioClip>& audio, AudioKind type, bool isLoop);
    // As Play, but every kind other than Music plays as a sound; returns the player used, through
    // which a looping effect is stopped by its clip name.
    static IAudioPlayer* PlayV2(const std::shared_ptr<engine::AudioClip>& audio, AudioKind type, bool isLoop);
    static void StopSound();
    // By path, version 1: built-in resources first, then a bundle.
    static void Play(std::string_view audioPath, AudioKind type);
    static void Play(std::string_view audioPath, int32_t version, AudioKind type);

    // Every player made by GetAudioPlayer.
    static const std::vector<std::unique_ptr<AudioPlayer>>& players();

protected:
    AudioManagerV2() = default;

    static IAudioPlayer* musicPlayer();
    static IAudioPlayer* soundPlayer();
};

}  // namespace Drevon::AudioV2
