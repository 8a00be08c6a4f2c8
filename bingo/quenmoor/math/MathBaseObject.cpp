#include "bingo/quenmoor/math/MathBaseObject.h"

#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/Utility.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace MathDLL_QLV003 {

using engine::Decimal;

MathBaseObject::MathBaseObject(Rng::IRngGenerator& r_RngGenerator, const DynamicDistributionWeighting& r_dynamicRTP,
                               double r_dAPPRTP, const PayTable& payTable)
    : MathBaseObjectT(r_RngGenerator, r_dynamicRTP, r_dAPPRTP, payTable) {}

void MathBaseObject::HandCardNumbersToCards() { HandCardNumbersToCards(m_clsRandAlgorithm.CardNumbers()); }

void MathBaseObject::HandCardNumbersToCards(const std::vector<uint32_t>& numbers) {
    if (HandNumbersToCards(numbers)) {
        markedInPlay_ = kMarksStale;
        cardsMarked_ = kAllCards;
        gainsKnown_ = false;
    }
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    m_clsRandAlgorithm.ShuffleCardNumbers();
    HandCardNumbersToCards();
    return m_clsRandAlgorithm.CardNumbers();
}

void MathBaseObject::InitialSpinResultDatas() {
    ClearForDeal();
    marked_ = 0;
    markedInPlay_ = CardsInPlay();
    cardsMarked_ = kAllCards;
    m_ary_bIsBlackOut.fill(false);
    gainsKnown_ = false;
    resultsToWrite_ = kAllCards;
}

uint32_t MathBaseObject::CardsInPlay() const {
    // The four picks as bytes of one word, each 0 or 1: one multiply gathers byte k into bit 24 + k.
    static_assert(kCards == 4 && sizeof(bool) == 1 && std::endian::native == std::endian::little);
    uint32_t picks = 0;
    std::memcpy(&picks, m_clsGetSpinResult.ary_PickCards.data(), sizeof(picks));
    return (picks * 0x01020408u) >> 24 & kAllCards;
}

void MathBaseObject::ClearMarksInPlay() {
    for (int32_t k = 0; k < kCards; ++k)
        if (InPlay(k)) m_vec_cCard[static_cast<size_t>(k)].ClearMark();
    marked_ = 0;
    markedInPlay_ = CardsInPlay();
    cardsMarked_ = kAllCards;
    gainsKnown_ = false;
}

void MathBaseObject::FillBallToCheck() {
    // Marks only grow within a play, so the balls marked before are not marked again.
    if (CardsInPlay() != markedInPlay_) ClearMarksInPlay();
    const size_t drawn = std::min(m_vec_iNormalBalls.size(), static_cast<size_t>(kBallRecords));
    if (drawn == marked_ + 1 && marked_ != 0) {
        // One extra ball: its cell looked up on the cards in play that hold its number, as the
        // mark table would (a card without the number has no cell for it).
        const int32_t ball = m_vec_iNormalBalls[marked_];
        for (uint32_t holders = ball >= 1 && ball <= 60 ? holders_[static_cast<size_t>(ball)] : 0u; holders != 0;
             holders &= holders - 1) {
            const int32_t k = std::countr_zero(holders);
            if (!InPlay(k)) continue;
            Data::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(k)];
            if (const int32_t bit = card.MarkBitOf(ball); bit != 0) {
                card.AddMarks(bit, 1);
                cardsMarked_ |= 1u << k;
            }
        }
    } else if (drawn > marked_) {
        MarkBallsInPlay(marked_, drawn);
        cardsMarked_ = kAllCards;
    }
    marked_ = std::max(marked_, drawn);
}

void MathBaseObject::MarkFreshDeal() {
    const size_t dealt = m_clsRandAlgorithm.DealtBalls().size();
    if (dealt > static_cast<size_t>(kBallRecords) || m_vec_iNormalBalls.size() != dealt || marked_ != 0 ||
        markedInPlay_ != CardsInPlay() || !m_clsRandAlgorithm.DealtCellsCurrent() || !DealMarksOwnCells()) {
        FillBallToCheck();
        return;
    }
    // The balls in play are the deal's own, so the dealt cells are their marks.
    for (int32_t k = 0; k < kCards; ++k) {
        if (!InPlay(k)) continue;
        const int32_t cells = m_clsRandAlgorithm.DealtCells()[static_cast<size_t>(k)];
        m_vec_cCard[static_cast<size_t>(k)].AddMarks(cells,
                                                     Data::PatternBingoCard::BitCount(static_cast<uint32_t>(cells)));
    }
    cardsMarked_ = kAllCards;
    marked_ = dealt;
}

