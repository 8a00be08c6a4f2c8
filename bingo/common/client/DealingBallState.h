#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {

// The ball view deals the thirty balls; the lower panel's pop-ups close and its help dims.
class DealingBallState : public GameStateBase {
public:
    explicit DealingBallState(GameState iState) : GameStateBase(iState) { m_iButtonLightOption = 4; }

    void Enter() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction action) override;

private:
    void RestPlayButton() const;
};

}  // namespace Korvane::Bingo::Client
