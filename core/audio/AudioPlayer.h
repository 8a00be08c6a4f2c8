#pragma once

#include "core/audio/AudioKind.h"
#include "core/audio/IAudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Drevon::AudioV2 {

class AudioManagerV2;

// Plays one kind of audio on sources from the executor's pool. A fading player fades in on play
// and out on stop, so that a replaced clip cross-fades with the new one.
class AudioPlayer final : public IAudioPlayer {
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer() override;

    AudioKind type = AudioKind::Sound;
    bool isUsed = false;
    bool fadeInOut = false;

    // Whether this player's switch is off.
    bool mute() const;
    // Sets the flag on the sources that play or hold a position; idle ones get it when played.
    void SetMute(bool value);

    float time() const override;
    void SetTime(float value) override;
    bool paused() const override;
    void SetPaused(bool value) override;
    void Play(const std::shared_ptr<engine::AudioClip>& sound, bool replace, bool loop) override;
    void Play(std::string_view audioPath, int32_t version, bool replace, bool loop) override;
    void Stop() override;
    void Stop(std::string_view clipName) override;
    // Stops its loads and every source it started, and frees the player for GetAudioPlayer.
    void Dispose();

    // The sources it has started, in start order; the last is the current one.
    const SourceList& sources() const { return _sources; }

    // Not playing and at position 0. A paused source is not idle.
    static bool IsIdle(const engine::AudioSource& source);
    // Drops the sources without touching them (an engine reset destroyed them).
    void ForgetSources();

private:
    friend class AudioManagerV2;
    AudioPlayer() = default;

    engine::AudioSource* Current() const;
    void StopSource(engine::AudioSource* source);
    void RemoveIdleSources();
    void BeginPlay(engine::AudioSource* source);
    bool IsFadingOut(const engine::AudioSource* source) const;
    engine::Coroutine LoadAudioClip(std::string key, int32_t version, bool replace, bool loop);

    SourceList _sources;
    // Sources whose fade-out runs; they still play but no longer count as the current clip.
    SourceList _fadingOut;
};

}  // namespace Drevon::AudioV2
