/*
 * Plays the title's music, pattern jingles and effects on a fixed set of channels: two for music,
 * one for jingles and a pool for effects. Awake makes the channels and registers the manager both
 * as the global instance and as the service the shared views call; their calls are translated to
 * this title's enums at the end and then take the same play methods. Starting a sound by its value
 * first passes the machine lock and then a check of the clip lists. Update sets the music level
 * frame by frame and carries a crossfade to its end, where the two music channels change roles.
 */
#include "bingo/fennick/client/views/BingoAudioManager.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/client/views/AudioChannels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <utility>

namespace Korvane::Bingo::Fennick {

namespace AudioChannels = Client::AudioChannels;

// The three clip lists are the scene's part of the manager; channels, held effects and pause marks
// are run state and are not registered.
ENGINE_TYPE(BingoAudioManager, "Korvane.Bingo.Fennick.BingoAudioManager") {
    using C = BingoAudioManager;
    type.Base<engine::Behaviour>()
        .Field("BGMClipArray", &C::BGMClipArray)
        .Field("AudioEffectClipArray", &C::AudioEffectClipArray)
        .Field("PatternClipClipArray", &C::PatternClipClipArray);
}

namespace {
// Does not own the manager. Awake sets it, and OnDestroy clears it if it still points to the one
// going away.
BingoAudioManager* g_fennickSounds = nullptr;
}  // namespace

// A copy takes over the clip lists and nothing else. Its channels, held effects, lock and pause
// marks start from their defaults, because the original's channels sit on another object; the
// copy's own Awake makes new ones.
BingoAudioManager::BingoAudioManager(const BingoAudioManager& other)
    : Behaviour(other),
      ITitleSounds(other),
      BGMClipArray(other.BGMClipArray),
      AudioEffectClipArray(other.AudioEffectClipArray),
      PatternClipClipArray(other.PatternClipClipArray) {}

// Out of line: the channels' type is complete only here.
BingoAudioManager::BingoAudioManager() = default;
// Also covers a manager deleted without an OnDestroy call, so that neither the global nor the
// service keeps a dangling pointer.
BingoAudioManager::~BingoAudioManager() { OnDestroy(); }

// Null before the first Awake and after the last manager is gone, so callers must check the
// result. Each miss is logged.
BingoAudioManager* BingoAudioManager::Instance() {
    if (!g_fennickSounds) PBDebug::Log("AudioManager is Error Please Check");
    return g_fennickSounds;
}

BingoAudioManager::PatternAudio BingoAudioManager::PlayPatternWinningAudio(int32_t iPatternIndex) {
    using P = PatternAudio;
    // By pay level: the pairs and the lines of one pay share their jingle.
    static constexpr std::array<P, 20> kByPattern{
        P::Sound_WinPattern01, P::Sound_WinPattern01, P::Sound_WinPattern01, P::Sound_WinPattern02,
        P::Sound_WinPattern02, P::Sound_WinPattern03, P::Sound_WinPattern03, P::Sound_WinPattern04,
        P::Sound_WinPattern04, P::Sound_WinPattern05, P::Sound_WinPattern06, P::Sound_WinPattern06,
        P::Sound_WinPattern07, P::Sound_WinPattern07, P::Sound_WinPattern07, P::Sound_WinPattern08,
        P::Sound_WinPattern09, P::Sound_WinPattern10, P::Sound_WinPattern11, P::Sound_WinPattern12};
    // Must come before the conversion to size_t, which would turn -1 into a huge index.
    if (iPatternIndex < 0) return P::Sound_WinPattern01;
    // Any index from 20 up lands here. Index 20 itself is the blackout within the dealt balls.
    if (iPatternIndex >= static_cast<int32_t>(kByPattern.size())) return P::Sound_WinBefore30Balls;
    return kByPattern[static_cast<size_t>(iPatternIndex)];
}

void BingoAudioManager::Awake() {
    // The newest manager wins.
    if (g_fennickSounds && g_fennickSounds != this) engine::Object::Destroy(g_fennickSounds->gameObject());
    g_fennickSounds = this;
    // From here on the shared views reach this manager through ITitleSounds.
    ITitleSounds::Register(this);
    m_CurrentBGMSource = AudioChannels::Make(gameObject(), "CurrentBGMSource", 1);
    m_NextBGMSource = AudioChannels::Make(gameObject(), "NextBGMSource", 0);
    m_PatternSource = AudioChannels::Make(gameObject(), "PatternSource", 1);
    for (auto& channel : m_AudioEffectSources) channel = AudioChannels::Make(gameObject(), "AudioEffectSources", 1);
    // An entry refers to a channel of the pool, and the pool has just been made anew.
    m_KeepAudioEffect.clear();
    // Two one-second ramps of the music's level; they run once as the manager starts.
    auto ramp = [this](float from, float to) {
        auto* tween = gameObject()->AddComponent<Common::CustomTweenFloat>();
        tween->m_OriginValue = from;
        tween->m_TargetValue = to;
        tween->m_LimitTime = 1.0f;
        // The channel is looked up on each step instead of being captured, because a finished
        // crossfade swaps which source is the current one.
        tween->m_UpdateMethod.Add([this](float volume) {
            if (engine::AudioSource* music = m_CurrentBGMSource.Get()) music->SetVolume(volume);
        });
        return tween;
    };
    m_BGMFadeIn = ramp(0, 1);
    m_BGMFadeOut = ramp(1, 0);
}

void BingoAudioManager::OnDestroy() {
    // A replaced manager may be destroyed after its successor registered; without the comparison
    // it would clear the successor's pointer.
    if (g_fennickSounds == this) g_fennickSounds = nullptr;
    ITitleSounds::Unregister(this);
}

// Both tests the lock and reports it. Callers put it first in their conditions, so the refusal is
// logged even when the clip or the channel would have failed as well.
bool BingoAudioManager::Locked(const char* refusal) const {
    if (machineLock_) PBDebug::LogWarning(refusal);
    return machineLock_;
}

void BingoAudioManager::PlayBGM(BGMListEnum value, bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (Locked("PlayBGM fail: Machine is locking.") || !music ||
        !AudioChannels::Valid(BGMClipArray, static_cast<int32_t>(value)))
        return;
    // A newly chosen track ends a pause, so a later ResumePauseBGM(false) has nothing left to
    // resume.
    bgmIsPause_ = false;
    const std::shared_ptr<engine::AudioClip>& clip = BGMClipArray[static_cast<size_t>(value)];
    // The track that already plays goes on.
    if (music->isPlaying() && music->clip() == clip) return;
    music->SetClip(clip);
    music->loop = isLoop;
    music->Play();
}

// Starts the new track silently on the second channel; Update then raises it by the frame time,
// one full level in a second, and swaps the channels when it is full. Until that swap BGMClip
// still names the old track.
void BingoAudioManager::PlayBGMByFadeIn(BGMListEnum value, bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    engine::AudioSource* next = m_NextBGMSource.Get();
    if (Locked("PlayBGMByFadeIn fail: Machine is locking.") || !music || !next ||
        !AudioChannels::Valid(BGMClipArray, static_cast<int32_t>(value)))
        return;
    const std::shared_ptr<engine::AudioClip>& clip = BGMClipArray[static_cast<size_t>(value)];
    // Fading a track into itself would play it twice at an offset, so the one in place goes on, or
    // starts if it had stopped.
    if (music->clip() == clip) {
        if (!music->isPlaying()) music->Play();
        PBDebug::Log("AudioManagerError clip is equal");
        return;
    }
    // The level goes to zero before Play, or the new track would be heard at whatever volume this
    // channel had left.
    next->SetVolume(0);
    music->SetVolume(1);
    bgmIsPause_ = false;
    m_IsFadeInBGM = true;
    next->SetClip(clip);
    next->loop = isLoop;
    next->Play();
}

// Continues with the clip already on the channel and does nothing if none was set. After a pause
// the track goes on from where it stood.
void BingoAudioManager::PlayBGM(bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (Locked("PlayBGM fail: Machine is locking.") || !music || !music->clip()) return;
    bgmIsPause_ = false;
    music->loop = isLoop;
    if (!music->isPlaying()) music->Play();
}

// Has no lock check, so music can be stopped while the machine is locked. Clearing the pause mark
// then keeps the unlock from bringing it back, and clearing the fade flag keeps Update from
// swapping two silent channels.
void BingoAudioManager::StopBGM() {
    bgmIsPause_ = false;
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

void BingoAudioManager::SetBGMVolume(float value) {
    if (Locked("PlayBGM fail: Machine is locking.")) return;
    if (engine::AudioSource* music = m_CurrentBGMSource.Get(); music && music->isPlaying()) music->SetVolume(value);
}

void BingoAudioManager::ResumePauseBGM(bool isPause) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music) return;
    if (isPause) {
        if (music->isPlaying()) music->Pause();
        bgmIsPause_ = true;
    } else if (bgmIsPause_) {
        // Goes through the guarded play, so the lock must already be off. The music comes back
        // looping, even if it was started without a loop.
        PlayBGM(true);
    }
}

