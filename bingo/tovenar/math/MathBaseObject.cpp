#include "bingo/tovenar/math/MathBaseObject.h"

#include "bingo/common/math/PickedCards.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace MathDLL_QLV002::Core {

namespace {

using Tormelis::MissionSystem;
using Feature = MathGameFeature_QLV002;

// A card's multiplier win: its won credits at the round's multiplier percent.
uint32_t MultiplierWin(uint32_t won, uint32_t multiPay) {
    return static_cast<uint32_t>(static_cast<uint64_t>(won) * multiPay / 100);
}

// A number in [low, high): 0 when high is below 1, low for an empty range.
int32_t DrawInRange(BingoMath::IRngGenerator& rng, int32_t low, int32_t high) {
    if (high < 1) return 0;
    if (high <= low) return low;
    return low + static_cast<int32_t>(rng.GenRanNumRange(high - low));
}

}  // namespace

MathBaseObject::MathBaseObject(BingoMath::IRngGenerator& r_RngGenerator, double r_dAPPRTP, int32_t PlayerLevel,
                               int32_t WildLower, int32_t WildHigh)
    : m_Rng(&r_RngGenerator),
      m_clsRandAlgorithm(r_RngGenerator),
      m_clsFreeBallAlgorithm(r_RngGenerator),
      m_dAPPRTP(r_dAPPRTP),
      m_iPlayerLevel(PlayerLevel),
      LowerWild(WildLower),
      HigherWild(WildHigh) {
    m_clsGetSpinResult.CardAmount = kCards;
    m_clsGetSpinResult.Bet = 1;
    m_vec_cCard.reserve(kCards);
    for (int32_t k = 0; k < kCards; ++k) {
        m_vec_cCard.emplace_back(&m_clsGetSpinResult.Bet);
        m_vec_cCard.back().SetID(k);
        m_vec_cCard.back().Init();
    }
    for (size_t k = 0; k < m_vec_cCard.size(); ++k) cardCredits_[k] = BingoMath::CardCredit::Of(m_vec_cCard[k]);
    m_iHowManyBallGetWild = DrawInRange(*m_Rng, LowerWild, HigherWild);
}

void MathBaseObject::Mission(MissionSystem::MissionType type) const {
    MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Tovenar);
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    const std::vector<uint32_t>& numbers = m_clsRandAlgorithm.ShuffleCardNumbers();
    FillCardNumbersToEachCard();
    selectedInPlayOrder_ = m_clsRandAlgorithm.GameUsedBalls();
    othersInPlayOrder_ = m_clsRandAlgorithm.GameNotUsedBalls();
    playOrderKept_ = true;
    return numbers;
}

void MathBaseObject::FillCardNumbersToEachCard() { FillCardNumbersToEachCard(m_clsRandAlgorithm.CardNumbers()); }

void MathBaseObject::FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers) {
    if (numbers.size() < static_cast<size_t>(Feature::kCardNumbers)) return;
    for (size_t k = 0; k < m_vec_cCard.size(); ++k) {
        m_vec_cCard[k].Init();
        m_vec_cCard[k].SetCardNumber(numbers.data() + 15 * k, 15);
    }
    ++numbersVersion_;
}

void MathBaseObject::InitialSpinResultDatas() {
    m_iExtraBallCount = 0;
    // A card's bingo type stays Normal: nothing in the round sets another.
    KeepPicks();
    normalBallCount_ = 0;
    dealtPending_ = false;
    m_iPossibleCandidate = 0;
    m_iPossibleCardID = 0;
    m_ary_bfreeBall = {};
    m_ary_bWildBall = {};
    // The record as a deal starts; only the card results written since the last deal are cleared
    // again, the others being clear already. The deal's one pass writes a card in play's result
    // again whole but for its blackout bonus and the figures this math never writes: of a result
    // without those, only the bonus is cleared.
    auto& r = m_clsGetSpinResult;
    r.Clear();
    r.vec_iDealingBall.clear();
    r.HasWild = false;
    r.WildBallNumber = 0;
    r.uiMultiPay = 0;
    r.ary_uiExtraWonCredit = {};
    const uint32_t rewritten = onePassScoring_ ? resultsWritten_ & resultsPlain_ & picked_ : 0;
    for (uint32_t written = resultsWritten_ & ~rewritten; written != 0; written &= written - 1) {
        auto& result = r.ary_clsCardResult[static_cast<size_t>(std::countr_zero(written))];
        result.Clear();
        result.ary_uiExtraWon = {};
        result.m_ary_bBonusGame = {};
    }
    for (uint32_t t = rewritten; t != 0; t &= t - 1)
        r.ary_clsCardResult[static_cast<size_t>(std::countr_zero(t))].ary_uiExtraWon[1] = 0;
    resultsPlain_ |= resultsWritten_;
    resultsWritten_ = 0;
}

