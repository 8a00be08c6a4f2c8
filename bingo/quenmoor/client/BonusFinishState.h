#pragma once

#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

// The result panel of a card's bonus game; a touch ends the card's bonus.
class BonusFinishState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void Exit() override;
    void UpdateState() override;

private:
    BonusIdleProtocol m_CheckExtraBallIdleTimmer;
};

}  // namespace Korvane::Bingo::Quenmoor
