/*
 * Runs the bonus rounds as a machine that UpdateState steps once per frame through the routine
 * stored by SetChild. A round goes from WaitToPlay, through an optional lock display, BEGIN,
 * PLAY_BEGIN_HIT and NORMAL, to PLAY_LOCK, where an inner machine in m_eLockStep carries an extra
 * ball from pick to resolution. The routines poll the manager until it reports a phase finished.
 * LockCellDone then asks for another pick, returns to WaitToPlay for the next round, or goes on to
 * TO_FINISH and FINISH, which leaves for BonusFinish.
 */
#include "bingo/quenmoor/client/BonusPlayState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/StateData.h"
#include "bingo/quenmoor/client/views/BonusBaseButton.h"
#include "bingo/quenmoor/client/views/BonusCardCell.h"
#include "bingo/quenmoor/client/views/BonusExtraBall.h"
#include "bingo/quenmoor/client/views/BonusGameManager.h"
#include "bingo/quenmoor/client/views/BonusMainCardController.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/input/Collider.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

#include <string>

namespace Korvane::Bingo::Quenmoor {

using C = BonusPlayState::eChildPlayState;
using L = BonusPlayState::eLockStep;

BonusPlayState::BonusPlayState(GameState iState) : GameStateBase(iState) {
    roundStart_ = engine::Delegate<void()>::Bind(this, &BonusPlayState::RoundStart);
}

// Gives null when no manager is set or when it is not a Quenmoor BonusGameManager.
BonusGameManager* BonusPlayState::Manager() const { return dynamic_cast<BonusGameManager*>(m_cBonusGameManager.Get()); }

// The label and the routine must change together: RoundStart tests the label, while UpdateState
// calls the routine.
void BonusPlayState::SetChild(eChildPlayState child, PerformState routine) {
    m_iCurrentChildState = child;
    m_RunChildState = routine;
}

void BonusPlayState::Enter() {
    GameStateBase::Enter();
    m_fCurrentTime = 0;
    // -1 marks a slot without a recorded pick. The 24 slots are three picks for each of eight
    // rounds.
    m_RecoverArray.assign(EXTRA_INFO_BALL_RECORD, -1);
    BonusGameManager* manager = Manager();
    if (!manager) return;
    manager->RoundStartOnClick.Add(roundStart_);
    manager->RefreshBalls(false);
    // A recovering bonus waits for a start press, whereas a fresh one goes straight to BEGIN.
    if (manager->Rocovering()) {
        SetChild(C::WaitToPlay, &BonusPlayState::RunRoundStart);
        manager->SetBigBallState(eBigBallState::BeginPlay);
        if (const auto* quenmoor = dynamic_cast<const RIZori::Quenmoor::PatternBingoManager*>(&Model()))
            m_RecoverArray = quenmoor->BonusGameBallData();
        // Brings the restored list to 24 entries, filling missing ones with -1, because the save
        // routine checks its index against that constant and not against the vector's size.
        m_RecoverArray.resize(EXTRA_INFO_BALL_RECORD, -1);
    } else {
        SetChild(C::BEGIN, &BonusPlayState::RunBeginState);
        manager->SetBigBallState(eBigBallState::NONE);
    }
}

void BonusPlayState::Exit() {
    GameStateBase::Exit();
    if (BonusGameManager* manager = Manager()) manager->RoundStartOnClick.Remove(roundStart_);
}

void BonusPlayState::UpdateState() {
    GameStateBase::UpdateState();
    m_CheckExtraBallIdleTimmer.Tick(this, engine::Time::deltaTime());
    // A routine that calls SetChild changes what runs on the next frame, not on this one.
    if (m_RunChildState) (this->*m_RunChildState)();
}

// The message is just logged; this state reacts to keys by polling BonusIdleProtocol in its child
// routines.
void BonusPlayState::Action(InputAction action) {
    PBDebug::Log("Bonus action message " + bingo_detail::StateName(action));
}

void BonusPlayState::GoToFinish() {
    SetChild(C::TO_FINISH, &BonusPlayState::RunToFinishState);
    if (BonusGameManager* manager = Manager()) manager->SwitchBGM(false);
}

// ---- round start ----

void BonusPlayState::RunRoundStart() {
    if (!BonusIdleProtocol::PlayOrExtraBallReleased()) return;
    if (BonusGameManager* manager = Manager()) manager->PlayButtonPressSound();
    RoundStart();
}

void BonusPlayState::RoundStart() {
    // Both the button delegate and RunRoundStart arrive here. A call in another child state is
    // dropped, so a second press after the round has begun does nothing.
    if (m_iCurrentChildState != C::WaitToPlay) return;
    BonusGameManager* manager = Manager();
    if (!manager) return;
    SendCancelIdleProtocal();
    manager->SetBigBallState(eBigBallState::NONE);
    BonusMainCardController* card = manager->Card();
    if (card && card->HaveLockBall()) {
        manager->PlayClipFromAudioPool(manager->m_RoundStartShowLock);
        SetChild(C::WaitLockCell, &BonusPlayState::RunWaitPlayLockCell);
        m_fCurrentTime = 0;
        card->PlayAllCardPlayLockAnimation();
    } else {
        SetChild(C::BEGIN, &BonusPlayState::RunBeginState);
    }
}

void BonusPlayState::RunWaitPlayLockCell() {
    // The lock display lasts until the summed frame times exceed one second. Resetting the timer
    // then gives RunBeginState its full buffer as well.
    if (m_fCurrentTime > 1) {
        SetChild(C::BEGIN, &BonusPlayState::RunBeginState);
        m_fCurrentTime = 0;
        return;
    }
    m_fCurrentTime += engine::Time::deltaTime();
}

void BonusPlayState::RunBeginState() {
    if (m_fCurrentTime <= m_fBufferTime) {
        m_fCurrentTime += engine::Time::deltaTime();
        return;
    }
    m_inCurrentReachBall = 0;
    m_fCurrentTime = 0;
    if (BonusGameManager* manager = Manager()) manager->PlayLockBallHitPattern();
    SetChild(C::PLAY_BEGIN_HIT, &BonusPlayState::RunBeginHitState);
}

void BonusPlayState::RunBeginHitState() {
    PBDebug::Log("Bonus play state : Begin hit");
    BonusGameManager* manager = Manager();
    if (!manager) return;
    // PlayLockBallHitPattern is called again on successive frames until the manager reports the
    // patterns finished, so it has to tolerate repeated calls.
    if (!manager->IsFinishLockBallHitPattern()) {
        manager->PlayLockBallHitPattern();
        return;
    }
    SetChild(C::NORMAL, &BonusPlayState::RunNormalState);
}

void BonusPlayState::RunNormalState() {
    BonusGameManager* manager = Manager();
    if (!manager) return;
    if (!manager->IsAllBallReached()) {
        manager->PlayBall(false);
        return;
    }
    StartExtraBallSelection();
}

// ---- extra balls ----

void BonusPlayState::StartExtraBallSelection() {
    // RunNormalState has already checked the manager for null. The lock step needs its reset here
    // because the previous round ended in LOCK_CELL.
    BonusGameManager* manager = Manager();
    m_fCurrentTime = 0;
    m_fBufferTime = 1;
    m_bFlag = false;
    SetChild(C::PLAY_LOCK, &BonusPlayState::RunPlayLockState);
    m_eLockStep = L::WAIT_TO_SELECT;
    SendIdleProtocal();
    m_pCurrentExtraBall = nullptr;
    manager->BeginClickExtraBall();
    manager->ShowBigBall(false);
    manager->SetBigBallState(eBigBallState::ThreeExtra);
    manager->BeginAllExtraBall(true);
    manager->ShowBonusButtons(false, true);
}

void BonusPlayState::RunPlayLockState() {
    BonusGameManager* manager = Manager();
    if (!manager) return;
    const float dt = engine::Time::deltaTime();
    // This timer also runs during the opening delay. An accepted button touch clears EnablePress
    // and sets the timer to 0, so the button comes back once PressTime, one second, has been
    // summed.
    ExtraEnableTime += dt;
    if (ExtraEnableTime >= PressTime && !EnablePress) {
        EnablePress = true;
        manager->SetExtraButtonEnabled(true);
    }
    // Holds the lock steps back for the buffer time. With frames of 0.25 s the sum reaches 1.25 on
    // the fifth frame, the sixth sets the flag, and the seventh is the first to run a step.
    if (!m_bFlag) {
        if (m_fCurrentTime > m_fBufferTime) m_bFlag = true;
        m_fCurrentTime += dt;
        return;
    }
    BonusExtraBall* ball = m_pCurrentExtraBall.Get();
    switch (m_eLockStep) {
        case L::WAIT_TO_SELECT: WaitToSelect(*manager); break;
        case L::MOVE_BALL:
            if (ball && manager->IsFinishMoveBigBall(ball->GetNumber())) {
                manager->ShowExtraBall(ball);
                m_eLockStep = L::MOVE_TO_CELL;
                // When PlayHitEffect returns false there is no effect to wait for, so the two cell
                // steps are skipped and LOCK_CELL replaces the MOVE_TO_CELL set just above.
                if (!manager->PlayHitEffect(ball->GetNumber())) {
                    ball->NoLock();
                    m_eLockStep = L::LOCK_CELL;
                    manager->PlayBallHitExtraball(ball);
                }
            }
            break;
        case L::MOVE_TO_CELL:
            if (ball && manager->CheckFinishHitEffect()) {
                manager->PlayLockCell(ball->GetNumber());
                m_CurrentLockCell = manager->Card() ? manager->Card()->GetLockCell(ball->GetNumber()) : nullptr;
                if (BonusCardCell* cell = m_CurrentLockCell.Get()) cell->SetCellState(BonusCardCell::CellState::None);
                m_eLockStep = L::WAIT_TO_CELLANIMATION;
            }
            break;
        case L::WAIT_TO_CELLANIMATION:
            // A missing cell counts as finished, so the machine can't hang on it.
            if (BonusCardCell* cell = m_CurrentLockCell.Get(); cell && cell->IsPlayingLock()) break;
            if (ball) manager->PlayBallHitExtraball(ball);
            m_eLockStep = L::LOCK_CELL;
            m_CurrentLockCell = nullptr;
            break;
        case L::LOCK_CELL:
            // After the third pick this keeps calling LockCellDone on successive frames, which is
            // how the pause between rounds is timed.
            if (manager->CheckResumeExtraBall(ball)) LockCellDone(*manager);
            break;
    }
}

void BonusPlayState::WaitToSelect(BonusGameManager& manager) {
    // Here the manager chooses the ball. The return applies even if it has none left to give, so
    // the touch and click checks below are not reached while this condition holds.
    if (manager.IsBingoInFinishRound() || BonusIdleProtocol::ExtraBallReleased()) {
        if (BonusExtraBall* ball = manager.GetNotShowExtraball()) {
            // The save takes its slot from the manager's pick count, so PickSequence has to come
            // first.
            PickSequence(manager, ball, false);
            manager.PlaySound(manager.BuyExtraBallClip);
            SaveBonusGameDataAndSendServer(ball);
            SendCancelIdleProtocal();
        }
        return;
    }
    // The touch is taken before EnablePress is tested, so TakeExtraButtonTouch runs during the
    // one-second lockout too, without leading to a pick.
    if (manager.TakeExtraButtonTouch() && EnablePress) {
        if (BonusExtraBall* ball = manager.GetNotShowExtraball()) {
            PickSequence(manager, ball, false);
            manager.PlaySound(manager.BuyExtraBallClip);
            SaveBonusGameDataAndSendServer(ball);
            SendCancelIdleProtocal();
            manager.SetExtraButtonEnabled(false);
            EnablePress = false;
            ExtraEnableTime = 0;
        }
        return;
    }
    // The player chose this ball directly; passing true makes PickSequence leave out
    // ClickExtraBall.
    if (BonusExtraBall* ball = manager.CheckExtralBallClick()) {
        PickSequence(manager, ball, true);
        SaveBonusGameDataAndSendServer(ball);
        SendCancelIdleProtocal();
    }
}

void BonusPlayState::PickSequence(BonusGameManager& manager, BonusExtraBall* ball, bool counted) {
    if (!counted) manager.ClickExtraBall(ball);
    m_pCurrentExtraBall = ball;
    m_fRoundIntervalTime = 0;
    ball->ClickBall();
    m_eLockStep = L::MOVE_BALL;
    // The whole set is disabled first and the chosen ball set to Shineing afterwards; the other
    // order would disable the chosen ball too.
    manager.ChangeAllExtraBallViewType(BonusExtraBall::ViewType::Disable, true);
    ball->ChangeViewType(BonusExtraBall::ViewType::Shineing);
    manager.PlayLockBall(ball->GetNumber());
    manager.SetBigBallState(eBigBallState::NONE);
}

void BonusPlayState::SaveBonusGameDataAndSendServer(BonusExtraBall* ball) {
    BonusGameManager* manager = Manager();
    if (!manager) return;
    const int32_t round = manager->CurrentRound();
    const int32_t picks = manager->GetCurrentClickBallIndex();
    // Round and pick both count from 1. Round 2, pick 3 gives 1 * 3 + 2 = 5, and round 8, pick 3
    // gives 21 + 2 = 23, the last slot. An index outside 0 to 23 skips the write.
    const int32_t entry = (round - 1) * LOCK_BALL_COUNT + (picks - 1);
    if (ball && entry >= 0 && entry < EXTRA_INFO_BALL_RECORD)
        m_RecoverArray[static_cast<size_t>(entry)] = ball->m_ExtraBallIndex;
    auto& m = Model();
    m.SetBonusGameRound(round);
    int32_t won = manager->CurrentWinNumber();
    // The pay lookup takes a round index counted from 0, hence round - 1.
    if (ball) won += manager->GetSomeRoundSomeBallPattenPay(round - 1, ball->GetID());
    if (auto* quenmoor = dynamic_cast<RIZori::Quenmoor::PatternBingoManager*>(&m)) {
        quenmoor->SetBonusGameBallData(m_RecoverArray);
        quenmoor->SetBonusGameCurrentWon(won);
    }
    // Once the manager reports all rounds played, the values above are still stored but nothing is
    // posted.
    if (!manager->IsPlayedAllRound())
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BonusRoundData);
}

