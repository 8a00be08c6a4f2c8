#pragma once

#include "bingo/common/math/FreeBallAlgorithm.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathBaseObject.h"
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
// scores the cards in play afresh from all balls in play. Money in hundredths of a credit. The
// cards, the play record, the balls and the pools are the shared four-card math's.
class MathBaseObject
    : public BingoMath::MathBaseObjectT<Data::SpinResultData, BingoMath::FreeBallAlgorithm<Data::SpinResultData>,
                                        RandomAlgorithm::DistributionWeightingWithCreditCalculateAlgorithm,
                                        MathGameFeature_QLV005::kExtraBalls> {
public:
    // A card is scored from this many marks on.
    static constexpr int32_t kMarksToScore = 5;

    using FreeBallAlgorithm = BingoMath::FreeBallAlgorithm<Data::SpinResultData>;

    MathBaseObject(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& weighting);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    void CalculateExtraBallResult() override;
    bool RecoverData(const BingoMath::udcGameInfo& r_clsGameInfo) override;
    void GameEnd() override {}
    // Halvane has no player levels, wild ranges or extra RTP: these change nothing.
    void SetPlayerLevel(int32_t) override {}
    void SetWildRange(int32_t, int32_t) override {}
    void SetExtraRTP(double) override {}

    // The price of the next extra ball in whole credits per bet unit times the bet, in hundredths,
    // from its price in thousandths of a credit per bet unit.
    static uint64_t ChargedCredit(int64_t thousandths, uint32_t bet);

    double dRemainMoney() const { return m_dRemainMoney; }
    static bool IsHitBingoPattern(int32_t iPatternID) {
        return iPatternID == static_cast<int32_t>(PatternID::BingoBingo);
    }

protected:
    // The card results of the step and the next extra ball's price; then the title's own bonus
    // cards (a replay adds its recorded ones).
    virtual void SetCardResult();
    // Whether the next extra ball is free.
    virtual void GetFreeBall();

    void InitialSpinResultDatas();
    // Clears the cards in play, marks every ball in play on them and scores those with enough marks.
    void MarkAndScan();
    // The same right after a fresh deal.
    void MarkAndScanDeal();
    // The same after balls were added to those in play since the last marking.
    void MarkAndRescan();
    bool CanBePlayExtraBall(int32_t cardId) const;
    void Mission(Tormelis::MissionSystem::MissionType type) const;
    // The best number and its card from the cards' scorings, as CheckMaxPossible finds them;
    // `all`: every card's part is taken afresh, else only that of cards scored since last time.
    // A step that finds it otherwise (CheckMaxPossible) is followed by FindBestNumber(true).
    void FindBestNumber(bool all);

private:
    // A card's part of the best number as last taken: the scoring it was taken under (marks,
    // whether it scored and was priced), the numbers whose sums it wrote and its greatest key
    // (sum << 8 | 255 - (number - 1), 0 for none).
    struct CardGains {
        bool taken = false, scored = false, priced = false;
        int32_t code = 0;
        uint64_t numbers = 0;
        int64_t top = 0;
    };

    // How many of the balls in play the cards' marks hold.
    size_t ballsMarked_ = 0;
    std::array<CardGains, kCards> cardGains_{};
    // Whether each number stands on one card at most, for the cards' numbers of these stamps.
    bool ownNumbers_ = true;
    std::array<uint64_t, kCards> numbersStamps_{};
};

}  // namespace MathDLL_QLV005
