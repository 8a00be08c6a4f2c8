/*
 * A play runs in two halves joined by the money host's answer: CommandPlay checks the request,
 * stores it and raises the charge, and CheckMoneyOver takes the balance that comes back and
 * carries on with the step its event code names. For a bet that step is PlayEvaluation, which has
 * the math deal the round, adds up the wins, draws any bonus games and sends the reply. The two
 * halves share m_dic_TempData, and winPaid_ marks whether a new play may start. The totals, best
 * card and multiplier helpers read the math's current result, so they need a dealt or restored
 * round, and the recovery answer uses them too.
 */
#pragma once

// PatternBingoServer's play: the stake, the deal and the round's totals.
// Included through PatternBingoServerImpl.h by the title source that instantiates the server.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoCredit.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/common/server/PatternServerDetail.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tormelis {

using namespace pattern_server_detail;

// Nothing is dealt here: a valid request ends in a money event. A bet of 5 on 4 cards needs a
// picks array of kCardCount entries with exactly 4 true, and charges the money value of 20 credits
// at the current denomination.
template <class Rules>
void PatternBingoServer<Rules>::CommandPlay(const MessageDictionary& d) {
    const auto bet = PacketReader::Int32(d, PlayRequest::Bet);
    const auto cards = PacketReader::Int32(d, PlayRequest::Cards);
    const auto picks = PacketReader::BoolArray(d, PlayRequest::Picks);
    // The charge is bet x cards, so the cards named in play must be exactly that many.
    if (!bet || !cards || !picks || *bet < 1 || *bet > kMaxBet || *cards < 1 || *cards > kMaxCardsInPlay ||
        picks->size() != static_cast<size_t>(kCardCount) || std::count(picks->begin(), picks->end(), true) != *cards) {
        Refuse(BingoCommand::Play, Refusal::BadRequest);
        return;
    }
    // A play while a round is in play, or its win (with a bonus game) is still owed, is a second
    // play sent before the first's answer or one that skips the round's end: it is refused, never
    // charged again, and the round's win stays to be paid.
    if (!winPaid_) {
        Refuse(BingoCommand::Play, Refusal::OutOfOrder);
        return;
    }
    // Kept whole because PlayEvaluation reads the bet, cards and picks from it once the money has
    // been answered.
    m_dic_TempData = d;
    m_iBet = *bet;
    m_iCurrentCardCount = *cards;
    RaiseMoney(MoneyEvent::Bet, BingoCredit::MoneyOf(*bet * *cards, m_fCurrentDenom), 3);
}

// A negative balance means the charge failed: the client is told so, and neither the stored credit
// nor the round changes. Otherwise the credit is set first, since the step that follows reports it
// to the client.
template <class Rules>
void PatternBingoServer<Rules>::CheckMoneyOver(int64_t r_iMoneyFormDB, int32_t r_iLoan,
                                               const MessageDictionary& r_dic_Data) {
    engine::MutexLock lock(mutex_);
    if (r_iMoneyFormDB < 0) {
        Send(Packet(udeServerPacketHeader::GP_Insufficient_credit), 3);
        return;
    }
    SetCreditFromMoney(r_iMoneyFormDB);
    switch (PacketReader::Int32(r_dic_Data, MoneyEventKey::Code).value_or(-1)) {
        case MoneyEvent::Bet: PlayEvaluation(); break;
        case MoneyEvent::ExtraBall:
            // The host's answer says what of the price it lent.
            if (r_iLoan >= 1) m_iLoan = static_cast<int32_t>(std::ceil(static_cast<float>(r_iLoan) / m_fCurrentDenom));
            BuyExtraBall();
            break;
        case MoneyEvent::ExtraBallOnLoan:
            // Set without a check here, so a loan of 0 clears the earlier amount.
            m_iLoan = static_cast<int32_t>(std::ceil(static_cast<float>(r_iLoan) / m_fCurrentDenom));
            BuyExtraBall();
            break;
        default: break;
    }
}