void MathBaseObject::ScanPattern() {
    // A card with 3 marks or fewer is not scored and keeps its cleared results. A deal scores
    // cleared cards; an extra ball marks one card, and the others keep their scoring. When every
    // card was scored at the last scan under what it has now, those the ball did not mark are not
    // checked again.
    const auto& inPlay = m_clsGetSpinResult.ary_PickCards;
    scannedMarked_ = kAllCards;
    if (m_iExtraBallCount == 0) {
        m_iTotalPossibleIncludeCover = Data::PatternBingoCard::ScoreCards(m_vec_cCard, inPlay, 4, 0);
    } else if ((cardsMarked_ & kAllCards) != kAllCards && gainsKnown_ && SameGainsContext()) {
        scannedMarked_ = cardsMarked_;
        m_iTotalPossibleIncludeCover =
            Data::PatternBingoCard::RescoreMarkedCards(m_vec_cCard, inPlay, 4, m_iExtraBallCount, cardsMarked_);
    } else {
        m_iTotalPossibleIncludeCover = Data::PatternBingoCard::RescoreCards(m_vec_cCard, inPlay, 4, m_iExtraBallCount);
    }
    cardsMarked_ = 0;
}

bool MathBaseObject::SameGainsContext() const {
    return gainsBet_ == m_clsGetSpinResult.Bet && gainsInPlay_ == CardsInPlay() &&
           gainsRtp_ == m_dynamicRTP->iGameRTP() &&
           gainsPriced_ == (m_iExtraBallCount <= payTable_->lastPricedExtraBall);
}

void MathBaseObject::KeepGainsContext() {
    gainsBet_ = m_clsGetSpinResult.Bet;
    gainsInPlay_ = CardsInPlay();
    gainsRtp_ = m_dynamicRTP->iGameRTP();
    gainsPriced_ = m_iExtraBallCount <= payTable_->lastPricedExtraBall;
}

uint32_t MathBaseObject::ChangedCards() const {
    if (!gainsKnown_ || !SameGainsContext()) return kAllCards;
    // Only the cards the last scan took as possibly marked may differ.
    uint32_t changed = 0;
    for (uint32_t left = scannedMarked_ & kAllCards; left != 0; left &= left - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(left));
        const Data::PatternBingoCard& card = m_vec_cCard[k];
        if (card.iCode() != cardGains_[k].code || card.iMatchCount() != cardGains_[k].matches) changed |= 1u << k;
    }
    return changed;
}

void MathBaseObject::ClearResultsOf(uint32_t changed) {
    if (changed == kAllCards) {
        m_clsGetSpinResult.ClearCardResults();
        return;
    }
    for (; changed != 0; changed &= changed - 1) {
        const int32_t k = std::countr_zero(changed);
        if (InPlay(k)) m_clsGetSpinResult.ResultToWrite(static_cast<size_t>(k)).Clear();
    }
}

[[gnu::always_inline]] inline MathBaseObject::CardFigures MathBaseObject::ReadFigures(
    const Data::PatternBingoCard& card, int64_t offerFrom) {
    CardFigures figures;
    figures.includeCover = card.iTotalPossibleIncludeCover();
    figures.offers = static_cast<int64_t>(static_cast<uint32_t>(card.iTotalPossible())) >= offerFrom;
    figures.bonusShort = card.CheckBonusValue() > 0;
    figures.triggered = card.HasBeenTriggerBonus();
    figures.wonBingo = card.HasWonBingo();
    return figures;
}

[[gnu::always_inline]] inline int64_t MathBaseObject::TakeGains(const Data::PatternBingoCard& card, uint64_t numbers) {
    // The greatest key of gain and inverted number: the greatest gain, the lowest number on a tie.
    int64_t top = 0;
    for (uint64_t bits = numbers; bits != 0; bits &= bits - 1) {
        const auto b = static_cast<size_t>(std::countr_zero(bits));
        const int32_t gain = std::max(card.BallGainAt(b), 0);
        m_ary_iAllPossible[b] = gain;
        top = std::max(top, int64_t{gain} << 8 | static_cast<int64_t>(255 - b));
    }
    return top;
}

