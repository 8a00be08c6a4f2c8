/*
 * Gives a title server its locked accessors, its credit arithmetic and its way of sending to the
 * host, and resets the two kinds of bonus record. Public methods take `mutex_` and pass the work
 * to a Locked variant where a title needs the same step while already holding the lock. Sending
 * takes no lock, so a handler may call back into the server.
 */
#include "bingo/host/TormelisGameBase.h"

#include "bingo/base/BingoCredit.h"

#include <algorithm>
#include <limits>

namespace Tormelis {

TormelisGameBase::TormelisGameBase() : m_ary_fDenomSet{1.0f, 2.0f, 5.0f} { m_tGameEndInfo.Init(); }

std::vector<uint8_t> TormelisGameBase::NeedRecordCard() const {
    engine::MutexLock lock(mutex_);
    return m_ary_byNeedRecordCard;
}

void TormelisGameBase::SetNeedRecordCard(std::vector<uint8_t> cards) {
    engine::MutexLock lock(mutex_);
    m_ary_byNeedRecordCard = std::move(cards);
}

void TormelisGameBase::Setary_bPickCardArray(std::vector<bool> picks) {
    engine::MutexLock lock(mutex_);
    setPickCardArrayLocked(std::move(picks));
}

bool TormelisGameBase::bHasBonusGame() const {
    engine::MutexLock lock(mutex_);
    return bHasBonusGameLocked();
}

void TormelisGameBase::SetbHasBonusGame(bool value) {
    engine::MutexLock lock(mutex_);
    setbHasBonusGameLocked(value);
}

uint64_t TormelisGameBase::TotalCredit() const {
    engine::MutexLock lock(mutex_);
    return m_uiTotalCredit;
}

uint64_t TormelisGameBase::Money() const {
    engine::MutexLock lock(mutex_);
    return m_uiMoney;
}

float TormelisGameBase::CurrentDenom() const {
    engine::MutexLock lock(mutex_);
    return m_fCurrentDenom;
}

void TormelisGameBase::UpdateCredit(int64_t r_iMoney) {
    engine::MutexLock lock(mutex_);
    updateCreditLocked(r_iMoney);
}

// Credit is worked out at this moment only: money 100 at denomination 2 gives 50. Changing
// m_fCurrentDenom alone leaves m_uiTotalCredit as it was until the next call.
void TormelisGameBase::updateCreditLocked(int64_t r_iMoney) {
    m_uiMoney = r_iMoney > 0 ? static_cast<uint64_t>(r_iMoney) : 0;
    m_uiTotalCredit = BingoCredit::CreditOf(m_uiMoney, m_fCurrentDenom);
}

void TormelisGameBase::OnSendData(SendDataEventArgs& e) {
    if (!SendDataToClient.Empty()) SendDataToClient.Raise(this, e);
}

// The event lives in this call, so a handler must not keep a reference to it or to its dictionary
// afterwards.
void TormelisGameBase::Raise(MessageDictionary dictionary, int32_t dataLength) {
    SendDataEventArgs e(std::move(dictionary), dataLength);
    OnSendData(e);
}

void TBonusGame::Init(int32_t iRoundCount) {
    m_RoundCount = std::max(iRoundCount, 0);
    ary_iBonusGameBall.assign(static_cast<size_t>(m_RoundCount), 0);
    ary_iBonusGameWon.assign(static_cast<size_t>(m_RoundCount), 0);
    CardSeqNo = 0;
}

// Zeroes the values but keeps m_RoundCount and the list lengths. The fields are public and can
// drift apart, so each fill stops at the shorter of count and list.
void TBonusGame::Clear() {
    CardSeqNo = 0;
    auto n = static_cast<size_t>(std::max(m_RoundCount, 0));
    std::fill_n(ary_iBonusGameBall.begin(), std::min(n, ary_iBonusGameBall.size()), 0);
    std::fill_n(ary_iBonusGameWon.begin(), std::min(n, ary_iBonusGameWon.size()), 0);
}

void THalvaneBonusGame::Init(int32_t iLevelCount, int32_t) {
    auto n = static_cast<size_t>(std::max(iLevelCount, 0));
    ary_EachLevelTotalWon.assign(n, 0);
    ary_RandomEachRoundNotOpenBall.assign(n, std::string());
}

// Lists keep the length Init gave them, so level indexes stay valid.
void THalvaneBonusGame::Clear() {
    CardSeqNo = 0;
    std::fill(ary_EachLevelTotalWon.begin(), ary_EachLevelTotalWon.end(), 0);
    std::fill(ary_RandomEachRoundNotOpenBall.begin(), ary_RandomEachRoundNotOpenBall.end(), std::string());
    strEachLevelResult.clear();
}

}  // namespace Tormelis
