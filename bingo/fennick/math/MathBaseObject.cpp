#include "bingo/fennick/math/MathBaseObject.h"

#include "bingo/common/math/PickedCards.h"
#include "bingo/fennick/math/DecimalQuotient.h"

#include "bingo/base/BingoProtocol.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/host/MissionSystem.h"
#include "engine/runtime/Decimal.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace MathDLL_QLV007 {

using engine::Decimal;
using MissionType = Tormelis::MissionSystem::MissionType;

namespace {
// Card k's 15 cell bits, from words that hold four cards' cells sixteen bits apart.
int32_t CardCells(const std::array<uint64_t, 3>& words, size_t k) {
    return static_cast<int32_t>(words[k / 4] >> (16 * (k % 4)) & 0x7FFF);
}

void RaiseMission(MissionType type) {
    Tormelis::MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Fennick);
}
}  // namespace

MathBaseObject::MathBaseObject(BingoMath::IRngGenerator& r_RngGenerator, double r_dAPPRTP, int32_t PlayerLevel,
                               int32_t WildLower, int32_t WildHigh)
    : m_clsRandAlgorithm(r_RngGenerator),
      m_Rng(&r_RngGenerator),
      m_clsFreeBallAlgorithm(r_RngGenerator),
      m_clsPickExtraBallManager(r_RngGenerator),
      m_dAPPRTP(r_dAPPRTP),
      wholeRtp_(r_dAPPRTP >= 1 && r_dAPPRTP < 2147483648.0 &&
                        r_dAPPRTP == static_cast<double>(static_cast<int64_t>(r_dAPPRTP))
                    ? static_cast<int64_t>(r_dAPPRTP)
                    : 0),
      NewPlayerLevel(PlayerLevel),
      LowerWild(WildLower),
      HigherWild(WildHigh) {
    m_clsGetSpinResult.CardAmount = kCards;
    m_clsGetSpinResult.Bet = 1;
    m_iHowManyBallGetWild = static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild, HigherWild));
    m_vec_cCard.reserve(kCards);
    for (int32_t k = 0; k < kCards; ++k) {
        m_vec_cCard.emplace_back(m_clsGetSpinResult.Bet);
        m_vec_cCard.back().SetID(k);
        m_vec_cCard.back().Init();
    }
    NewPlayerWildNumber = RandomExtraBallNumberToBeWild(ExtraballNumber);
}

int32_t MathBaseObject::RandomExtraBallNumberToBeWild(int32_t n) {
    const auto r = static_cast<int32_t>(m_Rng->GenRanNumRange(n));
    return r == 0 ? 10 : r;
}

void MathBaseObject::FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers) {
    if (numbers.size() < static_cast<size_t>(kCards) * 15) return;
    for (int32_t k = 0; k < kCards; ++k) {
        auto& card = m_vec_cCard[static_cast<size_t>(k)];
        card.Init();
        card.SetCardNumber(numbers.data() + 15 * k, 15);
    }
    FillCellsOfNumbers();
}

void MathBaseObject::FillCellsOfNumbers() {
    ForgetDrawnMarks();
    maxOfCards_.known = false;
    roundCards_.known = false;
    cellsOfNumber_ = {};
    roundCards_.plain = 0;
    for (size_t k = 0; k < static_cast<size_t>(kCards); ++k) {
        const auto& card = m_vec_cCard[k];
        const auto& cells = card.MarkCellOfNumbers();
        for (size_t n = 1; n < cells.size(); ++n)
            if (cells[n] >= 0)
                cellsOfNumber_[n][k / 4] |= uint64_t{1} << (16 * (k % 4) + 14 - static_cast<size_t>(cells[n]));
        bool plain = !card.RepeatsNumbers();
        for (size_t cell = 0; cell < static_cast<size_t>(Data::PatternBingoCard::kCells); ++cell) {
            const int32_t n = card.ary_iCardNumber()[cell];
            if (n >= 1 && n <= Data::PatternBingoCard::kNumbers)
                plain = plain && cells[static_cast<size_t>(n)] == static_cast<int8_t>(cell);
        }
        roundCards_.plain |= plain ? 1u << k : 0u;
    }
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    m_clsRandAlgorithm.ShuffleCardNumbers();
    FillCardNumbersToEachCard();
    return m_clsRandAlgorithm.CardNumbers();
}

void MathBaseObject::AppendDrawn(int32_t ball) {
    m_clsGetSpinResult.vec_iDealingBall.push_back(ball);
    normalCount_ = m_clsGetSpinResult.vec_iDealingBall.size();
}

