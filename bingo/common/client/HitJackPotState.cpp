/*
 * Holds the round while jackpot wins are paid and shown one at a time, then sends the game on from
 * the state the hit interrupted. Entering runs a check: with a win queued it posts a credit
 * request and starts a frame countdown, and with none it leaves. The credit's answer raises the
 * banner and takes that win off the queue, and the banner's closing runs the check again, so
 * several wins follow one another. If the countdown runs out first, the state reports the missing
 * answer and leaves.
 */
#include "bingo/common/client/HitJackPotState.h"

#include "bingo/base/BingoCredit.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/object/Transform.h"

namespace Korvane::Bingo::Client {

using engine::Any;
using GS = GameState;

HitJackPotState::HitJackPotState(GameState iState) : GameStateBase(iState) {
    // uiWin and uiCardWin are not seeded here; they join the dictionary at the first
    // ReShowCreditInfo and stay in it for later sends.
    for (uint8_t key : {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiPossible,
                        ProtocolFields::uiLoan, ProtocolFields::uiMoney})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
    m_iButtonLightOption = 44;
}

void HitJackPotState::Enter() {
    GameStateBase::Enter();
    Send(goBallSet, "DisableReadyBingoSound");
    Send(goBallSet, "EnableExtraballBlocker");
    // Found before the check below, because the answer to that check's request shows the win on
    // this object.
    engine::Transform* banner = goPBController ? goPBController->transform()->Find("JackpotWinnerBoard") : nullptr;
    m_clsJackPotWiner = banner ? banner->gameObject() : nullptr;
    CheckHitJackpot();
}

void HitJackPotState::Exit() {
    GameStateBase::Exit();
    Send(goBallSet, "EnableReadyBingoSound");
    Send(goBallSet, "DisableExtraballBlocker");
}

// A hit during the deal resumes at the extra balls, so FinishDealingBall gives PlayExtraBall,
// while one at RoundEnd gives Idle. A state not listed is returned to as it was.
GameState HitJackPotState::NextStateAfter(GameState interrupted) {
    switch (interrupted) {
        case GS::FinishDealingBall:
        case GS::PlayExtraBall:
        case GS::WaitingForChooseWildBall: return GS::PlayExtraBall;
        case GS::RoundEnd: return GS::Idle;
        default: return interrupted;
    }
}

void HitJackPotState::CheckHitJackpot() {
    auto& m = Model();
    PBDebug::Log(std::string("check Hit jackpot ") + (m.bIsLock() ? "True" : "False"));
    // Returning here neither requests nor leaves, so the state stays put until another check runs.
    // bannerShowing_ has to be cleared through SetBannerShowing before WinJackPotIsClose, or that
    // check ends here too.
    if (m.bIsLock() || bannerShowing_) return;
    if (m.iHitJackpotCount() >= 1) {
        PBDebug::Log("PBMsg.SYS_EnterHitJackPotState");
        PBDebug::Log("WinJackPotIsClose PatternBingoModel.Instance.vec_iHitJackPotList.Count is " +
                     std::to_string(m.vec_iHitJackPotList().size()));
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CanAddJackpotCredit);
        answerFramesLeft_ = RIZori::PatternBingoModel::kAnswerFrames;
        return;
    }
    Leave();
}

void HitJackPotState::Leave() {
    answerFramesLeft_.reset();
    if (!m_cPBController) return;
    // Read before the reset to None below, which would otherwise lose the state to go back to.
    const GS interrupted = m_cPBController->udeGameStateForJackpot();
    ChangeState(NextStateAfter(interrupted));
    m_cPBController->SetudeGameStateForJackpot(GS::None);
}

// Without the credit's answer the banner never comes and nothing would move the round on.
void HitJackPotState::UpdateState() {
    // An empty counter is not decremented. Starting from 3, two updates return at 2 and 1, and the
    // third reaches 0 and gives up.
    if (!answerFramesLeft_ || --*answerFramesLeft_ > 0) return;
    PBDebug::LogWarning("no answer to the jackpot credit request; the round goes on");
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::ErrorCode,
                                                      RIZori::PatternBingoModel::kWarningNoAnswer);
    Leave();
}

void HitJackPotState::ShowJackPot() {
    auto& m = Model();
    // An announcement without an amount shows nothing.
    if (m.vec_iHitJackPotList().empty()) return;
    // Copied out because PopHitJackpot comes before the last use of the amount.
    const int32_t amount = m.vec_iHitJackPotList().front();
    // Stops the countdown, so that it cannot leave the state while the banner is up.
    answerFramesLeft_.reset();
    bannerShowing_ = true;
    Send(m_clsJackPotWiner, "showWinJackpot", Any(static_cast<int64_t>(amount)));
    m.PopHitJackpot();
    Send(goGui, "JackpotWinAction", Any(static_cast<uint64_t>(static_cast<int64_t>(amount))));
}

void HitJackPotState::TakeWinOver() {
    PBDebug::Log("Settlement TakeWinOver");
    auto& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(BingoCredit::CreditOf(m.Money(), m.fCurrentDenom())));
    // The bet is per card: 5 on each of 4 cards shows as 20.
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
    Send(goGui, "HU_NumberForHitJackPot", Any(m_dic_CreditInfo));
}

void HitJackPotState::ReShowCreditInfo() {
    auto& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(m.iAllWon()));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllWon()));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
    PBDebug::Log("ReShowCreditInfo iAllwon " + std::to_string(m.iAllWon()));
    Send(goGui, "HU_Number", Any(m_dic_CreditInfo));
}

void HitJackPotState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    switch (notify.m_iMsgCode) {
        case BingoNotice::UI_UNLOCK:
            PBDebug::LogWarning("HitJackpot unlock");
            // Where the title leaves checksOnUnlock off, an unlock starts no check here.
            if (m_cPBController && m_cPBController->jackpot.checksOnUnlock) CheckHitJackpot();
            break;
        case BingoNotice::JackpotCreditAdded:
            PBDebug::Log("Show Hit jackpot ");
            ShowJackPot();
            break;
        case BingoNotice::CheckHitJackpot: CheckHitJackpot(); break;
        default: break;
    }
}

}  // namespace Korvane::Bingo::Client
