#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/net/DictionaryConvert.h"

#include <vector>

namespace Korvane::Bingo::Client {

// Asks the model for the round's dealt balls and hands them to the ball view.
class StartDealingBallState : public GameStateBase {
public:
    explicit StartDealingBallState(GameState iState);

    void Enter() override;
    void Exit() override;
    void OnNotify(const Notification& notify) override;

    // 30 dealt numbers, then 12 extra-ball slots: 0 for sale, -1 where dealing stops.
    const std::vector<int32_t>& ary_iAllNormalBall() const { return m_ary_iAllNormalBall; }

private:
    void RequestBalls();
    void BallsReady();

    std::vector<int32_t> m_ary_iAllNormalBall = std::vector<int32_t>(42, 0);
    MessageDictionary m_dic_CreditInfo;
    bool m_bHasBeenStartDrawBall = false;
};

}  // namespace Korvane::Bingo::Client