void MathBaseObject::InitialSpinResultDatas() {
    m_iExtraBallCount = 0;
    // The picked cards' marks are cleared, and their bingo type set back to normal, as the deal
    // marks them (MarkDeal): nothing reads them before.
    normalCount_ = 0;
    ForgetDrawnMarks();
    maxOfCards_.known = false;
    roundCards_.known = false;
    resultsToWrite_ = ~0u;
    m_clsPickExtraBallManager.Init();
    m_iTotalPossible = m_iTotalPossibleIncludeCover = 0;
    // The ball figures stay: the next top-candidate search clears the entries the last one set.
    m_ary_iPossibleCandidate = {};
    m_ary_iPossibleCardID = {};
    m_ary_bfreeBall = {};
    m_ary_bWildBall = {};
    ClearMultipliers();
    m_clsGetSpinResult.ClearForDeal();
}

const std::array<uint64_t, 3>& MathBaseObject::DrawnMarks(uint32_t picks) {
    const size_t drawn = normalCount_;
    const int32_t* balls = m_clsGetSpinResult.vec_iDealingBall.data();
    for (size_t word = 0; word < drawnMarks_.size(); ++word) {
        if ((picks >> (4 * word) & 0xF) == 0) continue;
        if (marksFolded_[word] > drawn) marksFolded_[word] = drawnMarks_[word] = 0;
        // One look-up a ball marks four cards, gathered in a register.
        uint64_t marks = drawnMarks_[word];
        for (size_t i = marksFolded_[word]; i < drawn; ++i) {
            const auto b = static_cast<uint32_t>(balls[i]);
            marks |= cellsOfNumber_[b < cellsOfNumber_.size() ? b : 0][word];
        }
        drawnMarks_[word] = marks;
        marksFolded_[word] = drawn;
    }
    return drawnMarks_;
}

void MathBaseObject::MarkDeal() {
    const uint32_t picks = PickedMask();
    const std::array<uint64_t, 3>& marks = DrawnMarks(picks);
    for (uint32_t p = picks; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        auto& card = m_vec_cCard[k];
        card.MarkAfresh(CardCells(marks, k));
        card.SetiBingoType(BingoMath::BingoType::Normal);
    }
}

void MathBaseObject::FillBallToCheck() {
    const uint32_t picks = PickedMask();
    const std::array<uint64_t, 3>& marks = DrawnMarks(picks);
    for (uint32_t p = picks; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        m_vec_cCard[k].MarkCells(CardCells(marks, k));
    }
}

bool MathBaseObject::RescoreCards() {
    const uint32_t picks = PickedMask();
    const std::array<uint64_t, 3>& marks = DrawnMarks(picks);
    // Whether a card's gains changed: a card scored again to the same gains leaves the
    // top-candidate search as it was.
    bool regained = false;
    // Summed in locals of different widths: the card's ints may alias the totals, and a pair of
    // the card's ints read as one word just after the scoring stored them singly stalls the load.
    int64_t total = 0;
    int32_t includeCover = 0;
    for (uint32_t p = picks; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        auto& card = m_vec_cCard[k];
        const auto code = CardCells(marks, k);
        if (card.ScoredAs(code, m_iExtraBallCount)) {
            // The scoring it keeps raised the whole-card event; so does every scoring.
            if (card.HasWonBingo()) RaiseMission(MissionType::Bingo);
        } else {
            const uint32_t gainedBefore = card.GainCells();
            // Every cell gain outside the gain cells is 0.
            std::array<int32_t, Data::PatternBingoCard::kCells> gainsBefore;
            if (gainedBefore != 0) gainsBefore = card.ary_iCellGain();
            card.ClearMark();
            card.MarkCells(code);
            if (card.iMatchCount() <= 3) {
                regained = regained || gainedBefore != 0;
                continue;
            }
            card.CheckAllPattern(m_iExtraBallCount);
            regained = regained || card.GainCells() != gainedBefore ||
                       (gainedBefore != 0 && gainsBefore != card.ary_iCellGain());
        }
        total += card.iTotalPossible();
        includeCover += card.iTotalPossibleIncludeCover();
    }
    m_iTotalPossible = static_cast<int32_t>(static_cast<uint32_t>(total));
    m_iTotalPossibleIncludeCover = includeCover;
    if (regained) maxOfCards_.known = false;
    return regained;
}

