#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/net/DictionaryConvert.h"

#include <vector>

namespace Korvane::Bingo::Client {

// How a title's Init prepares the views and rebuilds a resumed round where the titles differ; the
// title's scene sets it on its controller ("init").
struct InitRules {
    // The cards go dark (DeactiveCard) before the round goes on.
    bool deactivatesCards = true;
    // Once in the resumed state, the card module plays its one-to-bingo alert again for the ball
    // reached.
    bool replaysOneToBingo = true;
    // The ball set redraws its squeeze decorators (wild ball, game end) and darkens the extra
    // balls left unbought at the game end.
    bool squeezesDecorators = true;
    // A wild-ball round sets the lower panel as leaving the wild-ball choice sets it.
    bool exitsPanelAtWildBall = true;
    // The won-and-possible frame is stood by with the round's other views.
    bool standsFrameBy = false;
    // The resumed round sets the balls' fast speed again as its views are rebuilt.
    bool setsBallSpeed = false;
    // The fast speed at Init goes to the last dealt balls only ("ChangeSpeed"), where elsewhere
    // every ball takes it ("InitSpeed").
    bool turboSpeedsLastDealtBalls = false;
    // An init with no round to resume, or with one at rest, has the credit view recover its
    // denomination and panel; a round at rest also announces the bet and gives it to the pattern
    // icons.
    bool atRestRecoversCredit = true;
};

// The first state: prepares the views, waits for the model's init-finished event, fills the
// meters and goes to Idle, or rebuilds an interrupted round and resumes it where it stopped.
class InitState : public GameStateBase {
public:
    explicit InitState(GameState iState);

    // The game time Init waits for the model's init-finished event before it gives the game up.
    static constexpr float kInitTimeout = 30.0f;

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void OnNotify(const Notification& notify) override;

    void ChangeSpeedToTurbo();
    void RecoverToExtraBall();
    void RecoverToWildBall();
    void RecoverToDealingBall();
    void RecoverToGameEnd();
    void RecoverBonusGame();
    bool HasBonusGames() const;

    const MessageDictionary& CreditRecord() const { return m_dic_CreditInfo; }
    // 0 empty, 1..60 a ball, -1 an extra-ball slot no longer for sale, 100 the wild ball.
    const std::vector<int32_t>& BallNumbers() const { return m_ary_iBallNumber; }

private:
    void OnInitFinish(bool recovered);
    void GiveUp();
    void FillRecord();
    void SendRecord();
    void RecoverOpening();
    void PlaceBoughtExtraBalls();
    void PostCardsAndBet();
    void ExtraBallPrice();
    void FrameNormalBallOver();
    void GameEndViews(bool gameEndForm, bool markRemain);
    // The title's recovery turns (its controller's settings); without a controller, every turn.
    bool Turn(bool InitRules::*rule) const;
    void DeactivateCards();
    void FrameStandBy();
    void ResetBallSpeed();
    void ReplayOneToBingo(int32_t ball);

    MessageDictionary m_dic_CreditInfo;
    float m_fSimInterval = 0;
    bool m_bIsExit = false;
    float waited_ = 0;
    bool givenUp_ = false;
    std::vector<int32_t> m_ary_iBallNumber = std::vector<int32_t>(42, 0);
};

}  // namespace Korvane::Bingo::Client
