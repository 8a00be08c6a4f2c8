#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class TextMesh;
}  // namespace engine

class SequenceController;

namespace RIZori::Birrolet {
class IBonusResultSet;
class PBBonusCard;
}  // namespace RIZori::Birrolet

namespace Korvane::Bingo::Client {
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
    // A completed pattern of this id (RailTwoLine) or above also rolls up the round-win display.
    static constexpr int32_t m_ShowRollingRuleInt = 14;

    BonusGameManager();
    BonusGameManager(const BonusGameManager& other);
    ~BonusGameManager() override;

    // IBonusGameManager
    void BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) override;
    void RecoverToSomeRound(int32_t iRound) override;
    void SwitchBGM(bool on) override;
    int32_t CurrentRound() const override { return m_iCurrentRound; }
    void FinishBonusGame() override;
    std::string Describe() const override;
    std::vector<std::string> ViewLines() const override;

    // The play state's steps.
    // The next round's card and balls; the round counter advances.
    void RefreshBalls();
    // Lets the next ball go when its time has come; true when it hit a centre cell that expands.
    bool PlayBall(float deltaTime);
    // Every ball is out and the last one's patterns have shown.
    bool IsAllBallReached() const { return m_iCurrentBall >= kBallsInRound && m_iCurrentHitBall < 0; }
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
    bool IsBigBallOut() const { return centerEffect_ == CenterEffect::GotoCenter && bigBallOut_; }
    bool PlayCenterEffect();
    // The card's expansion hides itself once its pass has played.
    bool IsPlayingCenterEffect() const;
    void ShowExpendEffectOver();
    // The round's balls are all in: the expanded columns play their end animation, and the card
    // is cleaned for the next round once it has.
    void FinishRound();
    bool IsShowingExpandingCellAnimation() const;
    // The round's fifth expanding hit opens the last column: its burning ball is the special one.
    bool IsToPlaySpecialHitCenter() const { return m_inHitCenterCount == SPECIAL_HIT_CENTER_COUNT; }
    // The balls run on once the expanding ball's sequence is over.
    void ResumeAllBall() { m_iCurrentExpandingBallIndex = -1; }
    int32_t iCurrentExpandingBallIndex() const { return m_iCurrentExpandingBallIndex; }
    // The ball whose completed patterns are shown one after the other, each while its sound
    // plays; -1 while none. The balls wait meanwhile, and for an expanding ball its patterns
    // wait for its column's expansion.
    int32_t iCurrentHitBall() const { return m_iCurrentHitBall; }
    // The won amount of the card so far, in credits.
    int32_t CurrentWinNumber() const { return m_iCurrentWinNumber; }
    int32_t CurrentBall() const { return m_iCurrentBall; }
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
    engine::Ref<engine::TextMesh> RoundText, WinText, BigBallText;
    engine::Ref<BonusMainCardController> m_CardManager;
    engine::Ref<Client::BonusPatternManager> m_PatternManager;
    engine::Ref<Client::BonusRollingWinOnRoundController> m_RollingWinOnRound;
    // One sound per pattern id, played on m_AudioSource while the pattern is shown.
    std::vector<std::shared_ptr<engine::AudioClip>> m_PatternAudioClips;
    std::shared_ptr<engine::AudioClip> BGM;
    engine::Ref<engine::GameObject> m_ResultPanel;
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
    // Seconds between two balls, and of the big ball's flight to the expanding column.
    float BallInterval = 0.05f;
    float MovingDuration = 0.1f;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class CenterEffect { None, Burning, GotoCenter, Center };
    void PauseBonueGame();
    void ResumeBonusGame();
    void SubscribeSequences(bool subscribe);
    SequenceController* PlayingSequence() const;
    void FinishMoving();
    void SetUp();
    void ShowCard();
    void SetRoundData();
    void CallBall();
    void ReleaseBall();
    // The next pattern of the ball being shown: its pay, sound, board slot, roll and card blink.
    void ShowNextPattern();
    // True once the ball's patterns have all been shown and their sounds have ended.
    bool CheckResumeBall();
    void FinishRoundWin();
    void ShowWin();
    bool IsResultShowing() const;
    const RIZori::Birrolet::IBonusResultSet* BonusResult() const;
    const RIZori::Birrolet::PBBonusCard* RoundCard() const;
    int32_t RoundWon(int32_t round) const;

    // The game controller, found once and then held: looking it up searched the scene every frame.
    Client::PBController* Controller();

    engine::Ref<Client::PBController> controller_;
    std::shared_ptr<Client::GameStateBase::Machine> m_FSM;
    std::shared_ptr<BonusIdleState> m_IdleState;
    std::shared_ptr<BonusPlayState> m_PlayState;
    std::shared_ptr<BonusFinishState> m_FinishState;
    int32_t m_iCurrentCardID = -1;
    int32_t m_iCurrentRound = 0;
    int32_t m_iCurrentBall = 0;
    int32_t m_iAccumulationWon = 0;
    int32_t m_iCurrentWinNumber = 0;
    int32_t m_iBonusWinNumber = 0;
    int32_t m_iExpandingColumn = -1;
    int32_t m_iBigBall = 0;
    int32_t m_iCurrentHitBall = -1;
    bool ballCalled_ = false;
    size_t shownPatterns_ = 0;
    float m_fBallTime = 0;
    // The ball of the round (0 the first) whose sequence runs, -1 while none; the round's
    // expanding hits so far.
    int32_t m_iCurrentExpandingBallIndex = -1;
    int32_t m_inHitCenterCount = 0;
    bool specialExpand_ = false;
    bool m_IsPlayingExpandingBallEffect = false;
    bool m_bPlayingGame = true, m_bPauseFlag = false, m_bPlayingAudio = false;
    engine::Ref<engine::AudioSource> m_PauseingAudio;
    CenterEffect centerEffect_ = CenterEffect::None;
    bool bigBallOut_ = false, bigBallArrived_ = false;
    engine::Vector3 bigBallHome_, bigBallScale_;
    std::array<bool, kCells> m_ary_bMarked{};
    std::array<int32_t, kCells> m_ary_iCellNumber{};
};

}  // namespace Korvane::Bingo::Birrolet
