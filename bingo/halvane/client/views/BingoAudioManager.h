#pragma once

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

namespace Korvane::Bingo::Halvane {

// The Halvane scene's one sound player: a music channel (with a second one a new track fades in
// on), a pattern-jingle channel that ducks the music while it plays, and pools of 30 effect and
// 30 battle-effect channels, all made once.
// Sounds are named by the values below, which index the scene's four clip lists.
class BingoAudioManager : public engine::Behaviour {
public:
    static constexpr size_t kPool = 30;
    static constexpr float kDuckedVolume = 0.1f;

    enum class BGMListEnum : int32_t {
        Sound_BaseLastPossible = 0,
        Sound_BaseScoring = 1,
        Sound_BaseExtraBallBG = 2,
        Sound_MiniGameBackgroundNormal = 3,
        Sound_MiniGameBackgroundSqueeze = 4,
        Sound_BonusBG01 = 5,
        Sound_BonusBG02 = 6,
        Sound_BonusBG03 = 7,
    };
    enum class AudioEffectEnum : int32_t {
        Sound_BaseButtonClick = 0,
        Sound_BaseChangeCard = 0,
        Sound_BaseChangeBet = 1,
        Sound_BaseOpenCard = 2,
        Sound_BaseInsertBill = 3,
        Sound_BaseScoringEnd = 4,
        Sound_BaseDealBall = 5,
        Sound_BaseSquintBall = 6,
        Sound_BaseInitialExtraBall = 7,
        Sound_BaseFreeBallPick = 8,
        Sound_BaseWildBall = 9,
        Sound_BaseBuyExtraBall = 10,
        Sound_MiniAngelArcheryNormal = 11,
        Sound_MiniAngelArcheryFinal = 12,
        Sound_MiniArrowFlyFinal = 13,
        Sound_MiniArrowFlyNormal = 14,
        Sound_MiniNumberHitFinal = 15,
        Sound_MiniNumberHitNormal = 16,
        Sound_MiniAngelFly = 17,
        Sound_MiniAngelSmile = 18,
        Sound_MiniAllTargetOS = 19,
        Sound_MiniGameScoring = 20,
        Sound_MiniGameScoringEnd = 21,
        Sound_MiniAniTransition = 22,
        Sound_MiniReadyToZorbane = 23,
        Sound_MiniReadyToZorbaneBGM = 24,
        Sound_MegaBingoBoard = 25,
        Sound_MegaBingoOs = 26,
        Sound_MegaWinBefore30BallsTurn = 27,
    };
    // Pattern id n plays Sound_WinPattern(n + 1).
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
        Sound_WinPattern13 = 12,
        Sound_WinPattern14 = 13,
        Sound_WinPattern15 = 14,
        Sound_WinPattern16 = 15,
        Sound_WinPattern17 = 16,
        Sound_WinPattern18 = 17,
        Sound_WinPattern19 = 18,
        Sound_WinPattern20 = 19,
        Sound_WinPattern21 = 20,
        Sound_MegaBingo = 21,
        Sound_WinBonusPattern = 22,
    };
    enum class BonusAudioEffectEnum : int32_t {
        Sound_BonusTransition = 0,
        Sound_BonusResult01 = 1,
        Sound_BonusResult02 = 2,
        Sound_BonusResult03 = 3,
        Sound_BonusHit01 = 4,
        Sound_BonusHit02 = 5,
        Sound_BonusHit03 = 6,
        Sound_BonusHitMiss = 7,
        Sound_BonusHitOutclass = 8,
        Sound_BonusBT = 9,
        Sound_BonusBTOpen01 = 10,
        Sound_BonusBTOpen02 = 11,
        Sound_BonusBTOpenKO = 12,
        Sound_OsRound1 = 13,
        Sound_OsRound2 = 14,
        Sound_OsRound3 = 15,
        Sound_OsLevelUp = 16,
        Sound_OsLevelWin = 17,
        Sound_OsFight = 18,
        Sound_BonusWinner = 19,
        Sound_BonusBattleBGM = 20,
        Sound_BonusBattleHit = 21,
        Sound_BonusBTTrigger = 22,
        Sound_BonusBTFly = 23,
        Sound_BonusBTFlyHit = 24,
        Sound_BaseLuckyPunchHit = 25,
        Sound_BonusCriticalHit = 26,
    };

    // How many names each enum has (AudioEffectEnum names 0 twice): the slots ManagerInit makes.
    static constexpr size_t kBGMNames = 8, kAudioEffectNames = 29, kPatternNames = 23, kBonusAudioEffectNames = 27;

    // Scene values, indexed by the enums above; the values are stored in scenes, so none is renumbered.
    std::vector<std::shared_ptr<engine::AudioClip>> BGMClipArray, AudioEffectClipArray, PatternClipClipArray,
        BonusAudioEffectClipArray;

    BingoAudioManager();
    BingoAudioManager(const BingoAudioManager& other);
    ~BingoAudioManager() override;

    // The scene's manager; logs and answers null when there is none.
    static BingoAudioManager* Instance();

    // The four clip lists anew, one empty slot per name of their enum.
    void ManagerInit();
    void PlayBGM(int32_t value, bool isLoop);
    void PlayBGM(bool isLoop);
    // Starts `value` on the second channel and fades it in over a second while the current track
    // fades out; then the two channels swap.
    void PlayBGMByFadeIn(int32_t value, bool isLoop);
    bool IsFadeInBGM() const { return m_IsFadeInBGM; }
    void StopBGM();
    bool BGMIsPlaying() const;
    const std::shared_ptr<engine::AudioClip>& BGMClip() const;
    void PlayAudioEffect(int32_t value);
    void StopAllAudioEffect();
    void PlayPattern(int32_t value);
    void StopPattern();
    bool PatternIsPlaying() const;
    void PlayBonusAudioEffect(int32_t value, bool isFadeIn = false);
    void StopAllBonusAudioEffect();
    std::shared_ptr<engine::AudioClip> GetBonusAudioEffectClip(int32_t value) const;
    // A battle effect through the scene's manager, when there is one.
    static void PlayBonus(BonusAudioEffectEnum value);
    // Its clip's length, 0 without a manager or a clip.
    static float BonusLength(BonusAudioEffectEnum value);
    void ResumePauseBGM(bool isPause);
    void ResumePausePatternAudio(bool isPause);
    void PauseResumeAllAudio(bool isPause);
    void OnMachineLock(bool value);
    // The clips now playing on the effect and the battle-effect channels.
    std::vector<std::shared_ptr<engine::AudioClip>> PlayingEffects() const;
    float BGMVolume() const;
    float NextBGMVolume() const;
    // Battle effects started with a fade-in that still play.
    size_t FadingInBonusEffects() const { return m_BonusAEList.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct BonusAudioEffectClipStruct {
        BonusAudioEffectEnum m_Key;
        engine::Ref<engine::AudioSource> m_Source;
        bool IsPlaying() const;
        void PlayFadeIn() const;
    };

    engine::Ref<engine::AudioSource> m_CurrentBGMSource, m_NextBGMSource, m_PatternSource;
    std::vector<BonusAudioEffectClipStruct> m_BonusAEList;
    bool m_IsFadeInBGM = false;
    std::array<engine::Ref<engine::AudioSource>, kPool> m_AudioEffectSources, m_BonusAudioEffectSources;
    std::vector<engine::Ref<engine::AudioSource>> pauseAudioEffect;
    bool m_BGMIsPause = false, m_PatternIsPause = false;
    bool subscribed_ = false;
};

}  // namespace Korvane::Bingo::Halvane
