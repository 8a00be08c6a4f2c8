#include "bingo/birrolet/math/MathBaseObject.h"

#include "bingo/birrolet/math/MathDefine.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"
#include "bingo/birrolet/math/PatternID.h"
#include "bingo/host/MissionSystem.h"

#include <algorithm>
#include <bit>

namespace MathDLL_QLV004 {

using engine::Decimal;
using MissionType = Tormelis::MissionSystem::MissionType;

namespace {
void Mission(MissionType type) {
    Tormelis::MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Birrolet);
}
}  // namespace

MathBaseObject::MathBaseObject(BingoMath::IRngGenerator& r_RngGenerator,
                               const BingoMath::DynamicDistributionWeighting& r_dynamicRTP, double r_dAPPRTP,
                               int32_t BonusRound, int32_t PlayerLevel, int32_t WildLower, int32_t WildHigh)
    : MathBaseObjectT(r_RngGenerator, r_dynamicRTP, r_dAPPRTP, MathGameFeature_QLV004::Table()),
      RoundToBonus(BonusRound),
      NewPlayerLevel(PlayerLevel) {
    SetWildRange(WildLower, WildHigh);
    m_iHowManyBallGetWild = DrawWildInterval();
    pickPossible_.reserve(kDealt);
    pickOthers_.reserve(kDealt);
    NewPlayerWildNumber = static_cast<int32_t>(m_Rng->GenRanNumRange2(1, 13));
}

void MathBaseObject::SetWildRange(int32_t lower, int32_t higher) {
    // The interval is drawn from lower to higher - 1: an empty range has nothing to draw.
    if (higher <= lower) return;
    LowerWild = lower;
    HigherWild = higher;
}

int32_t MathBaseObject::DrawWildInterval() {
    return static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild, HigherWild));
}

void MathBaseObject::HandCardNumbersToCards(const std::vector<uint32_t>& numbers) {
    if (!HandNumbersToCards(numbers)) return;
    for (size_t n = 0; n < laneBit_.size(); ++n) {
        // The last card holding the number marks it.
        const int32_t k = std::bit_width(holders_[n]) - 1;
        laneBit_[n] =
            k < 0 ? 0
                  : static_cast<uint64_t>(m_vec_cCard[static_cast<size_t>(k)].MarkBitOf(static_cast<int32_t>(n)))
                        << (16 * k);
    }
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    m_clsRandAlgorithm.ShuffleCardNumbers();
    HandCardNumbersToCards(m_clsRandAlgorithm.CardNumbers());
    return m_clsRandAlgorithm.CardNumbers();
}

// m_ary_iAllPossible is filled anew by the best-candidate step that ends the deal.
void MathBaseObject::InitialSpinResultDatas() { ClearForDeal(); }

void MathBaseObject::MarkAndScan() {
    // A ball marks the card that holds its number; the others would ignore it. The marks of all
    // four cards gather in one word, sixteen bits a card, and go to the cards at the end.
    uint64_t lanes = 0;
    for (int32_t ball : m_vec_iNormalBalls)
        if (ball >= 1 && ball <= 60) lanes |= laneBit_[static_cast<size_t>(ball)];
    for (int32_t k = 0; k < kCards; ++k) {
        if (!InPlay(k)) continue;
        BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(k)];
        card.MarkCells(static_cast<int32_t>((lanes >> (16 * k)) & 0x7FFF));
        if (card.iMatchCount() > 4) card.CheckAllPattern(m_iExtraBallCount);
    }
}

void MathBaseObject::GetSpinResult() {
    Mission(MissionType::Spin);
    ++m_iHowManyGameNotEnterBonus;
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    DealShuffledBalls();
    MarkAndScan();
    // The live round's own steps, called directly: the deal is hot, and the replay plays its
    // rounds with a GetSpinResult of its own.
    MathBaseObject::SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    CheckMaxPossible();
    MathBaseObject::GetFreeBall();
}