void MathBaseObject::KeepPicks() {
    // Eight flags (each 0 or 1) to a word: one multiply gathers their low bits into the top byte.
    const auto* flags = reinterpret_cast<const unsigned char*>(m_clsGetSpinResult.ary_PickCards.data());
    static_assert(sizeof(bool) == 1 && kCards == 20);
    const auto gather = [](uint64_t word) {
        return static_cast<uint32_t>(((word & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
    };
    uint64_t low = 0, middle = 0;
    uint32_t high = 0;
    std::memcpy(&low, flags, 8);
    std::memcpy(&middle, flags + 8, 8);
    std::memcpy(&high, flags + 16, 4);
    picked_ = gather(low) | gather(middle) << 8 | gather(high) << 16;
}

void MathBaseObject::AppendDrawn(int32_t ball) {
    // Balls past the last record are never marked; the dealt ones before it may still be pending.
    if (normalBallCount_ < m_ary_iNormalBalls.size()) m_ary_iNormalBalls[normalBallCount_++] = ball;
    m_clsGetSpinResult.vec_iDealingBall.push_back(ball);
}

void MathBaseObject::CopyDealt() const {
    dealtPending_ = false;
    const std::span<const int32_t> dealt = m_clsRandAlgorithm.NormalBallPool();
    std::copy(dealt.begin(), dealt.end(), m_ary_iNormalBalls.begin());
}

void MathBaseObject::KeepPlayOrder() const {
    if (playOrderKept_) return;
    playOrderKept_ = true;
    const auto& dealOrder = m_clsRandAlgorithm.DealOrder();
    selectedInPlayOrder_.assign(dealOrder.begin(), dealOrder.begin() + 60);
    const std::array<int32_t, 2> additional{dealOrder[60], dealOrder[61]};
    othersInPlayOrder_.assign(additional.begin(), additional.end());
    for (uint32_t n : m_clsRandAlgorithm.GameNotUsedBalls())
        if (std::find(additional.begin(), additional.end(), static_cast<int32_t>(n)) == additional.end())
            othersInPlayOrder_.push_back(n);
}

void MathBaseObject::GetSpinResult() {
    Mission(MissionSystem::MissionType::Spin);
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    DealShuffled();
    ScoreDeal(Feature::PickMultiPerGame(*m_Rng));
    GetFreeBall();
}

void MathBaseObject::DealShuffled() {
    m_clsRandAlgorithm.ShuffleBalls();
    // Both lists are empty before a deal: the dealt balls go in whole, as drawn ball by ball (the
    // drawn list takes them from the dealer when first read; the deal marks them from there).
    const std::span<const int32_t> dealt = m_clsRandAlgorithm.NormalBallPool();
    dealtPending_ = true;
    normalBallCount_ = dealt.size();
    m_clsGetSpinResult.vec_iDealingBall.assign(dealt.begin(), dealt.end());
    playOrderKept_ = false;
}

void MathBaseObject::ScoreDeal(const std::array<uint32_t, 12>& multipliers) {
    if (onePassScoring_) {
        // Each card in turn is marked and scored, its result written and its gains gathered.
        const size_t drawn = normalBallCount_;
        std::array<uint64_t, 2> gained{};
        int64_t thousandths = 0;
        const int32_t* balls = dealtPending_ ? m_clsRandAlgorithm.NormalBallPool().data() : m_ary_iNormalBalls.data();
        MarkTable().MarkAll(balls, drawn, [&](size_t k, int32_t code, int64_t) {
            const auto id = markCardOf_[k];
            Card& card = m_vec_cCard[id];
            ScoreMarks(card, code);
            WriteCardResult(id);
            thousandths += card.CreditThousandths();
            GatherGains(card, gained);
        });
        markedBalls_ = drawn;
        markedVersion_ = numbersVersion_;
        markedPicks_ = picked_;
        gainsKept_ = false;
        resultsKept_ |= picked_;
        PriceCards(thousandths);
        m_clsGetSpinResult.WildBallNumber = 0;
        m_ary_uiMultiplier = multipliers;
        PickBest(gained);
        return;
    }
    MarkAndScore();
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    m_ary_uiMultiplier = multipliers;
    CheckMaxPossible();
}

void MathBaseObject::MarkAndScore() {
    SettleDealt();
    const size_t drawn = normalBallCount_;
    // All the cards in one pass over the balls, then scored in card order.
    MarkTable().MarkAll(m_ary_iNormalBalls.data(), drawn,
                        [&](size_t k, int32_t code, int64_t) { ScoreMarks(m_vec_cCard[markCardOf_[k]], code); });
    markedBalls_ = drawn;
    markedVersion_ = numbersVersion_;
    markedPicks_ = picked_;
    gainsKept_ = false;
}

void MathBaseObject::ScoreMarks(Card& card, int32_t code) {
    // The card takes the marks whole and is scored afresh, or, too little marked to score, is
    // cleared: a deal clears no card before.
    card.SetMarks(code);
    if (card.iMatchCount() > 3) {
        card.CheckAllPattern(m_iExtraBallCount);
    } else {
        card.ClearMark();
        card.AddMarks(code);
    }
}

void MathBaseObject::MarkNewAndScore() {
    SettleDealt();
    const size_t drawn = normalBallCount_;
    const bool same = drawn >= markedBalls_ && markedVersion_ == numbersVersion_ && markedPicks_ == picked_;
    if (!same) {
        for (uint32_t p = picked_; p != 0; p &= p - 1)
            m_vec_cCard[static_cast<size_t>(std::countr_zero(p))].ClearMark();
        MarkAndScore();
        return;
    }
    // Marks only grow: the cards keep theirs and add the new balls', and a card they leave as it
    // was keeps its scores but for the price.
    bool rescored = m_iExtraBallCount > kExtraBalls - 1;
    const RoundCards& cards = InPlayCards();
    if (cards.Flat()) {
        const uint32_t changed = MarkNewBalls(cards);
        for (uint32_t p = picked_; p != 0; p &= p - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(p));
            rescored |= RescoreOrReprice(m_vec_cCard[k], (changed >> k & 1) != 0);
        }
        markedBalls_ = drawn;
        gainsKept_ = !rescored;
        return;
    }
    MarkTable().MarkAll(m_ary_iNormalBalls.data() + markedBalls_, drawn - markedBalls_,
                        [&](size_t k, int32_t code, int64_t) {
                            Card& card = m_vec_cCard[markCardOf_[k]];
                            const int32_t before = card.iCode();
                            card.AddMarks(code);
                            rescored |= RescoreOrReprice(card, card.iCode() != before);
                        });
    markedBalls_ = drawn;
    gainsKept_ = !rescored;
}

// A card with enough marks is scored afresh when its marks changed, else only repriced (its
// credit moves with the balls left); true when it was scored.
bool MathBaseObject::RescoreOrReprice(Card& card, bool changed) {
    if (card.iMatchCount() <= 3) return false;
    if (changed) {
        card.CheckAllPattern(m_iExtraBallCount);
        return true;
    }
    card.Reprice(m_iExtraBallCount);
    return false;
}

const BingoMath::CardMarkTable& MathBaseObject::MarkTable() {
    if (tablePicks_ == picked_ && tableVersion_ == numbersVersion_) return markTable_;
    tablePicks_ = picked_;
    tableVersion_ = numbersVersion_;
    markTable_.Clear();
    for (uint32_t p = picked_; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        markCardOf_[markTable_.Cards()] = static_cast<uint8_t>(k);
        markTable_.Add(m_vec_cCard[k].ary_iCardNumber().data(), Card::kBalls);
    }
    return markTable_;
}

// Each ball drawn since the last marking marks only the cards holding it, found by one look-up.
uint32_t MathBaseObject::MarkNewBalls(const RoundCards& cards) {
    // Only balls past the dealt ones are read (a deal marks all it deals).
    uint32_t changed = 0;
    for (size_t i = markedBalls_; i < normalBallCount_; ++i) {
        const int32_t ball = m_ary_iNormalBalls[i];
        for (uint32_t t = cards.Holders(ball); t != 0; t &= t - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(t));
            Card& card = m_vec_cCard[k];
            const int32_t bit = 1 << (14 - static_cast<int32_t>(cards.CellOf(ball, k)));
            changed |= static_cast<uint32_t>(card.MarkBit(bit)) << k;
        }
    }
    return changed;
}

const RoundCards& MathBaseObject::InPlayCards() {
    if (!roundCards_.BuiltFor(picked_, numbersVersion_))
        roundCards_.Build(
            picked_, numbersVersion_, [&](size_t k) -> const auto& { return m_vec_cCard[k].ary_iCardNumber(); },
            [&](size_t k) { return m_vec_cCard[k].RepeatsNumber(); });
    return roundCards_;
}

bool MathBaseObject::CanBePlayExtraBall(int32_t iCardID) const {
    if (iCardID < 0 || iCardID >= kCards) return false;
    const auto& r = m_clsGetSpinResult;
    return static_cast<uint64_t>(r.ary_clsCardResult[static_cast<size_t>(iCardID)].m_uiPossible) >=
           static_cast<uint64_t>(r.Bet) * Feature::m_iCardPossible * 100;
}

void MathBaseObject::SetCardResult() {
    int64_t thousandths = 0;
    for (uint32_t p = picked_; p != 0; p &= p - 1) {
        const auto id = static_cast<int32_t>(std::countr_zero(p));
        WriteCardResult(id);
        thousandths += m_vec_cCard[static_cast<size_t>(id)].CreditThousandths();
    }
    resultsKept_ |= picked_;
    PriceCards(thousandths);
}

void MathBaseObject::WriteCardResult(int32_t id) {
    auto& r = m_clsGetSpinResult;
    const Card& card = m_vec_cCard[static_cast<size_t>(id)];
    auto& result = r.ary_clsCardResult[static_cast<size_t>(id)];
    resultsWritten_ |= 1u << id;
    BingoMath::FillCardScores(id, card, result);
    result.ary_uiExtraWon[0] = MultiplierWin(result.uiWon, r.uiMultiPay);
    result.dExtraBallCredit = cardCredits_[static_cast<size_t>(id)];
    if (m_iExtraBallCount == 0 && card.HasWon(static_cast<int32_t>(PatternID::BingoBingo)))
        result.ary_uiExtraWon[1] =
            static_cast<uint32_t>(static_cast<uint64_t>(Feature::NORMAL_BALL_BINGO_10000x) * r.Bet * 100);
}

void MathBaseObject::PriceCards(int64_t thousandths) {
    auto& r = m_clsGetSpinResult;
    // The card results are written in id order, each one's verdict over the one before: the offer
    // is the highest card in play's alone.
    r.HasExtraBall = picked_ != 0 && CanBePlayExtraBall(31 - std::countl_zero(picked_));
    const int64_t whole = (thousandths + 999) / 1000;
    const double bet = r.Bet;
    r.SetdExtraballCreditTrue(static_cast<double>(thousandths) / 1000.0 * 100 * bet);
    r.uiExtraballCredit = static_cast<uint32_t>(whole * static_cast<int64_t>(r.Bet) * 100);
    m_dRemainMoney = static_cast<double>(whole * 1000 - thousandths) / 1000.0 * 100 * bet;
}

// The sums are gathered only at the numbers some card gains on, and those entries are zeroed
// again as they are read, so the array is all 0 between calls. The best is the highest sum, the
// lowest number of equal ones: the numbers gained on are read in ascending order.
void MathBaseObject::CheckMaxPossible() {
    // No card's gains changed since the last search: the same best number and card.
    if (gainsKept_) {
        gainsKept_ = false;
        KeepBest();
        return;
    }
    std::array<uint64_t, 2> gained{};
    for (uint32_t p = picked_; p != 0; p &= p - 1)
        GatherGains(m_vec_cCard[static_cast<size_t>(std::countr_zero(p))], gained);
    PickBest(gained);
}

void MathBaseObject::KeepBest() {
    if (lastBest_ >= 1) {
        m_clsGetSpinResult.PossibleCandidate = m_iPossibleCandidate;
        m_clsGetSpinResult.PossibleCardID = m_iPossibleCardID;
    }
}

// Bit n - 1 of the pair for each number gained on; the card adds the gains of its paid cells.
void MathBaseObject::GatherGains(const Card& card, std::array<uint64_t, 2>& gained) {
    const auto& gains = card.ary_iCellPossible();
    const auto& numbers = card.ary_iCardNumber();
    for (uint32_t t = card.PaidCells(); t != 0; t &= t - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(t));
        const auto at = static_cast<size_t>(numbers[cell] - 1);
        m_ary_iAllPossible[at] += gains[cell];
        gained[at / 64] |= uint64_t{1} << (at % 64);
    }
}