uint32_t MathBaseObject::PickedMask() const {
    // Eight flags a word (each byte 0 or 1) gathered into eight bits by one multiply.
    static_assert(kCards == 12 && sizeof(bool) == 1);
    const auto& flags = m_clsGetSpinResult.ary_PickCards;
    uint64_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, flags.data(), 8);
    std::memcpy(&high, flags.data() + 8, 4);
    constexpr uint64_t kGather = 0x0102040810204080ull;
    const auto lowBits = static_cast<uint32_t>(((low & 0x0101010101010101ull) * kGather) >> 56);
    const auto highBits = static_cast<uint32_t>(((uint64_t{high} & 0x01010101ull) * kGather) >> 56);
    return lowBits | highBits << 8;
}

void MathBaseObject::ScanPattern() {
    maxOfCards_.known = false;
    // Summed in locals of different widths: the card's ints may alias the totals, and a pair of
    // the card's ints read as one word just after the scoring stored them singly stalls the load.
    int64_t total = 0;
    int32_t includeCover = 0;
    for (uint32_t p = PickedMask(); p != 0; p &= p - 1) {
        auto& card = m_vec_cCard[static_cast<size_t>(std::countr_zero(p))];
        if (card.iMatchCount() <= 3) continue;
        card.CheckAllPattern(m_iExtraBallCount);
        total += card.iTotalPossible();
        includeCover += card.iTotalPossibleIncludeCover();
    }
    m_iTotalPossible = static_cast<int32_t>(static_cast<uint32_t>(total));
    m_iTotalPossibleIncludeCover = includeCover;
}

void MathBaseObject::GetSpinResult() {
    RaiseMission(MissionType::Spin);
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    DealLive();
    ScoreDeal(m_iTotalPossibleIncludeCover);
    if (m_clsGetSpinResult.HasExtraBall) GetFreeBall();
}

void MathBaseObject::DealLive() {
    m_clsRandAlgorithm.ShuffleBalls();
    // The record's list is empty before a deal: it takes the dealer's buffer whole rather than a
    // copy, as does the manager's pool.
    std::vector<int32_t>& dealt = m_clsGetSpinResult.vec_iDealingBall;
    dealt.clear();
    extraBuffer_.clear();
    m_clsRandAlgorithm.HandOverDeal(dealt, extraBuffer_);
    normalCount_ = dealt.size();
    m_clsPickExtraBallManager.TakeExtraBalls(extraBuffer_);
}

void MathBaseObject::ScoreDeal(const int32_t& totalPossible) {
    MarkDeal();
    ScanPattern();
    CheckMaxPossible();
    m_clsPickExtraBallManager.RandomCutRateForVectorC();
    managerTotal_ = totalPossible;
    SetCardResult();
    KeepRoundCards();
    m_clsGetSpinResult.WildBallNumber = 0;
    // The per-game multipliers are not played (PickMultiPerGame's ten zeros).
    ClearMultipliers();
}

