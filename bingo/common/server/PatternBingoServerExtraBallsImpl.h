/*
 * Sells extra balls one at a time, splitting a purchase into a request for money and a draw.
 * CommandBuyExtraBall checks the request, keeps it in m_dic_TempData and raises a money event;
 * BuyExtraBall later reads the kept request and draws. An ordinary ball is scored and answered at
 * once, while a wild one parks the round in WaitingWild until CommandSetWildBall supplies a number
 * and does the scoring. Both endings store the next price, advance m_iCurrentExtraBallIdx, renew
 * the offer and announce a bonus game the ball has triggered.
 */
#pragma once

// PatternBingoServer's extra balls: their sale, on credit or on loan, and the wild ball's choice.
// Included through PatternBingoServerImpl.h by the title source that instantiates the server.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/common/server/PatternServerDetail.h"

#include <algorithm>
#include <vector>

namespace Tormelis {

using namespace pattern_server_detail;

// The client sends its whole list of positions, and the entry at m_iCurrentExtraBallIdx is the one
// being bought. With the index at 2, for example, the list needs at least three entries and entry
// 2 is used. No ball is drawn here; the method ends by asking for the money.
template <class Rules>
void PatternBingoServer<Rules>::CommandBuyExtraBall(const MessageDictionary& d) {
    // The refusal tells the client which case it is: NoOffer when the round is dealt but no ball
    // is on sale, OutOfOrder at any other stage.
    if (!ExtraBallOffered()) {
        Refuse(BingoCommand::BuyExtraBall, round_ == Round::Dealt ? Refusal::NoOffer : Refusal::OutOfOrder);
        return;
    }
    const auto slots = PacketReader::Int32Array(d, BuyExtraBallRequest::Positions);
    if (!slots || slots->size() <= static_cast<size_t>(m_iCurrentExtraBallIdx)) {
        Refuse(BingoCommand::BuyExtraBall, Refusal::BadRequest);
        return;
    }
    const int32_t position = (*slots)[static_cast<size_t>(m_iCurrentExtraBallIdx)];
    // A position that is no longer in the remaining list is refused before any money is asked for.
    if (std::find(m_vec_iRemainExtraBallPosIdx.begin(), m_vec_iRemainExtraBallPosIdx.end(), position) ==
        m_vec_iRemainExtraBallPosIdx.end()) {
        Refuse(BingoCommand::BuyExtraBall, Refusal::BadRequest);
        return;
    }
    // Must be stored before the event is raised: the answer comes back during RaiseMoney, and
    // BuyExtraBall reads the positions from here. In the other order it would use the previous
    // request.
    m_dic_TempData = d;
    RaiseMoney(MoneyEvent::ExtraBall, ToMoney(m_iNextExtraBallCredit), 3);
}

// Carries no positions of its own but reuses the request CommandBuyExtraBall kept, so it has to
// follow one. A kept list too short for the current index is refused as out of order.
template <class Rules>
void PatternBingoServer<Rules>::CommandBuyOnLoan() {
    const auto slots = PacketReader::Int32Array(m_dic_TempData, BuyExtraBallRequest::Positions);
    if (!ExtraBallOffered() || !slots || slots->size() <= static_cast<size_t>(m_iCurrentExtraBallIdx)) {
        Refuse(BingoCommand::BuyExtraBallOnLoan, Refusal::OutOfOrder);
        return;
    }
    RaiseMoney(MoneyEvent::ExtraBallOnLoan, ToMoney(m_iNextExtraBallCredit), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::BuyExtraBall() {
    // The purchase was checked when it was asked for; the round cannot have moved since, as the
    // money answer comes within the same request.
    const auto slots = PacketReader::Int32Array(m_dic_TempData, BuyExtraBallRequest::Positions);
    if (!ExtraBallOffered() || !slots || slots->size() <= static_cast<size_t>(m_iCurrentExtraBallIdx)) return;
    // The copy is capped at kPurchaseSlots, the size the constructor gives the target, so a longer
    // list from the client cannot run past its end.
    std::copy_n(slots->begin(), std::min<size_t>(slots->size(), kPurchaseSlots), m_ary_iTempExtraBallPosIdx.begin());
    const auto slot = static_cast<size_t>(m_iCurrentExtraBallIdx);
    m_iExtraBallPosIdx = m_ary_iTempExtraBallPosIdx[slot];
    m_bIsWildBall = false;
    m_iNextExtraBallNumber = 0;
    auto& r = m_clsMath->SpinResult();
    // True means the ball is wild and has no number yet, so this branch returns before anything is
    // scored and leaves m_iCurrentExtraBallIdx where it is.
    if (m_clsMath->PickExtraBall()) {
        MessageDictionary reply = Packet(udeServerPacketHeader::GP_ShowWildBall);
        reply.Set(ShowWildBallReply::IsWildBall, Any(true));
        reply.Set(ShowWildBallReply::Credit, Any(m_uiTotalCredit));
        reply.Set(ShowWildBallReply::Money, Any(m_uiMoney));
        reply.Set(ShowWildBallReply::Loan, Any(m_iLoan));
        // The position waits in m_iTempWildPosition and its slot holds 0 until CommandSetWildBall
        // puts it back.
        m_iTempWildPosition = m_iExtraBallPosIdx;
        m_ary_iTempExtraBallPosIdx[slot] = 0;
        m_bIsWildBall = true;
        r.HasWild = true;
        // Stage and round are set before the record is written and before Send, which releases the
        // mutex: the client's choice may arrive during that call and must find WaitingWild.
        m_iRecoverType = RecoverType::WildBall;
        round_ = Round::WaitingWild;
        RecoverWriteToFileLocked();
        Send(std::move(reply), 3);
        return;
    }
    r.HasWild = false;
    m_iNextExtraBallNumber = m_clsMath->NextExtraBallNumber();
    // Saved under the index of this ball, so it has to come before the increment further down.
    SaveGameInfo(m_iCurrentExtraBallIdx, m_iNextExtraBallNumber, m_iExtraBallPosIdx, false);
    m_clsMath->CalculateExtraBallResult();
    CalculateWonAndPossibleUsingMath();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_BuyExtraBall);
    reply.Set(BuyExtraBallReply::IsWildBall, Any(false));
    reply.Set(BuyExtraBallReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    // The math gives the price in hundredths of a credit, and integer division drops the fraction:
    // 1250 becomes 12 credits. The reply above carries the undivided figure.
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    // Zeroing the stored price makes the next purchase ask for the money of 0 credits, so a free
    // ball goes through the same steps as a paid one.
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(BuyExtraBallReply::NextExtraIsFree, Any(free));
    reply.Set(BuyExtraBallReply::BallNumber, Any(m_iNextExtraBallNumber));
    SetWinTotals(reply, BuyExtraBallReply::WinTotals);
    reply.Set(BuyExtraBallReply::PossibleCandidate, Any(r.PossibleCandidate));
    reply.Set(BuyExtraBallReply::PossibleCardId, Any(r.PossibleCardID));
    reply.Set(BuyExtraBallReply::MultiPay, Any(static_cast<int32_t>(r.uiMultiPay)));
    reply.Set(BuyExtraBallReply::Credit, Any(m_uiTotalCredit));
    reply.Set(BuyExtraBallReply::Money, Any(m_uiMoney));
    reply.Set(BuyExtraBallReply::Loan, Any(m_iLoan));
    m_iRecoverType = RecoverType::ExtraBall;
    ++m_iCurrentExtraBallIdx;
    extraOffered_ = OfferAfterBall(r);
    // If a bonus game is drawn, this sends the new bonus total itself, so that packet leaves ahead
    // of the ball's own reply.
    AnnounceTriggeredBonus(reply, {BuyExtraBallReply::BonusCardIds, BuyExtraBallReply::BonusWins,
                                   BuyExtraBallReply::BonusBalls, BuyExtraBallReply::BonusResult});
    reply.Set(BuyExtraBallReply::HasBonusGame, Any(r.HasBonusGame));
    Send(std::move(reply), 3);
}

// Finishes the purchase that BuyExtraBall left open, without asking for money again. A refused
// number leaves the round in WaitingWild, so the client can send another.
template <class Rules>
void PatternBingoServer<Rules>::CommandSetWildBall(const MessageDictionary& d) {
    if (round_ != Round::WaitingWild) {
        Refuse(BingoCommand::SetWildBall, Refusal::OutOfOrder);
        return;
    }
    const auto number = PacketReader::Int32(d, SetWildBallRequest::Number);
    if (!number || *number < 1 || *number > kBallCount) {
        Refuse(BingoCommand::SetWildBall, Refusal::BadRequest);
        return;
    }
    auto& r = m_clsMath->SpinResult();
    // A title whose wild ball may name any ball not yet dealt (one on no card marks nothing)
    // checks the balls dealt; the others, the balls left to draw.
    bool available = false;
    // Tests whether the title declares kWildAnyUndealt, not its value: a title that declared it
    // false would still take this branch.
    if constexpr (requires { Rules::kWildAnyUndealt; }) {
        available =
            std::find(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end(), *number) == r.vec_iDealingBall.end();
    } else {
        const std::vector<int32_t> pool = m_clsMath->GetRemainBall();
        available = std::find(pool.begin(), pool.end(), *number) != pool.end();
    }
    if (!available) {
        Refuse(BingoCommand::SetWildBall, Refusal::NotInPool);
        return;
    }
    m_iSetWildBallNumber = *number;
    // The chosen number goes into the spin result before the calculation, which takes no argument.
    r.WildBallNumber = *number;
    m_clsMath->CalculateExtraBallResult();
    m_bIsWildBall = true;
    // Undoes the parking done in BuyExtraBall. The index has not moved since, so the position
    // returns to the same slot.
    m_iExtraBallPosIdx = m_iTempWildPosition;
    m_ary_iTempExtraBallPosIdx[static_cast<size_t>(m_iCurrentExtraBallIdx)] = m_iTempWildPosition;
    SaveGameInfo(m_iCurrentExtraBallIdx, *number, m_iTempWildPosition, true);
    CalculateWonAndPossibleUsingMath();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_SetWildBall);
    reply.Set(SetWildBallReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(SetWildBallReply::NextExtraIsFree, Any(free));
    SetWinTotals(reply, SetWildBallReply::WinTotals);
    reply.Set(SetWildBallReply::PossibleCandidate, Any(r.PossibleCandidate));
    // The wild ball counts as one purchase: the index moves here, not when the ball was drawn.
    ++m_iCurrentExtraBallIdx;
    extraOffered_ = OfferAfterBall(r);
    AnnounceTriggeredBonus(reply, {SetWildBallReply::BonusCardIds, SetWildBallReply::BonusWins,
                                   SetWildBallReply::BonusBalls, SetWildBallReply::BonusResult});
    reply.Set(SetWildBallReply::HasBonusGame, Any(r.HasBonusGame));
    m_iRecoverType = RecoverType::ExtraBall;
    r.HasWild = false;
    // Back to Dealt before Send releases the mutex, so a second choice for the same ball is
    // refused as out of order.
    round_ = Round::Dealt;
    Send(std::move(reply), 3);
}

}  // namespace Tormelis
