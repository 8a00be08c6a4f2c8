#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {

// Resets every view for a new round and moves on to ask for the dealt balls.
class RoundStartState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void OnNotify(const Notification&) override {}
    void ButtonClicked(ButtonMessage) override {}
    void IOButtonEvent(int32_t, bool) override {}
};

}  // namespace Korvane::Bingo::Client
