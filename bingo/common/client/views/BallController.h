#pragma once

#include "bingo/common/client/views/BallEnterData.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/client/views/IBallController.h"
#include "bingo/common/client/views/ITitleSounds.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/BoxedRecord.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "ui/effects/SequenceController.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

class BingoBallEnter;

// What a title's ball set does its own way, as the title's scene gives it.
struct BallSetRules {
    // A dealt ball the model squeezes is first shown on the big ball, its squeeze clip run, before
    // it rolls in.
    bool squeezeDealtBalls = false;
    // In a manual squeeze the cabinet's "ExtraBall" button, once `squeezeFirstTimeTo` has passed,
    // skips to the squeeze's end as the touch skip does.
    bool buttonSkipsSqueeze = false;
    // The blackout jackpot's win raises its show (notice 21017); a title without one leaves the
    // board down.
    bool playsBlackoutShow = true;
    // Each announcement that closes the one before also takes the blackout-jackpot show down.
    bool announcementsEndBlackoutShow = false;
    // The play press while dealing switches one-by-one dealing when it is off (or the dealt balls
    // are out); without it the press only brings the next ball of a one-by-one deal, and only
    // once the announcement sound is quiet.
    bool playNextBallTogglesOneByOne = true;
    // The play press while dealing deals the next ball at once, one by one or not, unless a
    // pattern sound plays or is due (it goes before the setting above).
    bool playNextBallDealsAtOnce = false;
    // The wild ball tells the GUI "WildBall" as its show starts; otherwise once its full-screen
    // sequence has ended (or was cut short).
    bool wildBallTellsGuiFirst = false;
    // The card module's one-to-bingo alert is silenced ("Silent") by the wild ball's show, by the
    // touch that buys an extra ball, and by a bought ball's squeeze and announcements; the next
    // price gives it back.
    bool wildBallSilencesAlert = true;
    bool purchaseSilencesAlert = false;
    bool revealSilencesAlert = true;
    bool offerRestoresAlert = true;
    // The squeeze-bonus hint shows only while some card can still complete one of these patterns
    // one number away; empty, it follows the squeezing cards alone.
    std::vector<int32_t> hintBonusPatterns;
};

// The ball set: deals the 30 balls of a round one after another (each ball's arrival deals the
// next), pauses every ball in flight while the patterns a ball completes are announced, shows the
// latest ball on the big ball, and runs the extra-ball phase: price or free ball, purchase click,
// reveal, wild ball, the balls left unbought, and the recovery of an interrupted round.
class BallController : public engine::Behaviour, public IBallController {
public:
    // Fills the patterns ball `index` completes, in announcement order. Unset, the model answers.
    using PatternSource = std::function<void(int32_t index, std::vector<int32_t>& patterns)>;
    // Whether dealt ball `index` is squeezed. Unset, the model answers.
    using SqueezeSource = std::function<bool(int32_t index)>;

    int32_t totalBall_ = 30;
    int32_t totalExtraBall = 12;
    // The positions the view keeps a number for, and the most balls it counts: 42 unless the
    // title's tray says otherwise (a forty-ball tray may keep forty).
    int32_t numberSlots = 42;
    std::vector<engine::Ref<BingoBallEnter>> balls;
    engine::Ref<engine::GameObject> cardModule;
    engine::Ref<engine::GameObject> patterns;
    // The won-and-possible frame, told "NormalBallOver" with the cards and the patterns; found at
    // framePath beside the ball set when the scene names one there, else the frame is not told.
    engine::Ref<engine::GameObject> frame;
    std::string framePath;
    engine::Ref<engine::GameObject> bingoSign;
    engine::Ref<engine::Animation> bigBall;
    engine::Ref<engine::TextMesh> bigBallNumberText;
    engine::Ref<engine::TextMesh> ballCountText;
    std::shared_ptr<engine::AudioClip> dealSound, initialExtraBallSound;
    std::vector<std::shared_ptr<engine::AudioClip>> patternSounds;
    // The title's patterns: patternSounds holds one sound for each, then the jackpot's.
    int32_t PatternCount = 16;
    engine::Ref<engine::ParticleSystem> jackpotParticle;
    // The bingo effect: a blackout that an extra ball completes, where no jackpot is paid.
    engine::Ref<engine::ParticleSystem> m_BingoParticle;
    // Whether a message to the card module or the pattern panel without receiver is an error.
    bool requireReceiver = false;
    engine::Ref<SequenceController> fullscreenAnimation, freeBallAnimation, showWildBallAnimation,
        wildBallTextAnimation;
    engine::Ref<engine::TextMesh> extraBallCredit;
    engine::Ref<engine::GameObject> textCredit, textExtraBall;
    engine::Ref<engine::TextMesh> textSqueezeBall;
    engine::Ref<engine::SpriteRenderer> wildBallTextSprite;
    engine::Ref<engine::Collider> extraBallBlocker;
    float extraBallReadyOverDelay = 0.5f;
    engine::Ref<engine::Animation> SqueezeBonusDecorator;
    bool squeezeManually = false;
    float squeezeFirstTimeTo = 0.5f;
    std::shared_ptr<engine::AudioClip> slowSound, freeBallSound, wildBallSound, buyExtraBallSound;
    // The blackout-jackpot show; found beside the ball set under the jackpot meters when unset.
    engine::Ref<BlackoutJackpotBingo> m_clsBlackoutJackpotBingo;
    BallSetRules rules;
    // Length of the message panel's insufficient-extra-ball clip.
    float insufficientCreditClipLength = 1.5f;
    std::string ShowBonusHintAnimName = "_Mgs1ToBonus";
    std::string ShowBonusLightingName = "_MgsBonusLight";