void MathBaseObject::CheckMaxPossible() {
    // Only the numbers of the cards in play can gain: the others stay 0, and so does what the
    // last call added once it is cleared.
    for (size_t word = 0; word < touched_.size(); ++word)
        for (uint64_t t = touched_[word]; t != 0; t &= t - 1)
            m_ary_iAllPossible[64 * word + static_cast<size_t>(std::countr_zero(t))] = 0;
    // Every positive gain of a card in play, in card order: the sums, the best number and its
    // card are worked out from this short list, without a branch on the gains.
    struct Gain {
        uint32_t at, card;
        int32_t gain;
    };
    std::array<Gain, static_cast<size_t>(kCards) * Data::PatternBingoCard::kCells> list;
    size_t count = 0;
    const uint32_t picks = PickedMask();
    for (uint32_t p = picks; p != 0; p &= p - 1) {
        const auto k = static_cast<uint32_t>(std::countr_zero(p));
        const auto& card = m_vec_cCard[k];
        if (card.RepeatsNumbers()) {
            // A number in two cells gains what both add.
            const auto& gains = card.ary_iBallPossibles();
            for (size_t word = 0; word < card.GainNumbers().size(); ++word)
                for (uint64_t t = card.GainNumbers()[word]; t != 0; t &= t - 1) {
                    const auto at = static_cast<uint32_t>(64 * word + static_cast<size_t>(std::countr_zero(t)));
                    list[count] = {at, k, gains[at]};
                    count += gains[at] > 0 ? 1 : 0;
                }
            continue;
        }
        // Each number once on the card: its gain is its cell's.
        const auto& gains = card.ary_iCellGain();
        const auto& numbers = card.ary_iCardNumber();
        for (uint32_t cells = card.GainCells(); cells != 0; cells &= cells - 1) {
            const auto cell = static_cast<size_t>(std::countr_zero(cells));
            list[count] = {static_cast<uint32_t>(numbers[cell] - 1), k, gains[cell]};
            count += gains[cell] > 0 ? 1 : 0;
        }
    }
    // The two words of set entries in registers: a pair of words set in memory one by one and
    // then read as one stalls the load.
    uint64_t low = 0, high = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t at = list[i].at;
        m_ary_iAllPossible[at] += list[i].gain;
        const uint64_t bit = uint64_t{1} << (at % 64);
        const uint64_t inHigh = -static_cast<uint64_t>(at / 64);
        low |= bit & ~inHigh;
        high |= bit & inHigh;
    }
    touched_ = {low, high};
    // The lowest number of the greatest sum.
    int32_t best = 0;
    uint32_t top = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t at = list[i].at;
        const int32_t sum = m_ary_iAllPossible[at];
        const bool higher = sum > best || (sum == best && at < top);
        best = higher ? sum : best;
        top = higher ? at : top;
    }
    maxOfCards_ = {true, best >= 1, picks};
    if (best < 1) return;
    const auto candidate = static_cast<int32_t>(top) + 1;
    m_ary_iPossibleCandidate[0] = candidate;
    m_clsGetSpinResult.PossibleCandidate = candidate;
    // Its card: the first that gains most by it.
    int32_t most = 0;
    uint32_t card = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool more = list[i].at == top && list[i].gain > most;
        most = more ? list[i].gain : most;
        card = more ? list[i].card : card;
    }
    m_ary_iPossibleCardID[0] = static_cast<int32_t>(card);
    m_clsGetSpinResult.PossibleCardID = static_cast<int32_t>(card);
}

uint64_t MathBaseObject::OfferAt() const {
    return static_cast<uint64_t>(m_clsGetSpinResult.Bet) * (MathGameFeature_QLV007::iCardPossible() * 100);
}

void MathBaseObject::SetCardResult() {
    SpinResultData& r = m_clsGetSpinResult;
    int64_t sum = 0;
    // Worked in locals: the results' ints may alias the record's.
    bool offered = r.HasExtraBall;
    const uint32_t multiPay = r.uiMultiPay;
    const uint64_t offerAt = OfferAt();
    const bool firstPlay = m_iExtraBallCount == 0;
    const uint32_t picks = PickedMask();
    // The results not to be written stand as the last step wrote them: their sum and offer were
    // taken as the rescoring passed them.
    if ((picks & ~resultsToWrite_) != 0) {
        offered = offered || keptOffered_;
        sum += keptPossible_;
    }
    for (uint32_t p = picks & resultsToWrite_; p != 0; p &= p - 1) {
        const auto i = static_cast<int32_t>(std::countr_zero(p));
        const auto& card = m_vec_cCard[static_cast<size_t>(i)];
        udcCardResult& result = r.ResultToWrite(static_cast<size_t>(i));
        BingoMath::FillCardScores(i, card, result);
        result.ary_uiExtraWon[0] = result.uiWon * multiPay / 100;
        offered = offered | (static_cast<uint64_t>(result.m_uiPossible) >= offerAt);
        result.dExtraBallCredit.Set(card.dExtraBallCredit());
        sum += card.iTotalPossible();
        // The whole-card jackpot before any extra ball is worth nothing in this title.
        if (firstPlay && card.HasWonBingo()) result.ary_uiExtraWon[1] = 0;
    }
    r.HasExtraBall = offered;
    const int32_t n = m_iExtraBallCount;
    // With nothing possible in the play itself there is no candidate and nothing to price: the
    // manager's credit would be a stale one from an earlier round.
    Decimal price;
    // The return rate times the balls left when that is whole, else 0 (a whole rate gives it
    // exactly in integers).
    int64_t d = wholeRtp_ * (31 - n);
    if (wholeRtp_ == 0) {
        const double divisor = m_dAPPRTP * (31 - n);
        d = divisor >= 1 && divisor < 1e9 && divisor == static_cast<double>(static_cast<int64_t>(divisor))
                ? static_cast<int64_t>(divisor)
                : 0;
    }
    if (sum != 0 && d >= 1 && d < 1000000000) {
        // A whole divisor: the quotient's ceiling is the exact ratio's (it lies at least 1/divisor
        // from any whole number it is not), and the quotient of the two doubles (both whole and
        // far below 2^53) is the double nearest the exact ratio, as the decimal quotient gives it.
        r.uiExtraballCredit = static_cast<uint32_t>((sum + d - 1) / d) * 100;
        r.SetdExtraballCreditTrue(static_cast<double>(sum) / static_cast<double>(d) * 100);
        remainFromPlay_ = true;
        return;
    }
    if (sum != 0) {
        price = RatePrice(Decimal(sum), m_dAPPRTP, n);
    } else if (m_ary_iPossibleCandidate[0] >= 1) {
        // The manager's computation is read nowhere else: it is made only here, from the gains the
        // top-candidate search just set, rather than at every step that might need it.
        m_clsPickExtraBallManager.CalculateExtraBall(m_ary_iPossibleCandidate[0], m_ary_iAllPossible, touched_, n,
                                                     managerTotal_);
        // With nothing possible its credit is 0 over the balls left: no quotient to work out.
        if (!m_clsPickExtraBallManager.CreditIsNothing()) {
            SetPrice(m_clsPickExtraBallManager.dGetExtraBallCredit());
            return;
        }
    }
    SetPrice(price);
}

