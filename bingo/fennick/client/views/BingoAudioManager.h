#pragma once

#include "bingo/common/client/views/ITitleSounds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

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

    void PlayBGM(BGMListEnum value, bool isLoop);
    // Brings the music in on the second channel while the first fades out.
    void PlayBGMByFadeIn(BGMListEnum value, bool isLoop);
    // Resumes the current music.
    void PlayBGM(bool isLoop);
    void StopBGM();
    void SetBGMVolume(float value);
    void ResumePauseBGM(bool isPause);
    bool m_BGMIsPlaying() const;
    // The music heard now (the fading-in track once the fade has ended), or null.
    const std::shared_ptr<engine::AudioClip>& BGMClip() const;
    float BGMVolume() const;

    void PlayAudioEffect(AudioEffectEnum value);
    // The shared views' effects, on the pool by their values here.
    void PlayEffect(Client::TitleEffect effect) override;
    void StopMusic() override { StopBGM(); }
    void StopAllAudioEffect();

    void PlayPattern(PatternAudio value);
    void StopPattern();
    bool PatternIsPlaying() const;
    void ResumePausePatternAudio(bool isPause);
    // Pauses or resumes the music and the jingle together.
    void PauseResumeAllAudio(bool isPause);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioSource> m_CurrentBGMSource, m_NextBGMSource, m_PatternSource;
    std::array<engine::Ref<engine::AudioSource>, kPool> m_AudioEffectSources;
    bool m_BGMIsPause = false, m_PatternIsPause = false, m_IsFadeInBGM = false;
};

}  // namespace Korvane::Bingo::Fennick
