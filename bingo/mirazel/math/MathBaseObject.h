#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/SeededStream.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/mirazel/math/DistributioBINGORowWithowsAlgorithm.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/FreeBallAlgorithm.h"
#include "bingo/mirazel/math/IMathBase.h"
#include "bingo/mirazel/math/PickExtraBallManager.h"
#include "bingo/mirazel/math/SetDefaultValue.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace MathDLL_QLV009 {

// Mirazel's math: twenty cards on the 60 usable balls of a card set, 30 dealt balls, up to ten
// extra balls drawn from the other 30 (and up to two balls on no card, added as the possible win
// grows), priced from what each ball could still pay, with wild balls on the best number and
// free balls. Every step scores the picked cards afresh from all balls in play. Money in
// hundredths of a credit.
class MathBaseObject : public Core::IMathBase {
public:
    static constexpr int32_t kCards = 20;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t kExtraBalls = 10;
    // A card is scored from this many marks on.
    static constexpr int32_t kMarksToScore = 4;

    // Throws std::invalid_argument for a wild range with equal bounds above 0, which has no draw.
    // The source and the weighting outlive the math.
    MathBaseObject(BingoMath::IRngGenerator& rng, const RandomAlgorithm::DynamicDistributionWeighting& weighting,
                   double extraballRtp, int32_t PlayerLevel, int32_t WildLower, int32_t WildHigh);
    MathBaseObject(const MathBaseObject&) = delete;
    MathBaseObject& operator=(const MathBaseObject&) = delete;

    const std::vector<Data::PatternBingoCard>& vec_cCards() const override { return m_vec_cCard; }
    Data::SpinResultData& SpinResult() override { return m_clsGetSpinResult; }
    int32_t NextExtraBallNumber() const override { return NextExtraBallNumber_; }
    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    std::vector<int32_t> GetRemainBall() override { return m_clsPickExtraBallManager->ary_iGetVecExtraBallArray(); }
    void CalculateExtraBallResult() override;
    void ResetSeed() override { m_Rng->ResetSeed(); }
    bool RecoverData(const Data::udcGameInfo& info) override;
    const std::vector<uint32_t>& uiSelectBall() const override { return m_clsRandAlgorithm.GameUsedBalls(); }
    const std::vector<uint32_t>& uiNonSelectBall() const override { return m_clsRandAlgorithm.GameNotUsedBalls(); }
    const std::array<uint32_t, 10>& ary_uiMultiplier() const override { return m_ary_uiMultiplier; }
    int32_t iCurrentAddDeadBallToListCount() const override {
        return m_clsPickExtraBallManager->iCurrentAddDeadBallToListCount();
    }
    void GameEnd() override {}
    void SetPlayerLevel(int32_t level) override { NewPlayerLevel = level; }
    // A range with equal bounds above 0 is refused (the range stays as it was).
    void SetWildRange(int32_t low, int32_t high) override;
    void SetExtraRTP(double rtp) override { m_dAPPRTP = rtp; }

    // Whether a wild range can be drawn from: equal bounds above 0 cannot.
    static bool WildRangeUsable(int32_t low, int32_t high) { return high < 1 || low != high; }