void MathBaseObject::SetPrice(const Decimal& price) {
    SpinResultData& r = m_clsGetSpinResult;
    if (price.IsZero() && !price.IsNegative()) {
        // Nothing to charge, nothing rounded.
        r.SetdExtraballCreditTrue(0);
        r.uiExtraballCredit = 0;
        m_dRemainMoney = 0;
        remainFromPlay_ = false;
        return;
    }
    const double exact = price.ToDouble() * 100;
    r.SetdExtraballCreditTrue(exact);
    r.uiExtraballCredit = static_cast<uint32_t>(Decimal::Ceiling(price).ToInt64()) * 100;
    m_dRemainMoney = static_cast<double>(r.uiExtraballCredit) - exact;
    remainFromPlay_ = false;
}

double MathBaseObject::RemainMoney() const {
    if (!remainFromPlay_) return m_dRemainMoney;
    const SpinResultData& r = m_clsGetSpinResult;
    return static_cast<double>(r.uiExtraballCredit) - r.dExtraballCreditTrue();
}

Decimal MathBaseObject::RatePrice(const Decimal& totalPossible, double rtp, int32_t n) {
    return Quotient(totalPossible, Decimal::FromDouble(rtp * (31 - n)));
}

void MathBaseObject::GetFreeBall() {
    if (m_iExtraBallCount <= 9) m_clsFreeBallAlgorithm.GetFreeBall(m_iExtraBallCount + 1, m_clsGetSpinResult);
}

bool MathBaseObject::PickExtraBall() {
    RaiseMission(MissionType::BuyExtra);
    ++CurrentExtraBallNumber;
    if (m_clsPickExtraBallManager.Pool().empty()) throw std::logic_error("no extra ball is left in the pool");
    const int32_t k = m_clsPickExtraBallManager.ExtraBallIdx();
    if (m_iHowManyBallsNotWild >= m_iHowManyBallGetWild || m_clsPickExtraBallManager.bIsChoose_C_Vector()) {
        m_iPossibleNum = m_clsPickExtraBallManager.PickExtraBall(k);
        m_iHowManyBallsNotWild = 0;
        m_iHowManyBallGetWild = static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild, HigherWild));
        RaiseMission(MissionType::GetZazudiz);
        return true;
    }
    ++m_iHowManyBallsNotWild;
    m_iPossibleNum = -1;
    const int32_t ball = m_clsPickExtraBallManager.PickExtraBall(k);
    AppendDrawn(ball);
    NextExtraBallNumber_ = ball;
    m_clsPickExtraBallManager.RemoveBallNumber(ball);
    return false;
}

