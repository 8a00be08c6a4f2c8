#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/tovenar/math/DuplicateWithAddtionalAlgorithm.h"
#include "bingo/tovenar/math/FreeBallAlgorithm.h"
#include "bingo/tovenar/math/IMathBase.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"
#include "bingo/tovenar/math/RoundCards.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace MathDLL_QLV002::Core {

// The live Tovenar math: card sets, the deal of thirty balls, pattern pays, the per-game
// multipliers, up to twelve priced extra balls, free and wild balls, and recovery by replaying a
// round's balls. Called from one thread only (the host's game-server thread).
class MathBaseObject : public IMathBase {
public:
    using Card = Data::PatternBingoCard;
    using Spin = Data::SpinResultData;
    static constexpr int32_t kCards = MathGameFeature_QLV002::kCards;
    static constexpr int32_t kDealt = MathGameFeature_QLV002::kDealt;
    static constexpr int32_t kExtraBalls = MathGameFeature_QLV002::kExtraBalls;
    static constexpr int32_t kBallRecords = MathGameFeature_QLV002::kBallRecords;
    static constexpr int32_t m_NormalRTP = MathGameFeature_QLV002::m_iGameRTP;

    // The app's return setting changes only the wild-ball and steering rules; the wild threshold
    // is drawn from [WildLower, WildHigh).
    MathBaseObject(BingoMath::IRngGenerator& r_RngGenerator, double r_dAPPRTP, int32_t PlayerLevel, int32_t WildLower,
                   int32_t WildHigh);
    MathBaseObject(const MathBaseObject&) = delete;
    MathBaseObject& operator=(const MathBaseObject&) = delete;

    const std::vector<Card>& vec_cCards() const override { return m_vec_cCard; }
    Spin& SpinResult() override { return m_clsGetSpinResult; }
    int32_t NextExtraBallNumber() const override { return NextExtraBallNumber_; }
    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    // The undrawn extra-ball pool.
    std::vector<int32_t> GetRemainBall() override { return m_clsRandAlgorithm.ExtraBallPool(); }
    void CalculateExtraBallResult() override;
    void ResetSeed() override { m_Rng->ResetSeed(); }
    bool RecoverData(const Data::udcGameInfo& r_clsGameInfo) override;
    // The sixty numbers of the card set: this play's dealt balls, then its pool in pool order.
    const std::vector<uint32_t>& uiSelectBall() const override {
        KeepPlayOrder();
        return selectedInPlayOrder_;
    }
    // The thirty others: this play's two additional pool numbers first, then the rest ascending.
    const std::vector<uint32_t>& uiNonSelectBall() const override {
        KeepPlayOrder();
        return othersInPlayOrder_;
    }
    const std::array<uint32_t, 12>& ary_uiMultiplier() const override { return m_ary_uiMultiplier; }
    void GameEnd() override {}
    void SetPlayerLevel(int32_t level) override { m_iPlayerLevel = level; }
    void SetWildRange(int32_t lower, int32_t higher) override {
        LowerWild = lower;
        HigherWild = higher;
    }
    void SetExtraRTP(double rtp) override { m_dAPPRTP = rtp; }
    double dAPPRTP() const { return m_dAPPRTP; }

    // The card in play may be offered extra balls: 8 bet units or more possible.
    bool CanBePlayExtraBall(int32_t iCardID) const;
    // The number is the best possible ball of the game so far.
    bool IsWildBall(int32_t iCheckWildBallNumber) const { return iCheckWildBallNumber == m_iPossibleCandidate; }
    bool IsHitBestPossibleNumber();

