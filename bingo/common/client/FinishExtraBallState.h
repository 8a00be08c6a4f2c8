#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {

// Closes the extra-ball phase and moves on to the bonus game or the settlement.
class FinishExtraBallState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void Exit() override;
};

}  // namespace Korvane::Bingo::Client