void MathBaseObject::CalculateExtraBallResult() {
    SpinResultData& r = m_clsGetSpinResult;
    ++m_iExtraBallCount;
    m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(RemainMoney(), r);
    m_dRemainMoney = 0;
    remainFromPlay_ = false;
    r.Clear();
    // Up to the tenth ball, the cards the ball does not mark keep their figures and results (at
    // the tenth they only drop their possible pays): the rest (a restored round, a multiplier) is
    // scored and written afresh.
    const uint32_t picks = PickedMask();
    const bool kept = roundCards_.known && roundCards_.picks == picks && roundCards_.bet == r.Bet &&
                      m_iExtraBallCount <= ExtraballNumber &&
                      m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)] == 0;
    roundCards_.known = false;
    if (!kept) r.ClearCardResults();
    if (m_iExtraBallCount > ExtraballNumber) {
        maxOfCards_.known = false;
        for (int32_t k = 0; k < kCards; ++k)
            if (InPlay(k)) m_vec_cCard[static_cast<size_t>(k)].ClearMark();
        return;
    }
    if (r.HasWild) {
        AppendDrawn(r.WildBallNumber);
        m_clsPickExtraBallManager.RemoveBallNumber(r.WildBallNumber);
    }
    const bool regained = kept ? RescoreMarkedCards(picks) : RescoreCards();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    // No card in play changed its gains: the best number and its card stand.
    if (!regained && maxOfCards_.known && maxOfCards_.picks == PickedMask()) {
        if (maxOfCards_.found) {
            r.PossibleCandidate = m_ary_iPossibleCandidate[0];
            r.PossibleCardID = m_ary_iPossibleCardID[0];
        }
    } else {
        CheckMaxPossible();
    }
    managerTotal_ = m_iTotalPossibleIncludeCover;
    SetCardResult();
    KeepRoundCards();
    r.WildBallNumber = 0;
    GetFreeBall();
}

void MathBaseObject::GameEnd() {
    CurrentExtraBallNumber = 0;
    NewPlayerWildNumber = RandomExtraBallNumberToBeWild(ExtraballNumber);
}

bool MathBaseObject::RecoverData(const BingoMath::udcGameInfo& info) {
    if (info.ary_uiSelectedBalls.size() < 60 || info.ary_uiNoneSelectedBalls.size() < 30 ||
        info.ary_iCardNumbers.size() < 180)
        return false;
    if (!m_clsRandAlgorithm.RecoverData(info)) return false;
    switch (info.GameState) {
        case BingoMath::GameNowState::GameEnd:
            std::copy_n(info.ary_uiMultiplier.begin(), std::min<size_t>(10, info.ary_uiMultiplier.size()),
                        m_ary_uiMultiplier.begin());
            multipliersSet_ = true;
            FillCardNumbersToEachCard();
            return true;
        case BingoMath::GameNowState::GamePlaying:
        case BingoMath::GameNowState::GameWild:
            normalCount_ = m_clsGetSpinResult.vec_iDealingBall.size();
            ForgetDrawnMarks();
            m_iExtraBallCount = info.iExtraBallCount;
            if (info.GameState == BingoMath::GameNowState::GameWild)
                m_iPossibleNum = m_clsGetSpinResult.PossibleCandidate;
            break;
        default: return false;
    }
    for (size_t k = 0; k < 10; ++k) {
        m_ary_bfreeBall[k] = k < info.ary_bFreeBalls.size() && info.ary_bFreeBalls[k];
        m_ary_bWildBall[k] = k < info.ary_bWildBall.size() && info.ary_bWildBall[k];
        if (k < info.ary_uiMultiplier.size()) m_ary_uiMultiplier[k] = info.ary_uiMultiplier[k];
    }
    multipliersSet_ = true;
    m_clsPickExtraBallManager.RecoverExtraBall(info);
    FillCardNumbersToEachCard();
    m_clsRandAlgorithm.RecoverExtraBall(m_clsPickExtraBallManager.Pool());
    // The last step's scores must be the recorded results (the earlier steps' naturally differ): a
    // record whose balls do not score what it says does not hold.
    bool held = false;
    const int32_t n = m_iExtraBallCount;
    std::vector<int32_t>& dealt = m_clsGetSpinResult.vec_iDealingBall;
    if (dealt.size() < static_cast<size_t>(kDealt + std::max(n, 0))) return false;
    const std::vector<int32_t> extras(dealt.begin() + kDealt, dealt.begin() + kDealt + n);
    for (auto it = extras.rbegin(); it != extras.rend(); ++it) dealt.erase(std::find(dealt.begin(), dealt.end(), *it));
    for (int32_t k = 0; k <= n; ++k) {
        m_iExtraBallCount = k;
        held = ReplayStep(k == 0);
        if (k < n) dealt.push_back(extras[static_cast<size_t>(k)]);
    }
    return held;
}

