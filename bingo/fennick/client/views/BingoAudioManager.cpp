#include "bingo/fennick/client/views/BingoAudioManager.h"

#include "bingo/base/PBDebug.h"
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

ENGINE_TYPE(BingoAudioManager, "Korvane.Bingo.Fennick.BingoAudioManager") {
    using C = BingoAudioManager;
    type.Base<engine::Behaviour>()
        .Field("BGMClipArray", &C::BGMClipArray)
        .Field("AudioEffectClipArray", &C::AudioEffectClipArray)
        .Field("PatternClipClipArray", &C::PatternClipClipArray);
}

namespace {
BingoAudioManager* g_fennickSounds = nullptr;
}  // namespace

BingoAudioManager::BingoAudioManager(const BingoAudioManager& other)
    : Behaviour(other),
      ITitleSounds(other),
      BGMClipArray(other.BGMClipArray),
      AudioEffectClipArray(other.AudioEffectClipArray),
      PatternClipClipArray(other.PatternClipClipArray) {}

// Out of line: the channels' type is complete only here.
BingoAudioManager::BingoAudioManager() = default;
BingoAudioManager::~BingoAudioManager() { OnDestroy(); }

BingoAudioManager* BingoAudioManager::Instance() {
    if (!g_fennickSounds) PBDebug::Log("AudioManager is Error Please Check");
    return g_fennickSounds;
}

void BingoAudioManager::Awake() {
    // The newest manager wins.
    if (g_fennickSounds && g_fennickSounds != this) engine::Object::Destroy(g_fennickSounds->gameObject());
    g_fennickSounds = this;
    ITitleSounds::Register(this);
    m_CurrentBGMSource = AudioChannels::Make(gameObject(), "CurrentBGMSource", 1);
    m_NextBGMSource = AudioChannels::Make(gameObject(), "NextBGMSource", 0);
    m_PatternSource = AudioChannels::Make(gameObject(), "PatternSource", 1);
    for (auto& channel : m_AudioEffectSources) channel = AudioChannels::Make(gameObject(), "AudioEffectSources", 1);
}

void BingoAudioManager::OnDestroy() {
    if (g_fennickSounds == this) g_fennickSounds = nullptr;
    ITitleSounds::Unregister(this);
}

void BingoAudioManager::PlayBGM(BGMListEnum value, bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music || !AudioChannels::Valid(BGMClipArray, static_cast<int32_t>(value))) return;
    m_BGMIsPause = false;
    const std::shared_ptr<engine::AudioClip>& clip = BGMClipArray[static_cast<size_t>(value)];
    // The track that already plays goes on.
    if (music->isPlaying() && music->clip() == clip) return;
    music->SetClip(clip);
    music->loop = isLoop;
    music->Play();
}

void BingoAudioManager::PlayBGMByFadeIn(BGMListEnum value, bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    engine::AudioSource* next = m_NextBGMSource.Get();
    if (!music || !next || !AudioChannels::Valid(BGMClipArray, static_cast<int32_t>(value))) return;
    const std::shared_ptr<engine::AudioClip>& clip = BGMClipArray[static_cast<size_t>(value)];
    if (music->clip() == clip) {
        if (!music->isPlaying()) music->Play();
        PBDebug::Log("AudioManagerError clip is equal");
        return;
    }
    next->SetVolume(0);
    music->SetVolume(1);
    m_BGMIsPause = false;
    m_IsFadeInBGM = true;
    next->SetClip(clip);
    next->loop = isLoop;
    next->Play();
}

void BingoAudioManager::PlayBGM(bool isLoop) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music || !music->clip()) return;
    m_BGMIsPause = false;
    music->loop = isLoop;
    if (!music->isPlaying()) music->Play();
}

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

void BingoAudioManager::SetBGMVolume(float value) {
    if (engine::AudioSource* music = m_CurrentBGMSource.Get(); music && music->isPlaying()) music->SetVolume(value);
}

void BingoAudioManager::ResumePauseBGM(bool isPause) {
    engine::AudioSource* music = m_CurrentBGMSource.Get();
    if (!music) return;
    if (isPause) {
        if (music->isPlaying()) music->Pause();
        m_BGMIsPause = true;
    } else if (m_BGMIsPause) {
        PlayBGM(true);
    }
}

bool BingoAudioManager::m_BGMIsPlaying() const {
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music && music->isPlaying();
}

const std::shared_ptr<engine::AudioClip>& BingoAudioManager::BGMClip() const {
    static const std::shared_ptr<engine::AudioClip> none;
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music ? music->clip() : none;
}

float BingoAudioManager::BGMVolume() const {
    const engine::AudioSource* music = m_CurrentBGMSource.Get();
    return music ? music->volume() : 0.0f;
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
    next->SetVolume(std::min(1.0f, next->volume() + dt));
    if (next->volume() < 1.0f) return;
    std::swap(m_CurrentBGMSource, m_NextBGMSource);
    music->Stop();
    music->SetVolume(0);
    m_IsFadeInBGM = false;
}

void BingoAudioManager::PlayAudioEffect(AudioEffectEnum value) {
    if (!AudioChannels::Valid(AudioEffectClipArray, static_cast<int32_t>(value))) return;
    engine::AudioSource* channel = AudioChannels::Idle(m_AudioEffectSources);
    if (!channel) {
        PBDebug::LogError(AudioChannels::kBadSound);
        return;
    }
    channel->SetClip(AudioEffectClipArray[static_cast<size_t>(value)]);
    channel->Play();
}

void BingoAudioManager::PlayEffect(Client::TitleEffect effect) {
    using E = AudioEffectEnum;
    switch (effect) {
        case Client::TitleEffect::DealBall: PlayAudioEffect(E::Sound_DealBall); break;
        case Client::TitleEffect::InitialExtraBall: PlayAudioEffect(E::Sound_InitialExtraBall); break;
        case Client::TitleEffect::FreeBall: PlayAudioEffect(E::Sound_FreeBall); break;
        case Client::TitleEffect::WildBall: PlayAudioEffect(E::Sound_WildBall); break;
        case Client::TitleEffect::BuyExtraBall: PlayAudioEffect(E::Sound_BuyExtraBall); break;
        case Client::TitleEffect::ScoringEnd: PlayAudioEffect(E::Sound_ScoringEnd); break;
        case Client::TitleEffect::InsertBill: PlayAudioEffect(E::Sound_InsertBill); break;
    }
}

void BingoAudioManager::StopAllAudioEffect() { AudioChannels::StopAll(m_AudioEffectSources); }

void BingoAudioManager::PlayPattern(PatternAudio value) {
    engine::AudioSource* jingle = m_PatternSource.Get();
    if (!jingle || !AudioChannels::Valid(PatternClipClipArray, static_cast<int32_t>(value))) return;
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

void BingoAudioManager::ResumePausePatternAudio(bool isPause) {
    engine::AudioSource* jingle = m_PatternSource.Get();
    if (!jingle) return;
    if (isPause) {
        if (jingle->isPlaying()) jingle->Pause();
        m_PatternIsPause = true;
    } else if (m_PatternIsPause) {
        m_PatternIsPause = false;
        jingle->Play();
    }
}

void BingoAudioManager::PauseResumeAllAudio(bool isPause) {
    ResumePauseBGM(isPause);
    ResumePausePatternAudio(isPause);
}

}  // namespace Korvane::Bingo::Fennick
