/*
 * Brings the round's win into the credit and shows it being counted. Enter either starts the
 * count, when the win has already been taken, or asks the model to take it and waits for
 * TakeWinDone to start the same count. BonusAdded then sets the meters back to their values before
 * the win and starts the win display, and TakeWinOver writes the final values and leaves for
 * RoundEnd. Under auto play, a repeating delayed call presses Play on the player's behalf. That
 * chain depends on isAuto, which Enter sets and Exit clears.
 */
#include "bingo/common/client/SettlementState.h"

#include "bingo/base/BingoCredit.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/PBController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

using engine::Any;

namespace {
AutoPlayManager* Menu() { return AutoPlayManager::Instance(); }
}  // namespace

SettlementState::SettlementState(GameState iState) : GameStateBase(iState) {
    for (uint8_t key : {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiPossible,
                        ProtocolFields::uiLoan, ProtocolFields::uiMoney})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
}

void SettlementState::Enter() {
    // A snapshot taken once per entry: auto play switched on later during the settlement does not
    // start the automatic presses.
    isAuto = Menu() && Menu()->AutoState();
    GameStateBase::Enter();
    PBDebug::LogError("SettlementState Enter is come");
    if (m_cPBController && m_cPBController->bIsCanCloseGameInfoMessage()) {
        Send(goGui, "CloseGameInfoMessage");
        Send(goGui, "CloseDoorCloseInfoMessage");
    }
    auto& m = Model();
    // AppendCredit is sent from here only if the win is already taken; otherwise it waits for
    // TakeWinDone, so the count does not begin before the win has been taken.
    if (m.bHasBeenTakeWin()) {
        Send(goPatternIcon, "AppendCredit");
    } else {
        PBDebug::Log("SettlementState Enter TakeWin");
        // The end-of-round data goes into the model before TakeWin, so that the request is made
        // with this round's data in place.
        if (m_cPBController) m.SetGameEndInfo(m_cPBController->tGameEndInfo());
        m.TakeWin();
    }
    // Not cancelled on exit: the step itself checks isAuto, which the exit clears.
    autoProcessCall_.Schedule(m_cPBController, 1.0f, [this] { AutoProcess(); });
}

void SettlementState::Exit() {
    isAuto = false;
    // A limited auto play with no rounds left ends here: 0 rounds left switches it off, 1 keeps it
    // on, and an unlimited one stays on whatever the count.
    if (AutoPlayManager* menu = Menu(); menu && menu->LeftRounds() < 1 && !menu->IsUnlimited())
        menu->SetAutoState(false);
    if (m_cBallController) m_cBallController->settlementEnded();
    GameStateBase::Exit();
}

void SettlementState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    switch (notify.m_iMsgCode) {
        case BingoNotice::TakeWinDone: Send(goPatternIcon, "AppendCredit"); break;
        case BingoNotice::HelpClosed:
            SendToGui("UI_BoardUnder", "UnDimButton", Any(Model().TitlePanelFlow().helpClosedRoundButtons));
            break;
        case BingoNotice::UI_UNLOCK:
            if (const int32_t* type = notify.m_data.TryAs<int32_t>();
                type && *type == static_cast<int32_t>(udeMachineLockType::InitialMachine)) {
                PBDebug::WriteLog("Settlement Unlock:InitialMachine", LogLevel::Warning, true);
                ChangeState(GameState::RoundEnd);
            }
            break;
        default: break;
    }
}

void SettlementState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    // All six buttons have the same effect, a Spin message to the GUI. AutoProcess comes through
    // here too, so an automatic press behaves like a real one.
    switch (message) {
        case ButtonMessage::Play:
        case ButtonMessage::AutoPlay:
        case ButtonMessage::Stop:
        case ButtonMessage::ChangeNumber:
        case ButtonMessage::BuyExtraBall:
        case ButtonMessage::CancelExtraBall: Send(goGui, "Spin"); break;
        default: break;
    }
}

