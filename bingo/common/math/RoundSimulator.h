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
    // The cards' pays so far.
    int64_t CardsWin() const {
        int64_t win = 0;
        for (const auto& card : math_->SpinResult().ary_clsCardResult) win += card.uiWon;
        return win;
    }
    // The round's win: the cards' pays and every triggered card's bonus game. `laterBonus`, when
    // given, takes the bonus games of the cards not among `dealtTriggers` (those the extra balls
    // triggered); the games are played in the same order either way.
    int64_t Win(const std::vector<int32_t>* dealtTriggers = nullptr, int64_t* laterBonus = nullptr) {
        const Spin& r = math_->SpinResult();
        int64_t win = CardsWin();
        for (int32_t id : r.m_vec_TriggerBonusCardIDs) {
            const int64_t bonus = bonus_->GetBonusResult(math_->vec_cCards()[static_cast<size_t>(id)]);
            win += bonus;
            if (laterBonus && dealtTriggers &&
                std::find(dealtTriggers->begin(), dealtTriggers->end(), id) == dealtTriggers->end())
                *laterBonus += bonus;
        }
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
    // `extra`, when given and the round offers extra balls that are bought, takes what they added
    // to the win (their pays and the bonus games they triggered) against what they cost.
    void PlayRound(bool extraBalls, ReturnMeter& meter, ReturnMeter* extra = nullptr) {
        PlayBase();
        const bool offered = math_->SpinResult().HasExtraBall;
        const int64_t dealtCards = CardsWin();
        const std::vector<int32_t> dealtTriggers = math_->SpinResult().m_vec_TriggerBonusCardIDs;
        const int64_t bought = extraBalls ? BuyOfferedExtraBalls() : 0;
        int64_t laterBonus = 0;
        const int64_t win = Win(&dealtTriggers, &laterBonus);
        meter.Add(static_cast<double>(win), static_cast<double>(Stake() + bought));
        if (extra && extraBalls && offered)
            extra->Add(static_cast<double>(CardsWin() - dealtCards + laterBonus), static_cast<double>(bought));
    }

private:
    IMathBase<Spin>* math_;
    Bonus* bonus_;
};

}  // namespace BingoMath
