/*
 * Carries a round from fresh cards to payout through two shared marks: round_ says how far play
 * has come, and winPaid_ whether its win has been paid. TakeWin pays a win once, and not while a
 * bonus game is locked; SettleUnpaidRound lifts that lock first, so commands that wipe the state
 * can pay beforehand. InitRound zeroes the wins without paying, so it must run after any payment.
 * CommandTakeWin and CommandGameEnd send their reply before calling the math's GameEnd, which can
 * lead back into ReplayChangedCards and its own packet.
 */
#pragma once

// PatternBingoServer's round state and the commands that start, end or wipe a round.
// Included through PatternBingoServerImpl.h by the title source that instantiates the server.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/common/server/PatternServerDetail.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Tormelis {

using namespace pattern_server_detail;

// Touches neither round_ nor winPaid_: each caller sets those marks itself once the state is
// wiped.
template <class Rules>
void PatternBingoServer<Rules>::InitRound() {
    m_iLoan = 0;
    m_iNextExtraBallCredit = 0;
    m_iSetWildBallNumber = 0;
    m_iAllWon = m_iAllCardWon = m_iAllExtraWon = m_iAllPossible = m_iAllJackpotWon = m_iAllCardAndBonusWon = 0;
    m_iBonusGameSeq = 1;
    m_iBonusGameTTLWon = 0;
    m_bIsWildBall = false;
    m_iTempWildPosition = 0;
    setbHasBonusGameLocked(false);
    m_vec_iRemainExtraBallPosIdx.clear();
    // All twelve extra positions, 30 to 41, are free again; SaveGameInfo takes one out when a ball
    // lands on it.
    for (int32_t p = 0; p < kExtraBalls; ++p) m_vec_iRemainExtraBallPosIdx.push_back(kFirstExtraPosition + p);
    std::fill(m_ary_iTempExtraBallPosIdx.begin(), m_ary_iTempExtraBallPosIdx.end(), 0);
    ClearBonusTable();
    m_iBonusGameCurrentRound = 0;
    // The smaller size bounds the fill, so it stays inside the list even when the title's rules
    // name more positions than the list holds.
    std::fill_n(m_ary_iBonusGameBallPos.begin(),
                std::min<size_t>(Rules::kPickedBallPositions, m_ary_iBonusGameBallPos.size()), -1);
    m_iBonusGameCurrentIdx = 0;
    m_iBonusGameCurrentWon = 0;
    m_iCurrentExtraBallIdx = 0;
    m_iExtraBallPosIdx = 0;
    m_tGameEndInfo.Reset();
    extraOffered_ = false;
}

template <class Rules>
void PatternBingoServer<Rules>::NewCards() {
    m_ary_uiCardNumber = m_clsMath->GetChangeCardInfo();
    std::vector<uint8_t> block(kCardNumbers);
    // The block keeps 60 bytes whatever the math returns: numbers past the 60th are dropped, and a
    // short list leaves zeros at the end.
    for (size_t i = 0; i < block.size() && i < m_ary_uiCardNumber.size(); ++i)
        block[i] = static_cast<uint8_t>(m_ary_uiCardNumber[i]);
    m_ary_byNeedRecordCard = std::move(block);
    m_bIsNeedRecordCard = true;
}

// A new round, new cards or a denomination change would wipe a win the player has not taken:
// it is paid first, with a pending bonus game's win.
template <class Rules>
void PatternBingoServer<Rules>::SettleUnpaidRound() {
    if (winPaid_ || round_ == Round::None) return;
    // TakeWin passes over a locked round, so the lock must be lifted before the call. The bonus
    // total is taken before the table is cleared.
    if (bHasBonusGameLocked()) {
        m_iBonusGameTTLWon = CalculateTotalBonusGameWon();
        ClearBonusTable();
        setbHasBonusGameLocked(false);
    }
    TakeWin();
    m_clsMath->GameEnd();
}

// Pays base win plus bonus win less the loan, into credit and money alike. A second call pays
// nothing, because winPaid_ is then set.
template <class Rules>
void PatternBingoServer<Rules>::TakeWin() {
    if (!bHasBonusGameLocked() && !winPaid_ && round_ != Round::None) {
        m_iAllPossible = 0;
        // With 500 won, 200 from the bonus game and a loan of 100, credit rises by 600. A loan
        // larger than the wins lowers it, but not below 0.
        const int64_t credits = m_iAllWon + m_iBonusGameTTLWon - m_iLoan;
        m_uiTotalCredit = NotBelowZero(static_cast<int64_t>(m_uiTotalCredit) + credits);
        const uint64_t amount = ToMoney(m_iAllWon) + ToMoney(m_iBonusGameTTLWon);
        m_uiMoney = NotBelowZero(static_cast<int64_t>(m_uiMoney + amount) - static_cast<int64_t>(ToMoney(m_iLoan)));
        winPaid_ = true;
        round_ = Round::Ended;
        // The amount reported is the win before the loan is taken off, unlike the change made to
        // m_uiMoney above.
        RaiseMoney(MoneyEvent::TakeWin, amount, 2);
    }
    // Set on every call, also when nothing was paid; CommandInit therefore sets its own stage
    // after settling.
    m_iRecoverType = RecoverType::GameEnd;
}