MathBaseObject::Price MathBaseObject::GamePrice(int64_t netPossible, int32_t bonusCards, int32_t rtp, int32_t n,
                                                uint32_t bet) {
    Price price{Decimal(), 0, 0, 0, false, 0};
    const Decimal s(netPossible);
    const Decimal q1 = s * Decimal(100) / Decimal(static_cast<int64_t>(rtp) * (30 - n));
    if (bonusCards > 0) {
        // What the player pays for leaves out the bonus game's value.
        const Decimal net = s - Decimal(static_cast<int64_t>(MathGameFeature_QLV004::iUnitBonusAvgPay()) * bonusCards);
        price.q = net * Decimal(100) / Decimal(static_cast<int64_t>(rtp) * (31 - n));
        price.hasRatio = true;
        price.diffPB = q1.IsZero() ? 0.0f : (price.q / q1).ToFloat();
    } else if (!q1.IsZero()) {
        price.q = s * Decimal(100) / Decimal(static_cast<int64_t>(rtp) * (31 - n));
        price.hasRatio = true;
        price.diffPB = (price.q / q1).ToFloat();
    }
    const Decimal whole = price.q * Decimal(bet);
    price.dExtraballCreditTrue = (whole * Decimal(100)).ToDouble();
    const Decimal charged = Decimal::Ceiling(whole) * Decimal(100);
    price.uiExtraballCredit = charged.IsNegative() ? 0 : static_cast<uint32_t>(charged.ToUInt64());
    price.dRemainMoney = static_cast<double>(price.uiExtraballCredit) - price.dExtraballCreditTrue;
    return price;
}

void MathBaseObject::SetCardResult() {
    Data::SpinResultData& r = m_clsGetSpinResult;
    int64_t netPossible = 0;
    int32_t bonusCards = 0;
    bool offered = false;
    for (int32_t i = 0; i < kCards; ++i) {
        if (!InPlay(i)) continue;
        FillCardResult(i);
        const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(i)];
        auto& result = r.ResultToWrite(static_cast<size_t>(i));
        // Any card in play close enough to its patterns brings the offer, as the client reckons
        // it; with the last card's verdict alone the client offered balls the server refused.
        offered = offered || static_cast<int64_t>(result.m_uiPossible) >=
                                 static_cast<int64_t>(r.Bet) * MathGameFeature_QLV004::iCardPossible() * 100;
        if (m_iExtraBallCount <= kExtraBalls - 1) {
            if (card.CheckBonusValue() > 0) ++bonusCards;
            if (m_iExtraBallCount == 0) {
                for (int32_t id : result.WonPatterns())
                    if (id == static_cast<int32_t>(PatternID::BingoBingo))
                        result.ary_uiExtraWon[1] = MathDefine::MEGA_BINGO_MULTIPLIER * r.Bet * 100;
            }
        }
        netPossible += card.TotalPossibleNet();
        if (card.HasBeenTriggerBonus()) {
            m_iHowManyGameNotEnterBonus = 0;
            isTriggerBonus = true;
            r.AddBonusCardID(i);
        }
    }
    r.HasExtraBall = offered;
    const PriceOperands price{netPossible, bonusCards, m_dynamicRTP->iGameRTP(), m_iExtraBallCount, r.Bet};
    // A price without a ratio keeps the last one's: that one is worked out before it is replaced.
    if (pendingPrice_ && bonusCards == 0 && netPossible == 0) ResolvePrice();
    r.uiExtraballCredit = ChargedPrice(price.netPossible, price.bonusCards, price.rtp, price.n, price.bet);
    pendingPrice_ = price;
}

void MathBaseObject::ResolvePrice() {
    if (!pendingPrice_) return;
    const PriceOperands o = *pendingPrice_;
    pendingPrice_.reset();
    const Price price = GamePrice(o.netPossible, o.bonusCards, o.rtp, o.n, o.bet);
    if (price.hasRatio) m_iDiffPB = price.diffPB;
    m_clsGetSpinResult.SetdExtraballCreditTrue(price.dExtraballCreditTrue);
    m_dRemainMoney = price.dRemainMoney;
}

