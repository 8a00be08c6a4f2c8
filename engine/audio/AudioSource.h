#pragma once

#include "engine/audio/AudioCallbackList.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Plays clips on the engine clock. Nothing is heard: the position advances by the frame's scaled
// deltaTime times |pitch| (negative pitch runs backwards), a clip ends when its length has
// elapsed, and every end fires onClipEnded as it would with sound.
//
// The rules the sound code relies on: Play restarts a playing clip and resumes a paused one; a
// non-looping clip that ends stops with its position back at 0; a looping clip wraps and never
// ends; isPlaying is true while the main clip or a one-shot plays or a delayed play waits, false
// while paused; a source that is disabled or inactive does not play, and stops when it becomes so.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // Copies the settings, not what is playing nor the listeners.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the main clip's playback (one-shots go on).
    void SetClip(const std::shared_ptr<AudioClip>& clip);
    // 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // -3..3; the speed at which the position advances.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    // 0 (most important) .. 256.
    int32_t priority() const { return priority_; }
    void SetPriority(int32_t priority);

    bool loop = false;
    bool mute = false;
    // Plays the clip each time the source becomes enabled and active.
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // The main clip's position in seconds (0 when stopped); settable within the clip. Play then
    // starts there, also on a playing source, which otherwise restarts from 0.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    int32_t timeSamples() const;
    void SetTimeSamples(int32_t samples);
    bool isPlaying() const;

    void Play();
    // Plays after `delay` seconds of the engine clock; isPlaying is true during the wait.
    void PlayDelayed(float delay);
    void Stop();
    // Pauses the main clip, a delayed play and the one-shots.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume * volumeScale, without touching the main
    // clip or its position. Stop and Pause act on one-shots too.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // A new object "One shot audio" at `position` plays the clip and is destroyed when it ends.
    // Returns its source, or null for a null clip (logged).
    static AudioSource* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                        float volume = 1.0f);

    // The linear gain the main clip would be heard at: 0 when muted, else volume times the
    // listener volume (unless ignoreListenerVolume) times the gain of the output group chain.
    float effectiveVolume() const;
    // The same for the one-shots now playing, in the order they started.
    std::vector<float> oneShotVolumes() const;
    // The clips of the one-shots now playing.
    std::vector<std::shared_ptr<AudioClip>> oneShotClips() const;

    // Fires when the main clip or a one-shot reaches its end by itself (not on Stop), with the
    // clip that ended. Listeners run in error boundaries; a copy of the source starts with none.
    AudioCallbackList<AudioSource&, const std::shared_ptr<AudioClip>&> onClipEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        double time;
        int32_t startFrame;
        bool paused;
    };
    struct Ending {
        std::shared_ptr<AudioClip> clip;
        bool oneShot;
    };

    // One frame of the null backend.
    void Advance(double deltaTime);
    bool AdvanceMain(double deltaTime);
    bool CanPlay(const char* what) const;
    void StartMain(double delay);
    // Ends playback without an end notice; true when anything was playing.
    bool Halt();
    bool HasActivity() const { return playing_ || !oneShots_.empty(); }
    void Notify(AudioEventKind kind, const std::shared_ptr<AudioClip>& clip, bool oneShot);
    float BaseGain() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float panStereo_ = 0.0f;
    int32_t priority_ = 128;

    bool playing_ = false;  // the main clip plays, waits for its delay, or is paused
    bool paused_ = false;   // the main clip is paused
    double time_ = 0;
    double delay_ = 0;
    bool timeSet_ = false;     // a position was set since the last Play
    int32_t startFrame_ = -1;  // the frame Play was called in: the clock starts with the next
    std::vector<OneShot> oneShots_;
    bool listed_ = false;  // in the backend's list of sources to advance
};

}  // namespace engine
