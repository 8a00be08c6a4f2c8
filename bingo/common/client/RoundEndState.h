#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {

// Starts the next round at once under the controller's auto play, hands a pending jackpot to the
// jackpot state, or returns to Idle.
class RoundEndState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void UpdateState() override {}
    void OnNotify(const Notification& notify) override;
    bool CheckCreditSufficient() const;
};

}  // namespace Korvane::Bingo::Client