uint32_t MathBaseObject::ChargedPrice(int64_t netPossible, int32_t bonusCards, int32_t rtp, int32_t n, uint32_t bet) {
    // q x bet = numerator / denominator.
    const int64_t base =
        bonusCards > 0 ? netPossible - static_cast<int64_t>(MathGameFeature_QLV004::iUnitBonusAvgPay()) * bonusCards
                       : netPossible;
    const int64_t numerator = base * 100 * static_cast<int64_t>(bet);
    const int64_t denominator = static_cast<int64_t>(rtp) * (31 - n);
    if (numerator <= 0 || denominator <= 0) return 0;
    // A whole quotient is where Decimal's rounded per-bet price times the bet may come out just
    // above it, and its ceiling a credit more: that case is worked in Decimal.
    const int64_t quotient = numerator / denominator;
    if (quotient * denominator == numerator) return GamePrice(netPossible, bonusCards, rtp, n, bet).uiExtraballCredit;
    return static_cast<uint32_t>((quotient + 1) * 100);
}

void MathBaseObject::GetFreeBall() {
    if (m_iExtraBallCount > kExtraBalls - 1) return;
    // A free ball given spends its exact price from the pool.
    const auto level = static_cast<size_t>(FreeBallAlgorithm::BetLevel(m_clsGetSpinResult.Bet));
    if (m_clsFreeBallAlgorithm.RandomPools()[level] > 0) ResolvePrice();
    m_clsFreeBallAlgorithm.GetFreeBall(m_iExtraBallCount + 1, m_clsGetSpinResult);
}

int32_t MathBaseObject::PoolIndexOf(int32_t ball) const {
    const auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), ball);
    return it == m_vec_iExtraBalls.end() ? -1 : static_cast<int32_t>(it - m_vec_iExtraBalls.begin());
}

void MathBaseObject::TakeFromPool(int32_t index) {
    m_clsRandAlgorithm.RemoveExtraBallByIndex(index);
    m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + index);
}

bool MathBaseObject::IsHitBestPossibleNumber() {
    if (m_dAPPRTP <= 0 || PoolIndexOf(m_ary_iPossibleCandidate[0]) < 0) return false;
    const int64_t limit = static_cast<int64_t>(m_clsGetSpinResult.Bet) * 50000;
    const bool rich = std::any_of(m_vec_cCard.begin(), m_vec_cCard.end(),
                                  [&](const BingoMath::PatternBingoCard& c) { return c.iTotalPossible() >= limit; });
    if (!rich) return false;
    const auto b = static_cast<double>(m_Rng->GenRanNumRange(100));
    return b < m_dAPPRTP * (m_dAPPRTP - 90) / 70;
}

