#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class SpriteSheetAnimation;
class TextMesh;
class Transform;
}  // namespace engine

class MotionBlurBingo;
class SequenceController;

namespace RIZori::Birrolet {
class IBonusResultSet;
}  // namespace RIZori::Birrolet

namespace Korvane::Bingo::Client {
class BonusBaseButton;
class BonusHitEffect;
class BonusPatternManager;
class BonusRollingWinOnRoundController;
class PBController;
}  // namespace Korvane::Bingo::Client

namespace Korvane::Bingo::Birrolet {

class BonusIdleState;
class BonusPlayState;
class BonusFinishState;
class BonusMainCardController;
class BonusStickTextureEffect;
class BonusBigBall;
class BonusPlayBall;

// The Birrolet bonus scene, 1600 units beside the base game behind the door: one triggering
// card's eight rounds of 35 balls, each round on a fresh card whose centre cells expand along
// their column when a ball hits them. It runs its own three-state machine (idle, play, finish);
// every figure comes from the model's bonus results, this only presents and adds them up.
class BonusGameManager : public engine::Behaviour, public Client::IBonusGameManager {
public:
    static constexpr int32_t kRounds = 8;
    static constexpr int32_t kBallsInRound = 35;
    static constexpr int32_t kCells = 15;
    static constexpr int32_t SPECIAL_HIT_CENTER_COUNT = 5;
    static constexpr float kMusicFadeSeconds = 0.8f;
    // A completed pattern of this id (RailTwoLine) or above also rolls up the round-win display.
    static constexpr int32_t m_ShowRollingRuleInt = 14;

    BonusGameManager();
    BonusGameManager(const BonusGameManager& other);
    ~BonusGameManager() override;

    // IBonusGameManager
    void BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) override;
    void RecoverToSomeRound(int32_t iRound) override;
    // The music on, or stopped.
    void SwitchBGM(bool on) override;
    // The music fades in (true) or, with isPause, out while it runs on silently; without isPause
    // false stops it.
    void SwitchBGM(bool value, bool isPause);
    // The card's result stays up while the door closes over it; the next card's board is laid
    // out once that card's effect has ended.
    bool BeginsPlayGroundAfterCardEffect() const override { return true; }
    int32_t CurrentRound() const override { return m_iCurrentRound; }
    void FinishBonusGame() override;
    std::string Describe() const override;
    std::vector<std::string> ViewLines() const override;
    // The card's start once idle takes it; the result's close once it takes one.
    std::string AwaitedMove() const override;

