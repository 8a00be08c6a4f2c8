#pragma once

#include "bingo/common/math/IMathBase.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/ReturnMeter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace BingoMath {

// Plays a title's math headless as a player would: four cards at a bet, the extra balls the math
// offers bought while it offers them (a wild ball placed on the best number, or the first left),
// and each triggered card's bonus game played on Bonus (GetBonusResult(card)). Money in
// hundredths of a credit. The math and the bonus game must outlive the simulator.
template <class Spin, class Bonus>
class RoundSimulator {
public:
    RoundSimulator(IMathBase<Spin>& math, Bonus& bonus, uint32_t bet = 1) : math_(&math), bonus_(&bonus) {
        math.GetChangeCardInfo();
        Spin& r = math.SpinResult();
        r.Bet = bet;
        r.CardAmount = 4;
        r.ary_PickCards.fill(true);
    }

    IMathBase<Spin>& Math() { return *math_; }
    int64_t Stake() const { return 4 * static_cast<int64_t>(math_->SpinResult().Bet) * 100; }

    // The deal alone.
    void PlayBase() { math_->GetSpinResult(); }
    // The round's win: the cards' pays and every triggered card's bonus game.
    int64_t Win() {
        const Spin& r = math_->SpinResult();
        int64_t win = 0;
        for (const auto& card : r.ary_clsCardResult) win += card.uiWon;
        for (int32_t id : r.m_vec_TriggerBonusCardIDs)
            win += bonus_->GetBonusResult(math_->vec_cCards()[static_cast<size_t>(id)]);
        return win;
    }
    // Buys the extra balls offered and ends the game; returns what they cost.
    int64_t BuyOfferedExtraBalls() {
        Spin& r = math_->SpinResult();
        int64_t cost = 0;
        for (int32_t bought = 0; bought < 12 && r.HasExtraBall; ++bought) {
            if (r.ExtraBallState != NextExtralType::FreeBall) cost += r.uiExtraballCredit;
            if (math_->PickExtraBall()) {
                const std::vector<int32_t> pool = math_->GetRemainBall();
                r.HasWild = true;
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            } else {
                r.HasWild = false;
            }
            math_->CalculateExtraBallResult();
        }
        math_->GameEnd();
        return cost;
    }
    // One whole round into the meter: the stake (with the extra balls when bought) and the win.
    void PlayRound(bool extraBalls, ReturnMeter& meter) {
        PlayBase();
        const int64_t cost = Stake() + (extraBalls ? BuyOfferedExtraBalls() : 0);
        meter.Add(static_cast<double>(Win()), static_cast<double>(cost));
    }

private:
    IMathBase<Spin>* math_;
    Bonus* bonus_;
};

}  // namespace BingoMath
