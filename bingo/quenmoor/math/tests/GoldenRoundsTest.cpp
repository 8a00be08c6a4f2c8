// Pins every number the math deals and scores over many seeded rounds, so that work on its speed
// cannot change a single result: cards, dealt balls, wins, possibles, prices, extra balls, wild
// and free balls and bonus games all feed one digest per math kind.
#include "bingo/common/tests/GoldenRounds.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathBaseObject.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

using namespace MathDLL_QLV003;

namespace {

using bingotest::Digest;

// Feeds the visible state of the round into the digest: first the record, then the result and card
// of each card in play. Adding or dropping a value here changes what the pinned digests cover, so
// they would have to be taken anew.
void AddRecord(Digest& d, Core::IMathBase& math) {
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
    for (size_t k = 0; k < 4; ++k) {
        // A card out of play keeps figures from an earlier round, so it is left out.
        if (!r.ary_PickCards[k]) continue;
        const auto& c = r.ary_clsCardResult[k];
        d.Add(c.uiWon);
        d.Add(c.m_uiPossible);
        d.Add(static_cast<int32_t>(c.m_iBingoType));
        d.AddAll(c.WonPatterns());
        d.AddAll(c.ary_uiExtraWon);
        const auto& card = math.vec_cCards()[k];
        d.Add(card.iCode());
        d.Add(card.iTotalPossibleIncludeCover());
        d.AddAll(card.vec_iPossiblePatternID());
        d.AddAll(card.vec_iPossiblePatternPos());
        d.AddAll(card.ary_iBallPossibles());
        d.Add(card.dExtraBallCredit().ToDouble());
    }
}

// The digest is what gets pinned. The counts stay outside it and only show that the rounds reached
// the rarer events.
struct Played {
    uint64_t digest = 0;
    int wilds = 0, freeBalls = 0, bonusGames = 0, extraBalls = 0;
};

// Plays `rounds` rounds: new cards every seventh, card sets and bets varied, every offered extra
// ball bought (a wild ball takes the best number when it is still undrawn), bonus games played.
Played PlayRounds(Core::IMathBase& math, Rng::IRngGenerator& rng, const DynamicDistributionWeighting& rtp, int rounds) {
    // Bonus games draw from the generator passed in, which the caller also gave to the math.
    // Moving or skipping one therefore shifts the later deals.
    BonusGameObject bonus(math.SpinResult(), rng, rtp, MathGameFeature_QLV003::Table(),
                          MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT());
    Digest d;
    Played played;
    for (int round = 0; round < rounds; ++round) {
        // Round 0 counts as a seventh, so the cards have numbers before the first deal.
        if (round % 7 == 0) d.AddAll(math.GetChangeCardInfo());
        auto& r = math.SpinResult();
        r.Bet = 1 + static_cast<uint32_t>(round % 3);
        // Every fifth round plays a subset: round 4 gives mask 1 (card 0 alone), round 9 gives 2,
        // round 74 gives 15, and round 79 starts again at 1. The other rounds play all four cards.
        const int mask = round % 5 == 4 ? 1 + round / 5 % 15 : 15;
        for (size_t k = 0; k < 4; ++k) r.ary_PickCards[k] = (mask >> k & 1) != 0;
        // Must agree with the picks set above, as the record holds both.
        r.CardAmount = std::popcount(static_cast<unsigned>(mask));
        math.GetSpinResult();
        AddRecord(d, math);
        // The record is held by reference, so HasExtraBall is read afresh after each scoring and
        // the loop stops once no ball is offered.
        for (int bought = 0; bought < 12 && r.HasExtraBall; ++bought) {
            ++played.extraBalls;
            // Read before the pick, while the state still describes the ball on offer.
            if (r.ExtraBallState == NextExtralType::FreeBall) ++played.freeBalls;
            const bool wild = math.PickExtraBall();
            played.wilds += wild;
            d.Add(wild);
            d.Add(math.NextExtraBallNumber());
            if (wild) {
                const std::vector<int32_t> pool = math.GetRemainBall();
                d.AddAll(pool);
                r.HasWild = true;
                // The best number may already be drawn, and then the first remaining ball is
                // taken. The pool cannot be empty here, as 18 of the 60 balls remain even after
                // the twelfth extra ball.
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            } else {
                // Without this the flag of an earlier wild ball would carry over to an ordinary
                // one.
                r.HasWild = false;
            }
            // Scores the ball just picked, so the wild flag and number must be set by now.
            math.CalculateExtraBallResult();
            AddRecord(d, math);
        }
        // Played after the last extra ball, because an extra ball can still trigger a bonus card,
        // and before GameEnd closes the round.
        for (int32_t id : r.m_vec_TriggerBonusCardIDs) {
            ++played.bonusGames;
            d.Add(bonus.GetBonusResult(math.vec_cCards()[static_cast<size_t>(id)]));
            // The drawn balls belong to the game just played, so they are read before the next
            // card's game.
            for (const auto& each : bonus.ary_EachRoundBonusResult()) d.AddAll(each.m_ary_iRoundDrawnBall);
        }
        math.GameEnd();
    }
    played.digest = d.Value();
    return played;
}

}  // namespace