    // The play state's steps.
    // Every pool ball home and the round's pacing back to its start; without the lock the next
    // round's card and balls are loaded and the round counter advances.
    void RefreshBalls(bool bIncludeLock);
    // The round's pacing, each frame: releases the ball whose win has been shown and launches the
    // next one once the ball before it has let it go.
    void PlayBall();
    // Every pool ball back home and hidden.
    void ResetAllBall();
    bool IsAllBallReached() const { return m_beAllReached; }
    // All 35 balls of a round are in their slots: the expanded columns play their end animation,
    // the regain sound plays, the card is cleaned (its cells stay locked), the balls go home and
    // the big ball hides.
    void EndRound();
    // The expanded columns' end animation still plays.
    bool IsShowingExpandingCellAnimation() const;
    // The column the last expanding ball opens: every cell of it is marked.
    void SetExpandCell();
    // The expanding ball's sequence: it burns, flies to its column's centre, and the column
    // expands. The flight and the expansion need a ball that expands; they answer false without.
    void PlayExpandingBallEffect(bool isSpeacialExpand);
    bool IsPlayingExpandingBallEffect() const { return m_IsPlayingExpandingBallEffect; }
    bool PlayGotoCenterEffect();
    // The big ball flies, shrinking to half, to the centre of the expanding column; the first ask
    // after it has arrived puts it back and answers false.
    bool IsPlayingGotoCenterEffect();
    // From the flight's start until the big ball is back.
    bool IsBigBallOut() const;
    bool PlayCenterEffect();
    // The card's expansion hides itself once its pass has played.
    bool IsPlayingCenterEffect() const;
    void ShowExpendEffectOver();
    // The round's fifth expanding hit opens the last column: its burning ball is the special one.
    bool IsToPlaySpecialHitCenter() const { return m_inHitCenterCount == SPECIAL_HIT_CENTER_COUNT; }
    bool IsCanBePlayExpanding() const;
    // The expanding hit is over: the balls run on, the held one to its call.
    void CheckResumeCenterEffect();
    // Every flying ball holds (bSetFlag: the game itself holds them, so a pause must not let
    // them go) or runs again.
    void StopAllBalls(bool bSetFlag);
    void ResumeAllBall();
    void PlayCellRegainSound();
    int32_t iCurrentExpandingBallIndex() const { return m_iCurrentExpandingBallIndex; }
    // The pool ball of the last expanding hit, or null.
    BonusPlayBall* CurrentExpandingBall() const;
    // The ball callbacks: its first check (true when it hits an expanding cell and holds), its
    // call (the patterns it completes), the next ball may go, it has arrived.
    bool PlayBallHitCenter(BonusPlayBall* ball);
    bool PlayBallHitCB(BonusPlayBall* ball);
    bool PlayNextBallCB(BonusPlayBall* ball);
    bool PlayBallReachedCB(BonusPlayBall* ball);
    // Each frame for a called, held ball: true once every pattern it completed has been shown,
    // each for the length of its sound, and the ball has been let go.
    bool CheckResumeBall(int32_t id);
    const std::vector<engine::Ref<BonusPlayBall>>& AllBalls() const { return m_AllBalls; }
    // The pattern being shown for a called ball, -1 while none.
    int32_t ShowingPattern() const { return showingPattern_; }
    // The called ball whose patterns are being shown while every ball waits, -1 while none.
    int32_t iCurrentHitBall() const { return m_iCurrentHitBall; }
    // The won amount of the card so far, in credits.
    int32_t CurrentWinNumber() const { return m_iCurrentWinNumber; }
    // Balls launched in this round.
    int32_t CurrentBall() const { return m_iCurrentTarget; }
    int32_t iCurrentCardID() const { return m_iCurrentCardID; }
    int32_t iExpandingColumn() const { return m_iExpandingColumn; }
    const std::array<bool, kCells>& Marked() const { return m_ary_bMarked; }
    const std::array<int32_t, kCells>& CellNumbers() const { return m_ary_iCellNumber; }
    Client::GameState CurrentBonusState() const;
    Client::GameStateBase::Machine* Machine() const { return m_FSM.get(); }
    BonusIdleState* IdleState() const { return m_IdleState.get(); }
    BonusPlayState* PlayState() const { return m_PlayState.get(); }
    BonusFinishState* FinishState() const { return m_FinishState.get(); }
    // The start button was pressed (its object's named message "OnButtonClick").
    void OnButtonClick();
    void ShowHint(bool shown);
    void ShowStartButton(bool shown);
    // The start button's own component, when the scene gives it one.
    Client::BonusBaseButton* StartButton() const;
    // The card's result: bonus win, the base game's win and their sum, with its sound. Once
    // shown it stays until the card closes; the player may close it once the sound has ended.
    void ShowAndPlayFinishWon();
    bool IsFinishShowWon() const;
    int32_t iBonusWinNumber() const { return m_iBonusWinNumber; }
    // A pause asked for by the machine lock or by the scene: the balls, the sounds and the
    // effects hold from the end of the frame until it is lifted.
    void OnMachineLock(bool value);
    void SetPauseGame(bool bPause) { m_bPauseFlag = bPause; }
    bool IsPlayingGame() const { return m_bPlayingGame; }
    // The expanding ball's sequence tells when to shake: the burning ball as it starts shaking,
    // the camera as the ball bottoms out.
    void ExpandingBallEffectCallBackEventHandler(const std::string& info);
    void ExpandingBallEffectOnCompleteHandler(const std::string& info);