bool MathBaseObject::PickExtraBall() {
    ResolvePrice();
    Mission(MissionType::BuyExtra);
    ++CurrentExtraBallNumber;
    if (m_vec_iExtraBalls.empty()) return false;
    // The balls that would complete a pattern on a card in play, and the others, in pool order;
    // the lists are the object's, kept from ball to ball.
    std::vector<int32_t>& possible = pickPossible_;
    std::vector<int32_t>& others = pickOthers_;
    possible.clear();
    others.clear();
    for (int32_t ball : m_vec_iExtraBalls)
        (ball >= 1 && ball <= 60 && m_ary_iAllPossible[static_cast<size_t>(ball - 1)] != 0 ? possible : others)
            .push_back(ball);
    const auto p = static_cast<float>(possible.size());
    const auto n = static_cast<float>(others.size());
    // Single precision: the ratio lowers the chance of a paying ball by the price ratio.
    const auto t = static_cast<int32_t>(m_iDiffPB * (p / (n + p)) * 1000000.0f);
    const auto a = static_cast<int32_t>(m_Rng->GenRanNumRange(1000000));
    const bool takePossible = t >= 0 && a < t ? !possible.empty() : others.empty();
    const std::vector<int32_t>& group = takePossible ? possible : others;
    const int32_t ball = group[m_Rng->GenRanNumRange(static_cast<int32_t>(group.size()))];
    int32_t idx = PoolIndexOf(ball);
    const int32_t best = m_ary_iPossibleCandidate[0];
    const bool coin = ball == best && static_cast<int32_t>(m_Rng->GenRanNumRange(100)) >
                                          MathGameFeature_QLV004::iShowWildBallProb() - 1;
    bool wild = false;
    if (m_dAPPRTP > m_NormalRTP) {
        if (coin || m_iHowManyBallsNotWild >= m_iHowManyBallGetWild) {
            wild = true;
        } else {
            ++m_iHowManyBallsNotWild;
            if (RoundToBonus != -1 && m_iHowManyGameNotEnterBonus >= RoundToBonus && !isTriggerBonus &&
                PoolIndexOf(best) >= 0)
                idx = PoolIndexOf(best);
            if (IsHitBestPossibleNumber() && PoolIndexOf(best) >= 0) idx = PoolIndexOf(best);
        }
    } else if (coin) {
        wild = true;
    } else {
        ++m_iHowManyBallsNotWild;
    }
    if (wild) {
        m_iHowManyBallsNotWild = 0;
        m_iHowManyBallGetWild = DrawWildInterval();
        m_iPossibleNum = m_vec_iExtraBalls[static_cast<size_t>(idx)];
        Mission(MissionType::GetZazudiz);
        return true;
    }
    m_iPossibleNum = -1;
    const int32_t drawn = m_vec_iExtraBalls[static_cast<size_t>(idx)];
    AppendDrawn(drawn);
    NextExtraBallNumber_ = drawn;
    TakeFromPool(idx);
    return false;
}

void MathBaseObject::CalculateExtraBallResult() {
    ++m_iExtraBallCount;
    ResolvePrice();
    ClearForExtraBall();
    Data::SpinResultData& r = m_clsGetSpinResult;
    if (m_iExtraBallCount > kExtraBalls) return;
    if (r.HasWild) {
        AppendDrawn(r.WildBallNumber);
        const int32_t at = PoolIndexOf(r.WildBallNumber);
        if (at >= 0) TakeFromPool(at);
    }
    MarkAndScan();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
    CheckMaxPossible();
}

void MathBaseObject::GameEnd() {
    isTriggerBonus = false;
    CurrentExtraBallNumber = 0;
    NewPlayerWildNumber = static_cast<int32_t>(m_Rng->GenRanNumRange2(1, 13));
}

bool MathBaseObject::RecoverData(const BingoMath::udcGameInfo& info) {
    // A restored game keeps the price it is given; nothing of an earlier one is left to work out.
    pendingPrice_.reset();
    const Restored restored = RestoreDealer(info);
    if (restored == Restored::Rejected) return false;
    if (restored == Restored::Ended) {
        HandCardNumbersToCards(info.ary_iCardNumbers);
        return true;
    }
    // The dealt balls up to the first empty entry, then the extra balls taken.
    const std::vector<int32_t> dealt = info.ary_iDealingBalls();
    m_vec_iNormalBalls.assign(dealt.begin(), std::find(dealt.begin(), dealt.end(), 0));
    m_iExtraBallCount = std::clamp(info.iExtraBallCount, 0, kExtraBalls);
    RecoverBallFlags(info);
    // The pool in ascending order: every selected number not yet in play.
    RecoverPool(info);
    std::sort(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end());
    m_clsRandAlgorithm.RecoverExtraBall(m_vec_iExtraBalls);
    HandCardNumbersToCards(info.ary_iCardNumbers);
    // The restored balls are scored once, so the best number and the cards' figures are ready.
    MarkAndScan();
    m_clsGetSpinResult.WildBallNumber = 0;
    m_clsGetSpinResult.uiMultiPay = 0;
    CheckMaxPossible();
    return true;
}

}  // namespace MathDLL_QLV004
