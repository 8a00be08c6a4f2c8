/*
 * Plays the scene's music, pattern jingles and effects on audio channels that Awake creates on the
 * manager's own object. A play call checks its index against a clip list, then hands the clip to
 * the music channel, the jingle channel or an idle channel of a pool. Update sets the music volume
 * anew each frame from whether a jingle plays, and moves a running fade between the two music
 * channels forward. A machine lock pauses what is playing and remembers it, so that unlocking
 * resumes only that. Static callers reach the manager through g_instance, which Awake sets and
 * OnDestroy clears.
 */
#include "bingo/halvane/client/views/BingoAudioManager.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/AudioChannels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <utility>

namespace Korvane::Bingo::Halvane {

namespace AudioChannels = Client::AudioChannels;

ENGINE_TYPE(BingoAudioManager, "Korvane.Bingo.Halvane.BingoAudioManager") {
    using C = BingoAudioManager;
    // Only the clip lists are registered; the channels are made at run time.
    type.Base<engine::Behaviour>()
        .Field("BGMClipArray", &C::BGMClipArray)
        .Field("AudioEffectClipArray", &C::AudioEffectClipArray)
        .Field("PatternClipClipArray", &C::PatternClipClipArray)
        .Field("BonusAudioEffectClipArray", &C::BonusAudioEffectClipArray);
}

namespace {
// Not an owner. OnDestroy, which the destructor also runs, clears it, so it does not outlive the
// manager it points to.
BingoAudioManager* g_instance = nullptr;
}  // namespace

// Takes over the clip lists and nothing else. Channels are left empty for the copy's own Awake,
// and subscribed_ starts false, so the copy does not remove a handler it never added.
BingoAudioManager::BingoAudioManager(const BingoAudioManager& other)
    : Behaviour(other),
      BGMClipArray(other.BGMClipArray),
      AudioEffectClipArray(other.AudioEffectClipArray),
      PatternClipClipArray(other.PatternClipClipArray),
      BonusAudioEffectClipArray(other.BonusAudioEffectClipArray) {}

// Out of line: the channels' type is complete only here.
BingoAudioManager::BingoAudioManager() = default;
// OnDestroy may already have run by now. A second run does nothing, because the pointer and
// subscribed_ were reset by the first.
BingoAudioManager::~BingoAudioManager() { OnDestroy(); }

BingoAudioManager* BingoAudioManager::Instance() {
    if (!g_instance) PBDebug::Log("AudioManager is Error Please Check");
    return g_instance;
}

void BingoAudioManager::Awake() {
    // The newest manager wins.
    if (g_instance && g_instance != this) engine::Object::Destroy(g_instance->gameObject());
    // Set at once, so callers reach the new manager whether or not the old one is gone yet.
    g_instance = this;
    m_CurrentBGMSource = AudioChannels::Make(gameObject(), "BGMSource");
    m_NextBGMSource = AudioChannels::Make(gameObject(), "BGMSource", 0);
    m_PatternSource = AudioChannels::Make(gameObject(), "PatternSource");
    for (auto& channel : m_AudioEffectSources) channel = AudioChannels::Make(gameObject(), "AudioEffectSources");
    for (auto& channel : m_BonusAudioEffectSources)
        channel = AudioChannels::Make(gameObject(), "BonusAudioEffectSources");
    // Room for both pools at once, 2 * 30 = 60 channels, so a lock with everything playing does
    // not grow the list.
    pauseAudioEffect.reserve(2 * kPool);
    Client::PBController::OnMachineLockChanged().Add(
        engine::Delegate<void(bool)>::Bind(this, &BingoAudioManager::OnMachineLock));
    subscribed_ = true;
}

void BingoAudioManager::OnDestroy() {
    // A manager that was replaced must not clear the pointer, which by then belongs to its
    // successor.
    if (g_instance == this) g_instance = nullptr;
    if (subscribed_)
        Client::PBController::OnMachineLockChanged().Remove(
            engine::Delegate<void(bool)>::Bind(this, &BingoAudioManager::OnMachineLock));
    subscribed_ = false;
}

// Replaces whatever the lists held, so clips assigned before are dropped. The effect list gets 29
// slots for the values 0 to 27, because one value has two names; its last slot, 28, has no name.
void BingoAudioManager::ManagerInit() {
    BGMClipArray.assign(kBGMNames, nullptr);
    AudioEffectClipArray.assign(kAudioEffectNames, nullptr);
    PatternClipClipArray.assign(kPatternNames, nullptr);
    BonusAudioEffectClipArray.assign(kBonusAudioEffectNames, nullptr);
}

// Starts a track on the current channel at once, without a fade. Any call that gets past the
// checks also forgets an earlier pause.
void BingoAudioManager::PlayBGM(int32_t value, bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music || !AudioChannels::Valid(BGMClipArray, value)) return;
    m_BGMIsPause = false;
    const std::shared_ptr<engine::AudioClip>& clip = BGMClipArray[static_cast<size_t>(value)];
    // The track that already plays goes on.
    if (music->isPlaying() && music->clip() == clip) return;
    music->SetClip(clip);
    music->loop = isLoop;
    music->Play();
}

