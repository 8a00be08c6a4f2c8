#pragma once

#include "bingo/common/math/BestCandidate.h"
#include "bingo/common/math/CardMarkTable.h"
#include "bingo/common/math/DistributionWeightingAlgorithm.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IMathBase.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PayTable.h"
#include "bingo/common/math/PickedCards.h"
#include "bingo/common/math/udcCardResult.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace BingoMath {

// What every four-card title's math holds alike: the cards over one play record, the dealer, the
// free-ball pools, the balls in play and the pool left, and the calls that only read them. Spin is
// the title's play record, FreeBallPools its free-ball algorithm, DealerT its dealer and
// ExtraBalls the extra balls it sells; the title adds how it deals, scores, prices and draws.
template <class Spin, class FreeBallPools, class DealerT = DistributionWeightingAlgorithm, int32_t ExtraBalls = 12>
class MathBaseObjectT : public IMathBase<Spin> {
public:
    static constexpr int32_t kCards = 4;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t kExtraBalls = ExtraBalls;
    static constexpr int32_t kBallRecords = kDealt + kExtraBalls;

    MathBaseObjectT(const MathBaseObjectT&) = delete;
    MathBaseObjectT& operator=(const MathBaseObjectT&) = delete;

    const std::vector<PatternBingoCard>& vec_cCards() const override { return m_vec_cCard; }
    Spin& SpinResult() override { return m_clsGetSpinResult; }
    int32_t NextExtraBallNumber() const override { return NextExtraBallNumber_; }
    std::vector<int32_t> GetRemainBall() override { return m_vec_iExtraBalls; }
    void ResetSeed() override { m_Rng->ResetSeed(); }
    const std::vector<uint32_t>& uiSelectBall() const override { return m_clsRandAlgorithm.GameUsedBalls(); }
    const std::vector<uint32_t>& uiNonSelectBall() const override { return m_clsRandAlgorithm.GameNotUsedBalls(); }

    int32_t iExtraBallCount() const { return m_iExtraBallCount; }
    int32_t iPossibleNum() const { return m_iPossibleNum; }
    const std::array<int32_t, 60>& ary_iAllPossible() const { return m_ary_iAllPossible; }
    const std::vector<int32_t>& vec_iNormalBalls() const { return m_vec_iNormalBalls; }
    const FreeBallPools& FreeBalls() const { return m_clsFreeBallAlgorithm; }
    DealerT& Dealer() { return m_clsRandAlgorithm; }

protected:
    MathBaseObjectT(IRngGenerator& r_RngGenerator, const DynamicDistributionWeighting& r_dynamicRTP, double r_dAPPRTP,
                    const PayTable& payTable)
        : payTable_(&payTable),
          m_Rng(&r_RngGenerator),
          m_dynamicRTP(&r_dynamicRTP),
          m_clsRandAlgorithm(r_RngGenerator, r_dynamicRTP),
          m_clsFreeBallAlgorithm(r_RngGenerator, r_dynamicRTP),
          m_dAPPRTP(r_dAPPRTP) {
        m_clsGetSpinResult.CardAmount = kCards;
        m_clsGetSpinResult.Bet = 1;
        m_vec_cCard.reserve(kCards);
        for (int32_t k = 0; k < kCards; ++k) {
            m_vec_cCard.emplace_back(m_clsGetSpinResult, r_dynamicRTP, payTable);
            m_vec_cCard.back().SetID(k);
            m_vec_cCard.back().Init();
        }
        m_vec_iNormalBalls.reserve(kBallRecords);
        m_vec_iExtraBalls.reserve(kDealt);
    }

    bool InPlay(int32_t card) const { return m_clsGetSpinResult.ary_PickCards[static_cast<size_t>(card)]; }

    // What every deal starts from: the cards in play unmarked and plain, no balls, no best number,
    // no free or wild balls, no multipliers and a cleared play record.
    void ClearForDeal() {
        m_iExtraBallCount = 0;
        ClearPickedCards(m_vec_cCard, m_clsGetSpinResult.ary_PickCards);
        m_vec_iNormalBalls.clear();
        m_vec_iExtraBalls.clear();
        m_ary_iPossibleCandidate = {};
        m_ary_iPossibleCardID = {};
        m_ary_bfreeBall = {};
        m_ary_bWildBall = {};
        m_ary_uiMultiplier = {};
        m_clsGetSpinResult.ClearForDeal();
    }

