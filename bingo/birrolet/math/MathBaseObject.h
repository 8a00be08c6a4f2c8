#pragma once

#include "bingo/birrolet/math/FreeBallAlgorithm.h"
#include "bingo/birrolet/math/IMathBase.h"
#include "bingo/common/math/DistributionWeightingAlgorithm.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathBaseObject.h"
#include "bingo/common/math/PayTable.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace MathDLL_QLV004 {

// Birrolet's math: four cards sharing the numbers 1..60, 30 dealt balls split over the cards by a
// weighted row, up to 12 extra balls priced for the whole play from the pay still possible
// (without the bonus game's value), drawn with their chance of completing a pattern lowered by
// the price ratio, wild turns and free balls.
class MathBaseObject : public BingoMath::MathBaseObjectT<Data::SpinResultData, FreeBallAlgorithm> {
public:
    static constexpr double m_NormalRTP = 90.0;
    static constexpr int32_t kDefaultLowerWild = 100;
    static constexpr int32_t kDefaultHigherWild = 200;

    // A wild range whose higher bound is not above the lower is replaced by 100 to 200.
    MathBaseObject(BingoMath::IRngGenerator& r_RngGenerator,
                   const BingoMath::DynamicDistributionWeighting& r_dynamicRTP, double r_dAPPRTP, int32_t BonusRound,
                   int32_t PlayerLevel, int32_t WildLower, int32_t WildHigh);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    void CalculateExtraBallResult() override;
    bool RecoverData(const BingoMath::udcGameInfo& r_clsGameInfo) override;
    void GameEnd() override;
    void SetPlayerLevel(int32_t level) override { NewPlayerLevel = level; }
    // Refused (the range stays) when higher is not above lower.
    void SetWildRange(int32_t lower, int32_t higher) override;
    void SetExtraRTP(double rtp) override { m_dAPPRTP = rtp; }

    // The game's price of the next extra ball from the cards' net possible pay per bet unit
    // (summed), the cards that may still trigger the bonus game, the RTP percentage, the extra
    // balls taken and the bet; worked in Decimal.
    struct Price {
        engine::Decimal q;           // per bet unit, before rounding up
        uint32_t uiExtraballCredit;  // hundredths, rounded up to a whole credit per bet unit times the bet
        double dExtraballCreditTrue;
        double dRemainMoney;
        bool hasRatio;  // the draw's ratio is set from this price
        float diffPB;
    };
    static Price GamePrice(int64_t netPossible, int32_t bonusCards, int32_t rtp, int32_t n, uint32_t bet);
    // The charged price of GamePrice alone: the ceiling of the exact quotient in integers, which
    // the Decimal one equals unless the quotient is whole (then Decimal decides).
    static uint32_t ChargedPrice(int64_t netPossible, int32_t bonusCards, int32_t rtp, int32_t n, uint32_t bet);

    float iDiffPB() {
        ResolvePrice();
        return m_iDiffPB;
    }
    double dRemainMoney() {
        ResolvePrice();
        return m_dRemainMoney;
    }
    int32_t iHowManyBallGetWild() const { return m_iHowManyBallGetWild; }
    int32_t LowerWildBound() const { return LowerWild; }
    int32_t HigherWildBound() const { return HigherWild; }

protected:
    void InitialSpinResultDatas();
    void HandCardNumbersToCards(const std::vector<uint32_t>& numbers);
    // Marks the balls in play on the cards in play and scores every card with more than four marks.
    void MarkAndScan();
    // The cards' results and the price of the next extra ball; a replay adds its bonus cards.
    virtual void SetCardResult();
    // Whether the next extra ball is free; a replay reads it from its record.
    virtual void GetFreeBall();

private:
    void TakeFromPool(int32_t index);
    int32_t PoolIndexOf(int32_t ball) const;
    bool IsHitBestPossibleNumber();
    int32_t DrawWildInterval();
    // Works out in Decimal what the last price left pending: the exact price, what the rounding
    // up added and the draw's ratio. A deal needs only the charged price, so the rest waits until
    // an extra ball or a free ball reads it.
    void ResolvePrice();

    struct PriceOperands {
        int64_t netPossible;
        int32_t bonusCards, rtp, n;
        uint32_t bet;
    };
    std::optional<PriceOperands> pendingPrice_;

    float m_iDiffPB = 0;
    int32_t m_iHowManyBallsNotWild = 0;
    int32_t m_iHowManyBallGetWild = 0;
    bool isTriggerBonus = false;
    int32_t RoundToBonus;
    int32_t NewPlayerWildNumber = 0;
    int32_t CurrentExtraBallNumber = 0;
    int32_t NewPlayerLevel;
    int32_t LowerWild = kDefaultLowerWild;
    int32_t HigherWild = kDefaultHigherWild;
    // The cell bit each number's ball marks on its card, at bit 16 x card + the card's bit.
    std::array<uint64_t, 61> laneBit_{};
    // PickExtraBall's working lists.
    std::vector<int32_t> pickPossible_, pickOthers_;
};

}  // namespace MathDLL_QLV004
