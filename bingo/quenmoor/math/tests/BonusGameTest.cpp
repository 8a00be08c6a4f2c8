/*
 * Checks the bonus game in two ways: by drawing random games and replaying their balls, and by
 * scoring a hand-built ball list with known pays. Both tests share one fixture holding a fixed
 * card, a bet of 2 and a seeded generator. Balls travel as one flat list of 240, eight rounds of
 * 30 in order, which the two-argument GetBonusResult scores instead of drawing.
 */
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace MathDLL_QLV003;

namespace {
// Members initialise in declaration order and later ones take earlier ones as arguments, so play,
// rng and rtp must stay above card and bonus.
struct BonusFixture {
    Rng::SeededRng rng{11};
    DynamicDistributionWeighting rtp{90};
    Data::SpinResultData play;
    Data::PatternBingoCard card{play, rtp, MathGameFeature_QLV003::Table()};
    BonusGameObject bonus{play, rng, rtp, MathGameFeature_QLV003::Table(),
                          MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT()};

    BonusFixture() {
        play.Bet = 2;
        card.Init();
        // Numbers run column by column, three to a column, so the top row is 1, 13, 25, 37, 49.
        // Each leaves remainder 1 when divided by 4, which the filler loops rely on.
        card.SetCardNumber(std::vector<uint32_t>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57});
    }
};
}  // namespace

TEST(QuenmoorBonusGame, EightRoundsLockThreeBallsEachAndReplayGivesTheSameWins) {
    BonusFixture f;
    for (int game = 0; game < 20; ++game) {
        const int32_t total = f.bonus.GetBonusResult(f.card);
        const auto results = f.bonus.ary_EachRoundBonusResult();
        std::vector<int32_t> balls;
        std::set<int32_t> locked;
        int32_t sum = 0;
        for (size_t r = 0; r < 8; ++r) {
            const auto& round = results[r].m_ary_iRoundDrawnBall;
            std::set<int32_t> distinct(round.begin(), round.end());
            ASSERT_EQ(distinct.size(), 30u);
            for (int32_t b : round) ASSERT_EQ(locked.count(b), 0u) << "a locked ball was drawn again";
            // Locking follows the check above, so a round's own last three balls count only
            // against later rounds.
            for (size_t k = 27; k < 30; ++k) locked.insert(round[k]);
            balls.insert(balls.end(), round.begin(), round.end());
            sum += results[r].m_iRoundTTLWin;
            ASSERT_EQ(results[r].m_iRoundTTLWin % 200, 0);  // pays are units x bet 2 x 100
        }
        EXPECT_EQ(total, sum);
        // Five balls leave the pool before the game, never the card's own numbers; the last
        // round marks its 21 locked balls and 30 fresh ones.
        std::set<int32_t> used(balls.begin(), balls.end());
        EXPECT_LE(used.size(), 55u);
        std::set<int32_t> lastRound(locked);
        for (size_t k = 210; k < 240; ++k) lastRound.insert(balls[k]);
        // The last round's three locked balls are also among its 30, hence the subtraction: 51
        // distinct.
        EXPECT_EQ(lastRound.size(), 24u + 30u - 3u);

        const int32_t replayed = f.bonus.GetBonusResult(f.card, balls);
        EXPECT_EQ(replayed, total);
        for (size_t r = 0; r < 8; ++r)
            EXPECT_EQ(f.bonus.ary_EachRoundBonusResult()[r].m_iRoundTTLWin, results[r].m_iRoundTTLWin);
    }
}

TEST(QuenmoorBonusGame, ReplayScoresTheLargestPatternsOfEachRound) {
    BonusFixture f;
    // Round 1 holds the top row (1, 13, 25, 37, 49) and the centre row (5, 17, 29, 41, 53): the top
    // two lines pay 100, not 100 + 3 + 3. Its last three balls (filler) are locked for later rounds.
    std::vector<int32_t> balls{1, 13, 25, 37, 49, 5, 17, 29, 41, 53};
    // Skipping remainder 1 keeps filler off the card; the final three are 24, 26 and 27.
    for (int32_t b = 2; balls.size() < 30; ++b)
        if (std::find(balls.begin(), balls.end(), b) == balls.end() && b % 4 != 1) balls.push_back(b);
    // Rounds 2 to 8: the whole card plus filler, a blackout each time.
    for (int round = 1; round < 8; ++round) {
        std::vector<int32_t> r{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57};
        for (int32_t b = 60; r.size() < 30; --b)
            if (std::find(r.begin(), r.end(), b) == r.end() && b % 4 != 1) r.push_back(b);
        balls.insert(balls.end(), r.begin(), r.end());
    }
    const int32_t total = f.bonus.GetBonusResult(f.card, balls);
    EXPECT_EQ(f.bonus.ary_EachRoundBonusResult()[0].m_iRoundTTLWin, 100 * 2 * 100);
    EXPECT_EQ(f.bonus.ary_EachRoundBonusResult()[1].m_iRoundTTLWin, 1500 * 2 * 100);
    EXPECT_EQ(total, (100 + 7 * 1500) * 2 * 100);
    // One ball short of 8 x 30 yields a zero win.
    EXPECT_EQ(f.bonus.GetBonusResult(f.card, std::vector<int32_t>(239, 1)), 0);
}
