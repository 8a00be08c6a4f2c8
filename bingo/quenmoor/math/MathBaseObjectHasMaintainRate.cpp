#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"

#include "bingo/common/math/NearestOfRatio.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/Utility.h"

#include <algorithm>
#include <bit>

namespace MathDLL_QLV003 {

using engine::Decimal;
using Tormelis::MissionSystem;

using BingoMath::Int128;

namespace {
__extension__ typedef __int128 Wide;

// p / q as the nearest float, by one division of doubles, when that decides it: with both whole
// numbers below 2^53 the double quotient d is the ratio's nearest double, and when d lies more
// than two of its own units from every tie between two floats the ratio lies far beyond a
// decimal's last digits from one too, so the float of d is the ratio's nearest float. Ties and
// near ties are left to the exact search.
std::optional<float> NearestFloatByDivision(Int128 p, Int128 q) {
    constexpr Int128 kExact = Int128{1} << 53;
    if (q <= 0 || q >= kExact || p <= -kExact || p >= kExact) return std::nullopt;
    const double d = static_cast<double>(static_cast<int64_t>(p)) / static_cast<double>(static_cast<int64_t>(q));
    // A tie between floats has the 29 low bits of a double's 52 at 2^28.
    constexpr uint64_t kLow = (uint64_t{1} << 29) - 1, kTie = uint64_t{1} << 28;
    if ((std::bit_cast<uint64_t>(d) & kLow) - (kTie - 2) <= 4) return std::nullopt;
    return static_cast<float>(d);
}
// The ceiling of counted * 100 * bet / denominator in whole credits, when the integers decide it:
// the decimal quotient times the bet lies within 1e-14 of that ratio, and a fraction of the ratio
// is at least 1 / denominator from a whole number, so its ceiling is the integer one. False for a
// whole quotient, which the decimal may have rounded either way, and out of range.
bool QuenmoorCeilingOfQuotient(int64_t counted, int32_t denominator, uint32_t bet, int64_t countedLimit,
                               uint64_t& ceiling) {
    if (counted <= 0 || denominator <= 0 || bet == 0 || counted > countedLimit) return false;
    const Wide numerator = static_cast<Wide>(counted * 100) * bet;
    // In 64 bits whenever the product fits, as it does for every bet a table takes.
    const bool narrow = numerator < (Wide{1} << 62);
    const Wide quotient = narrow ? static_cast<int64_t>(numerator) / denominator : numerator / denominator;
    const Wide remainder = narrow ? static_cast<int64_t>(numerator) % denominator : numerator % denominator;
    if (remainder == 0 || quotient >= (Wide{1} << 62)) return false;
    ceiling = static_cast<uint64_t>(quotient + 1);
    return true;
}
void Quest(MissionSystem::MissionType type) {
    MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Quenmoor);
}
}  // namespace

MathBaseObjectHasMaintainRate::MathBaseObjectHasMaintainRate(Rng::IRngGenerator& r_RngGenerator,
                                                             const DynamicDistributionWeighting& r_dynamicRTP,
                                                             double r_dAPPRTP, int32_t BonusRound, int32_t PlayerLevel,
                                                             int32_t WildLower, int32_t WildHigh,
                                                             const PayTable& payTable)
    : MathBaseObject(r_RngGenerator, r_dynamicRTP, r_dAPPRTP, payTable),
      RoundToBonus(BonusRound),
      NewPlayerLevel(PlayerLevel),
      LowerWild(WildLower),
      HigherWild(WildHigh),
      m_clsPickExtraBallManager(r_RngGenerator, r_dynamicRTP) {
    m_iHowManyBallGetWild = static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild, HigherWild));
    NewPlayerWildNumber = DrawNewPlayerWildNumber();
}

int32_t MathBaseObjectHasMaintainRate::DrawNewPlayerWildNumber() {
    const auto n = static_cast<int32_t>(m_Rng->GenRanNumRange(ExtraballNumber));
    return n == 0 ? ExtraballNumber : n;
}

