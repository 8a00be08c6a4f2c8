#pragma once

#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/reflect/Delegate.h"

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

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