    // Scene values.
    engine::Ref<engine::GameObject> m_BonusHint, m_BonusStartButton;
    engine::Ref<engine::TextMesh> RoundText, WinText;
    // The round being played, and the running bonus win in credits and in money.
    engine::Ref<engine::TextMesh> m_RoundCount, m_CurrentWinBoardText, m_CurrentWinMoneyText;
    engine::Ref<BonusMainCardController> m_CardManager;
    engine::Ref<Client::BonusPatternManager> m_PatternManager;
    engine::Ref<Client::BonusRollingWinOnRoundController> m_RollingWinOnRound;
    engine::Ref<BonusBigBall> m_BigBall;
    // The ball pool: the template copied 35 times under BonusBalls, and the parent of the 35 slot
    // markers, each named "<anything>_<round position>".
    engine::Ref<engine::GameObject> m_BallPrefab, BonusBalls, m_oBallSetRoot;
    std::shared_ptr<engine::AudioClip> m_DealBallClip, m_HitBallClip, CellRegainClip;
    // The big ball's flight to its column and the column's expansion.
    std::shared_ptr<engine::AudioClip> BallFlyingClip, CellExpandingClip;
    // One sound per pattern id: a called ball's patterns are shown one after the other, each for
    // the length of its sound, while every flying ball waits.
    std::vector<std::shared_ptr<engine::AudioClip>> m_PatternAudioClips;
    std::shared_ptr<engine::AudioClip> BGM;
    engine::Ref<engine::GameObject> m_ResultPanel;
    // The black cover stays over the bonus scene from a card's start until its result shows.
    engine::Ref<engine::GameObject> m_Splash, m_SplashBlack;
    engine::Ref<engine::TextMesh> m_BonusWinText, m_GameWinText, m_TotalWinText;
    engine::Ref<engine::AudioSource> m_AudioSource;
    std::shared_ptr<engine::AudioClip> m_BonusResultClip;
    // The burning ball's sequences: the fifth expanding hit of a round plays its own.
    engine::Ref<SequenceController> m_ExpandingBallEffect, The5thExpandingBallEffect;
    engine::Ref<engine::GameObject> BurningObject, The5thBurningObject, m_CameraShake;
    float ShakeStrength = 0;
    int32_t BurningVibrato = 0;
    // The special hit (hidden until the scene plays it).
    engine::Ref<BonusStickTextureEffect> m_SpecialHitEffect;
    // The hit flash: hidden as the manager wakes, and no step of the card plays it.
    engine::Ref<Client::BonusHitEffect> m_HitEffect;
    // Blurs the big ball's flight to its column only; unlinked, the scene's
    // "CameraMotionBlur_1600*900" carries it.
    engine::Ref<MotionBlurBingo> m_MotionBlurEffect;
    // Optional: plays once when a ball completes the last pattern (the blackout), then hides.
    engine::Ref<engine::SpriteSheetAnimation> m_BingoTreasure;
    // The scene's "CameraMain_1600*900", found as the manager wakes.
    engine::Camera* MainCamera() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class CenterEffect { None, Burning, GotoCenter, Center };
    void PauseBonueGame();
    void SwitchMotionBlur(bool on);
    void OnBingoTreasureComplete(const std::string& clip);
    void ResumeBonusGame();
    void SubscribeSequences(bool subscribe);
    SequenceController* PlayingSequence() const;
    void SetUp();
    void CreateBallPool();
    void SetRoundData();
    // The running win after a pattern's pay, in credits per credit bet.
    void AddBonusWinEachPattern(int32_t iAdd);
    void ShowPattern(BonusPlayBall& ball, size_t which);
    void MarkCalled(int32_t number);
    void ShowCard();
    void ShowWin();
    void ShowRoundCount(int32_t round);
    bool IsResultShowing() const;
    const RIZori::Birrolet::IBonusResultSet* BonusResult() const;
    int32_t RoundWon(int32_t round) const;

    // The game controller, found once and then held: looking it up searched the scene every frame.
    Client::PBController* Controller();

    engine::Ref<Client::PBController> controller_;
    engine::Ref<engine::Camera> m_Camera;
    std::shared_ptr<Client::GameStateBase::Machine> m_FSM;
    std::shared_ptr<BonusIdleState> m_IdleState;
    std::shared_ptr<BonusPlayState> m_PlayState;
    std::shared_ptr<BonusFinishState> m_FinishState;
    int32_t m_iCurrentCardID = -1;
    int32_t m_iCurrentRound = 0;
    int32_t m_iAccumulationWon = 0;
    int32_t m_iCurrentWinNumber = 0;
    int32_t m_iBonusWinNumber = 0;
    int32_t m_iExpandingColumn = -1;
    // The round's pacing: the pool ball being launched or handled, balls launched (the round
    // position of the next), balls arrived, the called ball whose patterns show, the ball whose
    // expanding sequence runs (-1 while none) and the round's expanding hits so far. Pool balls
    // go in order, so a ball's pool index is its round position.
    int32_t m_iCurrentPlayBallIndex = -1;
    int32_t m_iCurrentTarget = 0;
    int32_t m_inReachedball = 0;
    bool m_beAllReached = false;
    int32_t m_iCurrentHitBall = -1;
    int32_t m_iCurrentExpandingBallIndex = -1;
    int32_t m_inHitCenterCount = 0;
    bool m_bOriStopAllBall = false;
    int32_t showingPattern_ = -1;
    engine::Ref<BonusPlayBall> m_CurrentExpandingBall;
    std::vector<engine::Ref<BonusPlayBall>> m_AllBalls;
    std::vector<engine::Ref<engine::Transform>> m_BallSetDummys;
    // The loaded round, by ball position: numbers, completed patterns with their pays, and the
    // column an expanding ball opens (-1 for the others).
    std::array<int32_t, kBallsInRound> m_iEachRoundNumber{};
    std::array<std::vector<int32_t>, kBallsInRound> m_ivWonPattern, m_ivWonPatternPay;
    std::array<bool, kBallsInRound> m_ary_bHasExpandingBallIdx{};
    std::array<int32_t, kBallsInRound> m_ivCurrentColumn{};
    bool roundLoaded_ = false;
    bool specialExpand_ = false;
    bool m_IsPlayingExpandingBallEffect = false;
    bool m_bPlayingGame = true, m_bPauseFlag = false, m_bPlayingAudio = false;
    engine::Ref<engine::AudioSource> m_PauseingAudio;
    CenterEffect centerEffect_ = CenterEffect::None;
    std::array<bool, kCells> m_ary_bMarked{};
    std::array<int32_t, kCells> m_ary_iCellNumber{};
};

}  // namespace Korvane::Bingo::Birrolet