    // Card result i from the card's scores; the pattern lists point at the card's own.
    void FillCardResult(int32_t i) {
        const PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(i)];
        auto& result = m_clsGetSpinResult.ResultToWrite(static_cast<size_t>(i));
        FillCardScores(i, card, result);
        result.dExtraBallCredit.ReadFrom(card);
    }

    void CheckMaxPossible() {
        SetBestCandidate(m_vec_cCard, m_clsGetSpinResult, m_ary_iAllPossible, allPossibleSet_,
                         m_ary_iPossibleCandidate[0], m_ary_iPossibleCardID[0]);
    }

    void AppendDrawn(int32_t ball) {
        m_vec_iNormalBalls.push_back(ball);
        m_clsGetSpinResult.vec_iDealingBall.push_back(ball);
    }

    // Fifteen numbers to each card in turn, and per number the cards that hold it; false, with
    // nothing changed, when the list is short of four cards.
    bool HandNumbersToCards(const std::vector<uint32_t>& numbers) {
        if (numbers.size() < static_cast<size_t>(kCards * 15)) return false;
        holders_.fill(0);
        for (int32_t k = 0; k < kCards; ++k) {
            m_vec_cCard[static_cast<size_t>(k)].Init();
            m_vec_cCard[static_cast<size_t>(k)].SetCardNumber(numbers.data() + k * 15, 15);
            for (int32_t i = 0; i < 15; ++i) {
                const uint32_t n = numbers[static_cast<size_t>(k * 15 + i)];
                if (n >= 1 && n <= 60) holders_[n] = static_cast<uint8_t>(holders_[n] | (1u << k));
            }
        }
        return true;
    }

    // Marks balls from .. to - 1 of the balls in play on the cards in play, as each ball marked in
    // turn would. Balls that are the dealer's last deal mark the cells it dealt, when each of the
    // dealer's numbers marks its own cell on its own card only; others have the marks of four cards
    // looked up per ball at once.
    void MarkBallsInPlay(size_t from, size_t to) {
        const std::span<const int32_t> deal = m_clsRandAlgorithm.DealtBalls();
        if (from == 0 && to >= deal.size() && m_clsRandAlgorithm.DealtCellsCurrent() && DealMarksOwnCells() &&
            std::equal(deal.begin(), deal.end(), m_vec_iNormalBalls.begin())) {
            for (int32_t k = 0; k < kCards; ++k) {
                if (!InPlay(k)) continue;
                const int32_t cells = m_clsRandAlgorithm.DealtCells()[static_cast<size_t>(k)];
                m_vec_cCard[static_cast<size_t>(k)].AddMarks(cells,
                                                             PatternBingoCard::BitCount(static_cast<uint32_t>(cells)));
            }
            from = deal.size();
        }
        if (to <= from) return;
        const CardMarkTable& table = marks_.Of(
            m_vec_cCard, [this](int32_t k) { return InPlay(k); }, 60);
        table.MarkAll(m_vec_iNormalBalls.data() + from, to - from, [this](size_t k, int32_t cells, int64_t balls) {
            if (balls != 0) m_vec_cCard[marks_.CardOf(k)].AddMarks(cells, balls);
        });
    }

    // A fresh shuffle: the dealt balls in play and on the play record, the extra balls behind them.
    void DealShuffledBalls() {
        m_clsRandAlgorithm.ShuffleBalls();
        const std::span<const int32_t> dealt = m_clsRandAlgorithm.DealtBalls();
        m_vec_iNormalBalls.assign(dealt.begin(), dealt.end());
        m_clsGetSpinResult.AddDealingBalls(dealt);
        const std::span<const int32_t> extra = m_clsRandAlgorithm.DealtExtraBalls();
        m_vec_iExtraBalls.assign(extra.begin(), extra.end());
    }

    // The free-ball pools decide whether the next extra ball is free, while one is left to sell.
    void OfferFreeBall() {
        if (m_iExtraBallCount <= kExtraBalls - 1)
            m_clsFreeBallAlgorithm.GetFreeBall(m_iExtraBallCount + 1, m_clsGetSpinResult);
    }

    // The pool's ball at index drawn: in play, shown as the next, gone from both pools.
    void DrawFromPool(int32_t index) {
        const int32_t ball = m_vec_iExtraBalls[static_cast<size_t>(index)];
        m_iPossibleNum = -1;
        AppendDrawn(ball);
        NextExtraBallNumber_ = ball;
        m_clsRandAlgorithm.RemoveExtraBallByIndex(index);
        m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + index);
    }

    // Before an extra ball is scored: the pools take what the last price was rounded up by, and
    // the cards in play and the play record start the step clear.
    void ClearForExtraBall() {
        m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(m_dRemainMoney, m_clsGetSpinResult);
        m_dRemainMoney = 0;
        for (int32_t k = 0; k < kCards; ++k)
            if (InPlay(k)) m_vec_cCard[static_cast<size_t>(k)].ClearMark();
        m_clsGetSpinResult.Clear();
        m_clsGetSpinResult.ClearCardResults();
    }

    // The wild ball the player took: in play and gone from both pools.
    void DrawWildBall() {
        const int32_t ball = m_clsGetSpinResult.WildBallNumber;
        AppendDrawn(ball);
        auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), ball);
        if (it != m_vec_iExtraBalls.end()) m_vec_iExtraBalls.erase(it);
        m_clsRandAlgorithm.RemoveExtraBallByNumber(ball);
    }

    enum class Restored { Rejected, Ended, MidRound };
    // A restored record checked and handed to the dealer, and where its round stands.
    Restored RestoreDealer(const udcGameInfo& info) {
        if (info.ary_uiSelectedBalls.size() < 60 || info.ary_iCardNumbers.size() < 60) return Restored::Rejected;
        if (!m_clsRandAlgorithm.RecoverData(info)) return Restored::Rejected;
        switch (info.GameState) {
            case GameNowState::GameEnd: return Restored::Ended;
            case GameNowState::GamePlaying:
            case GameNowState::GameWild: return Restored::MidRound;
            default: return Restored::Rejected;
        }
    }

    // A restored round's balls in play, extra-ball count, wild offer, ball flags and pool, the
    // dealer's pool with them.
    void RestoreBallsInPlay(const udcGameInfo& info) {
        m_vec_iNormalBalls = info.ary_iDealingBalls();
        m_iExtraBallCount = std::clamp(info.iExtraBallCount, 0, kExtraBalls);
        if (info.GameState == GameNowState::GameWild) m_iPossibleNum = m_clsGetSpinResult.PossibleCandidate;
        RecoverBallFlags(info);
        RecoverPool(info);
        m_clsRandAlgorithm.RecoverExtraBall(m_vec_iExtraBalls);
    }

    // A restored game's free-ball and wild-ball flags, false past the record's lists.
    void RecoverBallFlags(const udcGameInfo& info) {
        for (size_t k = 0; k < m_ary_bfreeBall.size(); ++k) {
            m_ary_bfreeBall[k] = k < info.ary_bFreeBalls.size() && info.ary_bFreeBalls[k];
            m_ary_bWildBall[k] = k < info.ary_bWildBall.size() && info.ary_bWildBall[k];
        }
    }

    // A restored game's pool: its 60 selected numbers not in play, in the record's order.
    void RecoverPool(const udcGameInfo& info) {
        m_vec_iExtraBalls.clear();
        for (size_t i = 0; i < 60; ++i) {
            const auto ball = static_cast<int32_t>(info.ary_uiSelectedBalls[i]);
            if (std::find(m_vec_iNormalBalls.begin(), m_vec_iNormalBalls.end(), ball) == m_vec_iNormalBalls.end())
                m_vec_iExtraBalls.push_back(ball);
        }
    }

    const PayTable* payTable_;
    Spin m_clsGetSpinResult;
    std::vector<PatternBingoCard> m_vec_cCard;
    std::vector<int32_t> m_vec_iNormalBalls;
    std::vector<int32_t> m_vec_iExtraBalls;
    std::array<int32_t, 60> m_ary_iAllPossible{};
    // Bit n - 1 for each entry of m_ary_iAllPossible that may not be 0.
    uint64_t allPossibleSet_ = 0;
    std::array<int32_t, 1> m_ary_iPossibleCandidate{};
    std::array<int32_t, 1> m_ary_iPossibleCardID{};
    int32_t m_iExtraBallCount = 0;
    int32_t m_iPossibleNum = 0;
    std::array<bool, kExtraBalls> m_ary_bfreeBall{}, m_ary_bWildBall{};
    std::array<uint32_t, kExtraBalls> m_ary_uiMultiplier{};
    double m_dRemainMoney = 0;
    IRngGenerator* m_Rng;
    const DynamicDistributionWeighting* m_dynamicRTP;
    DealerT m_clsRandAlgorithm;
    FreeBallPools m_clsFreeBallAlgorithm;
    int32_t m_iHowManyGameNotEnterBonus = 0;
    double m_dAPPRTP;
    int32_t NextExtraBallNumber_ = 0;
    // Whether every number of the dealer's cards marks its own cell on its own card and on no
    // other, worked out again when the dealer's cards or the math's change.
    bool DealMarksOwnCells() {
        bool same = m_clsRandAlgorithm.CardCellsStamp() == ownCellsStamps_[kCards];
        for (int32_t k = 0; k < kCards; ++k)
            same =
                same && m_vec_cCard[static_cast<size_t>(k)].NumbersStamp() == ownCellsStamps_[static_cast<size_t>(k)];
        if (same) return ownCells_;
        for (int32_t k = 0; k < kCards; ++k)
            ownCellsStamps_[static_cast<size_t>(k)] = m_vec_cCard[static_cast<size_t>(k)].NumbersStamp();
        ownCellsStamps_[kCards] = m_clsRandAlgorithm.CardCellsStamp();
        ownCells_ = true;
        for (size_t k = 0; k < static_cast<size_t>(kCards); ++k)
            for (size_t c = 0; c < 15; ++c) {
                const int32_t n = m_clsRandAlgorithm.CardCells()[k][c];
                if (n < 1 || n > 60) return ownCells_ = false;
                for (size_t j = 0; j < static_cast<size_t>(kCards); ++j) {
                    const int32_t cell = m_vec_cCard[j].MarkCellOfNumbers()[static_cast<size_t>(n)];
                    if (cell != (j == k ? static_cast<int32_t>(c) : -1)) return ownCells_ = false;
                }
            }
        return ownCells_;
    }

    // Per ball number, a bit for each card that holds it.
    std::array<uint8_t, 61> holders_{};
    std::array<uint64_t, kCards + 1> ownCellsStamps_{};
    bool ownCells_ = false;
    // The marks of the cards in play by ball number.
    CardsInPlayMarks marks_;
};

}  // namespace BingoMath
