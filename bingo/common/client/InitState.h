#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/net/DictionaryConvert.h"

#include <vector>

namespace Korvane::Bingo::Client {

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
    bool Turn(bool PBController::*rule) const;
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
