#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/client/GameState.h"
#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "bingo/quenmoor/client/views/BonusBaseButton.h"
#include "bingo/quenmoor/client/views/BonusBigBall.h"
#include "bingo/quenmoor/client/views/BonusExtraBall.h"
#include "bingo/quenmoor/client/views/BonusHitEffect.h"
#include "bingo/quenmoor/client/views/BonusMainCardController.h"
#include "bingo/quenmoor/client/views/BonusPatternManager.h"
#include "bingo/quenmoor/client/views/BonusPlayBall.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/TextMesh.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace RIZori::Quenmoor {
class IBonusResultSet;
class PBBonusCard;
}  // namespace RIZori::Quenmoor

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

class BonusDescState;
class BonusFinishState;
class BonusIdleState;
class BonusPlayState;

// The bonus side of the Quenmoor scene: builds and drives the bonus machine, prepares the
// playfield for each card that won a bonus, deals each round's 27 balls, pays what they and the
// locked cells complete, resolves the three extra-ball picks and rebuilds an interrupted bonus.
// Every figure comes from the model's bonus results; this only presents and adds them up.
class BonusGameManager : public engine::Behaviour, public IBonusGameManager, public INotification {
public:
    static constexpr int32_t kPoolBalls = 60;
    static constexpr int32_t kExtraBalls = 24;
    static constexpr int32_t kBallsInRound = 27;
    static constexpr int32_t kSlots = 30;
    static constexpr int32_t kAudioPool = 10;

    BonusGameManager();
    BonusGameManager(const BonusGameManager& other) = default;
    ~BonusGameManager() override;

    // IBonusGameManager
    void BeginPlayGround(int32_t iCard, int32_t iBaseWinNumber) override;
    void RecoverToSomeRound(int32_t round) override;
    void RecoverToSomeRound(int32_t round, const std::vector<int32_t>& extraballPosition, int32_t currentWon);
    void SwitchBGM(bool value) override;
    int32_t CurrentRound() const override { return m_iCurrentRound; }
    void SetBigBallState(eBigBallState state) override;
    void ShowBonusButtons(bool play, bool extra) override;
    void PlayButtonPressSound() override { PlaySound(m_SoundBtPress); }
    void FinishBonusGame() override;
    // The card's start, each round's start, each of the three extra-ball picks, the result's close.
    std::string AwaitedMove() const override;
    // While the bonus waits for the player, what a touch takes: the start button, the extra-ball
    // button once it takes a press, the face-down extra balls a pick may take.
    std::string taps() const override;

    void OnNotify(const Notification&) override {}