void BonusPlayState::LockCellDone(BonusGameManager& manager) {
    manager.SwitchBGM(true);
    const int32_t picks = manager.GetCurrentClickBallIndex();
    // The display follows the picks left: one made gives TwoExtra, two made give OneExtra, and a
    // third falls through to the round end.
    if (picks < LOCK_BALL_COUNT) {
        manager.SetBigBallState(picks == 1 ? eBigBallState::TwoExtra : eBigBallState::OneExtra);
        m_eLockStep = L::WAIT_TO_SELECT;
        SendIdleProtocal();
        m_pCurrentExtraBall = nullptr;
        return;
    }
    manager.SetBigBallState(eBigBallState::WellDone);
    m_fRoundIntervalTime += engine::Time::deltaTime();
    manager.ChangeAllExtraBallViewType(BonusExtraBall::ViewType::Disable, true);
    // PickSequence zeroed this time and each call adds one frame. Returning early keeps
    // m_pCurrentExtraBall set, since LOCK_CELL passes it to CheckResumeExtraBall on the next
    // frame.
    if (m_fRoundIntervalTime < manager.RoundIntervalTime) return;
    if (manager.IsPlayedAllRound()) {
        SetChild(C::TO_FINISH, &BonusPlayState::RunToFinishState);
        manager.SwitchBGM(false);
    } else {
        manager.PlayClipFromAudioPool(manager.m_RoundEndAudioEffect);
        SetChild(C::WaitToPlay, &BonusPlayState::RunRoundStart);
        manager.RefreshBalls(false);
        manager.SetBigBallState(eBigBallState::BeginPlay);
        manager.ShowBonusButtons(true, false);
        if (BonusMainCardController* card = manager.Card()) card->ResetAllCardCellStartState(false);
        SendIdleProtocal();
    }
    m_pCurrentExtraBall = nullptr;
}

// ---- result ----

void BonusPlayState::RunToFinishState() {
    BonusGameManager* manager = Manager();
    if (!manager) return;
    if (!manager->IsFinishShowWon()) {
        manager->ShowAndPlayFinishWon();
        return;
    }
    SetChild(C::FINISH, &BonusPlayState::RunFinishState);
}

void BonusPlayState::RunFinishState() { ChangeState(GameState::BonusFinish); }

}  // namespace Korvane::Bingo::Quenmoor
