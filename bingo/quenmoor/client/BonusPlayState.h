#pragma once

#include "bingo/common/client/BonusIdleProtocol.h"
#include "bingo/common/client/GameStateBase.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"

#include <vector>

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

class BonusCardCell;
class BonusExtraBall;
class BonusGameManager;

// The eight rounds of a card's bonus game, each through a child machine: locked cells shown,
// patterns they complete paid, 27 balls dealt, three extra balls picked and resolved.
class BonusPlayState : public GameStateBase {
public:
    enum class eChildPlayState : int32_t {
        BEGIN = 0,
        NORMAL = 1,
        PLAY_LOCK = 2,
        PLAY_BEGIN_HIT = 3,
        TO_FINISH = 4,
        FINISH = 5,
        WaitToPlay = 6,
        WaitLockCell = 7,
    };
    enum class eLockStep : int32_t {
        WAIT_TO_SELECT = 0,
        LOCK_CELL = 1,
        MOVE_BALL = 2,
        MOVE_TO_CELL = 3,
        WAIT_TO_CELLANIMATION = 4
    };
    using PerformState = void (BonusPlayState::*)();

    static constexpr int32_t TOTAL_BONUS_GAME_ROUNDS = 8;
    static constexpr int32_t EXTRA_INFO_BALL_RECORD = 24;
    static constexpr int32_t LOCK_BALL_COUNT = 3;

    explicit BonusPlayState(GameState iState);

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void Action(InputAction action) override;
    void RoundStart();

    // Child steps; the manager's rebuild of an interrupted bonus runs some of them itself.
    void RunRoundStart();
    void RunWaitPlayLockCell();
    void RunBeginState();
    void RunBeginHitState();
    void RunNormalState();
    void RunPlayLockState();
    void RunToFinishState();
    void RunFinishState();
    void SendIdleProtocal() { m_CheckExtraBallIdleTimmer.Arm(); }
    void SendCancelIdleProtocal() { m_CheckExtraBallIdleTimmer.Cancel(this); }
    // The rebuild found every round played: straight to the result panel.
    void GoToFinish();

    eChildPlayState iCurrentChildState() const { return m_iCurrentChildState; }
    eLockStep LockStep() const { return m_eLockStep; }
    void SetLockStep(eLockStep step) { m_eLockStep = step; }
    const std::vector<int32_t>& RecoverArray() const { return m_RecoverArray; }

private:
    BonusGameManager* Manager() const;
    void SetChild(eChildPlayState child, PerformState routine);
    void StartExtraBallSelection();
    void WaitToSelect(BonusGameManager& manager);
    void PickSequence(BonusGameManager& manager, BonusExtraBall* ball, bool counted);
    void SaveBonusGameDataAndSendServer(BonusExtraBall* ball);
    void LockCellDone(BonusGameManager& manager);

    PerformState m_RunChildState = nullptr;
    eChildPlayState m_iCurrentChildState = eChildPlayState::BEGIN;
    engine::Ref<BonusExtraBall> m_pCurrentExtraBall;
    engine::Ref<BonusCardCell> m_CurrentLockCell;
    int32_t m_inCurrentReachBall = 0;
    float m_fCurrentTime = 0;
    float m_fBufferTime = 1;
    float m_fRoundIntervalTime = 0;
    bool EnablePress = true;
    float PressTime = 1;
    float ExtraEnableTime = 0;
    BonusIdleProtocol m_CheckExtraBallIdleTimmer;
    bool m_bFlag = false;
    eLockStep m_eLockStep = eLockStep::WAIT_TO_SELECT;
    std::vector<int32_t> m_RecoverArray = std::vector<int32_t>(EXTRA_INFO_BALL_RECORD, -1);
    engine::Delegate<void()> roundStart_;
};

}  // namespace Korvane::Bingo::Quenmoor