bool BingoAudioManager::m_BGMIsPlaying() const {
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music && music->isPlaying();
}

const std::shared_ptr<engine::AudioClip>& BingoAudioManager::BGMClip() const {
    // The method returns a reference, so the answer for a missing channel has to outlive the call.
    static const std::shared_ptr<engine::AudioClip> none;
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music ? music->clip() : none;
}

float BingoAudioManager::BGMVolume() const {
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music ? music->volume() : 0.0f;
}

namespace {
// A value outside the list gives nullptr, so the getters can be called with an unchecked enum
// value.
template <class E>
std::shared_ptr<engine::AudioClip> ClipOf(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, E value) {
    return AudioChannels::Valid(clips, static_cast<int32_t>(value)) ? clips[static_cast<size_t>(value)] : nullptr;
}
}  // namespace

std::shared_ptr<engine::AudioClip> BingoAudioManager::GetBGMClip(BGMListEnum value) const {
    return ClipOf(BGMClipArray, value);
}

std::shared_ptr<engine::AudioClip> BingoAudioManager::GetAudioEffectClip(AudioEffectEnum value) const {
    return ClipOf(AudioEffectClipArray, value);
}

// A miss leaves a plain log line, which also applies to GetPatternClipPlayTime, since it asks
// here.
std::shared_ptr<engine::AudioClip> BingoAudioManager::GetPatternClip(PatternAudio value) const {
    return PatternClipPlayable(value, false) ? PatternClipClipArray[static_cast<size_t>(value)] : nullptr;
}

