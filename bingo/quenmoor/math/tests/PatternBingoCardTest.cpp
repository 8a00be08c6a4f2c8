#include "bingo/host/MissionSystem.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/PatternBingoCard.h"
#include "bingo/quenmoor/math/Utility.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace MathDLL_QLV003;
using MathDLL_QLV003::Data::PatternBingoCard;
using MathDLL_QLV003::Data::SpinResultData;

namespace {

// Card whose cell i holds the number: column c rows 0..2 are 12c+1..12c+3.
int32_t NumberAt(int32_t cell) { return (cell / 3) * 12 + cell % 3 + 1; }

struct CardFixture {
    SpinResultData play;
    DynamicDistributionWeighting rtp{90};
    PatternBingoCard card{play, rtp, MathGameFeature_QLV003::Table()};

    explicit CardFixture(uint32_t bet = 1) {
        play.Bet = bet;
        card.Init();
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(static_cast<uint32_t>(NumberAt(cell)));
        card.SetCardNumber(numbers);
    }
    // Marks the cells whose character in the 15-character text is '1', then scores.
    void Mark(const std::string& cells, int32_t extraBalls = 0) {
        card.ClearMark();
        for (int32_t cell = 0; cell < 15; ++cell) {
            if (cells[static_cast<size_t>(cell)] != '1') continue;
            PBBall ball;
            Utility::ClassifyBallNumber(NumberAt(cell), 0, cell, ball);
            card.FillBallToCheck(ball);
        }
        card.CheckAllPattern(extraBalls);
    }
    std::string Mask(PatternID id) {
        return MathGameFeature_QLV003::ary_PBPayCombo()[static_cast<size_t>(id)].sPosition;
    }
};

std::string Union(const std::string& a, const std::string& b) {
    std::string out = a;
    for (size_t i = 0; i < out.size(); ++i)
        if (b[i] == '1') out[i] = '1';
    return out;
}

}  // namespace

TEST(QuenmoorPayTable, CodesComeFromTheMasksAndTheBonusSettingIsBall55) {
    const auto& table = MathGameFeature_QLV003::ary_PBPayCombo();
    ASSERT_EQ(table.size(), 16u);
    const int32_t codes[16] = {4681,  9362,  18724, 5393,  28679, 5977,  25814, 21845,
                               23405, 14043, 28086, 20284, 20348, 30167, 31599, 32767};
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(table[i].iPatternCode, codes[i]) << table[i].sName;
        // Every pattern comes after all the patterns it contains.
        for (size_t j = i + 1; j < 16; ++j)
            EXPECT_FALSE((table[i].iPatternCode & table[j].iPatternCode) == table[j].iPatternCode &&
                         table[i].iPatternCode != table[j].iPatternCode)
                << table[i].sName << " contains the later " << table[j].sName;
    }
    EXPECT_EQ(MathGameFeature_QLV003::iUnitBonusAvgPay(), 1066);
    EXPECT_EQ(MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT(), 5);
}

TEST(QuenmoorPatternCard, WonPatternsReduceToTheMaximalOnes) {
    CardFixture f(2);
    struct Case {
        std::string marks;
        std::vector<int32_t> won;
        int32_t units;
        bool bonus;
    } cases[] = {
        {Union(f.Mask(PatternID::TopOneLine), f.Mask(PatternID::TopTwoLine)), {10}, 100, false},
        {f.Mask(PatternID::SuperSquare), {14}, 400, true},
        {Union(f.Mask(PatternID::Pillar), f.Mask(PatternID::CenterOneLine)), {4, 1}, 11, false},
        {std::string(15, '1'), {15}, 1500, true},
        {"110000000000000", {}, 0, false},
    };
    for (const Case& c : cases) {
        f.Mark(c.marks);
        EXPECT_EQ(f.card.vec_iWonPatternID(), c.won) << c.marks;
        EXPECT_EQ(f.card.iTotalWon(), c.units * 2 * 100) << c.marks;
        EXPECT_EQ(f.card.HasBeenTriggerBonus(), c.bonus) << c.marks;
    }
    f.Mark(std::string(15, '1'));
    EXPECT_TRUE(f.card.vec_iPossiblePatternID().empty());
    EXPECT_EQ(f.card.iTotalPossible(), 0);
    EXPECT_TRUE(f.card.dExtraBallCredit().IsZero());
}

