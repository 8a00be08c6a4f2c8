#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/Sound.h"

#include <functional>
#include <memory>
#include <vector>

// One audio source on a host object, driven fluently: play a clip a number of times, stop with
// kill and finalize callbacks, pause, fade the volume, change volume, pitch and start time.
class SoundBehavior {
public:
    using Callback = std::function<void(SoundBehavior&)>;

    explicit SoundBehavior(engine::Behaviour* mono);
    ~SoundBehavior();
    SoundBehavior(const SoundBehavior&) = delete;
    SoundBehavior& operator=(const SoundBehavior&) = delete;

    SoundBehavior& Play(const std::shared_ptr<engine::AudioClip>& clip);
    void Stop();
    void Pause();
    // Below 1: forever. Otherwise the number of plays, the current one included.
    SoundBehavior& SetLoop(int32_t times);
    SoundBehavior& SetVolume(float amount);
    SoundBehavior& SetPitch(float pitch);
    SoundBehavior& SetTime(float time);
    SoundBehavior& Fade(float from, float to, float duration, Callback onFadeComplete = {});
    SoundBehavior& OnComplete(Callback callback);
    SoundBehavior& OnKill(Callback callback);
    SoundBehavior& OnFinalize(Callback callback);
    SoundBehavior& RemoveOnComplete();
    SoundBehavior& RemoveOnKill();
    SoundBehavior& RemoveOnFinalize();
    void ClearFadeTween();
    void ClearPlayingTimer();

    engine::AudioSource* audioSource() const { return audioSource_.Get(); }
    int32_t loopTimes() const { return loopTimes_; }
    float setTime() const { return setTime_; }
    bool isFading() const { return static_cast<bool>(fadeTween_); }

private:
    engine::Coroutine DoPlayTimer();
    // Sets the source playing `clip` from setTime; false when there is no clip or no source.
    bool StartClip(std::shared_ptr<engine::AudioClip> clip);
    static void Fire(std::vector<Callback>& handlers, SoundBehavior& self);

    engine::Ref<engine::AudioSource> audioSource_;
    int32_t loopTimes_ = 0;
    std::vector<Callback> onComplete_;
    std::vector<Callback> onKill_;
    std::vector<Callback> onFinalize_;
    engine::CoroutineHandle playingTimer_;
    engine::Tween fadeTween_;
    engine::Ref<engine::Behaviour> mono_;
    float setTime_ = 0;
};