// A pattern value past the list is reported as an error when played; a missing clip, and any
// miss of the getter, as a plain line.
bool BingoAudioManager::PatternClipPlayable(PatternAudio value, bool playing) const {
    const auto index = static_cast<int32_t>(value);
    // The sign is tested before the cast. The test for a clip below relies on this flag to stay
    // inside the list.
    const bool inList = index >= 0 && static_cast<size_t>(index) < PatternClipClipArray.size();
    if (inList && PatternClipClipArray[static_cast<size_t>(index)]) return true;
    if (playing && !inList)
        PBDebug::LogError(AudioChannels::kBadSound);
    else
        PBDebug::Log(AudioChannels::kBadSound);
    return false;
}

// Zero for a missing clip, so a caller that waits for the effect's end does not wait at all.
float BingoAudioManager::GetAudioEffectClipLength(AudioEffectEnum value) const {
    const std::shared_ptr<engine::AudioClip> clip = GetAudioEffectClip(value);
    return clip ? clip->length() : 0.0f;
}

float BingoAudioManager::GetPatternClipPlayTime(PatternAudio value) const {
    const std::shared_ptr<engine::AudioClip> clip = GetPatternClip(value);
    return clip ? clip->length() : 0.0f;
}

void BingoAudioManager::Update() {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    engine::AudioSource* next = m_NextBGMSource.Get();
    if (!music || !next) return;
    // A jingle ducks the music; the level comes back in the first frame after it ends.
    music->SetVolume(PatternIsPlaying() ? kDuckedVolume : 1.0f);
    if (!m_IsFadeInBGM) return;
    const float dt = engine::Time::deltaTime();
    music->SetVolume(std::max(0.0f, music->volume() - dt));
    // With frames of 0.05 seconds the new track needs about 20 steps from 0 to 1.
    next->SetVolume(std::min(1.0f, next->volume() + dt));
    if (next->volume() < 1.0f) return;
    // Only the references change places. The local pointer still names the old track's source, so
    // the lines below stop that one and leave the new track playing.
    std::swap(m_CurrentBGMSource, m_NextBGMSource);
    music->Stop();
    // Left silent, since this source is now the one the next fade starts on.
    music->SetVolume(0);
    m_IsFadeInBGM = false;
}

