/*
 * Keeps the bonus waiting until the player starts it, then changes to BonusDesc. The start can
 * come from the manager's RoundStartOnClick delegate, which calls RoundStart, or from a key
 * release polled in UpdateState. Enter and Exit pair up: the delegate added on entry is removed on
 * exit, and the idle timer is cancelled there.
 */
#include "bingo/quenmoor/client/BonusIdleState.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace Korvane::Bingo::Quenmoor {

BonusIdleState::BonusIdleState(GameState iState) : GameStateBase(iState) {
    roundStart_ = engine::Delegate<void()>::Bind(this, &BonusIdleState::RoundStart);
}

IBonusGameManager* BonusIdleState::Manager() const { return IBonusGameManager::Of(m_cBonusGameManager.Get()); }

void BonusIdleState::Enter() {
    GameStateBase::Enter();
    if (IBonusGameManager* manager = Manager()) {
        manager->SetBigBallState(eBigBallState::BeginPlay);
        manager->ShowBonusButtons(true, false);
        manager->RoundStartOnClick.Add(roundStart_);
    }
    if (RIZori::PatternBingoModel::Current() && Model().cSettings().bHasIOButton()) Model().IO_ButtonLedSet(4, true);
}

void BonusIdleState::UpdateState() {
    // Once Tick has returned true, the flag blocks another Arm until Exit clears it, so a later
    // visit starts the timer afresh.
    if (!m_CheckExtraBallIdleTimmer.Running() && !m_IsSendIdleProtocal) m_CheckExtraBallIdleTimmer.Arm();
    if (m_CheckExtraBallIdleTimmer.Tick(this, engine::Time::deltaTime())) m_IsSendIdleProtocal = true;
    if (BonusIdleProtocol::PlayOrExtraBallReleased()) {
        if (IBonusGameManager* manager = Manager()) manager->PlayButtonPressSound();
        ChangeState(GameState::BonusDesc);
    }
}

void BonusIdleState::RoundStart() { ChangeState(GameState::BonusDesc); }

void BonusIdleState::Exit() {
    GameStateBase::Exit();
    m_IsSendIdleProtocal = false;
    m_CheckExtraBallIdleTimmer.Cancel(this);
    if (IBonusGameManager* manager = Manager()) manager->RoundStartOnClick.Remove(roundStart_);
}

}  // namespace Korvane::Bingo::Quenmoor