// Starts the clip already on the channel, or just changes its looping if it is playing.
// ResumePauseBGM uses this to bring the music back.
void BingoAudioManager::PlayBGM(bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music || !music->clip()) return;
    m_BGMIsPause = false;
    music->loop = isLoop;
    if (!music->isPlaying()) music->Play();
}

// Only sets the fade up: the new track starts silent on the second channel, and Update does the
// rest while m_IsFadeInBGM is set.
void BingoAudioManager::PlayBGMByFadeIn(int32_t value, bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    engine::AudioSource* next = m_NextBGMSource.Get();
    if (!music || !next || !AudioChannels::Valid(BGMClipArray, value)) return;
    next->SetVolume(0);
    music->SetVolume(1);
    m_BGMIsPause = false;
    m_IsFadeInBGM = true;
    next->SetClip(BGMClipArray[static_cast<size_t>(value)]);
    next->loop = isLoop;
    next->Play();
}

// Stops both channels, since a fade may be under way, and puts their volumes back to 1 and 0, the
// levels a new fade starts from.
void BingoAudioManager::StopBGM() {
    m_BGMIsPause = false;
    m_IsFadeInBGM = false;
    if (engine::AudioSource* music = m_CurrentBGMSource.Get()) {
        music->Stop();
        music->SetVolume(1);
    }
    if (engine::AudioSource* next = m_NextBGMSource.Get()) {
        next->Stop();
        next->SetVolume(0);
    }
}

bool BingoAudioManager::BGMIsPlaying() const {
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music && music->isPlaying();
}

const std::shared_ptr<engine::AudioClip>& BingoAudioManager::BGMClip() const {
    // Gives the returned reference something lasting to refer to when there is no music channel.
    static const std::shared_ptr<engine::AudioClip> none;
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music ? music->clip() : none;
}

float BingoAudioManager::BGMVolume() const {
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music ? music->volume() : 0.0f;
}

float BingoAudioManager::NextBGMVolume() const {
    const engine::AudioSource* next = m_NextBGMSource.Get();
    return next ? next->volume() : 0.0f;
}

void BingoAudioManager::PlayAudioEffect(int32_t value) {
    if (!AudioChannels::Valid(AudioEffectClipArray, value)) return;
    engine::AudioSource* channel = AudioChannels::Idle(m_AudioEffectSources);
    // With no idle channel the new sound is dropped and logged; none that is playing is cut off
    // for it.
    if (!channel) {
        PBDebug::LogError(AudioChannels::kBadSound);
        return;
    }
    channel->SetClip(AudioEffectClipArray[static_cast<size_t>(value)]);
    channel->Play();
}