bool MathBaseObject::ReplayStep(bool play) {
    SpinResultData& r = m_clsGetSpinResult;
    for (int32_t k = 0; k < kCards; ++k)
        if (InPlay(k)) m_vec_cCard[static_cast<size_t>(k)].ClearMark();
    const size_t dealt = r.vec_iDealingBall.size();
    normalCount_ = play ? std::min<size_t>(kDealt, dealt) : dealt;
    ForgetDrawnMarks();
    FillBallToCheck();
    ScanPattern();
    for (int32_t i = 0; i < kCards; ++i) {
        if (!InPlay(i)) continue;
        const auto& card = m_vec_cCard[static_cast<size_t>(i)];
        const udcCardResult& result = r.ary_clsCardResult[static_cast<size_t>(i)];
        if (result.m_iID != i || result.uiWon != static_cast<uint32_t>(card.iTotalWon()) ||
            result.m_uiPossible != static_cast<uint32_t>(card.iTotalPossible()))
            return false;
    }
    r.WildBallNumber = 0;
    r.uiMultiPay = 0;
    CheckMaxPossible();
    return true;
}

bool MathBaseObject::RescoreMarkedCards(uint32_t picks) {
    // The marks the last step scored: its fold of the drawn balls, no later ball folded in yet.
    const std::array<uint64_t, 3> scored = drawnMarks_;
    const std::array<uint64_t, 3>& marks = DrawnMarks(picks);
    uint32_t changed = 0;
    for (size_t word = 0; word < marks.size(); ++word) {
        const uint64_t diff = marks[word] ^ scored[word];
        for (size_t q = 0; q < 4; ++q) changed |= (diff >> (16 * q) & 0x7FFF) != 0 ? 1u << (4 * word + q) : 0u;
    }
    changed &= picks;
    // From the tenth ball on nothing is priced: every card scored drops its possible pays.
    const bool priced = m_iExtraBallCount <= 9;
    uint32_t dropped = 0;
    // The ball figures follow the rescored cards' gains, while the last search read these cards.
    const bool moveGains =
        priced && maxOfCards_.known && maxOfCards_.picks == picks && (roundCards_.plain & picks) == picks;
    bool regained = false;
    int64_t total = 0;
    int32_t includeCover = 0;
    const uint64_t offerAt = OfferAt();
    int64_t keptPossible = 0;
    bool keptOffered = false;
    for (uint32_t p = picks; p != 0; p &= p - 1) {
        const auto k = static_cast<size_t>(std::countr_zero(p));
        auto& card = m_vec_cCard[k];
        if ((changed >> k & 1) == 0) {
            // Scored as it stands; its scoring raised the whole-card event, as every one does.
            if (card.HasWonBingo()) RaiseMission(MissionType::Bingo);
            if (!priced && card.iMatchCount() > 3) {
                card.DropPossible();
                dropped |= 1u << k;
            } else {
                // Its result stands: what it adds to the price and the offer is taken here.
                const int32_t possible = card.iTotalPossible();
                keptPossible += possible;
                keptOffered = keptOffered | (static_cast<uint64_t>(static_cast<uint32_t>(possible)) >= offerAt);
            }
        } else {
            const uint32_t gainedBefore = card.GainCells();
            std::array<int32_t, Data::PatternBingoCard::kCells> gainsBefore;
            if (gainedBefore != 0) gainsBefore = card.ary_iCellGain();
            card.MarkAfresh(CardCells(marks, k));
            if (card.iMatchCount() > 3) card.CheckAllPattern(m_iExtraBallCount);
            // Under the same gain cells, only their gains can differ (every other gain is 0).
            bool moved = card.GainCells() != gainedBefore;
            for (uint32_t c = moved ? 0u : gainedBefore; c != 0; c &= c - 1) {
                const auto cell = static_cast<size_t>(std::countr_zero(c));
                moved = moved || gainsBefore[cell] != card.ary_iCellGain()[cell];
            }
            if (moved && moveGains) MoveGains(k, gainedBefore, gainsBefore);
            regained = regained || moved;
            if (card.iMatchCount() <= 3) continue;
        }
        total += card.iTotalPossible();
        includeCover += card.iTotalPossibleIncludeCover();
    }
    m_iTotalPossible = static_cast<int32_t>(static_cast<uint32_t>(total));
    m_iTotalPossibleIncludeCover = includeCover;
    if (!priced) {
        // No card gains by any number: there is no best number, as a search would find.
        for (size_t word = 0; word < touched_.size(); ++word)
            for (uint64_t t = touched_[word]; t != 0; t &= t - 1)
                m_ary_iAllPossible[64 * word + static_cast<size_t>(std::countr_zero(t))] = 0;
        touched_ = {};
        maxOfCards_ = {true, false, picks};
        regained = false;
    } else if (regained && moveGains) {
        BestOfFigures(picks);
        regained = false;
    } else if (regained) {
        maxOfCards_.known = false;
    }
    changed |= dropped;
    resultsToWrite_ = changed;
    keptPossible_ = keptPossible;
    keptOffered_ = keptOffered;
    // The others' results stand: only the rescored ones are cleared to be written again.
    for (uint32_t c = changed; c != 0; c &= c - 1)
        m_clsGetSpinResult.ResultToWrite(static_cast<size_t>(std::countr_zero(c))).Clear();
    return regained;
}

