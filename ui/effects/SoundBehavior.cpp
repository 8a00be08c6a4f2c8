/*
 * Plays clips on an audio source added to a host object, with a coroutine on that host watching
 * for the end of each round. Play starts the clip and replaces the watcher; the watcher either
 * restarts the clip or fires the complete handlers and calls Stop. Stop resets the source and
 * drops the handlers, so they have to be registered again for the next sound.
 */
#include "ui/effects/SoundBehavior.h"

#include "engine/audio/AudioMixer.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>

using namespace engine;

std::string_view Sound::NameOf(Channel channel) {
    switch (channel) {
        case Channel::Master: return "Master";
        case Channel::BGM: return "BGM";
        case Channel::Effets: return "Effets";
        case Channel::SuperSound: return "SuperSound";
        case Channel::Sound: return "Sound";
    }
    return {};
}

// Without a host there is no source, and playing or setting volume and pitch then does nothing.
SoundBehavior::SoundBehavior(Behaviour* mono) : mono_(mono) {
    if (mono) audioSource_ = mono->gameObject()->AddComponent<AudioSource>();
}

// The watcher and the fade's completion callback both use this object, so they are ended before it
// goes; no handlers fire.
SoundBehavior::~SoundBehavior() {
    ClearPlayingTimer();
    ClearFadeTween();
}

void SoundBehavior::Fire(std::vector<Callback>& handlers, SoundBehavior& self) {
    // Iterates over a copy, because a handler may add to or clear the very list being fired.
    std::vector<Callback> snapshot = handlers;
    for (Callback& handler : snapshot)
        if (handler) handler(self);
}

SoundBehavior& SoundBehavior::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!StartClip(clip)) return *this;
    ClearPlayingTimer();
    if (Behaviour* mono = mono_.Get()) playingTimer_ = mono->StartCoroutine(DoPlayTimer());
    return *this;
}

bool SoundBehavior::StartClip(std::shared_ptr<AudioClip> clip) {
    AudioSource* source = audioSource_.Get();
    if (!clip || !source) return false;
    source->SetClip(clip);
    // A start time beyond the clip is cut to its length: 8 on a 5 s clip gives 5. Repeated rounds
    // come through here too, so each begins at setTime_ rather than at zero.
    source->SetTime(std::min(setTime_, clip->length()));
    source->Play();
    return true;
}

// One watcher for every round of the clip: looping music plays on without a routine made per round.
Coroutine SoundBehavior::DoPlayTimer() {
    // Yielding first keeps the rest from running inside StartCoroutine, before Play has stored the
    // handle.
    co_yield nullptr;
    while (true) {
        while (audioSource_ && audioSource_->isPlaying()) co_yield nullptr;
        // A lost source or a cleared clip ends the watcher without firing handlers.
        if (!audioSource_ || !audioSource_->clip()) {
            playingTimer_ = CoroutineHandle();
            co_return;
        }
        // With 3 the count goes 2, 1, 0 and the clip is heard three times; -1 is never lowered and
        // so never reaches the break.
        if (loopTimes_ > 0) --loopTimes_;
        if (loopTimes_ == 0) break;
        StartClip(audioSource_->clip());
        co_yield nullptr;
    }
    // This routine is ending: Stop must not stop it from inside.
    playingTimer_ = CoroutineHandle();
    Fire(onComplete_, *this);
    Stop();
}

// Kill handlers also fire when a sound ends by itself, since the watcher finishes through this
// method.
void SoundBehavior::Stop() {
    Fire(onKill_, *this);
    onComplete_.clear();
    onKill_.clear();
    if (AudioSource* source = audioSource_.Get()) {
        source->Stop();
        source->SetPitch(1);
        source->SetVolume(1);
        source->SetTime(0);
        source->SetClip(nullptr);
    }
    setTime_ = 0;
    loopTimes_ = 1;
    ClearPlayingTimer();
    ClearFadeTween();
    // Comes after the reset, so a finalize handler can start the next clip without having it
    // stopped here.
    Fire(onFinalize_, *this);
    onFinalize_.clear();
}

void SoundBehavior::Pause() {
    // The watcher goes first, as it would take a source that is no longer playing for a finished
    // round.
    ClearPlayingTimer();
    if (AudioSource* source = audioSource_.Get()) source->Pause();
}

SoundBehavior& SoundBehavior::SetLoop(int32_t times) {
    loopTimes_ = times < 1 ? -1 : times;
    return *this;
}

SoundBehavior& SoundBehavior::SetVolume(float amount) {
    if (AudioSource* source = audioSource_.Get()) source->SetVolume(amount);
    return *this;
}

SoundBehavior& SoundBehavior::SetPitch(float pitch) {
    if (AudioSource* source = audioSource_.Get()) source->SetPitch(pitch);
    return *this;
}

SoundBehavior& SoundBehavior::SetTime(float time) {
    AudioSource* source = audioSource_.Get();
    // Seeking past the end counts as stopping, with Stop's callbacks and resets, and the requested
    // time is not kept.
    if (source && source->clip() && time > source->clip()->length()) {
        Stop();
        return *this;
    }
    time = std::max(0.0f, time);
    if (source) source->SetTime(time);
    setTime_ = time;
    return *this;
}

SoundBehavior& SoundBehavior::Fade(float from, float to, float duration, Callback onFadeComplete) {
    AudioSource* source = audioSource_.Get();
    // With nothing playing, the volume is left alone and the callback runs at once, so a caller
    // waiting on the fade still continues.
    if (!source || !source->isPlaying()) {
        if (onFadeComplete) onFadeComplete(*this);
        return *this;
    }
    source->SetVolume(from);
    ClearFadeTween();
    Ref<AudioSource> target(source);
    fadeTween_ = Tweens::To([target] { return target ? target->volume() : 0.0f; },
                            [target](float volume) {
                                if (AudioSource* live = target.Get()) live->SetVolume(volume);
                            },
                            to, duration);
    fadeTween_.OnComplete([this, onFadeComplete = std::move(onFadeComplete)] {
        // Cleared before the callback, which may start another fade; clearing afterwards would
        // lose that new handle.
        fadeTween_ = Tween();
        if (onFadeComplete) onFadeComplete(*this);
    });
    return *this;
}

SoundBehavior& SoundBehavior::OnComplete(Callback callback) {
    onComplete_.push_back(std::move(callback));
    return *this;
}
SoundBehavior& SoundBehavior::OnKill(Callback callback) {
    onKill_.push_back(std::move(callback));
    return *this;
}
SoundBehavior& SoundBehavior::OnFinalize(Callback callback) {
    onFinalize_.push_back(std::move(callback));
    return *this;
}
SoundBehavior& SoundBehavior::RemoveOnComplete() {
    onComplete_.clear();
    return *this;
}
SoundBehavior& SoundBehavior::RemoveOnKill() {
    onKill_.clear();
    return *this;
}
SoundBehavior& SoundBehavior::RemoveOnFinalize() {
    onFinalize_.clear();
    return *this;
}

void SoundBehavior::ClearFadeTween() {
    if (fadeTween_) fadeTween_.Kill(false);
    fadeTween_ = Tween();
}

void SoundBehavior::ClearPlayingTimer() {
    if (playingTimer_)
        if (Behaviour* mono = mono_.Get()) mono->StopCoroutine(playingTimer_);
    playingTimer_ = CoroutineHandle();
}
