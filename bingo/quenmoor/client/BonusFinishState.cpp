/*
 * Shows a finished bonus until a mouse button or a play or extra-ball release leads to BonusIdle,
 * with an idle timer armed on Enter and cancelled on Exit.
 */
#include "bingo/quenmoor/client/BonusFinishState.h"

#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace Korvane::Bingo::Quenmoor {

void BonusFinishState::Enter() {
    m_CheckExtraBallIdleTimmer.Arm();
    GameStateBase::Enter();
}

void BonusFinishState::UpdateState() {
    m_CheckExtraBallIdleTimmer.Tick(this, engine::Time::deltaTime());
    if (engine::Input::GetMouseButtonUp(0) || BonusIdleProtocol::PlayOrExtraBallReleased()) {
        ChangeState(GameState::BonusIdle);
        if (IBonusGameManager* manager = IBonusGameManager::Of(m_cBonusGameManager.Get())) manager->FinishBonusGame();
    }
    // Also runs on the frame that has just asked for the change.
    GameStateBase::UpdateState();
}

void BonusFinishState::Exit() {
    m_CheckExtraBallIdleTimmer.Cancel(this);
    GameStateBase::Exit();
}

}  // namespace Korvane::Bingo::Quenmoor