    std::vector<int32_t> _numbers;
    std::vector<std::shared_ptr<BallSlowData>> slowData;
    int32_t _ballCount = 0;
    float speed = 1.5f;
    bool m_bTurbo = true;
    bool playBallOneByOne = false;
    bool m_bInSlow = false;
    BallEnterData m_cBallEnterData;
    int32_t m_iBallEnterDataSlowIndex = 0;
    std::vector<int32_t> m_ary_iBallIndexAndPatternIndex = std::vector<int32_t>(2);
    std::array<engine::Ref<SequenceController>, 4> m_ary_stAnimations;
    float m_fSqueezeLength = 0;
    bool m_bIsParticlePause = false;
    bool m_bISBingoParticlePause = false;
    bool IsPlayWild = false;
    bool m_bSetWildBall = false;
    int32_t m_iLastIndex = -1;
    bool m_bShowRemainExtraBall = false;
    bool m_bHasBeenTriggerSqueeze = false;
    float m_fSqueezeTime = 0;
    bool m_bSqueezing = false;
    // Which dealt balls had their squeeze shown this round.
    std::array<bool, 30> m_ary_bIsShowSqueeze{};
    bool m_bIsSqueezeInNormalBalling = false;
    PatternSource patternSource;
    SqueezeSource squeezeSource;

    BallController() = default;
    BallController(const BallController& other);
    // Also unsubscribes when the engine frees the component without its destroy hook.
    ~BallController() override;

    // IBallController
    void RecoverData(const std::vector<int32_t>& ary_iBallNumber) override;
    void RecoverData(const std::vector<int32_t>& ary_iBallNumber, int32_t iWidlBallPos) override;
    void RecoverData(const std::vector<int32_t>& ary_iBallNumber, const std::vector<int32_t>& ary_iRemainBallNumber,
                     const std::vector<int32_t>& ary_iRemainBallPos,
                     const std::vector<bool>& ary_iRemainBallWild) override;
    void SetNumbers(const std::vector<int32_t>& numbers) override;
    void IgnoreSFX() override;
    void APPUsePassSqueezing() override;
    int32_t ballCount() const override { return _ballCount; }
    engine::GameObject* frameObject() const override { return frame.Get(); }
    int32_t totalBall() const override { return totalBall_; }
    bool bInShow() const override { return m_bInSlow; }
    bool ExtraBallBlockerEnabled() const override;
    bool IsWildPlaying() const override { return IsPlayWild; }

    const std::vector<int32_t>& numbers() const { return _numbers; }
    void SetBallCount(int32_t value);
    bool bIsTurbo() const { return m_bTurbo; }
    bool bIsSqueezeInNormalBalling() const { return m_bIsSqueezeInNormalBalling; }
    // False when the scene lacks a part the ball set needs; it then does nothing.
    bool usable() const { return usable_; }
    const std::string& bigBallSpriteName() const;

    // Dealing and pattern pauses.
    virtual void PlayBall();
    void ReallyPlay();
    void Reached(int32_t index);
    void NormalBallOver();
    void Ready(int32_t index);
    void ReadyOver(int32_t index);
    void PlayPatternSFX();
    void PlayNextBall();
    void TogglePlayBallOneByOne();
    // The current ball's patterns not announced yet go to the cards' blackout claim only.
    void ClaimTheUnannounced();
    void ChangeSpeed(float s);
    void InitSpeed(float s);
    void Turbo() { m_bTurbo = !m_bTurbo; }
    void BallStandBy();
    void CleanBigBallArea();
    virtual void ToggleBigBallRednerer(bool on);
    virtual void ChangeBigBallSpriteByNumber(int32_t number);
    static std::string GetBallColumnSpriteNameByNumber(int32_t number);
    virtual void HideSequenceObjects();
    void OnMachineLock(bool locked);
    static int32_t GetColorIndexFromBallNumber(int32_t) { return 0; }