template <class Rules>
void PatternBingoServer<Rules>::SaveGameInfo(int32_t slot, int32_t number, int32_t position, bool wild) {
    // A slot outside the game-end table is ignored as a whole, so its position also stays in the
    // remaining list.
    if (slot < 0 || slot >= static_cast<int32_t>(TGameEndInfo::kSize)) return;
    const auto s = static_cast<size_t>(slot);
    (*m_tGameEndInfo.ary_iNumbers)[s] = number;
    (*m_tGameEndInfo.ary_iPosition)[s] = position;
    (*m_tGameEndInfo.ary_bIsOpen)[s] = true;
    (*m_tGameEndInfo.ary_bWild)[s] = wild;
    // A used position leaves the list, so CommandGameEnd hands out just the untaken ones to the
    // unbought balls.
    auto it = std::find(m_vec_iRemainExtraBallPosIdx.begin(), m_vec_iRemainExtraBallPosIdx.end(), position);
    if (it != m_vec_iRemainExtraBallPosIdx.end()) m_vec_iRemainExtraBallPosIdx.erase(it);
}

// Every card in play has won the full card: no ball can add to the round.
template <class Rules>
bool PatternBingoServer<Rules>::CardsInPlayComplete() const {
    const auto& r = m_clsMath->SpinResult();
    for (size_t i = 0; i < kCardCount; ++i) {
        // Cards not picked are passed over and cannot hold the round open; with no card picked the
        // answer is true.
        if (!r.ary_PickCards[i]) continue;
        const auto& won = m_clsMath->vec_cCards()[i].vec_iWonPatternID();
        if (std::find(won.begin(), won.end(), Rules::kBingoPattern) == won.end()) return false;
    }
    return true;
}

template <class Rules>
bool PatternBingoServer<Rules>::ExtraBallOffered() const {
    return round_ == Round::Dealt && extraOffered_ && m_iCurrentExtraBallIdx < kExtraBalls;
}

template <class Rules>
void PatternBingoServer<Rules>::CommandInit() {
    // A stage out of range has no recovery answer: the table is dealt afresh instead.
    const bool restorable = m_iRecoverType >= RecoverType::ExtraBall && m_iRecoverType <= RecoverType::BonusGame;
    // A recovery answer leaves before anything is settled or wiped, so the interrupted round keeps
    // its state.
    if ((m_bIsRecover || m_bCanRecover) && restorable) {
        SendRecoverAnswer();
        return;
    }
    SettleUnpaidRound();
    // Has to follow the settling, whose TakeWin moves the stage to GameEnd.
    m_iRecoverType = RecoverType::Normal;
    InitRound();
    NewCards();
    round_ = Round::None;
    winPaid_ = true;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_InitFinish);
    reply.Set(InitFinishReply::Money, Any(m_uiMoney));
    reply.Set(InitFinishReply::Credit, Any(m_uiTotalCredit));
    reply.Set(InitFinishReply::Cards, Any(m_ary_byNeedRecordCard));
    reply.Set(InitFinishReply::CardNumbers, Any(kCardNumbers));
    RecoverWriteToFileLocked();
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandChangeCards() {
    // ChangeCards wipes the wins without paying them, so the payment comes first.
    SettleUnpaidRound();
    ChangeCards();
}

template <class Rules>
void PatternBingoServer<Rules>::ChangeCards() {
    InitRound();
    NewCards();
    round_ = Round::None;
    winPaid_ = true;
    SendCards();
}

// The math raises this from its game end, once the round is paid; a round that still owes its
// bonus game keeps its state and gets only the new cards.
template <class Rules>
void PatternBingoServer<Rules>::ReplayChangedCards() {
    if (winPaid_ || round_ == Round::None) {
        ChangeCards();
        return;
    }
    NewCards();
    SendCards();
}

template <class Rules>
void PatternBingoServer<Rules>::SendCards() {
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_ChangeCard);
    reply.Set(ChangeCardReply::Cards, Any(m_ary_byNeedRecordCard));
    reply.Set(ChangeCardReply::CardNumbers, Any(kCardNumbers));
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandTakeWin() {
    // While a bonus game is locked this pays nothing, and the reply carries the unchanged credit
    // and money.
    TakeWin();
    // With a bonus game owed nothing is paid yet, but the base game is over: no more balls.
    if (round_ == Round::Dealt) round_ = Round::Ended;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_TakeWinOver);
    reply.Set(TakeWinOverReply::Credit, Any(m_uiTotalCredit));
    reply.Set(TakeWinOverReply::Money, Any(m_uiMoney));
    reply.Set(TakeWinOverReply::CreditLimitReached, Any(false));
    Send(std::move(reply), 3);
    // Comes last: it may change the cards and send them, and that packet should follow the reply.
    m_clsMath->GameEnd();
}

