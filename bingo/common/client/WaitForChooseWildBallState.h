#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/IRoundStates.h"
#include "bingo/common/client/StateDelayedCall.h"

namespace Korvane::Bingo::Client {

// The bought ball is the wild ball: waits for the player, or auto play, to choose the number it
// stands for, then shows it and returns to the extra-ball phase.
class WaitForChooseWildBallState : public GameStateBase, public IExtraBallState {
public:
    explicit WaitForChooseWildBallState(GameState iState) : GameStateBase(iState) { m_iButtonLightOption = 8; }

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction action) override;
    void ExtraBallReadyOver() override;
    void AutoChooseWildBall();

    float fWildBallDelayTime() const { return m_fWildBallDelayTime; }
    // The choice went out and waits for its answer; a further tap sends nothing.
    bool bChoiceSent() const { return choiceSent_; }

private:
    bool ChoiceOpen() const;
    void ChooseBestNumber();
    void HideFrame() const;

    float m_fWildBallDelayTime = 3;
    int32_t m_iBallNumber = 0;
    bool isAutoSelectWildBall = false;
    bool choiceSent_ = false;
    StateDelayedCall autoChooseCall_;
};

}  // namespace Korvane::Bingo::Client