    int32_t iExtraBallCount() const { return m_iExtraBallCount; }
    int32_t iPossibleNum() const { return m_iPossibleNum; }
    int32_t iHowManyBallsNotWild() const { return m_iHowManyBallsNotWild; }
    int32_t iHowManyBallGetWild() const { return m_iHowManyBallGetWild; }
    double dRemainMoney() const { return m_dRemainMoney; }
    std::span<const int32_t> vec_iNormalBalls() const {
        SettleDealt();
        return {m_ary_iNormalBalls.data(), normalBallCount_};
    }
    const RandomAlgorithm::FreeBallAlgorithm& FreeBalls() const { return m_clsFreeBallAlgorithm; }
    RandomAlgorithm::DuplicateWithAddtionalAlgorithm& Dealer() { return m_clsRandAlgorithm; }

protected:
    bool InPlay(int32_t card) const { return m_clsGetSpinResult.ary_PickCards[static_cast<size_t>(card)]; }
    void Mission(Tormelis::MissionSystem::MissionType type) const;
    void InitialSpinResultDatas();
    // The cards in play as bits, taken from the play record at a deal and at a replay.
    void KeepPicks();
    void AppendDrawn(int32_t ball);
    // The dealt balls copied into the drawn list, when still the dealer's alone.
    void SettleDealt() const {
        if (dealtPending_) CopyDealt();
    }
    void CopyDealt() const;
    void FillCardNumbersToEachCard();
    void FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers);
    // The play's thirty dealt balls and thirty-two pool balls from the dealer.
    void DealShuffled();
    // Marks and scores the dealt balls, prices the first extra ball and finds the best ball, with
    // the game's multipliers given.
    void ScoreDeal(const std::array<uint32_t, 12>& multipliers);
    // Marks every card in play with the drawn balls, in place of its marks, and scores it at the
    // current count.
    void MarkAndScore();
    // The card takes the drawn balls' marks (code) and is scored at the current count, or is
    // cleared but for them when too little marked to score.
    void ScoreMarks(Card& card, int32_t code);
    // After extra balls: marks the balls drawn since the last marking on the cards' marks and
    // scores the cards at the current count, as MarkAndScore would from cleared cards.
    void MarkNewAndScore();
    // The cards in play as a mark table, by card order.
    const BingoMath::CardMarkTable& MarkTable();
    // The cards in play as one number look-up, built for the picks and numbers as they are.
    const RoundCards& InPlayCards();
    // Marks the balls drawn since the last marking on the cards holding them (the look-up flat);
    // the cards whose marks that changed, bit k for card k.
    uint32_t MarkNewBalls(const RoundCards& cards);
    bool RescoreOrReprice(Card& card, bool changed);
    virtual void SetCardResult();
    // Writes card `id`'s result (the caller adds its credit to the round's).
    void WriteCardResult(int32_t id);
    // The offer and the next extra ball's price from the cards' credits.
    void PriceCards(int64_t thousandths);
    // Whether an extra ball may be scored in one pass: the cards keep their marks from the last
    // marking, the look-up finds each ball's cells, and the results of the cards in play are as
    // this math last wrote them.
    bool OnePassApplies();
    // The scoring, card results and best-number search after an extra ball in one pass.
    void ScoreExtraBallInOnePass();
    // The same for the last extra ball; changed: the cards it marked.
    void ScoreLastExtraBall(uint32_t changed);
    // Card k, which the ball marked, scored afresh after n extra balls and its result written, its
    // credit added to thousandths.
    void RescoreMarkedCard(int32_t k, int32_t n, int64_t& thousandths) {
        Card& card = m_vec_cCard[static_cast<size_t>(k)];
        if (card.iMatchCount() > 3) card.CheckAllPattern(n);
        WriteCardResult(k);
        thousandths += card.CreditThousandths();
    }
    virtual void GetFreeBall();
    void CheckMaxPossible();
    // The card's gains added to the per-number sums, with the numbers gained on.
    void GatherGains(const Card& card, std::array<uint64_t, 2>& gained);
    // The same for every card in play.
    void GatherAllGains(std::array<uint64_t, 2>& gained);
    // The best number and its card from the sums, which it leaves all 0.
    // cards: the look-up as built for the cards in play, when the caller holds it.
    void PickBest(std::array<uint64_t, 2> gained, const RoundCards* cards = nullptr);
    // The best number and card of the last search, when it found one.
    void KeepBest();
    // The play's order of the sixty used and thirty other numbers, for the recovery record; worked
    // out when first read after a deal, as most plays never read it.
    void KeepPlayOrder() const;
    // The record lacks or misstates the used, the other or the card numbers.
    static bool IsIllegalGameInfo(const Data::udcGameInfo& info);
    void RecoverExtraBall(const Data::udcGameInfo& info, const std::vector<int32_t>& drawn);
    // The replay of a restored round's balls; each step (the deal, then an extra ball) says whether
    // the cards matched their stored results.
    void CalculatePreProbability(const std::vector<int32_t>& drawn, int32_t extraCount);
    bool ReplayStep(bool dealt);

    BingoMath::IRngGenerator* m_Rng;
    Spin m_clsGetSpinResult;
    std::vector<Card> m_vec_cCard;
    // The balls drawn in the play, dealt then extra, as far as they are marked.
    mutable std::array<int32_t, kBallRecords> m_ary_iNormalBalls{};
    size_t normalBallCount_ = 0;
    // The dealt balls are still the dealer's alone, copied into the list when first read there
    // (a round without extra balls never reads them there).
    mutable bool dealtPending_ = false;
    std::array<int32_t, MathGameFeature_QLV002::kBalls> m_ary_iAllPossible{};
    int32_t m_iPossibleCandidate = 0;
    int32_t m_iPossibleCardID = 0;
    int32_t m_iExtraBallCount = 0;
    int32_t m_iPossibleNum = -1;
    std::array<uint32_t, 12> m_ary_uiMultiplier{};
    std::array<bool, 12> m_ary_bfreeBall{}, m_ary_bWildBall{};
    double m_dRemainMoney = 0;
    RandomAlgorithm::DuplicateWithAddtionalAlgorithm m_clsRandAlgorithm;
    RandomAlgorithm::FreeBallAlgorithm m_clsFreeBallAlgorithm;
    double m_dAPPRTP;
    int32_t m_iPlayerLevel;
    int32_t LowerWild = 100, HigherWild = 200;
    int32_t m_iHowManyBallsNotWild = 0;
    int32_t m_iHowManyBallGetWild = 0;
    int32_t NextExtraBallNumber_ = 0;
    mutable std::vector<uint32_t> selectedInPlayOrder_, othersInPlayOrder_;
    mutable bool playOrderKept_ = true;
    // The cards in play as a mark table, with the card of each entry, built for the picks and the
    // numbers as they were then (numbersVersion_ counts the changes of the cards' numbers).
    BingoMath::CardMarkTable markTable_;
    std::array<uint8_t, kCards> markCardOf_{};
    uint32_t tablePicks_ = 0;
    uint64_t tableVersion_ = 0, numbersVersion_ = 1;
    uint32_t picked_ = 0;
    RoundCards roundCards_;
    // Each card's credit as a card result reads it (the cards never move).
    std::array<BingoMath::CardCredit, kCards> cardCredits_{};
    // The drawn balls last marked on the cards in play, and the cards in play and their numbers then.
    size_t markedBalls_ = 0;
    uint32_t markedPicks_ = 0;
    uint64_t markedVersion_ = 0;
    // The last marking changed no card's gains (the best-number search may keep its answer), and
    // the highest summed gain that search found.
    bool gainsKept_ = false;
    int32_t lastBest_ = 0;
    // Bit i: card result i was written since the last deal.
    uint32_t resultsWritten_ = 0;
    // Bit i: card result i is as this math last wrote it (a recovery's results are the server's).
    uint32_t resultsKept_ = 0;
    // Bit i: card result i holds none of the figures this math never writes (a clear zeroes them;
    // a recovery's results may hold them).
    uint32_t resultsPlain_ = ~0u;
    // The deal and each extra ball are scored, written and searched in one pass over the cards
    // (a title copy writing its own card results clears it).
    bool onePassScoring_ = true;
};

}  // namespace MathDLL_QLV002::Core