void BingoAudioManager::StopAllAudioEffect() { AudioChannels::StopAll(m_AudioEffectSources); }

// There is one jingle channel, so a new jingle replaces the one playing. Update lowers the music
// for as long as it sounds.
void BingoAudioManager::PlayPattern(int32_t value) {
    engine::AudioSource* jingle = m_PatternSource.Get();
    if (!jingle || !AudioChannels::Valid(PatternClipClipArray, value)) return;
    m_PatternIsPause = false;
    jingle->SetClip(PatternClipClipArray[static_cast<size_t>(value)]);
    jingle->loop = false;
    jingle->Play();
}

void BingoAudioManager::StopPattern() {
    m_PatternIsPause = false;
    if (engine::AudioSource* jingle = m_PatternSource.Get()) jingle->Stop();
}

bool BingoAudioManager::PatternIsPlaying() const {
    const engine::AudioSource* jingle = m_PatternSource.Get();
    return jingle && jingle->isPlaying();
}

bool BingoAudioManager::BonusAudioEffectClipStruct::IsPlaying() const {
    const engine::AudioSource* source = m_Source.Get();
    return source && source->isPlaying();
}

void BingoAudioManager::BonusAudioEffectClipStruct::PlayFadeIn() const {
    engine::AudioSource* source = m_Source.Get();
    if (!source) return;
    source->Play();
    // The tween captures its own copy of the channel reference and not this, because the struct is
    // a local of PlayBonusAudioEffect that is moved into the list while the tween still runs. The
    // reference is checked at each step in case the channel is gone.
    Common::CustomTweenFloat::CreateTweenFloat(0, 1, 1,
                                               [channel = m_Source](float volume) {
                                                   if (engine::AudioSource* live = channel.Get())
                                                       live->SetVolume(volume);
                                               },
                                               {});
}

void BingoAudioManager::PlayBonusAudioEffect(int32_t value, bool isFadeIn) {
    if (!AudioChannels::Valid(BonusAudioEffectClipArray, value)) return;
    engine::AudioSource* channel = AudioChannels::Idle(m_BonusAudioEffectSources);
    if (!channel) {
        PBDebug::LogError(AudioChannels::kBadSound);
        return;
    }
    channel->SetClip(BonusAudioEffectClipArray[static_cast<size_t>(value)]);
    // A channel from the pool may still have a lower volume from an earlier fade-in.
    channel->SetVolume(1);
    if (!isFadeIn) {
        channel->Play();
        return;
    }
    BonusAudioEffectClipStruct effect{static_cast<BonusAudioEffectEnum>(value), channel};
    effect.PlayFadeIn();
    m_BonusAEList.push_back(std::move(effect));
}

// Only an index outside the list is logged; an empty slot inside it answers null silently.
std::shared_ptr<engine::AudioClip> BingoAudioManager::GetBonusAudioEffectClip(int32_t value) const {
    if (value >= 0 && static_cast<size_t>(value) < BonusAudioEffectClipArray.size())
        return BonusAudioEffectClipArray[static_cast<size_t>(value)];
    PBDebug::LogError("BonusAudioManagerError Please Check It");
    return nullptr;
}

void BingoAudioManager::PlayBonus(BonusAudioEffectEnum value) {
    if (BingoAudioManager* sounds = Instance()) sounds->PlayBonusAudioEffect(static_cast<int32_t>(value));
}

// Callers can wait for this time directly: a missing clip gives a wait of 0.
float BingoAudioManager::BonusLength(BonusAudioEffectEnum value) {
    BingoAudioManager* sounds = Instance();
    const std::shared_ptr<engine::AudioClip> clip =
        sounds ? sounds->GetBonusAudioEffectClip(static_cast<int32_t>(value)) : nullptr;
    return clip ? clip->length() : 0.0f;
}

void BingoAudioManager::StopAllBonusAudioEffect() { AudioChannels::StopAll(m_BonusAudioEffectSources); }