void MathBaseObject::MoveGains(size_t k, uint32_t cells,
                               const std::array<int32_t, Data::PatternBingoCard::kCells>& gains) {
    const auto& card = m_vec_cCard[k];
    const auto& numbers = card.ary_iCardNumber();
    // Only positive gains count; every figure is a sum of them, so a figure is set while it is not
    // 0, and a gain of 0 or less moves nothing. Without a branch (which gains count and which
    // figures fall to 0 follow no pattern), the two words of set figures in registers.
    uint64_t low = touched_[0], high = touched_[1];
    const auto mark = [&](size_t at, int32_t figure) {
        const uint64_t bit = uint64_t{1} << (at % 64);
        const uint64_t inHigh = -static_cast<uint64_t>(at / 64);
        const uint64_t lowBit = bit & ~inHigh, highBit = bit & inHigh;
        const uint64_t set = -static_cast<uint64_t>(figure != 0);
        low = (low & ~lowBit) | (lowBit & set);
        high = (high & ~highBit) | (highBit & set);
    };
    for (uint32_t c = cells; c != 0; c &= c - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(c));
        const auto at = static_cast<size_t>(numbers[cell] - 1);
        mark(at, m_ary_iAllPossible[at] -= std::max(gains[cell], 0));
    }
    const auto& now = card.ary_iCellGain();
    for (uint32_t c = card.GainCells(); c != 0; c &= c - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(c));
        const auto at = static_cast<size_t>(numbers[cell] - 1);
        mark(at, m_ary_iAllPossible[at] += std::max(now[cell], 0));
    }
    touched_ = {low, high};
}

void MathBaseObject::BestOfFigures(uint32_t picks) {
    // The lowest number of the greatest figure.
    int32_t best = 0;
    size_t top = 0;
    for (size_t word = 0; word < touched_.size(); ++word)
        for (uint64_t t = touched_[word]; t != 0; t &= t - 1) {
            // Without a branch: which figure is the greatest does not follow a pattern.
            const size_t at = 64 * word + static_cast<size_t>(std::countr_zero(t));
            const int32_t figure = m_ary_iAllPossible[at];
            const bool higher = figure > best;
            best = higher ? figure : best;
            top = higher ? at : top;
        }
    maxOfCards_ = {true, best >= 1, picks};
    if (best < 1) return;
    const auto candidate = static_cast<int32_t>(top) + 1;
    m_ary_iPossibleCandidate[0] = candidate;
    m_clsGetSpinResult.PossibleCandidate = candidate;
    // Its card: the first that gains most by it, on the one cell its ball marks there. Without a
    // branch: which cards hold the number, and which gains most, follow no pattern. A card without
    // it reads its first cell and gains nothing.
    const auto& cells = cellsOfNumber_[top + 1];
    const Data::PatternBingoCard* cards = m_vec_cCard.data();
    int32_t most = 0;
    uint32_t card = 0;
    for (uint32_t p = picks; p != 0; p &= p - 1) {
        const auto k = static_cast<uint32_t>(std::countr_zero(p));
        const auto bits = static_cast<uint32_t>(CardCells(cells, k));
        const auto cell = static_cast<size_t>(14 - std::countr_zero(bits | 0x4000u));
        // Masks rather than conditions, which the compiler would turn back into branches.
        const int32_t gain = cards[k].ary_iCellGain()[cell] & -static_cast<int32_t>(bits != 0);
        const uint32_t more = -static_cast<uint32_t>(gain > most);
        most = std::max(most, gain);
        card ^= (card ^ k) & more;
    }
    m_ary_iPossibleCardID[0] = static_cast<int32_t>(card);
    m_clsGetSpinResult.PossibleCardID = static_cast<int32_t>(card);
}

void MathBaseObject::KeepRoundCards() {
    roundCards_.known = true;
    roundCards_.picks = PickedMask();
    roundCards_.bet = m_clsGetSpinResult.Bet;
    resultsToWrite_ = ~0u;
}

}  // namespace MathDLL_QLV007
