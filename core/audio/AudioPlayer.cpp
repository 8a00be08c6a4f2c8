/*
 * Plays clips on pooled sources and tracks the ones it started in _sources, whose last entry is
 * the current one. A path request tries the data cache first, then a coroutine that tries the
 * built-in resources and a bundle; each route ends in the clip overload of Play(), which takes a
 * source from the executor and starts it in BeginPlay(). StopSource() either fades a source out or
 * stops and rewinds it at once. The rewind matters, because a source returns to the pool only when
 * it is silent and at position 0.
 */
#include "core/audio/AudioPlayer.h"

#include "core/DebugEx.h"
#include "core/audio/AudioConfig.h"
#include "core/audio/AudioDataHooks.h"
#include "core/audio/AudioExecutor.h"
#include "core/audio/AudioManagerV2.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Drevon::AudioV2 {

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A null source matches the entries whose object is gone, which lets the fade callbacks clean up
// after a source destroyed during its fade.
void Erase(AudioPlayer::SourceList& list, const AudioSource* source) {
    std::erase_if(list, [source](const engine::Ref<AudioSource>& entry) { return entry.Get() == source; });
}

// A volume tween on `source` that does nothing once the source is gone.
engine::Tween FadeVolume(AudioSource* source, float to, float duration) {
    engine::Ref<AudioSource> ref = source;
    return engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                              [ref](const float& value) {
                                  if (ref) ref->SetVolume(value);
                              },
                              to, duration)
        .SetTarget(static_cast<const void*>(source));
}

// A clip from the built-in resources ("Sound/click" reads "Sound/click.json"); null when there
// is none or it is not clip metadata.
std::shared_ptr<AudioClip> LoadResourceClip(const std::string& key) {
    std::optional<std::string> text = engine::Resources::LoadText(key);
    if (!text) return nullptr;
    try {
        return AudioClip::FromJson(*text, key, engine::detail::AudioAssetShortName(key));
    } catch (const engine::AudioAssetError& error) {
        engine::Log::Error("Drevon.AudioV2.AudioPlayer", error.what());
        return nullptr;
    }
}

// Null for an empty object or one of another type, so both count as no clip.
std::shared_ptr<AudioClip> AsClip(const engine::Any& object) {
    const auto* clip = object.TryAs<std::shared_ptr<AudioClip>>();
    return clip ? *clip : nullptr;
}

}  // namespace

AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::IsIdle(const AudioSource& source) { return !source.isPlaying() && source.time() == 0; }

bool AudioPlayer::mute() const {
    // Read from the preferences on each call, so the player holds no copy of the switch that could
    // go stale.
    return type == AudioKind::Music ? !AudioManagerV2::MusicOn() : !AudioManagerV2::SoundOn();
}

void AudioPlayer::SetMute(bool value) {
    for (const auto& ref : _sources) {
        if (AudioSource* source = ref.Get(); source && !IsIdle(*source)) source->mute = value;
    }
}

AudioSource* AudioPlayer::Current() const { return _sources.empty() ? nullptr : _sources.back().Get(); }

float AudioPlayer::time() const {
    AudioSource* current = Current();
    return current ? current->time() : 0.0f;
}

void AudioPlayer::SetTime(float value) {
    if (AudioSource* current = Current()) current->SetTime(value);
}

bool AudioPlayer::paused() const {
    // Having no current source also reports as paused.
    AudioSource* current = Current();
    return !current || !current->isPlaying();
}

void AudioPlayer::SetPaused(bool value) {
    AudioSource* current = Current();
    if (!current) return;
    if (value) {
        if (current->isPlaying()) current->Pause();
        return;
    }
    if (current->isPlaying()) return;
    if (current->time() > 0) {
        current->UnPause();
        // Covers a source that holds a position but that UnPause() did not set playing.
        if (!current->isPlaying()) current->Play();
    } else {
        // An idle source missed the switch changes made while it was idle.
        current->mute = mute();
        current->Play();
    }
}

bool AudioPlayer::IsFadingOut(const AudioSource* source) const {
    return std::any_of(_fadingOut.begin(), _fadingOut.end(),
                       [source](const engine::Ref<AudioSource>& entry) { return entry.Get() == source; });
}

void AudioPlayer::Play(const std::shared_ptr<AudioClip>& sound, bool replace, bool loop) {
    if (!sound) return;
    // Without replace, nothing is stopped and the new clip plays over the others. With replace,
    // asking for the clip that is already current leaves it running instead of restarting it.
    if (replace && !_sources.empty()) {
        AudioSource* current = Current();
        // A clip already fading out no longer counts as playing: it would stop when its fade ends.
        if (current && current->isPlaying() && !IsFadingOut(current) && current->clip() &&
            current->clip()->name() == sound->name())
            return;
        StopSource(current);
    }
    AudioSource* source = AudioExecutor::instance()->GetAudioSource(type);
    source->SetClip(sound);
    source->loop = loop;
    source->mute = mute();
    BeginPlay(source);
}