// The gains of every card in play, four cards at a time as one word of their paid cells (sixteen
// bits a card), so that one loop, not one a card, runs over them: how many cells a card pays on
// falls at random. The sums come out as card by card, addition being in any order.
void MathBaseObject::GatherAllGains(std::array<uint64_t, 2>& gained) {
    for (uint32_t p = picked_; p != 0;) {
        std::array<const Card*, 4> cards{};
        uint64_t paid = 0;
        for (size_t slot = 0; slot < cards.size() && p != 0; ++slot, p &= p - 1) {
            cards[slot] = &m_vec_cCard[static_cast<size_t>(std::countr_zero(p))];
            paid |= static_cast<uint64_t>(cards[slot]->PaidCells()) << (16 * slot);
        }
        for (; paid != 0; paid &= paid - 1) {
            const auto bit = static_cast<size_t>(std::countr_zero(paid));
            const Card& card = *cards[bit / 16];
            const size_t cell = bit % 16;
            const auto at = static_cast<size_t>(card.ary_iCardNumber()[cell] - 1);
            m_ary_iAllPossible[at] += card.ary_iCellPossible()[cell];
            gained[at / 64] |= uint64_t{1} << (at % 64);
        }
    }
}

void MathBaseObject::PickBest(std::array<uint64_t, 2> gained, const RoundCards* inPlay) {
    // The highest sum by selects, not branches: which sum is higher falls at random.
    int32_t best = 0, candidate = 0;
    for (size_t word = 0; word < gained.size(); ++word)
        for (uint64_t t = gained[word]; t != 0; t &= t - 1) {
            const size_t at = 64 * word + static_cast<size_t>(std::countr_zero(t));
            const int32_t sum = m_ary_iAllPossible[at];
            m_ary_iAllPossible[at] = 0;
            const bool higher = sum > best;
            best = higher ? sum : best;
            candidate = higher ? static_cast<int32_t>(at) + 1 : candidate;
        }
    lastBest_ = best;
    if (best < 1) return;
    m_iPossibleCandidate = candidate;
    m_clsGetSpinResult.PossibleCandidate = candidate;
    int32_t value = 0, card = 0;
    const RoundCards& cards = inPlay != nullptr ? *inPlay : InPlayCards();
    if (cards.Flat()) {
        // Only the cards holding the number gain on it.
        for (uint32_t t = cards.Holders(candidate); t != 0; t &= t - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(t));
            const int32_t entry = m_vec_cCard[k].ary_iCellPossible()[cards.CellOf(candidate, k)];
            const bool higher = entry > value;
            value = higher ? entry : value;
            card = higher ? static_cast<int32_t>(k) : card;
        }
    } else {
        for (uint32_t p = picked_; p != 0; p &= p - 1) {
            const auto k = static_cast<int32_t>(std::countr_zero(p));
            const int32_t entry = m_vec_cCard[static_cast<size_t>(k)].GainOn(candidate);
            const bool higher = entry > value;
            value = higher ? entry : value;
            card = higher ? k : card;
        }
    }
    if (value > 0) {
        m_iPossibleCardID = card;
        m_clsGetSpinResult.PossibleCardID = card;
    }
}

