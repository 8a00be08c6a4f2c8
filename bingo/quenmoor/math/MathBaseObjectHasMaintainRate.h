#pragma once

#include "bingo/quenmoor/math/MaintainRateExtraBallCredit.h"
#include "bingo/quenmoor/math/MathBaseObject.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace MathDLL_QLV003 {

// The live Quenmoor math: extra balls drawn from useful and plain undrawn balls with the
// maintain-rate factor, priced from the cards' total gains over the remaining balls (less the
// bonus value), and, above the normal RTP, wild balls forced after an interval of ordinary ones
// and draws steered to the best number.
class MathBaseObjectHasMaintainRate : public MathBaseObject {
public:
    static constexpr int32_t ExtraballNumber = 12;
    static constexpr double m_NormalRTP = 90.0;

    MathBaseObjectHasMaintainRate(Rng::IRngGenerator& r_RngGenerator, const DynamicDistributionWeighting& r_dynamicRTP,
                                  double r_dAPPRTP, int32_t BonusRound, int32_t PlayerLevel, int32_t WildLower,
                                  int32_t WildHigh, const PayTable& payTable);

    void GetSpinResult() override;
    bool PickExtraBall() override;
    void CalculateExtraBallResult() override;
    std::vector<int32_t> GetRemainBall() override {
        SettlePool();
        return m_clsPickExtraBallManager.ary_iGetVecExtraBallArray();
    }
    void GameEnd() override;
    bool RecoverData(const Data::udcGameInfo& r_clsGameInfo) override;
    void SetPlayerLevel(int32_t level) override { NewPlayerLevel = level; }
    void SetWildRange(int32_t lower, int32_t higher) override {
        LowerWild = lower;
        HigherWild = higher;
    }
    void SetExtraRTP(double rtp) override { m_dAPPRTP = rtp; }

    // What a pricing sets the maintain-rate factor from.
    struct FactorInputs {
        int64_t sum = 0, counted = 0;
        int32_t n = 0, rtp = 90;
    };
    struct MaintainRatePrice {
        Price price;
        bool recomputed = false;  // false: the factor keeps its value
        FactorInputs factor;
    };
    // sum: the cards' per-ball gains (pay units); bonusCards: cards one ball short of an untriggered
    // bonus; total: the cards' own credits, the price when nothing is possible; n: extra balls
    // drawn; rtp: the RTP percentage. Decimal arithmetic throughout.
    // With `derived` false the doubles are left to the price's `whole`.
    static MaintainRatePrice PriceOf(int64_t sum, int32_t bonusCards, int32_t unitBonusAvgPay,
                                     const engine::Decimal& total, int32_t n, int32_t rtp, uint32_t bet,
                                     bool derived = true);
    // Y / X of the pricing, in decimal, as a float; none when X is 0.
    static std::optional<float> Factor(const FactorInputs& inputs);
    // The price comes from the cards' gains (else from their own credits).
    static bool PricedFromGains(int64_t sum, int32_t bonusCards) { return bonusCards > 0 || sum >= 1; }

    float iDiffPB() {
        SettleFactor();
        return m_iDiffPB;
    }
    int32_t iHowManyBallsNotWild() const { return m_iHowManyBallsNotWild; }
    int32_t iHowManyBallGetWild() const { return m_iHowManyBallGetWild; }
    bool IsTriggerBonus() const { return isTriggerBonus; }
    const MaintainRateExtraBallCredit& Manager() {
        SettleSort();
        return m_clsPickExtraBallManager;
    }

protected:
    void SetCardResult() override;

private:
    // Up to this many counted pay units the integer ceiling cannot overflow.
    static constexpr int64_t kExactCountedLimit = int64_t{1} << 40;

    // PriceOf's body, inlined into the pricing of each ball (defined with it).
    static MaintainRatePrice PriceNow(int64_t sum, int32_t bonusCards, int32_t unitBonusAvgPay,
                                      const engine::Decimal& total, int32_t n, int32_t rtp, uint32_t bet, bool derived);
    bool IsHitBestPossibleNumber() const;
    // The next ball's price from the cards' summed figures, into the record.
    void PriceCards(int64_t sum, int32_t bonusCards);
    // The pool sorted by the best number and the gains of the last scoring, and the balls of
    // those gains that are 1 or more and that are not 0 (bit b - 1 for ball b) kept for the draw.
    void SortExtraBalls();
    uint64_t usefulSet_ = 0, valuedSet_ = 0;
    // A deal puts its sorting off to the first extra ball or read of the pool: nothing it reads
    // changes before.
    void SettleSort();
    bool sortPending_ = false;
    // A deal puts its pool's fill from the dealer's extra balls off the same way: they stay as
    // dealt until the next deal, and nothing reads the pool before the first extra ball or read.
    void SettlePool() {
        if (!poolPending_) return;
        poolPending_ = false;
        m_clsPickExtraBallManager.AddExtraBallToList(m_clsRandAlgorithm.DealtExtraBalls());
    }
    bool poolPending_ = false;
    // The balls in play as bit b - 1 for ball b, kept over the leading drawnCounted_ of them.
    uint64_t DrawnSet();
    uint64_t drawnSet_ = 0;
    size_t drawnCounted_ = 0;
    // The factor is only read by an extra-ball draw, so a pricing leaves its inputs and the draw
    // works it out.
    void SettleFactor();
    int32_t DrawNewPlayerWildNumber();

    float m_iDiffPB = 0;
    std::optional<FactorInputs> pendingFactor_;
    bool isTriggerBonus = false;
    int32_t RoundToBonus;
    int32_t NewPlayerWildNumber = 0;
    int32_t CurrentExtraBallNumber = 0;
    int32_t NewPlayerLevel;
    int32_t m_iHowManyBallsNotWild = 0;
    int32_t m_iHowManyBallGetWild = 0;
    int32_t LowerWild, HigherWild;
    MaintainRateExtraBallCredit m_clsPickExtraBallManager;
};

}  // namespace MathDLL_QLV003
