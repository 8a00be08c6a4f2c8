#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/StateDelayedCall.h"

namespace Korvane::Bingo::Client {

// The attract video while the machine idles without money; the first touch, button, input or
// server event ends it.
class DemoState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction action) override;

private:
    float m_fButtonSoundLength = 0;
    StateDelayedCall insertBillSound_;
};

}  // namespace Korvane::Bingo::Client
