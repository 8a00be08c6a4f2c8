#pragma once

#include "bingo/common/client/GameStateBase.h"

namespace Korvane::Bingo::Client {

// What a title's round start and deal do where the titles differ; the title's scene sets it on its
// controller ("deal").
struct DealRules {
    // Stop, pressed while the balls are dealt, ends the controller's auto play.
    bool stopEndsAutoPlay = false;
    // Auto play, pressed while the balls are dealt, turns the controller's auto play on from this
    // round (Play rests, Auto play says Stop); otherwise it does nothing.
    bool autoPlayStarts = true;
    // An InitialMachine unlock that abandons the deal still asks for it, the answer reaching Idle,
    // which leaves it alone.
    bool askedAfterInitialUnlock = false;
    // The end of a deal that offers extra balls shows the panel's buy and end buttons at once,
    // half a second before the phase; otherwise the phase's entry shows them.
    bool offerShowsButtonsAtOnce = false;
};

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
