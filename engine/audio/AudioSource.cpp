/*
 * Simulates playback as a clock, with no samples read or mixed. A source holds one main clip,
 * described by playing, paused, delay and time state, plus a list of independent one-shots.
 * Starting either kind registers the source with AudioSystem, and Advance then moves the positions
 * frame by frame and reports clips that reach their end. State changes are settled before
 * observers are notified, so a callback sees the new state and may call back into the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>

namespace engine {

namespace {

// Frame steps are floats summed in double: a clip of 1 s played in sixtieths must end on the
// 60th frame, not one later.
constexpr double kEpsilon = 1e-6;
constexpr const char* kLogSource = "AudioSource";

// NaN is tested first because every comparison with it is false, so std::clamp would let it
// through. Infinities land on the nearer bound.
float Clamped(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

}  // namespace

// Members left out of this list take their header initialisers, so the copy starts stopped and
// unlisted. A new setting has to be added here by hand or copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      ignoreListenerVolume(other.ignoreListenerVolume),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      panStereo_(other.panStereo_),
      priority_(other.priority_) {}

// Register is handed a bare this pointer, so the entry has to go before the object does.
AudioSource::~AudioSource() { AudioSystem::Unregister(this); }

// Setting the same clip again returns early and leaves playback and position alone. Otherwise the
// old clip is kept aside so that the Stop notice names it and not the new one. A paused or delayed
// clip counts as playing here and also gives the notice.
void AudioSource::SetClip(const std::shared_ptr<AudioClip>& clip) {
    if (clip == clip_) return;
    const std::shared_ptr<AudioClip> previous = clip_;
    const bool wasPlaying = playing_;
    playing_ = paused_ = false;
    delay_ = 0;
    time_ = 0;
    clip_ = clip;
    if (wasPlaying) Notify(AudioEventKind::Stop, previous, false);
}

// NaN falls back to the current value, so a bad input leaves the setting as it was.
void AudioSource::SetVolume(float volume) { volume_ = Clamped(volume, 0.0f, 1.0f, volume_); }
void AudioSource::SetPitch(float pitch) { pitch_ = Clamped(pitch, -3.0f, 3.0f, pitch_); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamped(blend, 0.0f, 1.0f, spatialBlend_); }
void AudioSource::SetPanStereo(float pan) { panStereo_ = Clamped(pan, -1.0f, 1.0f, panStereo_); }
void AudioSource::SetPriority(int32_t priority) { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::SetTime(float seconds) {
    if (!clip_ || std::isnan(seconds)) return;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, clip_->lengthSeconds());
    // Tells the next StartMain to keep this position instead of rewinding a playing clip.
    timeSet_ = true;
}

int32_t AudioSource::timeSamples() const {
    if (!clip_) return 0;
    // The position may sit a hair below a whole sample after rounding, and floor would then report
    // one too few. The cap holds the result at the sample count when the position is the clip's
    // end.
    return std::min(static_cast<int32_t>(std::floor(time_ * clip_->frequency() + kEpsilon)), clip_->samples());
}

void AudioSource::SetTimeSamples(int32_t samples) {
    if (!clip_) return;
    time_ = static_cast<double>(std::clamp(samples, 0, clip_->samples())) / clip_->frequency();
    timeSet_ = true;
}

bool AudioSource::isPlaying() const {
    if (playing_ && !paused_) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& shot) { return !shot.paused; });
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(kLogSource, std::string("Can not ") + what + " a disabled audio source");
    return false;
}

// A paused clip goes through UnPause and keeps its position; anything else, including a delayed
// start still waiting, begins at once through StartMain.
void AudioSource::Play() {
    if (!CanPlay("play") || !clip_) return;
    if (playing_ && paused_) {
        UnPause();
        return;
    }
    StartMain(0);
}

// Unlike Play, this does not resume a paused clip but starts it over after the delay. Negative,
// infinite and NaN delays count as 0.
void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay("play") || !clip_) return;
    StartMain(std::isfinite(delay) ? std::max(0.0, static_cast<double>(delay)) : 0.0);
}

void AudioSource::StartMain(double delay) {
    if (playing_ && !timeSet_) time_ = 0;  // a playing clip restarts unless a position was set
    timeSet_ = false;
    // Running backwards from 0 would end at once, so the start moves to the far end: a 2 s clip at
    // pitch -1 runs from 2 down to 0.
    if (pitch_ < 0 && time_ <= kEpsilon) time_ = clip_->lengthSeconds();
    playing_ = true;
    paused_ = false;
    for (OneShot& shot : oneShots_) shot.paused = false;
    delay_ = delay;
    startFrame_ = Time::frameCount();
    AudioSystem::Register(this);
    Notify(AudioEventKind::Play, clip_, false);
}

void AudioSource::Stop() {
    if (Halt()) Notify(AudioEventKind::Stop, clip_, false);
}

// Activity is read before the state is cleared, which lets Stop stay silent on an idle source. The
// position is reset even then.
bool AudioSource::Halt() {
    const bool any = HasActivity();
    playing_ = paused_ = false;
    delay_ = 0;
    time_ = 0;
    oneShots_.clear();
    return any;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // With only one-shots playing there is no main clip to pause, and this keeps paused_ false.
    paused_ = playing_;
    for (OneShot& shot : oneShots_) shot.paused = true;
    Notify(AudioEventKind::Pause, clip_, false);
}

void AudioSource::UnPause() {
    const bool any = (playing_ && paused_) ||
                     std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& shot) { return shot.paused; });
    if (!any) return;
    paused_ = false;
    for (OneShot& shot : oneShots_) shot.paused = false;
    Notify(AudioEventKind::UnPause, clip_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("play")) return;
    if (!clip) {
        Log::Warning(kLogSource, "PlayOneShot was called with a null AudioClip.");
        return;
    }
    // A NaN or negative scale gives a silent one-shot that still runs its full length; scales
    // above 1 are kept.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    oneShots_.push_back(OneShot{clip, scale, 0.0, Time::frameCount(), false});
    AudioSystem::Register(this);
    Notify(AudioEventKind::OneShot, clip, true);
}

AudioSource* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                          float volume) {
    if (!clip) {
        Log::Warning(kLogSource, "PlayClipAtPoint was called with a null AudioClip.");
        return nullptr;
    }
    GameObject* holder = GameObject::Create("One shot audio");
    holder->transform()->SetPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    // The listener is attached before Play, and the holder's life hangs on it: the end of the clip
    // destroys the object.
    source->onClipEnded.AddListener(
        [](AudioSource& ended, const std::shared_ptr<AudioClip>&) { Object::Destroy(ended.gameObject()); });
    source->Play();
    // If Play was refused, no end would ever fire, so the holder is destroyed here.
    if (!source->isPlaying()) Object::Destroy(holder);
    return source;
}

// The factors multiply: volume 0.5, listener volume 0.5 and a group chain at -20 dB (0.1) give
// 0.025.
float AudioSource::BaseGain() const {
    if (mute) return 0.0f;
    float gain = volume_;
    if (!ignoreListenerVolume) gain *= AudioListener::volume();
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->gain();
    return gain;
}

float AudioSource::effectiveVolume() const { return BaseGain(); }

// Entries match oneShotClips index by index, and paused one-shots are included.
std::vector<float> AudioSource::oneShotVolumes() const {
    std::vector<float> volumes;
    const float base = BaseGain();
    for (const OneShot& shot : oneShots_) volumes.push_back(base * shot.volumeScale);
    return volumes;
}

std::vector<std::shared_ptr<AudioClip>> AudioSource::oneShotClips() const {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const OneShot& shot : oneShots_) clips.push_back(shot.clip);
    return clips;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Notify(AudioEventKind kind, const std::shared_ptr<AudioClip>& clip, bool oneShot) {
    // Checked first so that no event or name string is built when nobody observes.
    if (AudioSystem::Observed())
        AudioSystem::Notify(
            AudioEvent{kind, Ref<AudioSource>(this), clip, clip ? clip->name() : std::string(), oneShot});
}

// Returns true only when a non-looping clip reaches its end in this step.
bool AudioSource::AdvanceMain(double deltaTime) {
    if (!clip_) {
        playing_ = false;
        return false;
    }
    double step = deltaTime;
    if (delay_ > 0) {
        if (delay_ > step + kEpsilon) {
            delay_ -= step;
            return false;
        }
        // Only what is left of the frame after the delay plays: a delay of 0.01 in a 0.02 step
        // advances by 0.01. The epsilon above can let the delay exceed the step slightly, hence
        // the floor at 0.
        step = std::max(0.0, step - delay_);
        delay_ = 0;
    }
    const double length = clip_->lengthSeconds();
    const bool forward = pitch_ >= 0;
    time_ += step * pitch_;
    // Forward playback ends at the length, backward playback at 0. Pitch 0 counts as forward and
    // holds the position.
    if (forward ? time_ + kEpsilon < length : time_ > kEpsilon) return false;
    if (loop) {
        // fmod by a zero length would give NaN.
        if (length <= 0) {
            time_ = 0;
            return false;
        }
        // The overshoot carries into the next round. For a 2 s clip, 2.3 becomes 0.3; backwards,
        // -0.2 stays -0.2 because fmod keeps the sign, and adding the length gives 1.8.
        time_ = std::fmod(time_, length);
        if (time_ < 0) time_ += length;
        // A position on either edge snaps to the edge where the round begins: 0 forward, the
        // length backward.
        if (time_ + kEpsilon >= length || time_ < kEpsilon) time_ = forward ? 0 : length;
        return false;
    }
    playing_ = false;
    time_ = 0;
    return true;
}

void AudioSource::Advance(double deltaTime) {
    if (!ignoreListenerPause && AudioListener::pause()) return;
    const int32_t frame = Time::frameCount();
    // A frame ends a few clips at most: their list lives on the stack.
    alignas(Ending) std::array<std::byte, 8 * sizeof(Ending)> room;
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    // Declared after the arena so that it is destroyed first. Should the buffer fill up, the arena
    // takes memory from the default resource.
    std::pmr::vector<Ending> endings(&arena);
    if (playing_ && !paused_ && startFrame_ != frame && AdvanceMain(deltaTime)) endings.push_back({clip_, false});
    // One-shots count up from 0 whatever the sign of the pitch, so a negative pitch only sets
    // their speed.
    const double rate = std::fabs(static_cast<double>(pitch_));
    for (size_t i = 0; i < oneShots_.size();) {
        OneShot& shot = oneShots_[i];
        if (!shot.paused && shot.startFrame != frame) {
            shot.time += deltaTime * rate;
            if (shot.time + kEpsilon >= shot.clip->lengthSeconds()) {
                endings.push_back({shot.clip, true});
                // The clip is copied into endings before this, since erase invalidates shot. The
                // next element moves into slot i, so i is not advanced.
                oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        ++i;
    }
    if (endings.empty()) return;

    // Listeners may stop, replay or destroy this source; each notice checks that it still lives.
    const Ref<AudioSource> self(this);
    const std::function<bool()> alive = [&self] { return static_cast<bool>(self); };
    // Notices wait until stepping is over, because a listener may change oneShots_. The local list
    // also keeps the ended clips alive meanwhile.
    for (const Ending& ending : endings) {
        Notify(AudioEventKind::Ended, ending.clip, ending.oneShot);
        if (!self) return;
        onClipEnded.Invoke("AudioSource.onClipEnded", alive, *this, ending.clip);
        if (!self) return;
    }
}

}  // namespace engine

using engine::AudioSource;

// Properties write through their setters, so the clamping and the stop on a clip change apply to
// values set by name too; fields are written directly.
ENGINE_TYPE(engine::AudioSource, "engine.AudioSource") {
    type.Base<engine::Behaviour>()
        .Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend)
        .Property("panStereo", &AudioSource::panStereo, &AudioSource::SetPanStereo)
        .Property("priority", &AudioSource::priority, &AudioSource::SetPriority)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}
