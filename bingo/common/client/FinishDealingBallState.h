#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {

// After the thirty balls: half a second before the extra balls on offer, else the bonus game or
// the settlement at once.
class FinishDealingBallState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void UpdateState() override;

private:
    float m_fWait = 0;
};

}  // namespace Korvane::Bingo::Client
