#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/fennick/math/DistributioBINGORowWithowsAlgorithm.h"
#include "bingo/fennick/math/FreeBallAlgorithm.h"
#include "bingo/fennick/math/IMathBase.h"
#include "bingo/fennick/math/MaintainRateExtraBallCredit.h"
#include "engine/runtime/Decimal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV007 {

// Fennick's live math: twelve cards dealt from sixty game balls, of which the picked ones are
// scored; a play deals thirty balls, and the next extra ball is priced from the round's total
// possible and the return rate (the manager's maintain-rate credit when nothing is possible).
// Every 20 to 29 plain extra balls, counted across rounds, the next is the wild ball.
class MathBaseObject : public Core::IMathBase {
public:
    static constexpr int32_t kCards = 12;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t ExtraballNumber = 10;
    static constexpr int32_t kExtraBalls = ExtraballNumber;

    MathBaseObject(BingoMath::IRngGenerator& r_RngGenerator, double r_dAPPRTP, int32_t PlayerLevel, int32_t WildLower,
                   int32_t WildHigh);
    MathBaseObject(const MathBaseObject&) = delete;
    MathBaseObject& operator=(const MathBaseObject&) = delete;

    // The return rate the extra-ball prices keep to.
    double dAPPRTP() const { return m_dAPPRTP; }
    const std::vector<Data::PatternBingoCard>& vec_cCards() const override { return m_vec_cCard; }
    SpinResultData& SpinResult() override { return m_clsGetSpinResult; }
    int32_t NextExtraBallNumber() const override { return NextExtraBallNumber_; }
    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    std::vector<int32_t> GetRemainBall() override { return m_clsPickExtraBallManager.ary_iGetVecExtraBallArray(); }
    void CalculateExtraBallResult() override;
    void ResetSeed() override { m_Rng->ResetSeed(); }
    bool RecoverData(const BingoMath::udcGameInfo& r_clsGameInfo) override;
    const std::vector<uint32_t>& uiSelectBall() const override { return m_clsRandAlgorithm.GameUsedBalls(); }
    const std::vector<uint32_t>& uiNonSelectBall() const override { return m_clsRandAlgorithm.GameNotUsedBalls(); }
    const std::vector<uint32_t>& ary_uiMultiplier() const override { return m_ary_uiMultiplier; }
    int32_t iCurrentAddDeadBallToListCount() const override { return 0; }
    void GameEnd() override;
    void SetPlayerLevel(int32_t level) override { NewPlayerLevel = level; }
    void SetWildRange(int32_t lower, int32_t higher) override {
        LowerWild = lower;
        HigherWild = higher;
    }

    static bool IsHitBingoPattern(int32_t iPatternID) { return iPatternID == 19; }
    // The price of the next extra ball in credits before rounding up: the picked cards' total
    // possible (hundredths) over the return rate and the 31 - n balls left.
    static engine::Decimal RatePrice(const engine::Decimal& totalPossible, double rtp, int32_t n);

    int32_t iExtraBallCount() const { return m_iExtraBallCount; }
    int32_t iPossibleNum() const { return m_iPossibleNum; }
    int32_t HowManyBallsNotWild() const { return m_iHowManyBallsNotWild; }
    int32_t HowManyBallGetWild() const { return m_iHowManyBallGetWild; }
    const std::array<int32_t, 90>& ary_iAllPossible() const { return m_ary_iAllPossible; }
    // The drawn balls the cards are marked with: the record's, all but while a replay scores the
    // play alone.
    std::vector<int32_t> vec_iNormalBalls() const {
        const auto& drawn = m_clsGetSpinResult.vec_iDealingBall;
        return {drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(std::min(normalCount_, drawn.size()))};
    }
    int32_t iTotalPossibleIncludeCover() const { return m_iTotalPossibleIncludeCover; }
    // The rounding remainder of the price on offer: charged less exact, hundredths of a credit.
    double RemainMoney() const;
    RandomAlgorithm::DistributioBINGORowWithowsAlgorithm& Dealer() { return m_clsRandAlgorithm; }
    RandomAlgorithm::FreeBallAlgorithm& FreeBalls() { return m_clsFreeBallAlgorithm; }
    MaintainRateExtraBallCredit& ExtraBalls() { return m_clsPickExtraBallManager; }