void MathBaseObjectHasMaintainRate::GetSpinResult() {
    Quest(MissionSystem::MissionType::Spin);
    ++m_iHowManyGameNotEnterBonus;
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    // The pool is cleared and filled by AddExtraBallToList below, which nothing before reads.
    m_iTotalPossibleIncludeCover = 0;
    m_clsRandAlgorithm.ShuffleBalls();
    const std::span<const int32_t> dealt = m_clsRandAlgorithm.DealtBalls();
    m_vec_iNormalBalls.assign(dealt.begin(), dealt.end());
    drawnCounted_ = drawnSet_ = 0;
    m_clsGetSpinResult.AddDealingBalls(dealt);
    poolPending_ = true;
    MarkFreshDeal();
    ScanPattern();
    // UpdateBestCandidate(kAllCards) and the card-result step in one pass over the cards: the
    // card results, the mega bingo and the bonus cards as SetCardResult writes them at a deal.
    const DealSums sums = UpdateDealtCards();
    m_clsPickExtraBallManager.RandomCutRateForVectorC();
    // Only an extra ball reads the pool's sorting: a round that buys none never needs it.
    sortPending_ = true;
    Data::SpinResultData& r = m_clsGetSpinResult;
    r.HasExtraBall = r.HasExtraBall || sums.offers;
    for (uint32_t won = sums.wonBingo; won != 0; won &= won - 1) WriteMegaBingo(std::countr_zero(won));
    if (sums.triggered != 0) {
        m_iHowManyGameNotEnterBonus = 0;
        isTriggerBonus = true;
        for (uint32_t t = sums.triggered; t != 0; t &= t - 1) r.AddBonusCardID(std::countr_zero(t));
    }
    PriceCards(sums.sum, sums.bonusCards);
    r.WildBallNumber = 0;
    if (m_clsGetSpinResult.HasExtraBall) GetFreeBall();
}

// The mean gain of one of the 31 - n balls left over the RTP fraction, without the bonus value;
// the factor is that over the mean of the 30 - n balls. Decimal, so the price does not depend on
// binary rounding.
MathBaseObjectHasMaintainRate::MaintainRatePrice MathBaseObjectHasMaintainRate::PriceOf(int64_t sum, int32_t bonusCards,
                                                                                        int32_t unitBonusAvgPay,
                                                                                        const Decimal& total, int32_t n,
                                                                                        int32_t rtp, uint32_t bet,
                                                                                        bool derived) {
    return PriceNow(sum, bonusCards, unitBonusAvgPay, total, n, rtp, bet, derived);
}

[[gnu::always_inline]] inline MathBaseObjectHasMaintainRate::MaintainRatePrice MathBaseObjectHasMaintainRate::PriceNow(
    int64_t sum, int32_t bonusCards, int32_t unitBonusAvgPay, const Decimal& total, int32_t n, int32_t rtp,
    uint32_t bet, bool derived) {
    MaintainRatePrice result;
    Decimal perBet = total;
    if (PricedFromGains(sum, bonusCards)) {
        const int64_t counted = sum - static_cast<int64_t>(unitBonusAvgPay) * bonusCards;
        result.recomputed = sum != 0;
        result.factor = FactorInputs{sum, counted, n, rtp};
        const int32_t denominator = rtp * (31 - n);
        uint64_t ceiling = 0;
        if (!derived && QuenmoorCeilingOfQuotient(counted, denominator, bet, kExactCountedLimit, ceiling)) {
            result.price.uiExtraballCredit = static_cast<uint32_t>(ceiling) * 100;
            result.price.whole = Data::ExactPrice::Quotient(counted * 100, denominator, bet);
            return result;
        }
        perBet = Decimal(counted * 100) / (Decimal(rtp) * Decimal(31 - n));
    }
    const Decimal whole = perBet * Decimal(bet);
    const Decimal ceiling = Decimal::Ceiling(whole);
    result.price.uiExtraballCredit = ceiling.IsNegative() ? 0u : static_cast<uint32_t>(ceiling.ToUInt64()) * 100;
    if (derived) {
        result.price.dExtraballCreditTrue = whole.ToDouble() * 100;
        result.price.dRemainMoney =
            static_cast<double>(result.price.uiExtraballCredit) - result.price.dExtraballCreditTrue;
    } else {
        result.price.whole = Data::ExactPrice(whole);
    }
    return result;
}