    void RefreshBalls(bool bIncludeLock);
    void SetRoundData();
    void SetBonusWinEachRound(int32_t iRound);
    void PlayBall(bool isSkipAnimation);
    void PlayLockBallHitPattern();
    bool IsFinishLockBallHitPattern() const { return m_iCurrentBigWonPattern == -1; }
    bool IsLockedBallHitPattern() const { return true; }
    bool IsAllBallReached() const { return m_beAllReached; }
    void ShowBigBall(bool bShow);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayClipFromAudioPool(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowAndPlayFinishWon();
    bool IsFinishShowWon() const;
    bool IsBingoInFinishRound() const { return m_IsBingo && m_iCurrentRound == 8; }
    bool IsPlayedAllRound() const { return m_iCurrentRound == 8 && m_iCurrentClickExtraBall > 2; }
    int32_t CurrentWinNumber() const { return m_iCurrentWinNumber; }
    int32_t BonusWinNumber() const { return m_iBonusWinNumber; }
    int32_t GetSomeRoundSomeBallPattenPay(int32_t round, int32_t ballId) const;
    void AddBonusWinEachPattern(int32_t iAdd);
    bool CheckResumeBall(int32_t id);
    void StopAllBalls();
    void ResumeAllBall();
    void OnMachineLock(bool value);
    std::string AddCommonLogByMoney(const std::string& value) const;

    // Extra balls.
    void BeginClickExtraBall() { m_iCurrentClickExtraBall = 0; }
    int32_t GetCurrentClickBallIndex() const { return m_iCurrentClickExtraBall; }
    void SetCurrentClickBallIndex(int32_t picks) { m_iCurrentClickExtraBall = picks; }
    void ClickExtraBall(BonusExtraBall* extraBall);
    BonusExtraBall* CheckExtralBallClick();
    // A touch on the extra-ball button this frame, taken once.
    bool TakeExtraButtonTouch();
    void TouchExtraButton();
    BonusExtraBall* GetNotShowExtraball() const;
    void BeginAllExtraBall(bool checkIsShowBall);
    void ChangeAllExtraBallViewType(BonusExtraBall::ViewType type, bool checkIsShowBall);
    void ShowExtraBall(BonusExtraBall* bextra);
    void PlayLockBall(int32_t iNumber);
    bool IsFinishMoveBigBall(int32_t ballNumber);
    bool PlayHitEffect(int32_t iNumber);
    bool CheckFinishHitEffect();
    bool PlayLockCell(int32_t iNumber);
    void PlayBallHitExtraball(BonusExtraBall* ball);
    bool CheckResumeExtraBall(BonusExtraBall* ball);
    void SetExtraButtonEnabled(bool on);

    // Views and state for the play state and for tests.
    BonusMainCardController* Card() const { return m_CardManager.Get(); }
    BonusPatternManager* Patterns() const { return m_PatternManager.Get(); }
    BonusBigBall* BigBall() const { return m_BigBall.Get(); }
    BonusExtraBall* ExtraBall(int32_t i) const;
    BonusPlayBall* PoolBall(int32_t i) const;
    BonusPlayState* PlayState() const { return m_PlayState.get(); }
    GameState CurrentBonusState() const;
    GameStateBase::Machine* Machine() const { return m_FSM.get(); }
    engine::AudioSource* MainSource() const { return m_AudioSource.Get(); }
    bool Rocovering() const { return m_Rocovering; }
    bool IsSetUp() const { return setUp_; }
    int32_t iCurrentCardID() const { return m_iCurrentCardID; }

    // Scene values.
    engine::Ref<BonusPatternManager> m_PatternManager;
    engine::Ref<BonusMainCardController> m_CardManager;
    engine::Ref<engine::GameObject> m_oBallSetRoot;
    engine::Ref<engine::GameObject> m_oBallLockRoot;
    engine::Ref<engine::GameObject> m_BallPrefab;
    engine::Ref<engine::GameObject> m_ExtraBallPrefab;
    engine::Ref<engine::GameObject> m_BonusBGMAudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> m_PatternAudioClips;
    engine::Ref<engine::AudioSource> m_AudioSource;
    std::shared_ptr<engine::AudioClip> m_DealBallClip, m_HitBallClip, m_BonusResultClip, m_RoundEndClip;
    std::shared_ptr<engine::AudioClip> ExtraBallInitialClip, BuyExtraBallClip, m_SoundLockNumber;
    std::shared_ptr<engine::AudioClip> m_BGMSound0, m_BGMSound1, m_BGMSound2;
    std::shared_ptr<engine::AudioClip> m_HitLockAudioEffect, m_RoundEndAudioEffect, m_RoundStartShowLock,
        m_SoundBtPress;
    engine::Ref<BonusBigBall> m_BigBall;
    engine::Ref<engine::GameObject> m_BigBallLocker;
    engine::Ref<engine::GameObject> m_UIWonObject;
    engine::Ref<engine::TextMesh> m_BonusWinText, m_GameWinText, m_TotalWinText, m_RoundCount;
    engine::Ref<engine::TextMesh> m_CurrentWinBoardText, m_CurrentWinMoneyText;
    engine::Ref<BonusHitEffect> m_HitEffect;
    engine::Ref<BonusBaseButton> m_BtnRoundStart;
    int32_t m_ShowRollingRuleInt = 12;
    engine::Ref<BonusRollingWinOnRoundController> m_RollingWinOnRound;
    float RoundIntervalTime = 2.5f;
    engine::Ref<engine::GameObject> BonusBalls, ExtraBalls;
    engine::Ref<engine::GameObject> BonusButtonPlay, BonusButtonExtra;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool CheckSceneValues();
    void SetUpBallSlots();
    void SetUpExtraBalls();
    void SetUpPlayBalls();
    void InitGameState();
    void UpdateWinMeters();
    // A won pattern: its sound and its light (HitPattern), then its win and, for a big one, the
    // rolling of its prize (CreditPattern).
    void PayPattern(int32_t pattern, int32_t pay);
    void HitPattern(int32_t pattern);
    void CreditPattern(int32_t pattern, int32_t pay);
    std::shared_ptr<engine::AudioClip> PatternClip(int32_t pattern) const;
    const std::vector<int32_t>* WonPatterns(int32_t index) const;
    const std::vector<int32_t>* WonPays(int32_t index) const;
    // Pays and shows the next won pattern of the ball (id i, number `number`) whose hit it
    // counts; false once every pattern it won has been paid.
    template <class Ball>
    bool PayNextWonPattern(Ball& ball, int32_t i, int32_t number);
    // The first pattern the ball (id i) won, with its pay, its hit counted; none when it won none.
    template <class Ball>
    std::optional<std::pair<int32_t, int32_t>> TakeFirstWonPattern(Ball& ball, int32_t i);
    void RoundStartClicked() { RoundStartOnClick.Invoke(); }
    bool PlayBallHitCB(BonusPlayBall* ball);
    bool PlayBallReachedCB(BonusPlayBall* ball);
    bool PlayBallFinishLockCB(BonusPlayBall* ball);
    bool PlayNextBallCB(BonusPlayBall* ball);
    void TouchExtraBall(BonusExtraBall* ball);

    int32_t m_iCurrentCardID = 0;
    std::shared_ptr<GameStateBase::Machine> m_FSM;
    std::shared_ptr<BonusIdleState> m_IdleState;
    std::shared_ptr<BonusPlayState> m_PlayState;
    std::shared_ptr<BonusDescState> m_DescState;
    std::shared_ptr<BonusFinishState> m_FinishState;
    engine::Ref<engine::GameObject> m_GUI;
    engine::Ref<PBController> m_PBController;
    int32_t m_iCurrentPlayBallindex = -1;
    int32_t m_iCurrentTarget = 0;
    int32_t m_iCurrentFinishLockNumber = 0;
    int32_t m_inReachedball = 0;
    bool m_beAllReached = false;
    bool m_IsBingo = false;
    const RIZori::Quenmoor::IBonusResultSet* m_BonusResult = nullptr;
    int32_t m_iCurrentRound = -1;
    bool m_ShouldStopAllBall = false;
    std::array<engine::Ref<engine::Transform>, kSlots> m_BallSetDummys;
    std::array<engine::Ref<BonusPlayBall>, kPoolBalls> m_AllBalls;
    std::array<engine::Ref<BonusExtraBall>, kExtraBalls> m_AllExtraBalls;
    int32_t m_iCurrentClickExtraBall = 0;
    engine::Ref<engine::AudioSource> m_PauseingAudio;
    const RIZori::Quenmoor::PBBonusCard* m_curPBCardData = nullptr;
    std::array<int32_t, kSlots> m_iEachRoundNumber{};
    int32_t m_iCurrentHitBall = -1;
    int32_t m_iCurrentBigWonPattern = -1;
    int32_t m_iBaseWinNumber = 0;
    int32_t m_iCurrentWinNumber = 0;
    int32_t m_iBonusWinNumber = 0;
    std::vector<engine::Ref<engine::AudioSource>> m_SimpleAudioSPool;
    engine::Ref<BonusExtraBall> m_CurrentClckedExtraBall;
    bool m_Rocovering = false;
    bool m_BigBallMoveOver = false;
    bool setUp_ = false;
    engine::Ref<BonusExtraBall> touchedBall_;
    int32_t touchFrame_ = -10;
    int32_t buttonTouchFrame_ = -10;
    engine::Delegate<void(bool)> machineLock_;
    engine::Delegate<void()> roundStartClicked_;
};

}  // namespace Korvane::Bingo::Quenmoor
