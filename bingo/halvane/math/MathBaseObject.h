#pragma once

#include "bingo/common/math/FreeBallAlgorithm.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/halvane/math/DistributionWeightingWithCreditCalculateAlgorithm.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/IMathBase.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/host/MissionSystem.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV005 {

// Halvane's math: four cards sharing the numbers 1..60, 30 dealt balls spread over the cards by a
// weighted row, up to ten extra balls priced at the maintained rate from the balls each would
// pay and drawn as that price assumes, wild offers on the best ball, and free balls. Every step
// scores the cards in play afresh from all balls in play. Money in hundredths of a credit.
class MathBaseObject : public Core::IMathBase {
public:
    static constexpr int32_t kCards = 4;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t kExtraBalls = MathGameFeature_QLV005::kExtraBalls;
    // A card is scored from this many marks on.
    static constexpr int32_t kMarksToScore = 5;

    using FreeBallAlgorithm = BingoMath::FreeBallAlgorithm<Data::SpinResultData>;

    MathBaseObject(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& weighting);
    MathBaseObject(const MathBaseObject&) = delete;
    MathBaseObject& operator=(const MathBaseObject&) = delete;

    const std::vector<BingoMath::PatternBingoCard>& vec_cCards() const override { return m_vec_cCard; }
    Data::SpinResultData& SpinResult() override { return m_clsGetSpinResult; }
    int32_t NextExtraBallNumber() const override { return NextExtraBallNumber_; }
    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    std::vector<int32_t> GetRemainBall() override { return m_vec_iExtraBalls; }
    void CalculateExtraBallResult() override;
    void ResetSeed() override { m_Rng->ResetSeed(); }
    bool RecoverData(const BingoMath::udcGameInfo& r_clsGameInfo) override;
    const std::vector<uint32_t>& uiSelectBall() const override { return m_clsRandAlgorithm.GameUsedBalls(); }
    const std::vector<uint32_t>& uiNonSelectBall() const override { return m_clsRandAlgorithm.GameNotUsedBalls(); }
    void GameEnd() override {}
    // Halvane has no player levels, wild ranges or extra RTP: these change nothing.
    void SetPlayerLevel(int32_t) override {}
    void SetWildRange(int32_t, int32_t) override {}
    void SetExtraRTP(double) override {}

    // The price of the next extra ball in whole credits per bet unit times the bet, in hundredths,
    // from its price in thousandths of a credit per bet unit.
    static uint64_t ChargedCredit(int64_t thousandths, uint32_t bet);

    int32_t iExtraBallCount() const { return m_iExtraBallCount; }
    int32_t iPossibleNum() const { return m_iPossibleNum; }
    double dRemainMoney() const { return m_dRemainMoney; }
    const std::array<int32_t, 60>& ary_iAllPossible() const { return m_ary_iAllPossible; }
    const std::vector<int32_t>& vec_iNormalBalls() const { return m_vec_iNormalBalls; }
    const FreeBallAlgorithm& FreeBalls() const { return m_clsFreeBallAlgorithm; }
    RandomAlgorithm::DistributionWeightingWithCreditCalculateAlgorithm& Dealer() { return m_clsRandAlgorithm; }
    static bool IsHitBingoPattern(int32_t iPatternID) {
        return iPatternID == static_cast<int32_t>(PatternID::BingoBingo);
    }

protected:
    // The card results of the step and the next extra ball's price; then the title's own bonus
    // cards (a replay adds its recorded ones).
    virtual void SetCardResult();
    // Whether the next extra ball is free.
    virtual void GetFreeBall();

    bool InPlay(int32_t card) const { return m_clsGetSpinResult.ary_PickCards[static_cast<size_t>(card)]; }
    void FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers);
    void InitialSpinResultDatas();
    // Clears the cards in play, marks every ball in play on them and scores those with enough marks.
    void MarkAndScan();
    void CheckMaxPossible();
    bool CanBePlayExtraBall(int32_t cardId) const;
    void AppendDrawn(int32_t ball);
    void Mission(Tormelis::MissionSystem::MissionType type) const;

    Data::SpinResultData m_clsGetSpinResult;
    std::vector<BingoMath::PatternBingoCard> m_vec_cCard;
    std::vector<int32_t> m_vec_iNormalBalls;
    std::vector<int32_t> m_vec_iExtraBalls;
    std::array<int32_t, 60> m_ary_iAllPossible{};
    std::array<int32_t, 1> m_ary_iPossibleCandidate{};
    std::array<int32_t, 1> m_ary_iPossibleCardID{};
    int32_t m_iExtraBallCount = 0;
    int32_t m_iPossibleNum = -1;
    std::array<bool, kExtraBalls> m_ary_bfreeBall{}, m_ary_bWildBall{};
    std::array<uint32_t, kExtraBalls> m_ary_uiMultiplier{};
    double m_dRemainMoney = 0;
    BingoMath::IRngGenerator* m_Rng;
    const BingoMath::DynamicDistributionWeighting* m_dynamicRTP;
    RandomAlgorithm::DistributionWeightingWithCreditCalculateAlgorithm m_clsRandAlgorithm;
    FreeBallAlgorithm m_clsFreeBallAlgorithm;
    int32_t NextExtraBallNumber_ = 0;
    // Per ball number, a bit for each card that holds it.
    std::array<uint8_t, 61> holders_{};
};

}  // namespace MathDLL_QLV005