void MathBaseObject::UpdateBestCandidate(uint32_t changed) {
    if (!gainsKnown_) changed = kAllCards;
    // The summed gains are read only at the entries of allPossibleSet_: the others keep what an
    // earlier update left, and each entry taken in again is written whole.
    if (changed == kAllCards) {
        allPossibleSet_ = 0;
    } else {
        for (uint32_t c = changed; c != 0; c &= c - 1)
            allPossibleSet_ &= ~cardGains_[static_cast<size_t>(std::countr_zero(c))].numbers;
    }
    const int64_t offerFrom =
        static_cast<int64_t>(m_clsGetSpinResult.Bet) * MathGameFeature_QLV003::iCardPossible() * 100;
    for (uint32_t c = changed; c != 0; c &= c - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(c));
        const Data::PatternBingoCard& card = m_vec_cCard[k];
        CardGains& gains = cardGains_[k];
        gains.code = card.iCode();
        gains.matches = card.iMatchCount();
        gains.figures = ReadFigures(card, offerFrom);
    }
    for (uint32_t c = changed; c != 0; c &= c - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(c));
        const Data::PatternBingoCard& card = m_vec_cCard[k];
        CardGains& gains = cardGains_[k];
        gains.numbers = 0;
        gains.key = 0;
        // A card with no possible pattern has no ball gains.
        if (!InPlay(static_cast<int32_t>(k)) || !card.HasPossible()) continue;
        const uint64_t numbers = card.GainNumbers();
        if ((allPossibleSet_ & numbers) != 0) {
            // Cards sharing a number sum their gains there: the whole search.
            gainsKnown_ = false;
            CheckMaxPossible();
            return;
        }
        allPossibleSet_ |= numbers;
        gains.numbers = numbers;
        gains.key = TakeGains(card, numbers);
    }
    KeepBestOfKeys();
}

void MathBaseObject::KeepBestOfKeys() {
    gainsKnown_ = true;
    KeepGainsContext();
    const auto [top, cardId] = BestKeyCard();
    // The record's best number and card keep their values when no ball gains.
    if ((top >> 8) < 1) return;
    Data::SpinResultData& r = m_clsGetSpinResult;
    m_ary_iPossibleCandidate[0] = r.PossibleCandidate = static_cast<int32_t>(255 - (top & 0xFF)) + 1;
    // The card it is worth most on: the one card whose gains hold it (every other card's gain
    // there is 0).
    m_ary_iPossibleCardID[0] = r.PossibleCardID = cardId;
}

MathBaseObject::DealSums MathBaseObject::UpdateDealtCards() {
    DealSums sums;
    allPossibleSet_ = 0;
    bool shared = false;
    const int64_t offerFrom =
        static_cast<int64_t>(m_clsGetSpinResult.Bet) * MathGameFeature_QLV003::iCardPossible() * 100;
    for (size_t k = 0; k < static_cast<size_t>(kCards); ++k) {
        const Data::PatternBingoCard& card = m_vec_cCard[k];
        CardGains& gains = cardGains_[k];
        gains.code = card.iCode();
        gains.matches = card.iMatchCount();
        const CardFigures figures = ReadFigures(card, offerFrom);
        gains.figures = figures;
        gains.numbers = 0;
        gains.key = 0;
        if (!InPlay(static_cast<int32_t>(k))) continue;
        FillCardResult(static_cast<int32_t>(k));
        sums.sum += figures.includeCover;
        sums.bonusCards += figures.bonusShort;
        sums.offers = sums.offers || figures.offers;
        sums.triggered |= static_cast<uint32_t>(figures.triggered) << k;
        sums.wonBingo |= static_cast<uint32_t>(figures.wonBingo) << k;
        // A card with no possible pattern has no ball gains; cards sharing a number leave the
        // gains to the whole search.
        if (shared || !card.HasPossible()) continue;
        const uint64_t numbers = card.GainNumbers();
        if ((allPossibleSet_ & numbers) != 0) {
            shared = true;
            continue;
        }
        allPossibleSet_ |= numbers;
        gains.numbers = numbers;
        gains.key = TakeGains(card, numbers);
    }
    if (shared) {
        gainsKnown_ = false;
        CheckMaxPossible();
        return sums;
    }
    KeepBestOfKeys();
    return sums;
}