void MathBaseObject::GetFreeBall() {
    if (m_iExtraBallCount <= kExtraBalls - 1)
        m_clsFreeBallAlgorithm.GetFreeBall(m_iExtraBallCount + 1, m_clsGetSpinResult);
}

bool MathBaseObject::IsHitBestPossibleNumber() {
    if (m_dAPPRTP <= 0) return false;
    const int64_t threshold = static_cast<int64_t>(m_clsGetSpinResult.Bet) * 50000;
    const bool rich = std::any_of(m_vec_cCard.begin(), m_vec_cCard.end(),
                                  [&](const Card& c) { return c.iTotalPossible() >= threshold; });
    if (!rich) return false;
    const auto r = static_cast<double>(m_Rng->GenRanNumRange(100));
    return r < m_dAPPRTP * ((m_dAPPRTP - m_NormalRTP) / 70);
}

bool MathBaseObject::PickExtraBall() {
    Mission(MissionSystem::MissionType::BuyExtra);
    int32_t idx = m_clsRandAlgorithm.PickExtraBallIndex();
    const std::vector<int32_t>& pool = m_clsRandAlgorithm.ExtraBallPool();
    if (idx < 0 || idx >= static_cast<int32_t>(pool.size())) return false;
    bool wild = false;
    if (IsWildBall(pool[static_cast<size_t>(idx)]))
        wild = m_Rng->GenRanNumRange(100) >= static_cast<uint32_t>(Feature::m_iShowWildBallProb);
    if (m_dAPPRTP > m_NormalRTP) {
        if (!wild && m_iHowManyBallsNotWild < m_iHowManyBallGetWild) {
            ++m_iHowManyBallsNotWild;
            if (IsHitBestPossibleNumber()) {
                const auto it = std::find(pool.begin(), pool.end(), m_iPossibleCandidate);
                if (it != pool.end()) idx = static_cast<int32_t>(it - pool.begin());
            }
        } else {
            wild = true;
        }
    } else if (!wild) {
        ++m_iHowManyBallsNotWild;
    }
    const int32_t number = pool[static_cast<size_t>(idx)];
    if (wild) {
        m_iPossibleNum = number;
        m_iHowManyBallsNotWild = 0;
        m_iHowManyBallGetWild = DrawInRange(*m_Rng, LowerWild, HigherWild);
        Mission(MissionSystem::MissionType::GetZazudiz);
        return true;
    }
    m_iPossibleNum = -1;
    AppendDrawn(number);
    NextExtraBallNumber_ = number;
    m_clsRandAlgorithm.RemoveExtraBallByIndex(idx);
    return false;
}

