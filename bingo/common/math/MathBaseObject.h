#pragma once

#include "bingo/common/math/BestCandidate.h"
#include "bingo/common/math/DistributionWeightingAlgorithm.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IMathBase.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PayTable.h"
#include "bingo/common/math/PickedCards.h"
#include "bingo/common/math/udcCardResult.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
        auto& result = m_clsGetSpinResult.ary_clsCardResult[static_cast<size_t>(i)];
        FillCardScores(i, card, result);
        result.dExtraBallCredit = CardCredit::Of(card);
    }

    void CheckMaxPossible() {
        SetBestCandidate(m_vec_cCard, m_clsGetSpinResult, m_ary_iAllPossible, m_ary_iPossibleCandidate[0],
                         m_ary_iPossibleCardID[0]);
    }

    void AppendDrawn(int32_t ball) {
        m_vec_iNormalBalls.push_back(ball);
        m_clsGetSpinResult.vec_iDealingBall.push_back(ball);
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
};

}  // namespace BingoMath
