/*
 * Ties the separate views of the mini game (card grid, angel, arrows, pool, ranking, win board,
 * sounds) to one state value. Data comes in through OnNotify and the setters, and ChangeState
 * moves the show between its states, for which there are five private actions. The two endings are
 * coroutines, so they can spread over several frames. Views are held through Ref and the model
 * through a weak pointer; either may be gone when a later step runs, so both have to be resolved
 * at the moment of use.
 */
#pragma once

#include "bingo/base/INotification.h"
#include "bingo/common/CustomTweenColor.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/minigame/IMiniGameModel.h"
#include "bingo/common/minigame/MiniGameAngelController.h"
#include "bingo/common/minigame/MiniGameArrowContainner.h"
#include "bingo/common/minigame/MiniGameAudiosController.h"
#include "bingo/common/minigame/MiniGameCardGridContainner.h"
#include "bingo/common/minigame/MiniGameJackPotPoolUI.h"
#include "bingo/common/minigame/MiniGameRankingController.h"
#include "bingo/common/minigame/MiniGameWinnerBoard.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/runtime/Decimal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Common {

// Stored in scene files; do not renumber.
enum class EMiniGameState { Idle = 0, Into = 1, Shooting = 2, Winner = 3, Lose = 4 };

// The jackpot mini game's show: the angel flies in, shoots an arrow for every jackpot ball the
// hall deals (21003), and the show ends with the win (21004) or without it (21018). Every outcome
// comes from the hall; the controller only presents it.
class MiniGameController : public engine::Behaviour, public INotification {
public:
    // In the .NET style of format strings, N2 means grouped thousands with two decimals: 1234.5
    // reads 1,234.50.
    static constexpr const char* FORMAT_CreditMoneyFormat = "N2";

    EMiniGameState m_State = EMiniGameState::Idle;
    engine::Delegate<void()> OnPlayOver;
    engine::MulticastDelegate<void()> OnDestroyAction;
    engine::Ref<MiniGameCardGridContainner> m_CardGrid;
    engine::Ref<MiniGameAngelController> m_Angel;
    engine::Ref<MiniGameArrowContainner> m_ArrowContainner;
    // Its rolling amount starts from the board's own default money, not from zero, so the won
    // amount has to be handed to it.
    engine::Ref<MiniGameWinnerBoard> m_WinnerBoard;
    engine::Ref<MiniGameAudiosController> m_Audio;
    // Setting a rank there only stores it. The entry shown changes when StartShowRanking is
    // called, so the two calls belong together in that order.
    engine::Ref<MiniGameRankingController> m_Ranking;
    // Its label has zero scale from Start until StartPlayJackPotPoolAnimation, so a pool number
    // set before then is written but not yet seen.
    engine::Ref<MiniGameJackPotPoolUI> m_PoolNumber;
    std::vector<engine::Ref<CustomTweenColor>> m_NormalBackground;
    std::vector<engine::Ref<CustomTweenColor>> m_SqueezeBackground;
    engine::Ref<CustomTweenColor> m_WinBackground;
    engine::Ref<engine::SpriteSheetAnimation> m_WinBackgroundAnimation;
    std::string m_WinBackgroundClip;
    engine::Ref<CustomTweenColor> m_ForceBalck;
    engine::Ref<CustomTweenFloat> m_CreditRolling;
    engine::Ref<engine::TextMesh> m_ScoreText;
    engine::Ref<engine::TextMesh> m_CreditText;
    std::vector<int32_t> m_CardNumberFormServer;
    std::vector<int32_t> m_ShootNumberFormServer;
    // Decimal keeps money fractions such as 0.1 exact, which a float cannot.
    engine::Decimal m_CurrentCredit;
    int32_t m_currentWinnerMoney = 0;
    bool m_InSqueezeShoot = false;
    // Maps a state to the member function for entering it. A pointer to member names no object, so
    // it has to be called on a controller, and entries stay valid for a copy.
    std::map<EMiniGameState, void (MiniGameController::*)()> m_StateIntoFunctions;
    std::vector<int32_t> testCardNumList;
    std::vector<int32_t> testShootNumList;

    MiniGameController();
    MiniGameController(const MiniGameController& other);

    // The title's model; held weakly, so a released model is never called.
    void SetModel(std::weak_ptr<IMiniGameModel> model) { model_ = std::move(model); }

    // WaitToMiniGameBoardControl calls this with Into once the mini game scene is current, which
    // begins the show.
    void ChangeState(EMiniGameState state);
    void OnNotify(const Notification& notify) override;
    void SetCardNumber(const std::vector<int32_t>* nums);
    void SetShootNumber(const std::vector<int32_t>* shootNumber);
    // Only stores the amount; no text changes here, so whatever shows the win has to read the
    // field after this call.
    void SetWinnerMoneyData(int32_t money) { m_currentWinnerMoney = money; }
    void SetCurrentCredit(int32_t money);
    void SetCurrentPoolNumber(int32_t poolnumber);
    bool InSqueezeShoot() const { return m_InSqueezeShoot; }
    void SetInSqueezeShoot(bool value);
    void PlayTweenColor(const std::vector<engine::Ref<CustomTweenColor>>& tweens);
    void RevertPlayTweenColor(const std::vector<engine::Ref<CustomTweenColor>>& tweens);
    void Reset();

    static std::string DecimalToMoneyStringForN2(const engine::Decimal& value);
    // A float holds every whole number exactly only up to 16,777,216. Larger amounts may already
    // be rounded when they arrive, so use the Decimal form where the exact value matters.
    static std::string FloatToMoneyStringForN2(float value);
    static std::string IntToMoneyString(int64_t value);
    int32_t MonveyToCreditForDenom(const engine::Decimal& value) const;

    // Developer aids.
    void TestCreateCardNumber();
    void TestCreateTestShootNumber();
    static int32_t RandomNumber(int32_t min, int32_t max, const std::vector<int32_t>& list);
    void TestNextPlay();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Entering Idle does nothing, yet the state still has a function of the same signature as the
    // others.
    void IdleAction() {}
    void IntoAction();
    void ShootingAction();
    void WinnerAction();
    void LosserActiion();
    void OnAngelIntoAnimationComplect(const std::string& name);
    engine::Delegate<void(const std::string&)> IntoCompleteHandler();
    void StartShoot(int32_t number);
    void ReadyToShootNumberGrid(MiniGameNumberGrid* target);
    void ShootArrow(MiniGameNumberGrid* target);
    // The clip is named by pointer to member, so one function serves any clip field of the audio
    // controller, and the field is read only once an audio controller object is at hand.
    void PlayEffect(std::shared_ptr<engine::AudioClip> MiniGameAudiosController::*clip);
    float ClipLength(std::shared_ptr<engine::AudioClip> MiniGameAudiosController::*clip) const;
    void OnCreditRolling(float value);
    void OnCreditRollingFinish();
    void OnWinBackgroundColor(engine::Color color);
    engine::Coroutine PlayWinnerProcess();
    engine::Coroutine PlayLoserProcess();
    engine::Coroutine TestPlayLoser();
    bool ModelHolds() const;
    void ReportMissingViews() const;

    // Lock this for each use and test the result; keeping the locked pointer would prolong the
    // model's life.
    std::weak_ptr<IMiniGameModel> model_;
};

}  // namespace Korvane::Bingo::Common