void MathBaseObjectHasMaintainRate::SetCardResult() {
    Data::SpinResultData& r = m_clsGetSpinResult;
    int64_t sum = 0;
    int32_t bonusCards = 0;
    // The cards' figures as the last best-number update read them.
    for (int32_t i = 0; i < kCards; ++i) {
        if (!InPlay(i)) continue;
        const CardFigures& card = FiguresOf(i);
        if ((resultsToWrite_ >> i & 1) != 0) FillCardResult(i);
        r.HasExtraBall = r.HasExtraBall || card.offers;
        if (m_iExtraBallCount <= kExtraBalls - 1) {
            bonusCards += card.bonusShort;
            // AwardMegaBingo(i), from the figure the update read off the card.
            if (m_iExtraBallCount == 0 && card.wonBingo) WriteMegaBingo(i);
        }
        sum += card.includeCover;
        if (card.triggered) {
            m_iHowManyGameNotEnterBonus = 0;
            isTriggerBonus = true;
            r.AddBonusCardID(i);
        }
    }
    PriceCards(sum, bonusCards);
}

void MathBaseObjectHasMaintainRate::PriceCards(int64_t sum, int32_t bonusCards) {
    Data::SpinResultData& r = m_clsGetSpinResult;
    const int32_t n = m_iExtraBallCount, rtp = m_dynamicRTP->iGameRTP();
    if (PricedFromGains(sum, bonusCards)) {
        // The whole-credit price of a quotient the integers decide, written straight into the
        // record: the price struct's copies through the stack stall their stores.
        const int64_t counted = sum - static_cast<int64_t>(payTable_->unitBonusAvgPay) * bonusCards;
        const int32_t denominator = rtp * (31 - n);
        uint64_t ceiling = 0;
        if (QuenmoorCeilingOfQuotient(counted, denominator, r.Bet, kExactCountedLimit, ceiling)) {
            if (sum != 0) pendingFactor_.emplace(FactorInputs{sum, counted, n, rtp});
            const uint32_t credit = static_cast<uint32_t>(ceiling) * 100;
            r.uiExtraballCredit = credit;
            remainFromRecord_ = true;
            remainUi_ = credit;
            r.SetdExtraballCreditTrueFrom(Data::ExactPrice::Quotient(counted * 100, denominator, r.Bet));
            return;
        }
    }
    // The cards' own credits price the ball only when nothing is possible.
    Decimal total;
    if (!PricedFromGains(sum, bonusCards))
        for (int32_t i = 0; i < kCards; ++i)
            if (InPlay(i) && !m_vec_cCard[static_cast<size_t>(i)].dExtraBallCredit().IsZero())
                total += m_vec_cCard[static_cast<size_t>(i)].dExtraBallCredit();
    if (!PricedFromGains(sum, bonusCards) && total.IsZero()) {
        // No credit on any card: the ball costs nothing, exactly.
        r.uiExtraballCredit = 0;
        remainFromRecord_ = true;
        remainUi_ = 0;
        r.SetdExtraballCreditTrueFrom(Data::ExactPrice(Decimal()));
        return;
    }
    const MaintainRatePrice price = PriceNow(sum, bonusCards, payTable_->unitBonusAvgPay, total, n, rtp, r.Bet, false);
    if (price.recomputed) pendingFactor_ = price.factor;
    ApplyPrice(price.price);
}

