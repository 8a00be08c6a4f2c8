#pragma once

#include "bingo/common/client/views/ITitleSounds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenFloat;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Fennick {

// The Fennick scene's one sound player: two music channels that cross-fade over a second, a
// pattern-jingle channel that ducks the music while it plays, and a pool of 30 effect channels.
// Sounds are named by the values below, which index the scene's three clip lists.
class BingoAudioManager : public engine::Behaviour, public Client::ITitleSounds {
public:
    static constexpr size_t kPool = 30;
    static constexpr float kDuckedVolume = 0.1f;

    // Stored in scene files; do not renumber.
    enum class BGMListEnum : int32_t {
        Sound_TransitionBGM = 0,
        Sound_Scoring = 1,
        Sound_LastPossible = 2,
        Sound_ExtraBallBG = 3,
        Sound_Trans = 4,
        Sound_TransBG = 5,
    };
    enum class AudioEffectEnum : int32_t {
        Sound_Transition = 0,
        Sound_DealBall = 1,
        Sound_SquintBall = 2,
        Sound_InitialExtraBall = 3,
        Sound_FreeBall = 4,
        Sound_WildBall = 5,
        Sound_GameOver = 6,
        Sound_BuyExtraBall = 7,
        Sound_ScoringEnd = 8,
        Sound_InsertBill = 9,
    };
    enum class PatternAudio : int32_t {
        Sound_WinPattern01 = 0,
        Sound_WinPattern02 = 1,
        Sound_WinPattern03 = 2,
        Sound_WinPattern04 = 3,
        Sound_WinPattern05 = 4,
        Sound_WinPattern06 = 5,
        Sound_WinPattern07 = 6,
        Sound_WinPattern08 = 7,
        Sound_WinPattern09 = 8,
        Sound_WinPattern10 = 9,
        Sound_WinPattern11 = 10,
        Sound_WinPattern12 = 11,
        Sound_WinBefore30Balls = 12,
    };

    // Scene values, indexed by the enums above.
    std::vector<std::shared_ptr<engine::AudioClip>> BGMClipArray, AudioEffectClipArray, PatternClipClipArray;

    BingoAudioManager();
    BingoAudioManager(const BingoAudioManager& other);
    ~BingoAudioManager() override;

    // The scene's manager; logs and answers null when there is none.
    static BingoAudioManager* Instance();
    // The jingle of a won pattern by the ball view's sound index: the pattern id, or the index
    // past the blackout for a blackout within the dealt balls.
    static PatternAudio PlayPatternWinningAudio(int32_t iPatternIndex);

    void PlayBGM(BGMListEnum value, bool isLoop);
    // Brings the music in on the second channel while the first fades out.
    void PlayBGMByFadeIn(BGMListEnum value, bool isLoop);
    // Resumes the current music.
    void PlayBGM(bool isLoop);
    void StopBGM();
    void SetBGMVolume(float value);
    void ResumePauseBGM(bool isPause);
    bool m_BGMIsPlaying() const;
    bool m_BGMIsPause() const { return bgmIsPause_; }
    bool m_PatternIsPause() const { return patternIsPause_; }
    // The music heard now (the fading-in track once the fade has ended), or null.
    const std::shared_ptr<engine::AudioClip>& BGMClip() const;
    float BGMVolume() const;
    std::shared_ptr<engine::AudioClip> GetBGMClip(BGMListEnum value) const;

    void PlayAudioEffect(AudioEffectEnum value);
    // An effect held on a channel of its own, which a later call plays again or stops.
    void PlayAudioEffectByDictionary(AudioEffectEnum value);
    void StopAudioEffectByDictionary(AudioEffectEnum value);
    void StopAllAudioEffect();
    std::shared_ptr<engine::AudioClip> GetAudioEffectClip(AudioEffectEnum value) const;
    // Seconds, 0 for a value without a clip.
    float GetAudioEffectClipLength(AudioEffectEnum value) const;
    // The clips the effect channels play now.
    std::vector<std::shared_ptr<engine::AudioClip>> PlayingEffects() const;

    void PlayPattern(PatternAudio value);
    void StopPattern();
    bool PatternIsPlaying() const;
    std::shared_ptr<engine::AudioClip> GetPatternClip(PatternAudio value) const;
    float GetPatternClipPlayTime(PatternAudio value) const;
    void ResumePausePatternAudio(bool isPause);

    // While the machine is locked nothing starts: the music, the jingle and the effects that play
    // pause, and come back as they were when it opens.
    void OnMachineLock(bool value);
    bool m_IsMachineLock() const { return machineLock_; }
    // Pauses or resumes the music and the jingle together.
    void PauseResumeAllAudio(bool isPause);
    // Empties the three clip lists to their sizes.
    void ManagerInit();

    // The shared views' sounds, on the channels above.
    void PlayEffect(Client::TitleEffect effect) override;
    void StopMusic() override { StopBGM(); }
    bool PlaysTitleMusic() const override { return true; }
    void PlayMusic(Client::TitleMusic music, bool isLoop) override;
    void FadeInMusic(Client::TitleMusic music, bool isLoop) override;
    void SetMusicVolume(float volume) override { SetBGMVolume(volume); }
    void PauseMusic(bool pause) override { ResumePauseBGM(pause); }
    float EffectLength(Client::TitleEffect effect) const override;
    void StopHeldEffect(Client::TitleEffect effect) override;
    bool PlaysPatternJingles() const override { return true; }
    float PlayPatternJingle(int32_t soundIndex) override;
    bool PatternJinglePlaying() const override { return PatternIsPlaying(); }
    void StopPatternJingle() override { StopPattern(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Whether the machine lock refuses a play; logs `refusal` when it does.
    bool Locked(const char* refusal) const;
    bool PatternClipPlayable(PatternAudio value, bool playing) const;

    engine::Ref<engine::AudioSource> m_CurrentBGMSource, m_NextBGMSource, m_PatternSource;
    std::array<engine::Ref<engine::AudioSource>, kPool> m_AudioEffectSources;
    std::map<AudioEffectEnum, engine::Ref<engine::AudioSource>> m_KeepAudioEffect;
    std::vector<engine::Ref<engine::AudioSource>> pauseAudioEffect;
    engine::Ref<Common::CustomTweenFloat> m_BGMFadeOut, m_BGMFadeIn;
    bool bgmIsPause_ = false, patternIsPause_ = false, m_IsFadeInBGM = false, machineLock_ = false;
};

}  // namespace Korvane::Bingo::Fennick