void BingoAudioManager::PlayAudioEffect(AudioEffectEnum value) {
    if (Locked("PlayAudioEffect fail: Machine is locking.") ||
        !AudioChannels::Valid(AudioEffectClipArray, static_cast<int32_t>(value)))
        return;
    // An effect that was once played as a held one is refused here, so that it does not sound on a
    // second channel. Other effects take a new channel per call and may overlap themselves. A held
    // effect and a full pool end in the same log line.
    engine::AudioSource* channel =
        m_KeepAudioEffect.contains(value) ? nullptr : AudioChannels::Idle(m_AudioEffectSources);
    if (!channel) {
        PBDebug::LogError(AudioChannels::kBadSound);
        return;
    }
    channel->SetClip(AudioEffectClipArray[static_cast<size_t>(value)]);
    channel->Play();
}

// The first play takes an idle channel and remembers it under the effect; later plays reuse that
// channel, so the effect restarts instead of overlapping. A remembered channel that no longer
// exists is replaced by a new one.
void BingoAudioManager::PlayAudioEffectByDictionary(AudioEffectEnum value) {
    if (Locked("PlayAudioEffectByDictionary fail: Machine is locking.") ||
        !AudioChannels::Valid(AudioEffectClipArray, static_cast<int32_t>(value)))
        return;
    engine::AudioSource* channel = nullptr;
    if (auto held = m_KeepAudioEffect.find(value); held != m_KeepAudioEffect.end()) channel = held->second.Get();
    if (!channel) {
        channel = AudioChannels::Idle(m_AudioEffectSources);
        // Every channel sounds: there is none to hold the effect.
        if (!channel) {
            PBDebug::LogError(AudioChannels::kBadSound);
            return;
        }
        m_KeepAudioEffect[value] = channel;
    }
    channel->SetClip(AudioEffectClipArray[static_cast<size_t>(value)]);
    channel->Play();
}

void BingoAudioManager::StopAudioEffectByDictionary(AudioEffectEnum value) {
    const auto held = m_KeepAudioEffect.find(value);
    engine::AudioSource* channel = held != m_KeepAudioEffect.end() ? held->second.Get() : nullptr;
    if (!channel) {
        PBDebug::LogError("Not Find AudioEffect");
        return;
    }
    // The entry stays in the map: the next held play finds the same channel, and PlayAudioEffect
    // goes on refusing this effect.
    channel->Stop();
}

void BingoAudioManager::StopAllAudioEffect() { AudioChannels::StopAll(m_AudioEffectSources); }

// Counts held effects as well, since they sit on pool channels. Paused ones are left out, so the
// list is empty under the machine lock. It builds a new vector on each call.
std::vector<std::shared_ptr<engine::AudioClip>> BingoAudioManager::PlayingEffects() const {
    std::vector<std::shared_ptr<engine::AudioClip>> playing;
    for (const auto& channel : m_AudioEffectSources)
        if (const engine::AudioSource* source = channel.Get(); source && source->isPlaying())
            playing.push_back(source->clip());
    return playing;
}

void BingoAudioManager::PlayPattern(PatternAudio value) {
    engine::AudioSource* jingle = m_PatternSource.Get();
    // The clip check comes last because it logs; a locked machine then reports the refusal alone.
    if (Locked("PlayPattern fail: Machine is locking.") || !jingle || !PatternClipPlayable(value, true)) return;
    patternIsPause_ = false;
    // There is one jingle channel, so a new jingle replaces the one still sounding.
    jingle->SetClip(PatternClipClipArray[static_cast<size_t>(value)]);
    jingle->loop = false;
    jingle->Play();
}

void BingoAudioManager::StopPattern() {
    // Without this, a jingle stopped during a pause would start again at the resume.
    patternIsPause_ = false;
    if (engine::AudioSource* jingle = m_PatternSource.Get()) jingle->Stop();
}

bool BingoAudioManager::PatternIsPlaying() const {
    const engine::AudioSource* jingle = m_PatternSource.Get();
    return jingle && jingle->isPlaying();
}

void BingoAudioManager::ResumePausePatternAudio(bool isPause) {
    engine::AudioSource* jingle = m_PatternSource.Get();
    if (!jingle) return;
    if (isPause) {
        if (jingle->isPlaying()) jingle->Pause();
        patternIsPause_ = true;
    } else if (patternIsPause_) {
        patternIsPause_ = false;
        // Plays the channel directly, not through PlayPattern, which would set the clip anew.
        jingle->Play();
    }
}

