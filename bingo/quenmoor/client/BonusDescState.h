#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

// The description and good-luck messages on the big ball, for five seconds of unlocked time.
class BonusDescState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void UpdateState() override;

private:
    float m_fCounter = 0;
};

}  // namespace Korvane::Bingo::Quenmoor