void MathBaseObject::CalculateExtraBallResult() {
    auto& r = m_clsGetSpinResult;
    ++m_iExtraBallCount;
    m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(m_dRemainMoney, r);
    m_dRemainMoney = 0;
    r.Clear();
    const bool onePass = m_iExtraBallCount <= kExtraBalls && OnePassApplies();
    // The one pass rewrites the results of the cards a ball marked and leaves the others' as
    // they are, their figures unchanged but for the credit each reads from its card.
    const uint32_t cleared = onePass ? resultsWritten_ & ~picked_ : resultsWritten_;
    for (uint32_t written = cleared; written != 0; written &= written - 1)
        r.ary_clsCardResult[static_cast<size_t>(std::countr_zero(written))].Clear();
    if (m_iExtraBallCount > kExtraBalls) {
        for (uint32_t p = picked_; p != 0; p &= p - 1)
            m_vec_cCard[static_cast<size_t>(std::countr_zero(p))].ClearMark();
        return;
    }
    if (r.HasWild) {
        const int32_t number = r.WildBallNumber;
        AppendDrawn(number);
        m_clsRandAlgorithm.RemoveExtraBallByNumber(number);
    }
    if (onePass) {
        ScoreExtraBallInOnePass();
        return;
    }
    MarkNewAndScore();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
    CheckMaxPossible();
}