// Sums the cards in play afresh and overwrites the totals, so calling it again for the same round
// does not count a win twice.
template <class Rules>
void PatternBingoServer<Rules>::CalculateWonAndPossibleUsingMath() {
    const auto& r = m_clsMath->SpinResult();
    int64_t card = 0, extra = 0, all = 0, possible = 0, cardAndBonus = 0, jackpot = 0;
    for (size_t i = 0; i < kCardCount; ++i) {
        if (!r.ary_PickCards[i]) continue;
        const auto& result = r.ary_clsCardResult[i];
        card += result.uiWon;
        extra += result.ary_uiExtraWon[0];
        all += static_cast<int64_t>(result.uiWon) + result.ary_uiExtraWon[0];
        cardAndBonus += static_cast<int64_t>(result.uiWon) + result.ary_uiExtraWon[0];
        possible += result.m_uiPossible;
        // The second extra win is the jackpot part, counted for titles whose rules set
        // kJackpotPart. It goes into the extra, overall and jackpot sums but not into
        // cardAndBonus: a card win of 100 with extras 20 and 50 gives extra 70, all 170,
        // cardAndBonus 120 and jackpot 50.
        if constexpr (requires { Rules::kJackpotPart; }) {
            if (Rules::kJackpotPart) {
                extra += result.ary_uiExtraWon[1];
                all += result.ary_uiExtraWon[1];
                jackpot += result.ary_uiExtraWon[1];
            }
        }
    }
    m_iAllCardWon = WholeCredits(card);
    m_iAllExtraWon = WholeCredits(extra);
    m_iAllWon = WholeCredits(all);
    m_iAllPossible = WholeCredits(possible);
    m_iAllCardAndBonusWon = WholeCredits(cardAndBonus);
    m_iAllJackpotWon = WholeCredits(jackpot);
}

// Copies the stored totals under the caller's keys, so CalculateWonAndPossibleUsingMath has to run
// first when the round has changed.
template <class Rules>
void PatternBingoServer<Rules>::SetWinTotals(MessageDictionary& reply, const WinTotalKeys& keys) const {
    reply.Set(keys.cardWon, Any(m_iAllCardWon));
    reply.Set(keys.extraWon, Any(m_iAllExtraWon));
    reply.Set(keys.allWon, Any(m_iAllWon));
    reply.Set(keys.possible, Any(m_iAllPossible));
    reply.Set(keys.jackpotWon, Any(m_iAllJackpotWon));
    reply.Set(keys.cardAndBonusWon, Any(m_iAllCardAndBonusWon));
}

// The card in play with the largest possible pay, a later card winning a tie.
template <class Rules>
int32_t PatternBingoServer<Rules>::BestCard() const {
    const auto& r = m_clsMath->SpinResult();
    int32_t best = 0, value = 0;
    for (int32_t i = 0; i < kCardCount; ++i) {
        if (!r.ary_PickCards[static_cast<size_t>(i)]) continue;
        const int32_t possible = m_clsMath->vec_cCards()[static_cast<size_t>(i)].iTotalPossible();
        // With 30, 50 and 50 on cards 0 to 2 the answer is 2. As value starts at 0, cards that can
        // pay nothing still qualify; with no card in play the answer is 0.
        if (possible >= value) {
            best = i;
            value = possible;
        }
    }
    return best;
}

// The list has kPurchaseSlots entries whatever the math holds: missing ones stay 0, surplus ones
// are dropped, and a math without multipliers gives all zeros.
template <class Rules>
std::vector<int32_t> PatternBingoServer<Rules>::Multipliers() const {
    std::vector<int32_t> slots(kPurchaseSlots, 0);
    if constexpr (requires(const Math& m) { m.ary_uiMultiplier(); }) {
        const auto& m = m_clsMath->ary_uiMultiplier();
        for (size_t i = 0; i < m.size() && i < slots.size(); ++i) slots[i] = static_cast<int32_t>(m[i]);
    }
    return slots;
}