void BingoAudioManager::OnMachineLock(bool value) {
    // The flag changes before the rest: on the unlock the music resumes through PlayBGM(true),
    // which would still be refused if the lock were lifted last.
    machineLock_ = value;
    ResumePauseBGM(value);
    ResumePausePatternAudio(value);
    // The lock collects the effects it pauses in pauseAudioEffect, and the unlock resumes from
    // that list, so an effect that had already ended stays silent.
    if (value)
        AudioChannels::PausePlaying(m_AudioEffectSources, pauseAudioEffect);
    else
        AudioChannels::ResumePaused(pauseAudioEffect);
}

// Covers the music and the jingle. Pool effects keep sounding, and new sounds are still accepted,
// since the machine lock is not touched.
void BingoAudioManager::PauseResumeAllAudio(bool isPause) {
    ResumePauseBGM(isPause);
    ResumePausePatternAudio(isPause);
}

// Keeps the slots and drops the clips: a lookup in range then finds null, and lengths read as
// zero. What is already playing is not stopped here.
void BingoAudioManager::ManagerInit() {
    BGMClipArray.assign(6, nullptr);
    AudioEffectClipArray.assign(10, nullptr);
    PatternClipClipArray.assign(13, nullptr);
}

namespace {
BingoAudioManager::BGMListEnum TrackOf(Client::TitleMusic music) {
    using M = BingoAudioManager::BGMListEnum;
    switch (music) {
        case Client::TitleMusic::OneToBingo: return M::Sound_LastPossible;
        case Client::TitleMusic::ExtraBalls: return M::Sound_ExtraBallBG;
        case Client::TitleMusic::AfterSqueeze: return M::Sound_TransBG;
        case Client::TitleMusic::Scoring: return M::Sound_Scoring;
        case Client::TitleMusic::Transition: return M::Sound_TransitionBGM;
    }
    // Reached only by a value outside the enum; it gets the extra-ball music. The switch has no
    // default, so a compiler can warn when a new track has no case.
    return M::Sound_ExtraBallBG;
}

BingoAudioManager::AudioEffectEnum EffectOf(Client::TitleEffect effect) {
    using E = BingoAudioManager::AudioEffectEnum;
    switch (effect) {
        case Client::TitleEffect::DealBall: return E::Sound_DealBall;
        case Client::TitleEffect::InitialExtraBall: return E::Sound_InitialExtraBall;
        case Client::TitleEffect::FreeBall: return E::Sound_FreeBall;
        case Client::TitleEffect::WildBall: return E::Sound_WildBall;
        case Client::TitleEffect::BuyExtraBall: return E::Sound_BuyExtraBall;
        case Client::TitleEffect::ScoringEnd: return E::Sound_ScoringEnd;
        case Client::TitleEffect::InsertBill: return E::Sound_InsertBill;
        case Client::TitleEffect::Transition: return E::Sound_Transition;
    }
    // As with the music, a value outside the enum falls back to a fixed sound, here the dealt
    // ball.
    return E::Sound_DealBall;
}
}  // namespace

void BingoAudioManager::PlayEffect(Client::TitleEffect effect) { PlayAudioEffect(EffectOf(effect)); }

void BingoAudioManager::PlayMusic(Client::TitleMusic music, bool isLoop) { PlayBGM(TrackOf(music), isLoop); }

void BingoAudioManager::FadeInMusic(Client::TitleMusic music, bool isLoop) { PlayBGMByFadeIn(TrackOf(music), isLoop); }

float BingoAudioManager::EffectLength(Client::TitleEffect effect) const {
    return GetAudioEffectClipLength(EffectOf(effect));
}

// Finds only effects started through PlayAudioEffectByDictionary; one started by PlayEffect is on
// no list, and the call just logs an error.
void BingoAudioManager::StopHeldEffect(Client::TitleEffect effect) { StopAudioEffectByDictionary(EffectOf(effect)); }

float BingoAudioManager::PlayPatternJingle(int32_t soundIndex) {
    const PatternAudio jingle = PlayPatternWinningAudio(soundIndex);
    // The length is read apart from the play and does not depend on the lock, so a caller gets the
    // clip's time even when the jingle is refused. A missing clip gives 0 and is logged here and,
    // on an unlocked machine, again by the play.
    const float length = GetPatternClipPlayTime(jingle);
    PlayPattern(jingle);
    return length;
}

}  // namespace Korvane::Bingo::Fennick