bool MathBaseObject::OnePassApplies() {
    if (!onePassScoring_ || normalBallCount_ < markedBalls_ || markedVersion_ != numbersVersion_ ||
        markedPicks_ != picked_ || (resultsKept_ & picked_) != picked_)
        return false;
    return InPlayCards().Flat();
}

// What MarkNewAndScore, SetCardResult and CheckMaxPossible do after an extra ball, in one pass
// over the cards in play. A card the ball left as it was is only repriced, and its result kept
// as the last step wrote it (but for its multiplier win when the multipliers grew); a card it
// marked is scored afresh with enough marks, and its result written.
void MathBaseObject::ScoreExtraBallInOnePass() {
    auto& r = m_clsGetSpinResult;
    const int32_t n = m_iExtraBallCount;
    // OnePassApplies built the look-up for the cards in play.
    const uint32_t changed = MarkNewBalls(roundCards_);
    markedBalls_ = normalBallCount_;
    if (n > kExtraBalls - 1) {
        ScoreLastExtraBall(changed);
        return;
    }
    // Every card's gains are gathered again when a card is scored afresh.
    bool rescored = false;
    for (uint32_t t = changed; t != 0; t &= t - 1)
        rescored |= m_vec_cCard[static_cast<size_t>(std::countr_zero(t))].iMatchCount() > 3;
    const uint32_t multiplier = m_ary_uiMultiplier[static_cast<size_t>(n - 1)];
    r.uiMultiPay += multiplier;
    std::array<uint64_t, 2> gained{};
    int64_t thousandths = 0;
    const uint32_t betUnits = r.Bet > 1 ? r.Bet : 1;
    for (uint32_t p = picked_ & ~changed; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        Card& card = m_vec_cCard[k];
        thousandths += card.RepriceUnchanged(n, betUnits);
        if (multiplier != 0) {
            auto& result = r.ary_clsCardResult[k];
            result.ary_uiExtraWon[0] = MultiplierWin(result.uiWon, r.uiMultiPay);
        }
    }
    for (uint32_t p = picked_ & changed; p != 0; p &= p - 1) RescoreMarkedCard(std::countr_zero(p), n, thousandths);
    if (rescored) GatherAllGains(gained);
    PriceCards(thousandths);
    r.WildBallNumber = 0;
    GetFreeBall();
    gainsKept_ = false;
    if (rescored)
        PickBest(gained, &roundCards_);
    else
        KeepBest();
}