void AudioPlayer::BeginPlay(AudioSource* source) {
    // Has to come before Play(): the source from the pool is still idle here, so an old entry for
    // it is dropped and it is not listed twice after the append below.
    RemoveIdleSources();
    // A pooled source may still carry a fade of its last use.
    engine::Tweens::Kill(static_cast<const void*>(source));
    Erase(_fadingOut, source);
    if (fadeInOut) {
        source->SetVolume(0);
        source->Play();
        FadeVolume(source, 1.0f, AudioConfig::instance()->PlayFadeInTime);
    } else {
        source->SetVolume(1);
        source->Play();
    }
    // Appended last, which makes it the one Current() returns.
    _sources.emplace_back(source);
}

void AudioPlayer::StopSource(AudioSource* source) {
    if (!source) return;
    // Only an audible source is faded; a paused one takes the immediate path below.
    if (source->isPlaying() && fadeInOut) {
        if (IsFadingOut(source)) return;
        // Ends a fade-in that may still run, as both would set the volume. The fade-out starts
        // from the level reached: stopped at 0.4, it goes from 0.4 to 0.
        engine::Tweens::Kill(static_cast<const void*>(source));
        _fadingOut.emplace_back(source);
        engine::Ref<AudioSource> ref = source;
        FadeVolume(source, 0.0f, AudioConfig::instance()->StopFadeOutTime)
            .OnComplete([this, ref] {
                Erase(_fadingOut, ref.Get());
                if (AudioSource* faded = ref.Get()) {
                    faded->Stop();
                    faded->SetTime(0);
                }
                RemoveIdleSources();
            })
            .OnKill([this, ref] { Erase(_fadingOut, ref.Get()); });
        return;
    }
    source->Stop();
    source->SetTime(0);
    RemoveIdleSources();
}

void AudioPlayer::RemoveIdleSources() {
    // An idle source may already serve another player of its kind, so it must not stay listed
    // here. Fading entries are dropped only when their object is gone; their callbacks remove the
    // rest.
    std::erase_if(_sources, [](const engine::Ref<AudioSource>& ref) { return !ref || IsIdle(*ref); });
    std::erase_if(_fadingOut, [](const engine::Ref<AudioSource>& ref) { return !ref; });
}

void AudioPlayer::Stop() {
    if (!_sources.empty()) StopSource(Current());
}

void AudioPlayer::Stop(std::string_view clipName) {
    // Iterates over a copy, because StopSource() can erase entries from _sources through
    // RemoveIdleSources(). Each source with this clip name is stopped, not just the newest.
    const SourceList snapshot = _sources;
    for (const auto& ref : snapshot) {
        AudioSource* source = ref.Get();
        if (source && source->clip() && source->clip()->name() == clipName) StopSource(source);
    }
}

void AudioPlayer::Dispose() {
    // Loads are stopped first, since one finishing later would start a clip on a player already
    // given back.
    CoroutineV2::StopCoroutinesBy(this, true);
    const SourceList snapshot = _sources;
    for (const auto& ref : snapshot) StopSource(ref.Get());
    isUsed = false;
}

void AudioPlayer::Play(std::string_view audioPath, int32_t version, bool replace, bool loop) {
    if (audioPath.empty()) return;
    std::string key = StringExtension::ExRemoveExtension(audioPath);
    if (AudioDataHooks::GetFromDataStorage) {
        // A cached clip starts within this call; otherwise playback begins from the coroutine. A
        // cached object that is not a clip counts as a miss.
        if (std::shared_ptr<AudioClip> cached = AsClip(AudioDataHooks::GetFromDataStorage(key, version))) {
            Play(cached, replace, loop);
            return;
        }
    }
    CoroutineV2::Single(LoadAudioClip(std::move(key), version, replace, loop))->Start(this);
}

engine::Coroutine AudioPlayer::LoadAudioClip(std::string key, int32_t version, bool replace, bool loop) {
    std::shared_ptr<AudioClip> clip;
    // Version 2 and above skip the built-in resources and go to the bundle.
    if (version <= 1) clip = LoadResourceClip(key);
    if (!clip && AudioDataHooks::LoadBundle) {
        const size_t slash = key.find_last_of('/');
        // The bundle is asked for the last path segment: "Sound/click" gives "click", and a key
        // without a slash is used whole.
        std::string assetName = slash == std::string::npos ? key : key.substr(slash + 1);
        auto mainData = std::make_shared<engine::Any>();
        engine::CoroutineHandle load =
            CoroutineV2::Single(AudioDataHooks::LoadBundle(key, version, {std::move(assetName)}, mainData))
                ->Start(this);
        // Waits for the bundle routine, which fills mainData; an empty handle leaves nothing to
        // wait for.
        if (!load.IsEmpty()) co_yield load;
        clip = AsClip(*mainData);
    }
    if (!clip) {
        DebugEx::LogWarning("no audio clip found: " + key);
        co_return;
    }
    // Replacement and muting are decided now, after the load, against whatever is current at this
    // moment.
    Play(clip, replace, loop);
}

void AudioPlayer::ForgetSources() {
    _sources.clear();
    _fadingOut.clear();
}

}  // namespace Drevon::AudioV2