std::pair<int64_t, int32_t> MathBaseObject::BestKeyCard() const {
    // Each key with its card in the two low bits, the greatest taken without a branch: the cards'
    // keys are distinct or 0 (a number stands on one card), so this is the first card of the
    // greatest key, and with every key 0 no card gains.
    int64_t best = 0;
    for (int32_t k = 0; k < kCards; ++k) best = std::max(best, cardGains_[static_cast<size_t>(k)].key << 2 | k);
    return {best >> 2, static_cast<int32_t>(best & 3)};
}

const std::array<int32_t, 60>& MathBaseObject::ary_iAllPossible() const {
    for (size_t b = 0; b < allPossibleRead_.size(); ++b)
        allPossibleRead_[b] = (allPossibleSet_ >> b & 1) != 0 ? m_ary_iAllPossible[b] : 0;
    return allPossibleRead_;
}

void MathBaseObject::GetSpinResult() {
    ++m_iHowManyGameNotEnterBonus;
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    DealShuffledBalls();
    SettleDealtBalls();
}

void MathBaseObject::SettleDealtBalls() {
    FillBallToCheck();
    ScanPattern();
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    UpdateBestCandidate(kAllCards);
    GetFreeBall();
}

bool MathBaseObject::CanBePlayExtraBall(int32_t i) const {
    const auto& result = m_clsGetSpinResult.ary_clsCardResult[static_cast<size_t>(i)];
    return static_cast<int64_t>(result.m_uiPossible) >=
           static_cast<int64_t>(m_clsGetSpinResult.Bet) * MathGameFeature_QLV003::iCardPossible() * 100;
}

void MathBaseObject::AwardMegaBingo(int32_t i) {
    // BingoBingo is the table's whole-card pattern.
    if (m_vec_cCard[static_cast<size_t>(i)].HasWonBingo()) WriteMegaBingo(i);
}

void MathBaseObject::WriteMegaBingo(int32_t i) {
    m_clsGetSpinResult.ResultToWrite(static_cast<size_t>(i)).ary_uiExtraWon[1] =
        MathDefine::MEGA_BINGO_MULTIPLIER * m_clsGetSpinResult.Bet * 100;
}

void MathBaseObject::SetCardResult() {
    Data::SpinResultData& r = m_clsGetSpinResult;
    Decimal total;
    for (int32_t i = 0; i < kCards; ++i) {
        if (!InPlay(i)) continue;
        FillCardResult(i);
        if (!r.HasExtraBall) r.HasExtraBall = CanBePlayExtraBall(i);
        if (!m_vec_cCard[static_cast<size_t>(i)].dExtraBallCredit().IsZero())
            total += m_vec_cCard[static_cast<size_t>(i)].dExtraBallCredit();
        if (m_iExtraBallCount == 0) AwardMegaBingo(i);
        if (m_vec_cCard[static_cast<size_t>(i)].HasBeenTriggerBonus()) {
            m_iHowManyGameNotEnterBonus = 0;
            r.AddBonusCardID(i);
        }
    }
    ApplyPrice(PlainPrice(total, r.Bet));
}

MathBaseObject::Price MathBaseObject::PlainPrice(const Decimal& total, uint32_t bet) {
    const Decimal ceiling = Decimal::Ceiling(total);
    Price price;
    price.dExtraballCreditTrue = total.ToDouble() * 100 * bet;
    price.uiExtraballCredit = static_cast<uint32_t>(ceiling.ToUInt64()) * bet * 100;
    price.dRemainMoney = (ceiling.ToDouble() - total.ToDouble()) * 100 * bet;
    return price;
}