TEST(QuenmoorPatternCard, PossiblePatternsGainsAndCredit) {
    // The top line one cell short: 3 units possible, its missing cell's number gains 3.
    CardFixture f;
    std::string top = f.Mask(PatternID::TopOneLine);
    top[12] = '0';
    f.Mark(top);
    ASSERT_EQ(f.card.vec_iPossiblePatternID(), std::vector<int32_t>{2});
    EXPECT_EQ(f.card.vec_iPossiblePatternPos(), std::vector<int32_t>{12});
    EXPECT_EQ(f.card.iTotalPossible(), 300);
    EXPECT_EQ(f.card.ary_iBallPossibles()[static_cast<size_t>(NumberAt(12) - 1)], 3);
    // 300 / (90 * 30) = 0.1111 -> 0.111 (three places).
    EXPECT_EQ(f.card.dExtraBallCredit().ToString(), "0.111");

    // SuperSquare one short with the bonus untriggered: 400 + 1066 less the won lines inside it.
    std::string square = f.Mask(PatternID::SuperSquare);
    square[14] = '0';
    f.Mark(square);
    int32_t inside = 0;
    for (int32_t won : f.card.vec_iWonPatternID())
        inside += MathGameFeature_QLV003::ary_PBPayCombo()[static_cast<size_t>(won)].iPrize;
    // Won: the top line; possible through cell 14: the bottom line, Pillar, RailTwoLine and
    // SuperSquare, of which only SuperSquare is kept.
    EXPECT_EQ(f.card.vec_iWonPatternID(), std::vector<int32_t>{2});
    EXPECT_EQ(f.card.vec_iPossiblePatternID(), std::vector<int32_t>{14});
    EXPECT_EQ(inside, 3);
    EXPECT_EQ(f.card.ary_iBallPossibles()[static_cast<size_t>(NumberAt(14) - 1)], 400 + 1066 - 3);
    EXPECT_EQ(f.card.CheckBonusValue(), 1066 * 100);

    // Once SuperSquare is complete the blackout one short carries no bonus value.
    f.Mark(Union(f.Mask(PatternID::SuperSquare), "000000000000100"));
    ASSERT_TRUE(f.card.HasBeenTriggerBonus());
    EXPECT_EQ(f.card.CheckBonusValue(), 0);

    // From the twelfth extra ball on only wins are scored.
    f.Mark(top, 12);
    EXPECT_EQ(f.card.iTotalPossible(), 0);
    EXPECT_TRUE(f.card.dExtraBallCredit().IsZero());
    f.Mark(top, 11);
    // 300 / (90 * 19) = 0.17543 -> 0.175.
    EXPECT_EQ(f.card.dExtraBallCredit().ToString(), "0.175");
}

TEST(QuenmoorPatternCard, CreditRoundsToThreePlacesTiesToEven) {
    struct Case {
        int64_t perBet;
        int32_t rtp, n;
        const char* credit;
    } cases[] = {
        {20000, 90, 0, "7.407"},  // 7.4074
        {3300, 88, 6, "1.562"},   // 1.5625 exactly: the tie goes to the even digit
        {3500, 88, 6, "1.657"},   // 1.65719
        {100, 94, 29, "1.064"},   // 1.06383
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternBingoCard::CreditOf(c.perBet, c.rtp, c.n).ToString(), c.credit) << c.perBet;
}