template <class Rules>
void PatternBingoServer<Rules>::CommandGameEnd() {
    if (round_ != Round::Dealt && round_ != Round::WaitingWild) {
        Refuse(BingoCommand::GameEnd, Refusal::OutOfOrder);
        return;
    }
    const std::vector<int32_t> remain = m_clsMath->GetRemainBall();
    std::vector<int32_t> balls;
    // Collects the extra balls never bought. After three purchases the index is 3, so entries 3 to
    // 11 are taken, nine balls if the math holds that many.
    for (size_t i = static_cast<size_t>(m_iCurrentExtraBallIdx);
         i < static_cast<size_t>(kExtraBalls) && i < remain.size(); ++i)
        balls.push_back(remain[i]);
    const std::vector<int32_t> positions = m_vec_iRemainExtraBallPosIdx;
    const auto n = static_cast<int32_t>(balls.size());
    // Pairs the first unbought ball with the first untaken position, and so on, in the slots after
    // the bought ones. A ball left without a position gets 0.
    for (int32_t i = 0; i < n; ++i) {
        const auto slot = static_cast<size_t>(m_iCurrentExtraBallIdx + i);
        if (slot >= TGameEndInfo::kSize) break;
        (*m_tGameEndInfo.ary_iNumbers)[slot] = balls[static_cast<size_t>(i)];
        (*m_tGameEndInfo.ary_iPosition)[slot] =
            i < static_cast<int32_t>(positions.size()) ? positions[static_cast<size_t>(i)] : 0;
        (*m_tGameEndInfo.ary_bIsOpen)[slot] = true;
        (*m_tGameEndInfo.ary_bWild)[slot] = false;
    }
    // Shown wild balls among those not bought: later ones more often, the last one 1 in 20.
    for (int32_t i = 0; i < n; ++i) {
        // The divisor shrinks along the list: with twelve balls left the first draws from 31
        // values and the last from 20.
        if (m_clsRamdomfakewild.Next(n + 19 - i) != 0) continue;
        // Only the reply shows 100 here; the game-end table keeps the drawn number and gains the
        // wild mark. No win is changed by it.
        balls[static_cast<size_t>(i)] = 100;
        const auto slot = static_cast<size_t>(m_iCurrentExtraBallIdx + i);
        if (slot < TGameEndInfo::kSize) (*m_tGameEndInfo.ary_bWild)[slot] = true;
    }
    TakeWin();
    // TakeWin leaves the round as it was when a bonus game is still owed, so the end of the base
    // game is marked here.
    round_ = Round::Ended;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_GameEnd);
    reply.Set(GameEndReply::Credit, Any(m_uiTotalCredit));
    reply.Set(GameEndReply::Money, Any(m_uiMoney));
    reply.Set(GameEndReply::RemainBalls, Any(balls));
    // Cut to the number of balls, so the client gets no position without a ball.
    reply.Set(GameEndReply::RemainPositions,
              Any(std::vector<int32_t>(positions.begin(),
                                       positions.begin() + std::min<size_t>(positions.size(), balls.size()))));
    RecoverWriteToFileLocked();
    Send(std::move(reply), 2);
    m_clsMath->GameEnd();
}

template <class Rules>
void PatternBingoServer<Rules>::CommandChangeDenom(const MessageDictionary& d) {
    const auto index = PacketReader::Int32(d, ChangeDenomRequest::DenomIndex);
    // A missing index or one outside the denomination list is refused before the round is touched.
    if (!index || *index < 0 || *index >= static_cast<int32_t>(m_ary_fDenomSet.size())) {
        Refuse(BingoCommand::ChangeDenom, Refusal::BadRequest);
        return;
    }
    // The old round's win has to be in m_uiMoney by now, since the credit below is worked out
    // afresh from that money.
    SettleUnpaidRound();
    denomIndex_ = *index;
    m_fCurrentDenom = m_ary_fDenomSet[static_cast<size_t>(denomIndex_)];
    int32_t dataLength = 3;
    // Money that does not reach one unit of the denomination gives no credit, and the reply then
    // goes out with length 3 instead of 2.
    if (m_uiMoney >= static_cast<uint64_t>(m_fCurrentDenom)) {
        m_uiTotalCredit = BingoCredit::CreditOf(m_uiMoney, m_fCurrentDenom);
        dataLength = 2;
    } else {
        m_uiTotalCredit = 0;
    }
    m_iAllWon = 0;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_ChangeDenom);
    reply.Set(ChangeDenomReply::DenomIndex, Any(denomIndex_));
    Send(std::move(reply), dataLength);
}

}  // namespace Tormelis