void BingoAudioManager::ResumePauseBGM(bool isPause) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music) return;
    if (isPause) {
        // The flag is set only if music was really playing, so a later resume does not start music
        // that was already silent.
        if (music->isPlaying()) {
            music->Pause();
            m_BGMIsPause = true;
        }
    } else if (m_BGMIsPause) {
        // Clears m_BGMIsPause and sets the track to loop, whatever its loop setting was before the
        // pause.
        PlayBGM(true);
        music->UnPause();
    }
}

void BingoAudioManager::ResumePausePatternAudio(bool isPause) {
    engine::AudioSource* jingle = m_PatternSource.Get();
    if (!jingle) return;
    if (isPause) {
        if (jingle->isPlaying()) {
            jingle->Pause();
            m_PatternIsPause = true;
        }
    } else if (m_PatternIsPause) {
        m_PatternIsPause = false;
        jingle->UnPause();
    }
}

void BingoAudioManager::PauseResumeAllAudio(bool isPause) {
    ResumePauseBGM(isPause);
    ResumePausePatternAudio(isPause);
}

// A lock pauses music, jingle and both pools; unlocking reverses it. The paused channels of both
// pools are gathered in the one list pauseAudioEffect.
void BingoAudioManager::OnMachineLock(bool value) {
    PauseResumeAllAudio(value);
    if (!value) {
        AudioChannels::ResumePaused(pauseAudioEffect);
        return;
    }
    AudioChannels::PausePlaying(m_AudioEffectSources, pauseAudioEffect);
    AudioChannels::PausePlaying(m_BonusAudioEffectSources, pauseAudioEffect);
}

// Effects come first, then battle effects; a clip playing on two channels is listed twice.
std::vector<std::shared_ptr<engine::AudioClip>> BingoAudioManager::PlayingEffects() const {
    std::vector<std::shared_ptr<engine::AudioClip>> playing;
    for (const auto* pool : {&m_AudioEffectSources, &m_BonusAudioEffectSources})
        for (const auto& channel : *pool)
            if (const engine::AudioSource* source = channel.Get(); source && source->isPlaying())
                playing.push_back(source->clip());
    return playing;
}

void BingoAudioManager::Update() {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    // The music steps back while a pattern jingle plays.
    if (music) music->SetVolume(PatternIsPlaying() ? kDuckedVolume : 1.0f);
    // The incoming track rises over a second; the outgoing one sits a frame's step below the level
    // the ducking just gave it, and once the new one is full the two channels trade places.
    if (engine::AudioSource* next = m_NextBGMSource.Get(); m_IsFadeInBGM && music && next) {
        // With frames of 0.02 seconds the new track gains 0.02 each time and is full after about
        // 50 frames, while the old one sits at 0.98, or at 0.08 under a jingle. The lower bound
        // matters in long frames: 0.1 less 0.2 would be negative.
        const float step = engine::Time::deltaTime();
        music->SetVolume(std::max(0.0f, music->volume() - step));
        next->SetVolume(std::min(1.0f, next->volume() + step));
        if (next->volume() >= 1.0f) {
            music->Stop();
            music->SetVolume(0);
            // The full track becomes the current one, so pausing, ducking and stopping now apply
            // to it. The old channel, stopped and at 0, is ready for the next fade.
            std::swap(m_CurrentBGMSource, m_NextBGMSource);
            m_IsFadeInBGM = false;
        }
    }
    // At most one silent fade-in a frame leaves the list.
    const auto ended = std::find_if(m_BonusAEList.begin(), m_BonusAEList.end(),
                                    [](const BonusAudioEffectClipStruct& effect) { return !effect.IsPlaying(); });
    // Three effects that end together take three frames to leave, so FadingInBonusEffects can
    // briefly count some that are silent. Nothing is stopped here; the channel has already ended.
    if (ended != m_BonusAEList.end()) m_BonusAEList.erase(ended);
}

}  // namespace Korvane::Bingo::Halvane