void MathBaseObject::ApplyPrice(const Price& price) {
    m_clsGetSpinResult.uiExtraballCredit = price.uiExtraballCredit;
    remainFromRecord_ = price.whole.has_value();
    if (price.whole) {
        m_clsGetSpinResult.SetdExtraballCreditTrueFrom(*price.whole);
        remainUi_ = price.uiExtraballCredit;
    } else {
        m_clsGetSpinResult.SetdExtraballCreditTrue(price.dExtraballCreditTrue);
        m_dRemainMoney = price.dRemainMoney;
    }
}

void MathBaseObject::GetFreeBall() { OfferFreeBall(); }

bool MathBaseObject::ExtraBallsHold(int32_t ball) const {
    return std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), ball) != m_vec_iExtraBalls.end();
}

bool MathBaseObject::AnyCardPossibleAtLeast500Bets() const {
    const auto limit = static_cast<int64_t>(static_cast<uint32_t>(m_clsGetSpinResult.Bet * 50000u));
    for (const auto& card : m_vec_cCard)
        if (static_cast<int64_t>(card.iTotalPossible()) >= limit) return true;
    return false;
}

bool MathBaseObject::PickExtraBall() {
    int32_t index = m_clsRandAlgorithm.PickExtraBallIndex();
    if (index < 0 || index >= static_cast<int32_t>(m_vec_iExtraBalls.size())) return false;
    const int32_t ball = m_vec_iExtraBalls[static_cast<size_t>(index)];
    const int32_t best = m_ary_iPossibleCandidate[0];
    const int32_t prob = MathGameFeature_QLV003::iShowWildBallProb();
    if (ball == best) {
        const auto r = static_cast<int32_t>(m_Rng->GenRanNumRange(100));
        if (prob < 0 || r >= prob) {
            m_iPossibleNum = ball;
            return true;
        }
    }
    if (m_dAPPRTP > 0 && ExtraBallsHold(best)) {
        const auto r = static_cast<double>(m_Rng->GenRanNumRange(100));
        if (r < m_iHowManyGameNotEnterBonus * m_dAPPRTP * ((m_dAPPRTP - 0.9) / 0.7)) {
            m_iPossibleNum = ball;
            return true;
        }
    }
    if (m_dAPPRTP > 0 && AnyCardPossibleAtLeast500Bets()) {
        const auto r = static_cast<double>(m_Rng->GenRanNumRange(100));
        if (r < m_dAPPRTP * 5 * ((m_dAPPRTP - 0.9) / 0.7)) {
            auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), best);
            if (it != m_vec_iExtraBalls.end()) index = static_cast<int32_t>(it - m_vec_iExtraBalls.begin());
        }
    }
    DrawFromPool(index);
    return false;
}

void MathBaseObject::ResetExtraBallRecord() {
    ++m_iExtraBallCount;
    // A free ball feeds the pool nothing, so what its price was rounded up by is not worked out.
    const bool free = m_clsGetSpinResult.ExtraBallState == NextExtralType::FreeBall;
    m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(free ? 0.0 : dRemainMoney(), m_clsGetSpinResult);
    m_dRemainMoney = 0;
    remainFromRecord_ = false;
    // The cards keep their scoring: the next scan scores again only those the ball marks, and
    // the card results are cleared once that is known.
    m_clsGetSpinResult.Clear();
}

void MathBaseObject::CalculateExtraBallResult() {
    ResetExtraBallRecord();
    Data::SpinResultData& r = m_clsGetSpinResult;
    r.ClearCardResults();
    if (m_iExtraBallCount > kExtraBalls) {
        ClearMarksInPlay();
        return;
    }
    if (r.HasWild) DrawWildBall();
    FillBallToCheck();
    ScanPattern();
    const uint32_t changed = ChangedCards();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
    UpdateBestCandidate(changed);
}

bool MathBaseObject::RecoverData(const Data::udcGameInfo& info) {
    const Restored restored = RestoreDealer(info);
    if (restored == Restored::Rejected) return false;
    if (restored == Restored::MidRound) RestoreBallsInPlay(info);
    HandCardNumbersToCards();
    if (restored == Restored::Ended) return true;
    // The restored balls are marked and scored once, so the best number and the cards' figures
    // are ready for the next extra ball. The card results are the record's: the next ball
    // writes them all again.
    FillBallToCheck();
    ScanPattern();
    UpdateBestCandidate(kAllCards);
    gainsKnown_ = false;
    return true;
}

}  // namespace MathDLL_QLV003