// The last extra ball: nothing is possible or priced after it and no number is best. A card it
// marked is scored and written afresh; the others keep their wins and results, but for their
// possible total, now 0, and their multiplier win.
void MathBaseObject::ScoreLastExtraBall(uint32_t changed) {
    auto& r = m_clsGetSpinResult;
    const int32_t n = m_iExtraBallCount;
    const uint32_t multiplier = m_ary_uiMultiplier[static_cast<size_t>(n - 1)];
    r.uiMultiPay += multiplier;
    int64_t thousandths = 0;
    for (uint32_t p = picked_ & ~changed; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        Card& card = m_vec_cCard[k];
        if (card.iMatchCount() > 3) card.DropPossible();
        thousandths += card.CreditThousandths();
        auto& result = r.ary_clsCardResult[k];
        result.m_uiPossible = static_cast<uint32_t>(card.iTotalPossible());
        if (multiplier != 0) result.ary_uiExtraWon[0] = MultiplierWin(result.uiWon, r.uiMultiPay);
    }
    for (uint32_t p = picked_ & changed; p != 0; p &= p - 1) RescoreMarkedCard(std::countr_zero(p), n, thousandths);
    PriceCards(thousandths);
    r.WildBallNumber = 0;
    gainsKept_ = false;
    // No card has a paid cell left: the search finds no best number.
    lastBest_ = 0;
}

bool MathBaseObject::IsIllegalGameInfo(const Data::udcGameInfo& info) {
    if (info.ary_uiSelectedBalls.size() < 60 || info.ary_uiNoneSelectedBalls.size() < 30 ||
        info.ary_iCardNumbers.size() < static_cast<size_t>(Feature::kCardNumbers))
        return true;
    const auto inRange = [](uint32_t n) { return n >= 1 && n <= static_cast<uint32_t>(Feature::kBalls); };
    return !std::all_of(info.ary_uiSelectedBalls.begin(), info.ary_uiSelectedBalls.begin() + 60, inRange) ||
           !std::all_of(info.ary_uiNoneSelectedBalls.begin(), info.ary_uiNoneSelectedBalls.begin() + 30, inRange) ||
           !std::all_of(info.ary_iCardNumbers.begin(), info.ary_iCardNumbers.begin() + Feature::kCardNumbers, inRange);
}

bool MathBaseObject::RecoverData(const Data::udcGameInfo& info) {
    // The server writes every card's result around a recovery: the next extra ball rewrites them all.
    resultsWritten_ = (1u << kCards) - 1;
    resultsKept_ = 0;
    resultsPlain_ = 0;
    if (IsIllegalGameInfo(info)) return false;
    // A state or a ball list the record cannot hold is refused before anything changes.
    const auto state = info.GameState;
    if (state != BingoMath::GameNowState::GameEnd && state != BingoMath::GameNowState::GamePlaying &&
        state != BingoMath::GameNowState::GameWild)
        return false;
    std::vector<int32_t> drawn = info.ary_iDealingBalls();
    drawn.erase(std::find(drawn.begin(), drawn.end(), 0), drawn.end());
    const int32_t extra = info.iExtraBallCount;
    if (state != BingoMath::GameNowState::GameEnd &&
        (extra < 0 || extra > kExtraBalls || drawn.size() != static_cast<size_t>(kDealt + extra) ||
         !std::all_of(drawn.begin(), drawn.end(), [](int32_t n) { return n >= 1 && n <= Feature::kBalls; })))
        return false;
    if (!m_clsRandAlgorithm.RecoverData(info)) return false;

    for (size_t k = 0; k < m_ary_uiMultiplier.size(); ++k)
        m_ary_uiMultiplier[k] = k < info.m_ary_uiMultiplier.size() ? info.m_ary_uiMultiplier[k] : 0;
    FillCardNumbersToEachCard();
    selectedInPlayOrder_.assign(info.ary_uiSelectedBalls.begin(), info.ary_uiSelectedBalls.begin() + 60);
    othersInPlayOrder_.assign(info.ary_uiNoneSelectedBalls.begin(), info.ary_uiNoneSelectedBalls.begin() + 30);
    playOrderKept_ = true;
    if (state == BingoMath::GameNowState::GameEnd) {
        for (uint32_t m : m_ary_uiMultiplier)
            if (m >= 200) Mission(MissionSystem::MissionType::Rariz_200);
        return true;
    }
    for (size_t k = 0; k < m_ary_bfreeBall.size(); ++k) {
        m_ary_bfreeBall[k] = k < info.ary_bFreeBalls.size() && info.ary_bFreeBalls[k];
        m_ary_bWildBall[k] = k < info.ary_bWildBall.size() && info.ary_bWildBall[k];
    }
    m_iPossibleNum = state == BingoMath::GameNowState::GameWild ? m_clsGetSpinResult.PossibleCandidate : -1;
    RecoverExtraBall(info, drawn);
    CalculatePreProbability(drawn, extra);
    // A record whose card wins its balls do not make is refused: nothing of it is paid.
    auto& r = m_clsGetSpinResult;
    for (int32_t k = 0; k < kCards; ++k) {
        if (!InPlay(k)) continue;
        const Card& card = m_vec_cCard[static_cast<size_t>(k)];
        const auto& stored = r.ary_clsCardResult[static_cast<size_t>(k)];
        if (stored.m_iID != k || stored.uiWon != static_cast<uint32_t>(card.iTotalWon()) ||
            stored.m_uiPossible != static_cast<uint32_t>(card.iTotalPossible()))
            return false;
    }
    return true;
}

