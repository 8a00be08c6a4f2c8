#pragma once

// Plays a title's math over many seeded rounds and folds every figure it deals and scores into
// one digest, so that work on the math's speed cannot change a single result unseen.
#include "bingo/common/math/MathTypes.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bingotest {

// FNV-1a over the values as they are fed.
class Digest {
public:
    template <class T>
    void Add(T v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
    }
    template <class C>
    void AddAll(const C& values) {
        Add(values.size());
        for (const auto& v : values) Add(v);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// A card's own figures: marks, pays, the possible patterns with their cells, the per-cell and
// per-ball gains and the credit where the card keeps one.
template <class Card>
void AddCard(Digest& d, const Card& card) {
    if constexpr (requires { card.iCode(); })
        d.Add(card.iCode());
    else
        d.Add(card.CalculateCode());
    d.Add(card.iMatchCount());
    d.Add(card.iTotalWon());
    d.Add(card.iTotalPossible());
    d.AddAll(card.vec_iWonPatternID());
    d.AddAll(card.vec_iPossiblePatternID());
    d.AddAll(card.vec_iPossiblePatternPos());
    d.AddAll(card.ary_iCellPossible());
    d.AddAll(card.ary_iBallPossibles());
    if constexpr (requires { card.iTotalPossibleIncludeCover(); }) d.Add(card.iTotalPossibleIncludeCover());
    if constexpr (requires { card.iExtraBallCredit(); }) d.Add(card.iExtraBallCredit());
    if constexpr (requires { card.dExtraBallCredit().ToDouble(); }) d.Add(card.dExtraBallCredit().ToDouble());
}

// The play record after a deal or an extra ball, with the cards in play and their results.
template <class Math>
void AddRecord(Digest& d, Math& math) {
    const auto& r = math.SpinResult();
    d.Add(r.uiExtraballCredit);
    d.Add(r.dExtraballCreditTrue());
    d.Add(r.HasExtraBall);
    d.Add(r.HasBonusGame);
    d.Add(static_cast<int32_t>(r.ExtraBallState));
    d.Add(r.PossibleCandidate);
    d.Add(r.PossibleCardID);
    d.Add(r.uiMultiPay);
    d.AddAll(r.vec_iDealingBall);
    d.AddAll(r.m_vec_TriggerBonusCardIDs);
    d.AddAll(r.ary_uiExtraWonCredit);
    for (size_t k = 0; k < r.ary_PickCards.size(); ++k) {
        if (!r.ary_PickCards[k]) continue;
        const auto& c = r.ary_clsCardResult[k];
        d.Add(c.m_iID);
        d.Add(c.uiWon);
        d.Add(c.m_uiPossible);
        d.Add(static_cast<int32_t>(c.m_iBingoType));
        d.AddAll(c.WonPatterns());
        d.AddAll(c.PossiblePatterns());
        d.AddAll(c.ary_uiExtraWon);
        d.Add(c.dExtraBallCredit.Value().ToDouble());
        AddCard(d, math.vec_cCards()[k]);
    }
}

struct Played {
    uint64_t digest = 0;
    int wilds = 0, freeBalls = 0, extraBalls = 0, wins = 0;
};

// Rounds as the game server plays them: new cards every seventh round, the bet and the cards in
// play varied (up to `picks` of the set), then extra balls bought while the math offers them, on
// every third round while any is priced, up to `extraBalls` (a wild ball takes the best number
// while it is undrawn, else the first ball left). `afterRound(digest, round)` adds what a title
// has besides (its bonus games, its multipliers) before the round ends.
template <class Math, class AfterRound>
Played PlayRounds(Math& math, int rounds, size_t picks, int32_t extraBalls, AfterRound&& afterRound) {
    Digest d;
    Played played;
    auto& r = math.SpinResult();
    const size_t set = r.ary_PickCards.size();
    for (int round = 0; round < rounds; ++round) {
        if (round % 7 == 0) d.AddAll(math.GetChangeCardInfo());
        r.Bet = 1 + static_cast<uint32_t>(round % 3);
        r.ary_PickCards.fill(false);
        // Mostly the first cards; now and then fewer, or others of the set.
        const size_t count = round % 5 == 4 ? 1 + static_cast<size_t>(round / 5) % picks : picks;
        const size_t first = round % 11 == 10 ? static_cast<size_t>(round) % (set - count + 1) : 0;
        for (size_t k = first; k < first + count; ++k) r.ary_PickCards[k] = true;
        r.CardAmount = static_cast<int32_t>(count);
        math.GetSpinResult();
        AddRecord(d, math);
        const bool buyPriced = round % 3 == 0;
        for (int32_t bought = 0; bought < extraBalls && (r.HasExtraBall || (buyPriced && r.uiExtraballCredit != 0));
             ++bought) {
            ++played.extraBalls;
            if (r.ExtraBallState == BingoMath::NextExtralType::FreeBall) ++played.freeBalls;
            const bool wild = math.PickExtraBall();
            played.wilds += wild;
            d.Add(wild);
            d.Add(math.NextExtraBallNumber());
            const std::vector<int32_t> pool = math.GetRemainBall();
            d.AddAll(pool);
            r.HasWild = wild;
            if (wild)
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            math.CalculateExtraBallResult();
            AddRecord(d, math);
        }
        for (size_t k = 0; k < set; ++k)
            if (r.ary_PickCards[k] && r.ary_clsCardResult[k].uiWon > 0) ++played.wins;
        d.AddAll(math.uiSelectBall());
        d.AddAll(math.uiNonSelectBall());
        afterRound(d, round);
        math.GameEnd();
    }
    played.digest = d.Value();
    return played;
}

}  // namespace bingotest
