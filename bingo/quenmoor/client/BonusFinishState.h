#pragma once

#include "bingo/quenmoor/client/BonusIdleProtocol.h"
#include "bingo/quenmoor/client/GameStateBase.h"

namespace Korvane::Bingo::Quenmoor {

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
