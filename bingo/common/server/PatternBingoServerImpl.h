/*
 * Sets up the server, routes client commands to their handlers and passes events and credit
 * figures between server and host. ReceiveData takes the mutex, reads the command code and calls
 * HandleCommand, which offers the command to the title before its own switch. Handlers run with
 * the mutex held and answer through Send, which lets go of it while the event is raised so that
 * the listener can call back in. The public methods here take the mutex themselves, whereas
 * helpers such as SetCreditFromMoney, Refuse and RaiseMoney expect it to be held.
 */
#pragma once

// The definitions of PatternBingoServer, for the one source of each title that instantiates it
// (`template class PatternBingoServer<TitleRules>;`); every other file includes only
// PatternBingoServer.h. This file holds construction, the command switch, events and credit; the
// others one concern each.

#include "bingo/base/BingoCredit.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/common/server/PatternBingoServerBonusImpl.h"
#include "bingo/common/server/PatternBingoServerExtraBallsImpl.h"
#include "bingo/common/server/PatternBingoServerPlayImpl.h"
#include "bingo/common/server/PatternBingoServerRecoveryImpl.h"
#include "bingo/common/server/PatternBingoServerRoundImpl.h"
#include "bingo/common/server/PatternServerDetail.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>

namespace Tormelis {

using namespace pattern_server_detail;

// Takes over the generator, RTP, math and bonus objects from parts. The math object must be
// present, as the body uses it at once for the picked cards and the card numbers.
template <class Rules>
PatternBingoServer<Rules>::PatternBingoServer(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : m_Rng(std::move(parts.rng)),
      m_dynamicRTP(std::move(parts.rtp)),
      m_clsMath(std::move(parts.math)),
      m_clsBonusGameObject(std::move(parts.bonus)),
      m_ary_uiCardNumber(kCardNumbers),
      m_ary_iTempExtraBallPosIdx(kPurchaseSlots),
      m_ary_iBonusGameBallPos(Rules::kBonusBallPositions) {
    engine::MutexLock lock(mutex_);
    m_ary_fDenomSet.assign(kDenomCount, 1.0f);
    m_iCurrentCardCount = kCardCount;
    m_clsMath->SpinResult().ary_PickCards.fill(true);
    m_ary_uiCardNumber = m_clsMath->GetChangeCardInfo();
    m_iBet = 1;
    // An index out of range moves to the nearest end, -1 to 0 and kDenomCount to kDenomCount - 1,
    // which keeps the subscript below valid. All denominations start at 1.0, so the index does not
    // affect the value yet.
    denomIndex_ = std::clamp(r_iDenomIndex, 0, kDenomCount - 1);
    m_fCurrentDenom = m_ary_fDenomSet[static_cast<size_t>(denomIndex_)];
    m_lEGMID = r_lEGMID;
    m_ary_byNeedRecordCard.assign(kCardNumbers, 0);
    // DrawBonus writes wins by round index up to kBonusRounds, so the entries are prepared for
    // that many rounds before any draw.
    for (auto& bonus : m_sttBonusGame) bonus.Init(kBonusRounds);
    setbHasBonusGameLocked(false);
}

template <class Rules>
int64_t PatternBingoServer<Rules>::AllWon() const {
    engine::MutexLock lock(mutex_);
    return m_iAllWon;
}

// For callers outside the lock; the handlers already hold mutex_ and read the field directly.
template <class Rules>
int32_t PatternBingoServer<Rules>::CurrentExtraBallIdx() const {
    engine::MutexLock lock(mutex_);
    return m_iCurrentExtraBallIdx;
}

// Tells how far the round has got for recovery: WildBall after a wild draw, for example, then
// ExtraBall once its number is chosen.
template <class Rules>
RecoverType PatternBingoServer<Rules>::Stage() const {
    engine::MutexLock lock(mutex_);
    return m_iRecoverType;
}

template <class Rules>
bool PatternBingoServer<Rules>::WinTaken() const {
    engine::MutexLock lock(mutex_);
    return winPaid_;
}

// The machine id is added before the base class handles the event, so the code that builds a
// packet need not set it.
template <class Rules>
void PatternBingoServer<Rules>::OnSendData(SendDataEventArgs& e) {
    e.dic_Paramater().Set(PacketKey::MachineId, Any(m_lEGMID));
    TormelisGameBase::OnSendData(e);
}

// Call with mutex_ held; it is released for the length of Raise and taken again on return. Other
// calls may change the server's state meanwhile, as a money answer does, so finish updating fields
// before sending and do not rely on values read earlier.
template <class Rules>
void PatternBingoServer<Rules>::Send(MessageDictionary d, int32_t dataLength) {
    engine::MutexUnlock unlocked(mutex_);
    Raise(std::move(d), dataLength);
}

// Asks the host to move money and changes no credit itself. The amount is money, not credits, so
// callers convert with ToMoney first. The answer may arrive before this returns.
template <class Rules>
void PatternBingoServer<Rules>::RaiseMoney(int32_t code, uint64_t amount, int32_t dataLength) {
    MessageDictionary d;
    d.Set(PacketKey::GameType, Any(m_iGameType));
    d.Set(MoneyEventKey::Code, Any(code));
    d.Set(MoneyEventKey::Amount, Any(amount));
    Send(std::move(d), dataLength);
}

// Logs the refusal and tells the client which command failed and why. It does not stop the handler
// or undo anything, so callers return straight after it.
template <class Rules>
void PatternBingoServer<Rules>::Refuse(int32_t command, Refusal reason) {
    engine::Log::Warning(Rules::kSource, "refused command " + std::to_string(command) + " (reason " +
                                             std::to_string(static_cast<int32_t>(reason)) + ")");
    MessageDictionary d;
    d.Set(PacketKey::Kind, Any(kRequestRefused));
    d.Set(RefusedReply::Command, Any(command));
    d.Set(RefusedReply::Reason, Any(static_cast<int32_t>(reason)));
    Send(std::move(d), 3);
}

// Uses the denomination in force at the time of the call, so a price in credits is converted when
// the money is asked for, not when the ball is offered.
template <class Rules>
uint64_t PatternBingoServer<Rules>::ToMoney(int64_t credits) const {
    return BingoCredit::MoneyOf(credits, m_fCurrentDenom);
}

template <class Rules>
void PatternBingoServer<Rules>::SetCreditFromMoney(int64_t money) {
    updateCreditLocked(money);
}

template <class Rules>
void PatternBingoServer<Rules>::InitCreditFromDB(int64_t r_iMoney) {
    engine::MutexLock lock(mutex_);
    SetCreditFromMoney(r_iMoney);
}

// Sends the client nothing, unlike ExpressCreditChange; the new figures reach it with the next
// reply that carries credit.
template <class Rules>
void PatternBingoServer<Rules>::UpdateCredit(int64_t r_iMoney) {
    engine::MutexLock lock(mutex_);
    SetCreditFromMoney(r_iMoney);
}

// The credit is set first so that the packet carries the new figures. The loan flag is just passed
// on to the client; no loan field changes here.
template <class Rules>
void PatternBingoServer<Rules>::ExpressCreditChange(int64_t r_iMoney, bool r_bIsCloseLoan) {
    engine::MutexLock lock(mutex_);
    SetCreditFromMoney(r_iMoney);
    MessageDictionary d = Packet(udeServerPacketHeader::GP_ExpressChangeCredit);
    d.Set(CreditChangeReply::Credit, Any(m_uiTotalCredit));
    d.Set(CreditChangeReply::Money, Any(m_uiMoney));
    d.Set(CreditChangeReply::CloseLoanDialog, Any(r_bIsCloseLoan));
    Send(std::move(d), 3);
}

// Locked because running commands use the same math object.
template <class Rules>
void PatternBingoServer<Rules>::SetPlayerLevel(int32_t _level) {
    engine::MutexLock lock(mutex_);
    m_clsMath->SetPlayerLevel(_level);
}

template <class Rules>
void PatternBingoServer<Rules>::SetWildRange(int32_t lower, int32_t Highter) {
    engine::MutexLock lock(mutex_);
    m_clsMath->SetWildRange(lower, Highter);
}

template <class Rules>
void PatternBingoServer<Rules>::SetExtraRtp(double rtp) {
    engine::MutexLock lock(mutex_);
    m_clsMath->SetExtraRTP(rtp);
}

// Holds the mutex for the whole command, apart from the moments when Send is raising an event. A
// message without a readable command code is refused under the code -1.
template <class Rules>
void PatternBingoServer<Rules>::ReceiveData(const MessageDictionary& ary_byData) {
    engine::MutexLock lock(mutex_);
    const auto command = PacketReader::Int32(ary_byData, PacketKey::Command);
    if (!command) {
        Refuse(-1, Refusal::BadRequest);
        return;
    }
    // A handler that throws a standard exception, as DrawBonus does for a title without a round
    // bonus, ends in a logged refusal instead of reaching the caller. Fields it changed before
    // throwing keep their new values.
    try {
        HandleCommand(*command, ary_byData);
    } catch (const std::exception& e) {
        engine::Log::Error(Rules::kSource, "command " + std::to_string(*command) + " failed: " + e.what());
        Refuse(*command, Refusal::BadRequest);
    }
}

template <class Rules>
void PatternBingoServer<Rules>::HandleCommand(int32_t command, const MessageDictionary& d) {
    // The title goes first, and true means it has dealt with the command. It can therefore replace
    // a common command, bonus commands included, as this comes before the check below.
    if (HandleTitleCommand(command, d)) return;
    // A title without a bonus game has no use for the bonus commands: they are ignored as any
    // other command it has none for.
    constexpr bool kHasBonusGame = !std::is_same_v<typename Rules::BonusGame, NoBonusGame>;
    // The test goes by numeric range, so it relies on the bonus codes lying together. A common
    // command numbered between these two would be dropped for titles without a bonus game, with no
    // refusal sent.
    if (!kHasBonusGame && command >= BingoCommand::EnterBonusGame && command <= BingoCommand::BonusRoundEnd) return;
    switch (command) {
        case BingoCommand::Init: CommandInit(); break;
        case BingoCommand::ChangeCards: CommandChangeCards(); break;
        case BingoCommand::Play: CommandPlay(d); break;
        // This only asks for the money. BuyExtraBall, which draws the ball, is not called from
        // this switch.
        case BingoCommand::BuyExtraBall: CommandBuyExtraBall(d); break;
        case BingoCommand::SetWildBall: CommandSetWildBall(d); break;
        case BingoCommand::AddCredit: Refuse(command, Refusal::NotSupported); break;
        case BingoCommand::TakeWin: CommandTakeWin(); break;
        // Takes no message because the positions come from the purchase request kept earlier.
        case BingoCommand::BuyExtraBallOnLoan: CommandBuyOnLoan(); break;
        case BingoCommand::GameEnd: CommandGameEnd(); break;
        case BingoCommand::ChangeDenom: CommandChangeDenom(d); break;
        case BingoCommand::EnterBonusGame: CommandEnterBonusGame(); break;
        case BingoCommand::EndBonusGame: CommandEndBonusGame(); break;
        case BingoCommand::BonusRoundData: CommandBonusRoundData(d); break;
        case BingoCommand::BonusRecoverInit: CommandBonusRecoverInit(); break;
        case BingoCommand::BonusRoundEnd: CommandBonusRoundEnd(d); break;
        default: break;  // cash-out, jackpot and sound notices: nothing to do here
    }
}

}  // namespace Tormelis