// An extra ball scores again only the cards it marks: a card kept from an earlier count must show
// what a card scored afresh at the new count shows, and one the ball marked must not add its new
// gains onto the old ones.
TEST(QuenmoorPatternCard, ACardKeptAcrossExtraBallsShowsWhatAFreshScoringShows) {
    struct Case {
        std::string before, after;
        int32_t from, to;
    } cases[] = {
        {"110110110110100", "110110110110100", 1, 5},    // kept, priced at both
        {"110110110110100", "110110110110100", 11, 12},  // past the last priced ball: scored again
        {"110110110110100", "110110110110110", 1, 2},    // marked by the ball: scored again
        {"100100100100000", "100100100100000", 0, 3},    // kept from the deal
        {std::string(15, '1'), std::string(15, '1'), 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after + " from " + std::to_string(c.from) + " to " + std::to_string(c.to));
        int32_t bingos = 0;
        const Tormelis::MissionSystem::Event::Handler count([&](BingoProtocol::GameType) { ++bingos; });
        SpinResultData play;
        play.Bet = 2;
        DynamicDistributionWeighting rtp{90};
        std::vector<PatternBingoCard> kept;
        kept.emplace_back(play, rtp, MathGameFeature_QLV003::Table());
        std::vector<uint32_t> numbers;
        for (int32_t cell = 0; cell < 15; ++cell) numbers.push_back(static_cast<uint32_t>(NumberAt(cell)));
        kept[0].Init();
        kept[0].SetCardNumber(numbers);
        const auto mark = [](PatternBingoCard& card, const std::string& cells) {
            for (int32_t cell = 0; cell < 15; ++cell) {
                if (cells[static_cast<size_t>(cell)] != '1') continue;
                PBBall ball;
                Utility::ClassifyBallNumber(NumberAt(cell), 0, cell, ball);
                card.FillBallToCheck(ball);
            }
        };
        mark(kept[0], c.before);
        kept[0].CheckAllPattern(c.from);
        mark(kept[0], c.after);
        Tormelis::MissionSystem::_bingo().Add(count);
        const std::array<bool, 4> inPlay{true, false, false, false};
        const int32_t includeCover = PatternBingoCard::RescoreCards(kept, inPlay, 4, c.to);
        const int32_t keptBingos = std::exchange(bingos, 0);
        CardFixture fresh(2);
        fresh.Mark(c.after, c.to);
        Tormelis::MissionSystem::_bingo().Remove(count);
        const PatternBingoCard& a = kept[0];
        const PatternBingoCard& b = fresh.card;
        EXPECT_EQ(keptBingos, bingos);
        EXPECT_EQ(includeCover, b.iTotalPossibleIncludeCover());
        EXPECT_EQ(a.iTotalWon(), b.iTotalWon());
        EXPECT_EQ(a.iTotalPossible(), b.iTotalPossible());
        EXPECT_EQ(a.TotalPossibleNet(), b.TotalPossibleNet());
        EXPECT_EQ(a.dExtraBallCredit(), b.dExtraBallCredit());
        EXPECT_EQ(a.iExtraBallCredit(), b.iExtraBallCredit());
        EXPECT_EQ(a.CheckBonusValue(), b.CheckBonusValue());
        EXPECT_EQ(a.HasBeenTriggerBonus(), b.HasBeenTriggerBonus());
        EXPECT_EQ(a.vec_iWonPatternID(), b.vec_iWonPatternID());
        EXPECT_EQ(a.vec_iPossiblePatternID(), b.vec_iPossiblePatternID());
        // The gains a cleared scoring left read as 0, one by one and as the whole array.
        for (size_t n = 0; n < 60; ++n) EXPECT_EQ(a.BallGainAt(n), b.ary_iBallPossibles()[n]) << n;
        EXPECT_EQ(a.ary_iBallPossibles(), b.ary_iBallPossibles());
        EXPECT_EQ(a.ary_iCellPossible(), b.ary_iCellPossible());
    }
}

TEST(QuenmoorPatternCard, ScoringsWithoutAClearAddTheirGainsAndCellPays) {
    CardFixture once, twice;
    const std::string cells = "110110110110100";
    once.Mark(cells);
    twice.Mark(cells);
    twice.card.CheckAllPattern(0);
    for (size_t n = 0; n < 60; ++n) EXPECT_EQ(twice.card.BallGainAt(n), 2 * once.card.ary_iBallPossibles()[n]) << n;
    for (size_t c = 0; c < 15; ++c) EXPECT_EQ(twice.card.ary_iCellPossible()[c], 2 * once.card.ary_iCellPossible()[c]);
    EXPECT_NE(once.card.ary_iCellPossible(), (std::array<int32_t, 15>{}));
}