    // The top candidate over the picked cards' ball figures.
    void CheckMaxPossible();

protected:
    bool InPlay(int32_t card) const { return m_clsGetSpinResult.ary_PickCards[static_cast<size_t>(card)]; }
    void FillCardNumbersToEachCard() { FillCardNumbersToEachCard(m_clsRandAlgorithm.CardNumbers()); }
    // Twelve cards of fifteen numbers, card k from entry 15k.
    void FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers);
    void FillCellsOfNumbers();
    void InitialSpinResultDatas();
    // Marks every dealt number on the picked cards (cleared before).
    void FillBallToCheck();
    // The picked cards cleared, their bingo type normal, and marked with the dealt numbers.
    void MarkDeal();
    // The cells the marked drawn balls mark (cellsOfNumber_'s layout), right in the words of the cards in
    // `picks` (bit k for card k), folding in only the balls drawn since a word was last folded.
    const std::array<uint64_t, 3>& DrawnMarks(uint32_t picks);
    // The drawn balls are to be folded in afresh.
    void ForgetDrawnMarks() {
        drawnMarks_ = {};
        marksFolded_ = {};
    }
    // After an extra ball: each picked card marked and scored again, unless its marks and
    // pricing are those it was scored with; whether any card's gains may have changed.
    bool RescoreCards();
    // The same on the figures the last step left (roundCards_): only the cards whose marks the
    // balls since changed are scored again, and only their results are to be written.
    bool RescoreMarkedCards(uint32_t picks);
    // Bit k for each card in play.
    uint32_t PickedMask() const;
    void ScanPattern();
    virtual void SetCardResult();
    virtual void GetFreeBall();
    // Thirty balls and the extra-ball pool from the dealer.
    void DealLive();
    // The dealt balls scored and the next extra ball priced, from `totalPossible` (read once the
    // cards are scanned) when nothing else prices it.
    void ScoreDeal(const int32_t& totalPossible);
    void SetPrice(const engine::Decimal& price);
    void AppendDrawn(int32_t ball);
    int32_t RandomExtraBallNumberToBeWild(int32_t n);
    // The recorded game replayed: its play, then each extra ball, over the restored cards.
    void CalculatePreProbability();
    // One replay step over the dealt-ball list (the play's 30 when `play`): false when the
    // recomputed card results differ from the recorded ones.
    bool ReplayStep(bool play);

    SpinResultData m_clsGetSpinResult;
    std::vector<Data::PatternBingoCard> m_vec_cCard;
    // How many of the record's drawn balls the cards are marked with.
    size_t normalCount_ = 0;
    // The buffer the extra-ball pool passes through from the dealer to the manager.
    std::vector<int32_t> extraBuffer_;
    std::array<int32_t, 90> m_ary_iAllPossible{};
    // The entries of m_ary_iAllPossible the last top-candidate search set (bit n - 1 for number n).
    std::array<uint64_t, 2> touched_{};
    // Per number, the cells its ball marks on the twelve cards: card k in word k / 4, at bits
    // 16 (k % 4) .. 16 (k % 4) + 14 as the card's code has them. Entry 0 marks nothing.
    std::array<std::array<uint64_t, 3>, Data::PatternBingoCard::kNumbers + 1> cellsOfNumber_{};
    // Per word, what the first marksFolded_ drawn balls mark; the list only grows between its
    // clears.
    std::array<uint64_t, 3> drawnMarks_{};
    std::array<size_t, 3> marksFolded_{};
    // The last top-candidate search: whether the cards are still those it read (scored alike,
    // the same in play), and whether it found a candidate.
    struct MaxOfCards {
        bool known = false, found = false;
        uint32_t picks = 0;
    };
    MaxOfCards maxOfCards_;
    // The cards in play as they are now scored and written, for the next extra ball.
    void KeepRoundCards();
    // The ball figures of the top-candidate search moved from card k's gains before its rescoring
    // (`cells`, `gains`) to its gains now.
    void MoveGains(size_t k, uint32_t cells, const std::array<int32_t, Data::PatternBingoCard::kCells>& gains);
    // The top candidate and its card from the ball figures as they stand, as CheckMaxPossible
    // finds them over plain cards.
    void BestOfFigures(uint32_t picks);
    std::array<int32_t, 1> m_ary_iPossibleCandidate{};
    std::array<int32_t, 1> m_ary_iPossibleCardID{};
    int32_t m_iExtraBallCount = 0;
    int32_t m_iPossibleNum = 0;
    std::array<bool, 10> m_ary_bfreeBall{}, m_ary_bWildBall{};
    std::vector<uint32_t> m_ary_uiMultiplier = std::vector<uint32_t>(10, 0);
    // Whether a multiplier may be other than 0: only a restore sets them, and a deal clears them.
    bool multipliersSet_ = false;
    void ClearMultipliers() {
        if (!multipliersSet_) return;
        std::fill(m_ary_uiMultiplier.begin(), m_ary_uiMultiplier.end(), 0u);
        multipliersSet_ = false;
    }
    // The total possible the manager's credit is worked from, should the step's price need it.
    int32_t managerTotal_ = 0;
    double m_dRemainMoney = 0;
    // The remainder is the play record's exact price's, worked out when first needed.
    bool remainFromPlay_ = false;
    RandomAlgorithm::DistributioBINGORowWithowsAlgorithm m_clsRandAlgorithm;
    BingoMath::IRngGenerator* m_Rng;
    RandomAlgorithm::FreeBallAlgorithm m_clsFreeBallAlgorithm;
    MaintainRateExtraBallCredit m_clsPickExtraBallManager;
    double m_dAPPRTP;
    // The return rate when it is whole (the price's divisor is then worked in integers), else 0.
    int64_t wholeRtp_;
    int32_t m_iTotalPossible = 0;
    int32_t m_iTotalPossibleIncludeCover = 0;
    int32_t NewPlayerWildNumber = 0;
    int32_t CurrentExtraBallNumber = 0;
    int32_t NewPlayerLevel = 0;
    int32_t m_iHowManyBallsNotWild = 0;
    int32_t m_iHowManyBallGetWild = 0;
    int32_t LowerWild = 20;
    int32_t HigherWild = 30;
    int32_t NextExtraBallNumber_ = 0;
    // The round's cards as the last deal or extra ball left them: an extra ball changes only the
    // cards it marks, and the others' figures and results stand as they are.
    struct RoundCards {
        // Whether the cards in play were scored, and all their results written, by the last step,
        // for these cards in play, at this bet, under the marks drawnMarks_ holds.
        bool known = false;
        uint32_t picks = 0;
        uint32_t bet = 0;
        // Bit k: card k holds each of its numbers once, in the number's own column, so that a
        // number's gain on it is the gain of the one cell its ball marks.
        uint32_t plain = 0;
    };
    RoundCards roundCards_;
    // Bit k for each card whose result SetCardResult writes (the others' stand), and the sum of
    // the others' possible pays and whether one of them offers an extra ball.
    uint32_t resultsToWrite_ = ~0u;
    int64_t keptPossible_ = 0;
    bool keptOffered_ = false;
    // A card's possible pay (hundredths) from which an extra ball is offered, at the bet.
    uint64_t OfferAt() const;
};

}  // namespace MathDLL_QLV007