TEST(QuenmoorGoldenRounds, SeededRoundsDealAndScoreExactlyAsPinned) {
    struct Case {
        const char* kind;
        int32_t setting;
        double appRtp;
        uint64_t seed;
        uint64_t digest;
    };
    // Each digest holds for its own kind, setting, rate and seed. An intended change of results
    // needs new values here.
    const Case cases[] = {
        {"maintain rate", 90, 90.0, 11, 15861422204500494067ull},
        {"maintain rate above the normal rate", 94, 96.0, 12, 11202400161412096359ull},
        {"plain", 88, 2.5, 13, 9320327553405338377ull},
    };
    for (const Case& c : cases) {
        Rng::SeededRng rng(c.seed);
        DynamicDistributionWeighting rtp(c.setting);
        std::unique_ptr<Core::IMathBase> math;
        // The label also selects the math: exactly "plain" builds the base object directly, and
        // any other text goes through the factory.
        if (std::strcmp(c.kind, "plain") == 0)
            math = std::make_unique<MathBaseObject>(rng, rtp, c.appRtp, MathGameFeature_QLV003::Table());
        else
            math = Core::MathObjectFactory::Create(1, rng, rtp, c.appRtp, 3, 1, 2, 6);
        // The generator is the one the math already holds, so deals and bonus games share a single
        // sequence.
        const Played played = PlayRounds(*math, rng, rtp, 3000);
        EXPECT_EQ(played.digest, c.digest) << c.kind;
        // The pinned rounds reach every kind of ball and the bonus game.
        EXPECT_GT(played.wilds, 0) << c.kind;
        EXPECT_GT(played.freeBalls, 0) << c.kind;
        EXPECT_GT(played.bonusGames, 0) << c.kind;
    }
}

// The same rounds as every title's golden rounds play them, with the cards' cell gains and the
// dealer's ball lists besides.
TEST(QuenmoorGoldenRounds, SharedRoundsDealAndScoreExactlyAsPinned) {
    Rng::SeededRng rng(14);
    DynamicDistributionWeighting rtp(92);
    auto math = Core::MathObjectFactory::Create(1, rng, rtp, 90.0, -1, 1, 100, 200);
    BonusGameObject bonus(math->SpinResult(), rng, rtp, MathGameFeature_QLV003::Table(),
                          MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT());
    // The callback adds the bonus results to the shared rounds' own digest. It draws from the same
    // generator, so the pinned value depends on when it is called.
    const bingotest::Played played = bingotest::PlayRounds(*math, 3000, 4, 12, [&](Digest& d, int) {
        for (int32_t id : math->SpinResult().m_vec_TriggerBonusCardIDs)
            d.Add(bonus.GetBonusResult(math->vec_cCards()[static_cast<size_t>(id)]));
    });
    EXPECT_EQ(played.digest, 14692197917083670761ull);
    EXPECT_GT(played.wilds, 0);
    EXPECT_GT(played.freeBalls, 0);
}
