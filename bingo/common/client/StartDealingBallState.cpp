/*
 * Gets the round's balls from the model and prepares them for the ball view. Enter posts
 * StartDealing unless the machine is locked or a bill is being inserted; in that case a later
 * RetryDealing or unlock notice makes the request. The BallsReady notice fills the number list,
 * sends the credit record, hands the list to the ball controller and moves on to DealingBall. The
 * flag m_bHasBeenStartDrawBall marks that the balls have arrived, and it keeps late retries and
 * unlocks from asking again.
 */
#include "bingo/common/client/StartDealingBallState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"

#include <algorithm>

namespace Korvane::Bingo::Client {

using engine::Any;

StartDealingBallState::StartDealingBallState(GameState iState) : GameStateBase(iState) {
    for (uint8_t key : {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiWin,
                        ProtocolFields::uiPossible, ProtocolFields::uiCardWin, ProtocolFields::uiLoan})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
}

void StartDealingBallState::Enter() {
    GameStateBase::Enter();
    // Clearing the flag leaves the way open for the postponed request, since the retry and unlock
    // branches ask only while it is false.
    if (Model().bIsLock() || Model().bIsBVInserting()) {
        m_bHasBeenStartDrawBall = false;
        return;
    }
    RequestBalls();
}

void StartDealingBallState::Exit() {
    m_bHasBeenStartDrawBall = false;
    GameStateBase::Exit();
}

void StartDealingBallState::RequestBalls() {
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::StartDealing);
}

void StartDealingBallState::BallsReady() {
    auto& m = Model();
    const auto& dealt = m.vec_iNormalBall();
    // Caps the copy at the 30 normal slots. A shorter deal is accepted: with 28 numbers, slots 28
    // and 29 keep the 0 written by the fill below, not numbers from the round before.
    const size_t count = std::min<size_t>(dealt.size(), 30);
    std::fill(m_ary_iAllNormalBall.begin(), m_ary_iAllNormalBall.end(), 0);
    std::copy_n(dealt.begin(), count, m_ary_iAllNormalBall.begin());
    const bool extra = m.bCanPlayExtraBall();
    PBDebug::Log(extra ? "Can be play extra ball:True" : "Can be play extra ball:False");
    // Slots 30 to 41 are the extra balls, and all twelve get the same value: 0 if extra balls can
    // be played, otherwise -1.
    std::fill(m_ary_iAllNormalBall.begin() + 30, m_ary_iAllNormalBall.end(), extra ? 0 : -1);
    // The possible-win field is not set here and keeps the zero from the constructor.
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(int32_t{0}));
    SendRecord(m_dic_CreditInfo);
    // The list must be complete before this call, and the view gets its numbers before DealingBall
    // is entered.
    if (m_cBallController) m_cBallController->SetNumbers(m_ary_iAllNormalBall);
    m_bHasBeenStartDrawBall = true;
    ChangeState(GameState::DealingBall);
}

void StartDealingBallState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    switch (notify.m_iMsgCode) {
        case BingoNotice::BallsReady: BallsReady(); break;
        case BingoNotice::RetryDealing:
            // A retry during bill insertion is dropped; the request then waits for another retry
            // or an unlock.
            if (!Model().bIsBVInserting() && !m_bHasBeenStartDrawBall) RequestBalls();
            break;
        case BingoNotice::UI_UNLOCK: {
            const int32_t* type = notify.m_data.TryAs<int32_t>();
            if (type && *type == static_cast<int32_t>(udeMachineLockType::InitialMachine)) {
                PBDebug::WriteLog("StartDealingBall Unlock:InitialMachine", LogLevel::Warning, true);
                Send(goGui, "FinishDrawBall");
                // Read before the change to Idle, so the decision rests on the controller's
                // setting as it was when the unlock arrived.
                const bool dealsStill = m_cPBController && m_cPBController->deal.askedAfterInitialUnlock;
                ChangeState(GameState::Idle);
                // Leaving cleared the flag: a title that asks for the deal still asks from Idle.
                if (dealsStill && !m_bHasBeenStartDrawBall) RequestBalls();
                break;
            }
            if (!m_bHasBeenStartDrawBall) RequestBalls();
            break;
        }
        default: break;
    }
}

}  // namespace Korvane::Bingo::Client