    // Read-outs for tests, the simulator and the server.
    int32_t iExtraBallCount() const { return m_iExtraBallCount; }
    int32_t iTotalPossible() const { return m_iTotalPossible; }
    double dRemainMoney() const { return m_dRemainMoney; }
    int32_t iHowManyBallsNotWild() const { return m_iHowManyBallsNotWild; }
    int32_t iHowManyBallGetWild() const { return m_iHowManyBallGetWild; }
    int32_t PossibleCandidateSlot() const { return m_ary_iPossibleCandidate[0]; }
    const std::array<int32_t, 90>& ary_iAllPossible() const { return m_ary_iAllPossible; }
    const std::vector<int32_t>& vec_iNormalBalls() const { return m_vec_iNormalBalls; }
    int32_t LowerWild() const { return LowerWild_; }
    int32_t HigherWild() const { return HigherWild_; }
    double dAPPRTP() const { return m_dAPPRTP; }
    int32_t iNewPlayerLevel() const { return NewPlayerLevel; }
    RandomAlgorithm::DistributioBINGORowWithowsAlgorithm& Dealer() { return m_clsRandAlgorithm; }
    PickExtraBallManager& Pool() { return *m_clsPickExtraBallManager; }
    FreeBallAlgorithm& FreeBalls() { return m_clsFreeBallAlgorithm; }
    // Whether the best-ball steering is taken for this draw (draws one number when it may be).
    bool IsHitBestPossibleNumber();
    bool IsWildBall(int32_t number) const { return number == m_ary_iPossibleCandidate[0]; }

protected:
    bool InPlay(int32_t card) const { return m_clsGetSpinResult.ary_PickCards[static_cast<size_t>(card)]; }
    // The cards in play as bits (card i as bit i), as the play record held them at the deal or
    // the restore.
    uint32_t Picked() const { return picked_; }
    void KeepPicks() { picked_ = LivePicks(); }
    // The cards the play record has in play now, as bits: the flags are bytes of 0 or 1, and one
    // multiply gathers eight of them.
    uint32_t LivePicks() const {
        static_assert(sizeof(bool) == 1 && kCards == 20);
        const bool* flags = m_clsGetSpinResult.ary_PickCards.data();
        uint64_t low = 0, middle = 0;
        uint32_t high = 0;
        std::memcpy(&low, flags, 8);
        std::memcpy(&middle, flags + 8, 8);
        std::memcpy(&high, flags + 16, 4);
        const auto gather = [](uint64_t bytes) { return static_cast<uint32_t>((bytes * 0x0102040810204080ull) >> 56); };
        return gather(low) | gather(middle) << 8 | gather(high) << 16;
    }
    // The card results of the step and the next extra ball's price.
    virtual void SetCardResult();
    // Whether the next extra ball is free.
    virtual void GetFreeBall();
    // Gives the twenty cards their numbers, 15 each, from a 300-number set.
    void FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers);
    // ballsReplaced: the caller replaces the dealt balls, the record's ball list and the pool
    // itself (else they are emptied here).
    void InitialSpinResultDatas(bool ballsReplaced = false);
    // What every deal does once its balls are in: mark, scan, price, card results, best number.
    // cardsCleared: the picked cards' marks were cleared since they were last scored.
    void ScoreDeal(bool cardsCleared = false);
    // Replaces the pool (a replay's).
    void SetPool(std::unique_ptr<PickExtraBallManager> pool) { m_clsPickExtraBallManager = std::move(pool); }
    const SetDefaultValue& ReadSetConfig() const { return m_clsReadSetConfig; }
    void AppendDealt(int32_t ball);
    void SetNextExtraBallNumber(int32_t ball) { NextExtraBallNumber_ = ball; }

