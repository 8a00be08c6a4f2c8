/*
 * Routes play requests to one music player and one sound player, and keeps their on/off switches
 * in PlayerPrefs. The first call that needs a player goes through TheState(), which creates both;
 * from then on they stay in use unless disposed. Muting is not stored here: SetSwitch() writes the
 * preference and pushes the flag to sources already in use, while players read the preference
 * again for each new clip.
 */
#include "core/audio/AudioManagerV2.h"

#include "core/audio/AudioConfig.h"
#include "core/audio/AudioExecutor.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Drevon::AudioV2 {

namespace {

struct State {
    // Owns the players through pointers, so the raw pointers below and those given to callers stay
    // valid when the vector grows.
    std::vector<std::unique_ptr<AudioPlayer>> _players;
    IAudioPlayer* _musicPlayer = nullptr;
    IAudioPlayer* _soundPlayer = nullptr;
};

State& Raw() {
    // Allocated once and never deleted, so the players stay valid even while other static objects
    // are destroyed at exit.
    static auto* state = new State();
    return *state;
}

// The players exist from the first use of the facade.
State& TheState() {
    // The initialiser and GetAudioPlayer() work on Raw(): going through TheState() here would
    // re-enter the initialisation of this same static.
    static const bool initialised = [] {
        Raw()._musicPlayer = AudioManagerV2::GetAudioPlayer(AudioKind::Music, true);
        Raw()._soundPlayer = AudioManagerV2::GetAudioPlayer(AudioKind::Sound, false);
        return true;
    }();
    (void)initialised;
    return Raw();
}

// The players outlive an engine reset (tests); the sources they held do not.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"AudioManagerV2", engine::FramePhase::Input, nullptr, [] {
                                   // Uses Raw(), so a reset does not create the players as a side
                                   // effect.
                                   for (const auto& player : Raw()._players) player->ForgetSources();
                                   AudioExecutor::ForgetAll();
                                   AudioConfig::Forget();
                               }});
    return true;
}();

void SetSwitch(const char* key, AudioKind kind, bool value) {
    // Stored before the loop, so that a clip started afterwards reads the new value through
    // AudioPlayer::mute().
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    for (const auto& player : TheState()._players) {
        if (player->type == kind) player->SetMute(!value);
    }
}

}  // namespace

// Only a stored 1 means on; with no entry the default of 1 applies.
bool AudioManagerV2::MusicOn() { return engine::PlayerPrefs::GetInt(kMusicOnKey, 1) == 1; }
void AudioManagerV2::SetMusicOn(bool value) { SetSwitch(kMusicOnKey, AudioKind::Music, value); }
bool AudioManagerV2::SoundOn() { return engine::PlayerPrefs::GetInt(kSoundOnKey, 1) == 1; }
void AudioManagerV2::SetSoundOn(bool value) { SetSwitch(kSoundOnKey, AudioKind::Sound, value); }

IAudioPlayer* AudioManagerV2::GetAudioPlayer(AudioKind type, bool fadeInOut) {
    auto& players = Raw()._players;
    AudioPlayer* player = nullptr;
    for (const auto& candidate : players) {
        // A player becomes unused through Dispose(); its type and fading are overwritten below, so
        // a former sound player can return as a music player.
        if (!candidate->isUsed) {
            player = candidate.get();
            break;
        }
    }
    if (!player) {
        // The constructor is private and open to this class as a friend; std::make_unique could
        // not call it.
        players.push_back(std::unique_ptr<AudioPlayer>(new AudioPlayer()));
        player = players.back().get();
    }
    player->type = type;
    player->fadeInOut = fadeInOut;
    player->isUsed = true;
    return player;
}

void AudioManagerV2::Play(const std::shared_ptr<engine::AudioClip>& audio, AudioKind type, bool isLoop) {
    switch (type) {
        // isLoop has no effect on music; only the sound branch passes it on.
        case AudioKind::Music: musicPlayer()->Play(audio, true, true); break;
        case AudioKind::Sound: soundPlayer()->Play(audio, false, isLoop); break;
    }
}

IAudioPlayer* AudioManagerV2::PlayV2(const std::shared_ptr<engine::AudioClip>& audio, AudioKind type, bool isLoop) {
    if (type == AudioKind::Music) {
        musicPlayer()->Play(audio, true, true);
        return musicPlayer();
    }
    soundPlayer()->Play(audio, false, isLoop);
    return soundPlayer();
}

void AudioManagerV2::StopSound() { soundPlayer()->Stop(); }

void AudioManagerV2::Play(std::string_view audioPath, AudioKind type) { Play(audioPath, 1, type); }

void AudioManagerV2::Play(std::string_view audioPath, int32_t version, AudioKind type) {
    switch (type) {
        case AudioKind::Music: musicPlayer()->Play(audioPath, version, true, true); break;
        // Without a loop parameter in the path overloads, a sound played by path runs once.
        case AudioKind::Sound: soundPlayer()->Play(audioPath, version, false, false); break;
    }
}

const std::vector<std::unique_ptr<AudioPlayer>>& AudioManagerV2::players() { return TheState()._players; }

IAudioPlayer* AudioManagerV2::musicPlayer() { return TheState()._musicPlayer; }
IAudioPlayer* AudioManagerV2::soundPlayer() { return TheState()._soundPlayer; }

}  // namespace Drevon::AudioV2