// The interrupted play's pool: its used numbers not drawn, in pool order, then additional numbers
// drawn afresh from the others not drawn, up to the dealer's count of additional numbers.
void MathBaseObject::RecoverExtraBall(const Data::udcGameInfo& info, const std::vector<int32_t>& drawn) {
    const auto isDrawn = [&](int32_t n) { return std::find(drawn.begin(), drawn.end(), n) != drawn.end(); };
    std::vector<int32_t> notUsed(info.ary_uiNoneSelectedBalls.begin(), info.ary_uiNoneSelectedBalls.begin() + 30);
    std::vector<int32_t> pool;
    pool.reserve(62);
    int32_t usedDrawn = 0;
    for (size_t i = 0; i < 60; ++i) {
        const auto n = static_cast<int32_t>(info.ary_uiSelectedBalls[i]);
        if (isDrawn(n))
            ++usedDrawn;
        else
            pool.push_back(n);
    }
    // The drawn numbers that are no used ones were additional numbers of the play.
    int32_t additional = static_cast<int32_t>(drawn.size()) - usedDrawn;
    std::erase_if(notUsed, isDrawn);
    while (additional < m_clsRandAlgorithm.AdditionalBallCount() && !notUsed.empty()) {
        const auto k = static_cast<size_t>(m_Rng->GenRanNumRange(static_cast<int32_t>(notUsed.size())));
        pool.push_back(notUsed[k]);
        notUsed.erase(notUsed.begin() + static_cast<std::ptrdiff_t>(k));
        ++additional;
    }
    m_clsRandAlgorithm.RecoverExtraBall(pool);
}

// The deal and then each extra ball scored again in order. A step whose cards match their stored
// results also clears the wild number and the multiplier sum and searches the best ball; the
// stored results carry no extra-ball price share, so with a card of four marks or more no step
// matches, and the best ball, the wild number and the multiplier sum stay as the server restored.
void MathBaseObject::CalculatePreProbability(const std::vector<int32_t>& drawn, int32_t extraCount) {
    KeepPicks();
    dealtPending_ = false;
    bool searched = false;
    for (int32_t k = 0; k <= extraCount; ++k) {
        std::copy_n(drawn.begin(), kDealt + k, m_ary_iNormalBalls.begin());
        normalBallCount_ = static_cast<size_t>(kDealt + k);
        m_iExtraBallCount = k;
        searched = ReplayStep(k == 0);
    }
    if (!searched) {
        m_iPossibleCandidate = std::max(m_clsGetSpinResult.PossibleCandidate, 0);
        m_iPossibleCardID = std::max(m_clsGetSpinResult.PossibleCardID, 0);
    }
}

bool MathBaseObject::ReplayStep(bool dealt) {
    auto& r = m_clsGetSpinResult;
    for (int32_t c = 0; c < kCards; ++c)
        if (InPlay(c)) m_vec_cCard[static_cast<size_t>(c)].ClearMark();
    MarkAndScore();
    for (int32_t k = 0; k < kCards; ++k) {
        if (!InPlay(k)) continue;
        const Card& card = m_vec_cCard[static_cast<size_t>(k)];
        auto& stored = r.ary_clsCardResult[static_cast<size_t>(k)];
        if (stored.m_iID != k || stored.uiWon != static_cast<uint32_t>(card.iTotalWon()) ||
            stored.m_uiPossible != static_cast<uint32_t>(card.iTotalPossible()) ||
            stored.m_uiExtraBallCredit != static_cast<uint32_t>(card.iExtraBallCredit()))
            return false;
        if (dealt && card.HasWon(static_cast<int32_t>(PatternID::BingoBingo)))
            stored.ary_uiExtraWon[1] =
                static_cast<uint32_t>(static_cast<uint64_t>(Feature::NORMAL_BALL_BINGO_10000x) * r.Bet * 100);
    }
    r.WildBallNumber = 0;
    r.uiMultiPay = 0;
    CheckMaxPossible();
    return true;
}

}  // namespace MathDLL_QLV002::Core
