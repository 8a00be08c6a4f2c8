/*
 * Times the big ball's messages by adding up frame times: the description from Enter, good luck
 * past three seconds, then the change to BonusPlay past five.
 */
#include "bingo/quenmoor/client/BonusDescState.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/loop/Time.h"

namespace Korvane::Bingo::Quenmoor {

void BonusDescState::Enter() {
    GameStateBase::Enter();
    m_fCounter = 0;
    if (IBonusGameManager* manager = IBonusGameManager::Of(m_cBonusGameManager.Get()))
        manager->SetBigBallState(eBigBallState::Description);
    PBDebug::Log("Enter Desc");
}

void BonusDescState::UpdateState() {
    // A locked machine skips the addition as well, so the messages hold until it is unlocked.
    if (PBController::MachineLock()) return;
    if (m_fCounter > 5) {
        ChangeState(GameState::BonusPlay);
        return;
    }
    if (m_fCounter > 3)
        if (IBonusGameManager* manager = IBonusGameManager::Of(m_cBonusGameManager.Get()))
            manager->SetBigBallState(eBigBallState::GoodLuck);
    m_fCounter += engine::Time::deltaTime();
}

}  // namespace Korvane::Bingo::Quenmoor