std::optional<float> MathBaseObjectHasMaintainRate::Factor(const FactorInputs& f) {
    // Y / X is counted (30 - n) / (sum (31 - n)); each decimal step keeps 22 digits or more when
    // X, Y and the factor are 10^-6 or more, which the figures of a play are.
    if (f.sum != 0 && f.rtp > 0 && f.n >= 0 && f.n <= 29) {
        const auto magnitude = [](Int128 v) { return v < 0 ? -v : v; };
        const Int128 x = magnitude(Int128{f.sum} * 100), y = magnitude(Int128{f.counted} * 100);
        const Int128 p = Int128{f.counted} * (30 - f.n) * (f.sum < 0 ? -1 : 1);
        const Int128 q = magnitude(Int128{f.sum} * (31 - f.n));
        constexpr Int128 kMillion = 1000000;
        if (x * kMillion >= Int128{f.rtp} * (30 - f.n) && y * kMillion >= Int128{f.rtp} * (31 - f.n) &&
            magnitude(p) * kMillion >= q) {
            if (const auto nearest = NearestFloatByDivision(p, q)) return *nearest;
            if (const auto nearest = BingoMath::NearestFloatOfRatio(p, q)) return *nearest;
        }
    }
    const Decimal R(f.rtp);
    const Decimal x = Decimal(f.sum * 100) / (R * Decimal(30 - f.n));
    if (x.IsZero()) return std::nullopt;
    const Decimal y = Decimal(f.counted * 100) / (R * Decimal(31 - f.n));
    return (y / x).ToFloat();
}

void MathBaseObjectHasMaintainRate::SettleFactor() {
    if (!pendingFactor_) return;
    if (auto factor = Factor(*pendingFactor_)) m_iDiffPB = *factor;
    pendingFactor_.reset();
}

void MathBaseObjectHasMaintainRate::SettleSort() {
    SettlePool();
    if (!sortPending_) return;
    sortPending_ = false;
    SortExtraBalls();
}

void MathBaseObjectHasMaintainRate::SortExtraBalls() {
    sortPending_ = false;
    m_clsPickExtraBallManager.CalculateExtraBall(m_ary_iPossibleCandidate[0], m_ary_iAllPossible, allPossibleSet_,
                                                 m_iExtraBallCount, m_iTotalPossibleIncludeCover);
    // The pool's sorting walks the gains already; without a best ball to sort by it does not.
    if (m_clsPickExtraBallManager.GainSets(usefulSet_, valuedSet_)) return;
    usefulSet_ = valuedSet_ = 0;
    // Only the summed entries are read: the others count as 0.
    for (uint64_t left = allPossibleSet_; left != 0; left &= left - 1) {
        const int b = std::countr_zero(left);
        const int32_t v = m_ary_iAllPossible[static_cast<size_t>(b)];
        usefulSet_ |= static_cast<uint64_t>(v >= 1) << b;
        valuedSet_ |= static_cast<uint64_t>(v != 0) << b;
    }
}

uint64_t MathBaseObjectHasMaintainRate::DrawnSet() {
    // The balls in play only grow within a play, so only those added since are folded in.
    if (drawnCounted_ > m_vec_iNormalBalls.size()) drawnCounted_ = drawnSet_ = 0;
    for (; drawnCounted_ < m_vec_iNormalBalls.size(); ++drawnCounted_) {
        const int32_t b = m_vec_iNormalBalls[drawnCounted_];
        if (b >= 1 && b <= 60) drawnSet_ |= uint64_t{1} << (b - 1);
    }
    return drawnSet_;
}

bool MathBaseObjectHasMaintainRate::IsHitBestPossibleNumber() const {
    if (m_dAPPRTP <= 0 || !AnyCardPossibleAtLeast500Bets()) return false;
    const auto r = static_cast<double>(m_Rng->GenRanNumRange(100));
    return r < m_dAPPRTP * ((m_dAPPRTP - 90) / 70);
}