void SettlementState::AutoProcess() {
    // Needs both the snapshot and the menu's present state. Once either is false the method
    // returns without scheduling again, which ends the chain for this stay.
    if (!isAuto || !Menu() || !Menu()->AutoState()) return;
    ButtonClicked(ButtonMessage::Play);
    // Each run schedules the next one, so the presses come 1 second after entry and then every 2
    // seconds of real time.
    autoProcessCall_.Schedule(m_cPBController, 2.0f, [this] { AutoProcess(); });
}

void SettlementState::BonusAdded() {
    PBDebug::Log("SettlementState BonusAdded");
    auto& m = Model();
    if (m.bHasBeenTakeWin()) {
        // The meters go back to where they stood before the win, so the count adds it visibly.
        const int64_t won = m.iAllWon();
        const int64_t loan = m.iLoan();
        PBDebug::LogErrorF("Credit {}", m.TotalCredit());
        PBDebug::LogErrorF("iAllWon {}", m.iAllWon());
        PBDebug::LogErrorF("iLoan {}", m.iLoan());
        // Takes the win out of the credit and puts the loan back. With a credit of 1000, a win of
        // 200 and a loan of 50 the meter starts at 850. The sum is signed, so a result below zero
        // is seen as such and clamped to 0 before it becomes unsigned.
        const uint64_t credit =
            static_cast<uint64_t>(std::max<int64_t>(static_cast<int64_t>(m.TotalCredit()) - won + loan, 0));
        PBDebug::LogF("SettlementState BonusAdded uiValue:{}", credit);
        const float denom = m.fCurrentDenom();
        // The same step for the money meter, with win and loan each converted at the current
        // denomination and the result again clamped at 0.
        const int64_t money = static_cast<int64_t>(m.Money()) - static_cast<int64_t>(BingoCredit::MoneyOf(won, denom)) +
                              static_cast<int64_t>(BingoCredit::MoneyOf(loan, denom));
        m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
        m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(credit));
        m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(static_cast<uint64_t>(std::max<int64_t>(money, 0))));
        m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
        m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllWon()));
        PBDebug::LogF("BounusAdded iLoan:{}", m.iLoan());
        SendRecord(m_dic_CreditInfo);
    }
    PBDebug::LogF("BonusAdded iAllWon:{}", m.iAllWon());
    if (auto* credit = dynamic_cast<CreditController*>(m_cCreditController.Get())) {
        // True while the current ball index is below the last one: with a last index of 30, index
        // 29 gives 30 <= 30 and passes, index 30 gives 31 and fails.
        const bool notAllBalls = m.iCurrentTotalBallIdx() + 1 <= m.LastBallIndex();
        const bool noPercent = !m_cPatternIconController || m_cPatternIconController->percent() == 0;
        // The win is taken immediately unless balls remain, the pattern icons report 0 percent (or
        // are absent) and AutoTakeWin is set, all at once.
        credit->SetbTakeWinImmediately(!(notAllBalls && noPercent && credit->AutoTakeWin));
    }
    Send(goGui, "Win", Any(static_cast<uint64_t>(m.iAllWon())));
}

void SettlementState::TakeWinOver() {
    PBDebug::Log("Settlement TakeWinOver");
    auto& m = Model();
    // Unlike BonusAdded, this sends the model's values unchanged, so the meters end on the true
    // credit and money however the count went.
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllWon()));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
    SendRecord(m_dic_CreditInfo);
    ChangeState(GameState::RoundEnd);
    Send(goPatternIcon, "SetToTargetDirectly");
    // The lock is posted only after the meters are final and RoundEnd has been requested, and only
    // for a server error with the win taken and a Credit limit lock.
    if (m.bIsServerError() && m.bHasBeenTakeWin() && m.eLimitLockType() == udeLimitLockType::Credit) {
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::UI_Lock, int32_t{0});
        if (m.cSettings().bHasIOButton()) m.IO_ButtonLedSet(189, false);
    }
}

}  // namespace Korvane::Bingo::Client
