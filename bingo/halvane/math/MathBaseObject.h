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
#include <typeinfo>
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

    // The base's, and the cards' scoring of the round is over: whatever their numbers become,
    // the next step scores them afresh. Every change of the cards' numbers goes through it.
    bool HandNumbersToCards(const std::vector<uint32_t>& numbers);

    // The round's pool was dealt here and is kept in m_vec_iExtraBalls alone: the dealer prices
    // and draws from it, and its own pool list is not kept in step. A step that hands the dealer
    // its pool (a replayed deal, a restore) clears it.
    bool poolHere_ = false;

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

    // What the cards in play were scored under: the bet, the RTP and whether possible rows were
    // priced.
    struct Scoring {
        uint32_t bet = 0;
        int32_t rtp = 0;
        bool priced = false;
        bool operator==(const Scoring&) const = default;
    };
    static constexpr uint32_t kAllCards = (1u << kCards) - 1;
    // The round's figures per card that the steps after the scoring read, kept flat: a step that
    // scores every card writes all of them, an extra ball rewrites only those of the cards it
    // marked, and the best number, the offer and the price are read from them in place.
    struct RoundCards {
        // The cards were all scored under `of`, and their card results written from them since:
        // an extra ball under the same scoring need score only the cards its ball marks
        // (`changed`; flat: this step did so).
        bool current = false;
        bool flat = false;
        // Bit k for each card k in play, and for each of them with enough marks to be scored, as
        // of the last step (scoredTaken: taken at the first step after that scoring). Bytes, in
        // what the bools leave before `of`.
        uint8_t inPlay = 0;
        uint8_t scored = 0;
        Scoring of;
        uint32_t changed = kAllCards;
        // Per card: its part of the best number; its possible pay net of cover (summed over the
        // cards in play: coverTotal), and bit k of `offers` when card k offers extra balls, as its
        // card result was last written (figures: taken since the cards were all scored).
        int32_t coverTotal = 0;
        std::array<CardGains, kCards> gains{};
        bool figures = false;
        bool scoredTaken = false;
        std::array<int32_t, kCards> includeCover{};
        uint32_t offers = 0;
        // Bit n - 1 for each number whose sum this step's best number may have moved (all unless
        // only the changed cards' parts were taken again).
        uint64_t moved = ~uint64_t{0};
    };
    Scoring ScoringNow() const;
    // Card k's part of the best number taken afresh, as scored (or not) and priced.
    void TakeGains(int32_t k, bool scored, bool priced);
    // Every card's part taken afresh; answers the greatest key.
    int64_t TakeAllGains(bool priced);
    // FindBestNumber(false) after a step that scored only the cards its balls marked.
    void FindBestNumberOfChanged();
    // FindBestNumber(false) from an extra ball's step that did not, out of line.
    void FindBestNumberAfterAll();
    // An extra ball past the last: the step cleared as ClearForExtraBall clears it.
    void EndOfExtraBalls();
    // Every card in play was scored afresh under the scoring now.
    void ScoredAll();
    // MarkAndRescan's step at the first unpriced extra ball: the cards of `changed` (those the
    // balls marked) are scored again, the other scored ones drop their possible pays.
    void DropUnmarked(uint32_t changed);
    // Whether this extra ball, under the scoring `now` with the cards `inPlay`, may score only
    // the cards it marks (at the first unpriced one, the others drop their possible pays).
    bool ScoresMarkedOnly(const Scoring& now, uint32_t inPlay) const;
    // SetCardResult's card results after such a ball; answers the cards' summed possible net of
    // cover.
    int32_t WriteChangedCardResults();
    // Bit k for each card k in play.
    uint32_t InPlayCards() const;
    // This is the plain math, whose card results and free balls are its own (not a replay's).
    bool PlainSteps() const { return typeid(*this) == typeid(MathBaseObject); }
    // Card result i, written here without the record's mark of a written result: the record's
    // clears then pass it over, and ClearOwnResults clears what this math writes of it (the
    // result's Clear, and at a deal the mega-bingo entry, its one extra-win entry). A result
    // written elsewhere (a restore) is marked, and the record's deal clears it whole.
    udcCardResult& OwnResult(int32_t i) {
        ownResults_ |= 1u << i;
        return m_clsGetSpinResult.ary_clsCardResult[static_cast<size_t>(i)];
    }
    // FillCardResult into OwnResult(i).
    void FillOwnCardResult(int32_t i);
    // The results written by OwnResult cleared as the record's ClearCardResults clears, or as its
    // deal clears them (`deal`).
    void ClearOwnResults(bool deal);

    // The pool's ball at index drawn, or the wild ball taken, with the pool kept here alone (the
    // dealer's own list is left as dealt): what DrawFromPool and DrawWildBall do otherwise.
    void TakeFromPool(int32_t index);
    void TakeWildBall();
    // PickExtraBall's steps on the dealer's own pool, out of line.
    int32_t DealersPoolIndex();
    void DrawFromDealersPool(int32_t index);

    // The source's stream for draws made inline, or null.
    BingoMath::SeededStream* stream_;
    // Bit i for each card result OwnResult wrote since the last deal.
    uint32_t ownResults_ = 0;
    // How many of the balls in play the cards' marks hold.
    size_t ballsMarked_ = 0;
    RoundCards round_;
    // Whether each number stands on one card at most, for the cards' numbers of these stamps.
    bool ownNumbers_ = true;
    std::array<uint64_t, kCards> numbersStamps_{};
};

}  // namespace MathDLL_QLV005