private:
    // Clears the picked cards, marks every dealt number on them and scores those with more than
    // three marks; the round's possible total is summed on the way. cardsCleared: as ScoreDeal's.
    void MarkAndScan(bool cardsCleared = false);
    // After an extra ball: the same from the cards' marks and the balls drawn since they were
    // last marked.
    void MarkNewAndScan();
    // The cards in play as a mark table, by card order.
    const BingoMath::CardMarkTable& MarkTable();
    void CalculateExtraBallCredit();
    void CheckMaxPossible();
    // Clears the card results of the cards (bits) for writing again.
    void ClearCardResults(uint32_t cards);
    // Zeroes the summed gains.
    void ClearAllPossible();
    void Mission(Tormelis::MissionSystem::MissionType type) const;
    // The recovery's replay of the round's steps from the restored dealt balls.
    void CalculatePreProbability();
    bool ReplayStep(size_t dealt, bool deal);

    Data::SpinResultData m_clsGetSpinResult;
    std::vector<Data::PatternBingoCard> m_vec_cCard;
    std::vector<int32_t> m_vec_iNormalBalls;
    std::array<int32_t, 90> m_ary_iAllPossible{};
    BingoMath::CardsInPlayMarks marks_;
    // The mark table last built, for the cards in play then (bits) and the cards' numbers then.
    const BingoMath::CardMarkTable* markTable_ = nullptr;
    uint32_t tablePicks_ = 0;
    uint64_t tableNumbers_ = 0;
    // Counts the changes of the cards' numbers (all twenty change together).
    uint64_t cardNumbers_ = 0;
    // The drawn balls last marked on the cards in play, the cards then in play (bits) and the
    // cards' numbers then.
    size_t markedBalls_ = 0;
    uint32_t markedPicks_ = 0;
    uint64_t markedNumbers_ = 0;
    // The last marking changed no card's gains (the best-number search may keep its answer), and
    // the highest summed gain that search found.
    bool gainsKept_ = false;
    int32_t lastTop_ = 0;
    uint32_t picked_ = 0;
    // Per pool size n, PatternBingoCard::Reciprocal(n * rate) at the weighting's rate (0 where it
    // is out of range): the cards are priced without a division.
    std::array<uint64_t, Data::PatternBingoCard::kBalls + 1> reciprocals_{};
    // Each card's credit as a card result reads it (the cards never move).
    std::array<BingoMath::CardCredit, kCards> cardCredits_{};
    // Bit i: card result i was written since the last deal.
    uint32_t resultsWritten_ = 0;
    // Bit i: card result i holds what the last card-result step wrote for card i (nothing else has
    // written it since), so while the card keeps its scores it needs no writing again.
    uint32_t resultsCurrent_ = 0;
    // The multiplier the card results in resultsCurrent_ were written at.
    uint64_t writtenMultiPay_ = 0;
    // The last pricing's sum of the picked cards' credits (thousandths per bet unit), and whether
    // the pricing of this step left it (the card-result step takes it).
    int64_t creditSum_ = 0;
    bool creditSummed_ = false;
    // The cards in play whose last scoring won the full card (bits), as the last marking left them.
    uint32_t fullCards_ = 0;
    // The cards the last marking scored again (all after a marking afresh).
    uint32_t rescored_ = 0;
    // Per number 0..90, the cards holding it (bit i for card i).
    std::array<uint32_t, Data::PatternBingoCard::kBalls + 1> holders_{};
    std::array<int32_t, 1> m_ary_iPossibleCandidate{};
    std::array<int32_t, 1> m_ary_iPossibleCardID{};
    int32_t m_iExtraBallCount = 0;
    std::array<uint32_t, 10> m_ary_uiMultiplier{};
    double m_dRemainMoney = 0;
    BingoMath::IRngGenerator* m_Rng;
    BingoMath::SeededStream* stream_;  // the source's stream, or null
    const RandomAlgorithm::DynamicDistributionWeighting* m_dynamicRTP;
    RandomAlgorithm::DistributioBINGORowWithowsAlgorithm m_clsRandAlgorithm;
    FreeBallAlgorithm m_clsFreeBallAlgorithm;
    SetDefaultValue m_clsReadSetConfig;
    std::unique_ptr<PickExtraBallManager> m_clsPickExtraBallManager;
    double m_dAPPRTP;
    double m_NormalRTP = 90.0;
    int32_t m_iTotalPossible = 0;
    int32_t NewPlayerLevel;
    int32_t m_iHowManyBallsNotWild = 0;
    int32_t m_iHowManyBallGetWild = 0;
    int32_t LowerWild_ = 20, HigherWild_ = 30;
    int32_t NextExtraBallNumber_ = 0;
};

}  // namespace MathDLL_QLV009