template <class Rules>
void PatternBingoServer<Rules>::PlayEvaluation() {
    // A reference, not a copy: InitRound must leave m_dic_TempData alone, because the request is
    // read after it.
    const MessageDictionary& request = m_dic_TempData;
    InitRound();
    auto& r = m_clsMath->SpinResult();
    m_clsMath->ResetSeed();
    r.CardAmount = PacketReader::Int32(request, PlayRequest::Cards).value_or(m_iCurrentCardCount);
    r.Bet = static_cast<uint32_t>(PacketReader::Int32(request, PlayRequest::Bet).value_or(m_iBet));
    const std::vector<bool> picks =
        PacketReader::BoolArray(request, PlayRequest::Picks).value_or(std::vector<bool>(kCardCount, true));
    r.SetPickCard(picks);
    setPickCardArrayLocked(picks);
    m_clsMath->GetSpinResult();
    round_ = Round::Dealt;
    // From here CommandPlay refuses another play until this flag is set again.
    winPaid_ = false;
    extraOffered_ = OfferOf<Rules>(r);

    CalculateWonAndPossibleUsingMath();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_GamePlay);
    reply.Set(PlayReply::Balls, Any(r.vec_iDealingBall));
    SetWinTotals(reply, PlayReply::WinTotals);
    reply.Set(PlayReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    // The reply carries the undivided price while the server keeps a hundredth of it: 500 is sent,
    // 5 is kept.
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    reply.Set(PlayReply::Multipliers, Any(Multipliers()));
    reply.Set(PlayReply::BestCard, Any(BestCard()));
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    // Overrides the price kept above; the price already in the reply stays.
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(PlayReply::NextExtraIsFree, Any(free));
    reply.Set(PlayReply::Credit, Any(m_uiTotalCredit));
    reply.Set(PlayReply::Money, Any(m_uiMoney));
    reply.Set(PlayReply::CardsChanged, Any(m_bIsNeedRecordCard));
    // Cleared once reported, so the next reply does not announce the same change again.
    m_bIsNeedRecordCard = false;
    reply.Set(PlayReply::PlayedCards, Any(m_ary_byNeedRecordCard));
    m_iRecoverType = RecoverType::DealingBall;
    reply.Set(PlayReply::PossibleCandidate, Any(r.PossibleCandidate));
    if (r.HasBonusGame) {
        setbHasBonusGameLocked(true);
        std::vector<int32_t> wins, balls, results;
        std::vector<std::string> texts;
        const std::vector<int32_t> ids = r.ary_TriggerBonusCardIDs();
        for (int32_t id : ids) {
            // Bonus games are drawn with the deal, each card under its own sequence number. Wins
            // and balls of all cards are joined in the order of ids, while results holds one entry
            // per card.
            BonusDraw draw = DrawBonus(id, m_iBonusGameSeq);
            results.push_back(draw.result);
            wins.insert(wins.end(), draw.wins.begin(), draw.wins.end());
            if (draw.text) texts.push_back(std::move(*draw.text));
            balls.insert(balls.end(), draw.balls.begin(), draw.balls.end());
            ++m_iBonusGameSeq;
        }
        reply.Set(PlayReply::BonusCardIds, Any(ids));
        reply.Set(PlayReply::BonusWins, Any(wins));
        // A bonus replayed from texts sends one per card in place of the balls.
        if (!texts.empty())
            reply.Set(PlayReply::BonusBalls, Any(texts));
        else
            reply.Set(PlayReply::BonusBalls, Any(balls));
        reply.Set(PlayReply::BonusResults, Any(results));
        MessageDictionary total = Packet(udeServerPacketHeader::GP_BonusGameWonUpdateToDB);
        // Totalled after the loop, when every triggered card has been drawn, and sent ahead of the
        // play reply.
        total.Set(BonusWonReply::TotalWon, Any(CalculateTotalBonusGameWon()));
        Send(std::move(total), 3);
    }
    reply.Set(PlayReply::HasBonusGame, Any(r.HasBonusGame));
    Send(std::move(reply), 2);
}

}  // namespace Tormelis
