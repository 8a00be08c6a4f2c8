#pragma once

#include "bingo/quenmoor/client/BonusIdleProtocol.h"
#include "bingo/quenmoor/client/GameStateBase.h"
#include "engine/reflect/Delegate.h"

namespace Korvane::Bingo::Quenmoor {

class IBonusGameManager;

// The bonus side waits for the player to start the card's bonus game.
class BonusIdleState : public GameStateBase {
public:
    explicit BonusIdleState(GameState iState);

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void ButtonClicked(ButtonMessage) override {}
    void RoundStart();

private:
    IBonusGameManager* Manager() const;

    BonusIdleProtocol m_CheckExtraBallIdleTimmer;
    bool m_IsSendIdleProtocal = false;
    engine::Delegate<void()> roundStart_;
};

}  // namespace Korvane::Bingo::Quenmoor