    // Extra, wild and free balls.
    void SetExtraBallCredit(uint32_t credit);
    void SetFreeBall();
    void LightRemainExtraBalls(bool on);
    void ExtraBallClicked(int32_t index);
    virtual void SetExtraBallData(const BallEnterData& data);
    void WaitAndSetExtraBallData(float wait, const BallEnterData& data);
    void WaitAndSetExtraBallDataPart2();
    virtual void WaitAndSetExtraBallDataPart3();
    virtual void SetWildBall(const BallEnterData& data);
    void SetWildBallDecided(const BallEnterData& data);
    void CloseMaskScreen();
    virtual void DisplayRemainExtraBall(const std::vector<BallEnterData>& records);
    void DrakTheRemainExtraBall();
    void Error(int32_t code);
    void EnableBall(int32_t index);
    void EnableExtraballBlocker();
    void DisableExtraballBlocker();
    void EnableReadyBingoSound();
    void DisableReadyBingoSound();
    virtual void EnableSqueezeBonusDecorator();
    virtual void DisableSqueezeBonusDecorator();
    void PlaySqueezeBonusLighting();
    void StopSqueezeBonusLighting();
    bool HasSqueezePattern() const;
    bool NotTriggerSqueezeYet() const { return _ballCount >= 30 && !m_bHasBeenTriggerSqueeze; }
    void RecoverWildBallStateSqueezeBonusDecorator();
    void RecoverGameEndSqueezeBonusDecorator();
    void PlayBlackoutJackpot();
    // Developer aids: rebuild `balls` from the children "Ball" + position; a price of 0 or 7700;
    // four sample balls left unbought.
    void setball();
    void Setlisten(bool);
    void SetExtraBallCredit0() { SetExtraBallCredit(0); }
    void SetExtraBallCredit2() { SetExtraBallCredit(7700); }
    void DisplayRemainExtraBall_UI();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::GameObject* Gui() const;
    // A message to the card module or the pattern panel, under the scene's receiver option.
    void ToCards(const char* message, const engine::Any& value = {}) const;
    // Sends the cards m_ary_iBallIndexAndPatternIndex.
    void ToCardsBallAndPattern(const char* message);
    void ToPatterns(const char* message, const engine::Any& value = {}) const;
    void ToBall(int32_t index, const char* message, const engine::Any& value = {}) const;
    BingoBallEnter* Ball(int32_t index) const;
    void FillWonPatterns(int32_t index, std::vector<int32_t>& patterns) const;
    // The whole card's pattern, the last one with a sound of its own.
    int32_t BlackoutPattern() const;
    float PatternSoundLength(int32_t pattern, bool blackoutJackpot) const;
    void ShowBigBall(bool on);
    void SqueezeHint(bool enableSound);
    // Some card can still complete one of the rules' bonus patterns one number away (always, when
    // the rules name none).
    bool BonusHintPossible() const;
    // The squeeze the hint was shown for has passed while a bonus pattern is still in reach.
    virtual void SqueezeHintLapsed() {}
    // "WildBall" to the GUI: the best-number prompt and the frame's hide follow it.
    void TellGuiWildBall() const;
    engine::Coroutine SquitBigBallBeforeReached();
    bool Squeezed(int32_t index) const;
    // A title's own squeeze show hooks in here.
    virtual void StartManualSqueeze(const BallEnterData& data);
    virtual void EndManualSqueeze(float wait);
    // Shows the big ball's squeeze clip as it stands `time` seconds in; the squeeze steps it by hand.
    void PoseSqueeze(float time);
    void OnFullscreenComplete(const std::string&);
    engine::AudioSource* audio() const { return audio_.Get(); }
    // A pattern jingle sounds, on the title's channel or the view's own.
    bool JinglePlaying() const;
    // Through the title's sound service where the scene has one, else `own` on the ball set's source.
    void PlayEffect(TitleEffect effect, const std::shared_ptr<engine::AudioClip>& own);

    bool usable_ = false;
    // This round's deal has begun: the balls are the round's own.
    bool dealBegun_ = false;
    engine::CoroutineHandle squeezeShow_;

private:
    engine::Ref<engine::AudioSource> audio_;
    engine::BoxedRecord<BallEnterData> ballRecord_;            // what a ball is sent as it is dealt
    engine::BoxedRecord<std::vector<int32_t>> patternRecord_;  // the ball and pattern the cards are shown
    bool subscribed_ = false;
};

}  // namespace Korvane::Bingo::Client