bool MathBaseObjectHasMaintainRate::PickExtraBall() {
    Quest(MissionSystem::MissionType::BuyExtra);
    ++CurrentExtraBallNumber;
    SettleSort();
    m_clsPickExtraBallManager.DrawExtraBall();
    SettleFactor();
    // Useful balls may still gain; plain ones are undrawn and gain nothing.
    const uint64_t drawn = DrawnSet();
    const uint64_t useful = usefulSet_;
    const uint64_t plain = ((uint64_t{1} << 60) - 1) & ~valuedSet_ & ~drawn;
    const int32_t usefulCount = Utility::BallCount(useful), plainCount = Utility::BallCount(plain);
    const float share = static_cast<float>(usefulCount) / static_cast<float>(plainCount + usefulCount);
    const auto threshold = static_cast<int32_t>(m_iDiffPB * share * 1000000.0f);
    const auto r = static_cast<int32_t>(m_Rng->GenRanNumRange(1000000));
    const bool pickUseful = threshold >= 0 && r < threshold;
    const uint64_t list = pickUseful ? (useful == 0 ? plain : useful) : (plain == 0 ? useful : plain);
    if (list == 0) return false;
    int32_t ball = Utility::NthBall(list, m_Rng->GenRanNumRange(Utility::BallCount(list)));
    const int32_t best = m_ary_iPossibleCandidate[0];
    bool wild = false;
    if (ball == best) {
        const auto draw = static_cast<int32_t>(m_Rng->GenRanNumRange(100));
        const int32_t prob = MathGameFeature_QLV003::iShowWildBallProb();
        wild = prob < 0 || draw >= prob;
    }
    if (m_dAPPRTP > m_NormalRTP) {
        if (wild || m_iHowManyBallsNotWild >= m_iHowManyBallGetWild) {
            wild = true;
        } else {
            ++m_iHowManyBallsNotWild;
            if (m_iHowManyGameNotEnterBonus >= RoundToBonus && RoundToBonus != -1 && !isTriggerBonus &&
                m_clsPickExtraBallManager.CheckBallNumberInExtraBalls(best))
                ball = best;
            if (IsHitBestPossibleNumber() && m_clsPickExtraBallManager.CheckBallNumberInExtraBalls(best)) ball = best;
        }
    } else if (!wild) {
        ++m_iHowManyBallsNotWild;
    }
    if (wild) {
        m_iHowManyBallsNotWild = 0;
        m_iHowManyBallGetWild = static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild, HigherWild));
        m_iPossibleNum = ball;
        Quest(MissionSystem::MissionType::GetZazudiz);
        return true;
    }
    m_iPossibleNum = -1;
    AppendDrawn(ball);
    NextExtraBallNumber_ = ball;
    m_clsPickExtraBallManager.RemoveBallNumber(ball);
    return false;
}

void MathBaseObjectHasMaintainRate::CalculateExtraBallResult() {
    SettleSort();
    ResetExtraBallRecord();
    Data::SpinResultData& r = m_clsGetSpinResult;
    if (m_iExtraBallCount > kExtraBalls) {
        r.ClearCardResults();
        ClearMarksInPlay();
        return;
    }
    if (r.HasWild) {
        AppendDrawn(r.WildBallNumber);
        m_clsPickExtraBallManager.RemoveBallNumber(r.WildBallNumber);
    }
    FillBallToCheck();
    ScanPattern();
    // Only the cards the ball changed are read again; the others keep their gains and results.
    const uint32_t changed = ChangedCards();
    ClearResultsOf(changed);
    resultsToWrite_ = changed;
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    UpdateBestCandidate(changed);
    SortExtraBalls();
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
}

void MathBaseObjectHasMaintainRate::GameEnd() {
    CurrentExtraBallNumber = 0;
    NewPlayerWildNumber = DrawNewPlayerWildNumber();
    isTriggerBonus = false;
}

bool MathBaseObjectHasMaintainRate::RecoverData(const Data::udcGameInfo& info) {
    SettleSort();
    drawnCounted_ = drawnSet_ = 0;
    if (!MathBaseObject::RecoverData(info)) return false;
    if (info.GameState == GameNowState::GameEnd) return true;
    m_clsPickExtraBallManager.RecoverExtraBall(info);
    m_clsRandAlgorithm.RecoverExtraBall(m_clsPickExtraBallManager.ary_iGetVecExtraBallArray());
    SortExtraBalls();
    return true;
}

}  // namespace MathDLL_QLV003
