#include "bingo/common/math/BestCandidate.h"
#include "bingo/quenmoor/math/MathBaseObjectHasMaintainRate.h"
#include "bingo/quenmoor/math/MathDefine.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

using namespace MathDLL_QLV003;

namespace {
struct MathFixture {
    Rng::SeededRng rng{5};
    DynamicDistributionWeighting rtp{90};
    std::unique_ptr<Core::IMathBase> math = Core::MathObjectFactory::Create(1, rng, rtp, 90.0, -1, 1, 100, 200);

    void Play(std::vector<bool> picks, uint32_t bet) {
        auto& r = math->SpinResult();
        r.Bet = bet;
        r.CardAmount = static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
        r.SetPickCard(picks);
        math->ResetSeed();
        math->GetSpinResult();
    }

    // Every extra ball offered bought, the record checked after each ball.
    template <class Check>
    void BuyExtraBalls(Check&& check) {
        auto& r = math->SpinResult();
        for (int ball = 0; ball < 12 && r.HasExtraBall; ++ball) {
            r.HasWild = math->PickExtraBall();
            if (r.HasWild) {
                const auto remain = math->GetRemainBall();
                r.WildBallNumber = std::find(remain.begin(), remain.end(), r.PossibleCandidate) != remain.end()
                                       ? r.PossibleCandidate
                                       : remain.front();
            }
            math->CalculateExtraBallResult();
            check();
        }
        math->GameEnd();
    }
};

// The best number, its card and the summed gains are those a whole search over the cards in play
// gives, and each card result shows its card's figures.
void ExpectRecordAsCardsScore(Core::IMathBase& math) {
    const auto& r = math.SpinResult();
    const auto& m = static_cast<const MathBaseObjectHasMaintainRate&>(math);
    std::array<int32_t, 60> all{};
    uint64_t summed = 0;
    const BingoMath::BestCandidate best = BingoMath::FindBestCandidate(math.vec_cCards(), r.ary_PickCards, all, summed);
    EXPECT_EQ(m.ary_iAllPossible(), all);
    EXPECT_EQ(r.PossibleCandidate, best.number);
    EXPECT_EQ(r.PossibleCardID, best.cardId);
    for (size_t k = 0; k < 4; ++k) {
        if (!r.ary_PickCards[k]) continue;
        const auto& card = math.vec_cCards()[k];
        const auto& result = r.ary_clsCardResult[k];
        EXPECT_EQ(result.m_iID, static_cast<int32_t>(k));
        EXPECT_EQ(result.uiWon, static_cast<uint32_t>(card.iTotalWon()));
        EXPECT_EQ(result.m_uiPossible, static_cast<uint32_t>(card.iTotalPossible()));
        EXPECT_EQ(result.WonPatterns(), card.vec_iWonPatternID());
        EXPECT_EQ(result.dExtraBallCredit.Value(), card.dExtraBallCredit());
    }
}

// Every card in play scored at the last ball holds what scoring its marks afresh gives, whether
// the ball marked it or not.
void ExpectCardsAsScoredAfresh(Core::IMathBase& math) {
    const auto& m = static_cast<const MathBaseObjectHasMaintainRate&>(math);
    const int32_t n = m.iExtraBallCount();
    for (size_t k = 0; k < 4; ++k) {
        const auto& card = math.vec_cCards()[k];
        if (!math.SpinResult().ary_PickCards[k] || card.iMatchCount() < 4) continue;
        Data::PatternBingoCard fresh = card;
        fresh.ClearScore();
        fresh.CheckAllPattern(n);
        EXPECT_EQ(card.iTotalWon(), fresh.iTotalWon()) << "card " << k << " ball " << n;
        EXPECT_EQ(card.iTotalPossible(), fresh.iTotalPossible());
        EXPECT_EQ(card.iTotalPossibleIncludeCover(), fresh.iTotalPossibleIncludeCover());
        EXPECT_EQ(card.TotalPossibleNet(), fresh.TotalPossibleNet());
        EXPECT_EQ(card.dExtraBallCredit(), fresh.dExtraBallCredit());
        EXPECT_EQ(card.iExtraBallCredit(), fresh.iExtraBallCredit());
        EXPECT_EQ(card.ary_iBallPossibles(), fresh.ary_iBallPossibles());
        EXPECT_EQ(card.ary_iCellPossible(), fresh.ary_iCellPossible());
        EXPECT_EQ(card.vec_iWonPatternID(), fresh.vec_iWonPatternID());
        EXPECT_EQ(card.vec_iPossiblePatternPos(), fresh.vec_iPossiblePatternPos());
        EXPECT_EQ(card.HasBeenTriggerBonus(), fresh.HasBeenTriggerBonus());
    }
}
}  // namespace

// An extra ball scores again only the card it marks; the bet changed mid-round scores them all.
TEST(QuenmoorMathRound, EachExtraBallLeavesEveryCardAsAFreshScoringOfItsMarks) {
    MathFixture f;
    for (int round = 0; round < 60; ++round) {
        if (round % 7 == 0) f.math->GetChangeCardInfo();
        const bool all = round % 3 != 2;
        f.Play({all, true, all, true}, 1 + static_cast<uint32_t>(round % 2));
        int ball = 0;
        f.BuyExtraBalls([&] {
            ExpectCardsAsScoredAfresh(*f.math);
            ExpectRecordAsCardsScore(*f.math);
            if (round % 5 == 4 && ++ball == 3) f.math->SpinResult().Bet += 1;
        });
    }
}

TEST(QuenmoorMathRound, EachExtraBallLeavesTheBestNumberAndCardResultsAsTheCardsScore) {
    MathFixture f;
    for (int round = 0; round < 60; ++round) {
        if (round % 7 == 0) f.math->GetChangeCardInfo();
        const bool all = round % 3 != 2;
        f.Play({all, true, all, true}, 1 + static_cast<uint32_t>(round % 2));
        ExpectRecordAsCardsScore(*f.math);
        f.BuyExtraBalls([&] { ExpectRecordAsCardsScore(*f.math); });
    }
}

TEST(QuenmoorMathRound, ARestoredRoundWhoseCardsShareNumbersFindsItsBestNumberOverAllCards) {
    MathFixture f;
    auto& r = f.math->SpinResult();
    r.Bet = 1;
    r.CardAmount = 4;
    r.ary_PickCards.fill(true);
    // Card k holds 12c + 3k + row + 1 in column c; card 1 is dealt card 0's numbers.
    Data::udcGameInfo info(12);
    for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t cell = 0; cell < 15; ++cell)
            info.ary_iCardNumbers[k * 15 + cell] = 12 * (cell / 3) + 3 * (k == 1 ? 0 : k) + cell % 3 + 1;
    for (uint32_t b = 0; b < 60; ++b) info.ary_uiSelectedBalls[b] = b + 1;
    // Card 0's numbers but three, and eight of card 2's.
    std::vector<int32_t> dealt;
    for (uint32_t cell = 0; cell < 15; ++cell) {
        if (cell % 5 != 0) dealt.push_back(static_cast<int32_t>(info.ary_iCardNumbers[cell]));
        if (cell < 8) dealt.push_back(static_cast<int32_t>(info.ary_iCardNumbers[30 + cell]));
    }
    info.SetDealingBalls(dealt);
    info.GameState = GameNowState::GamePlaying;
    // The card results are the record's until the next ball.
    ASSERT_TRUE(f.math->RecoverData(info));
    r.HasExtraBall = true;
    f.BuyExtraBalls([&] { ExpectRecordAsCardsScore(*f.math); });
    EXPECT_EQ(f.math->vec_cCards()[0].iCode(), f.math->vec_cCards()[1].iCode());
}

// Every set of cards in play, changed from round to round: the deal and each extra ball leave the
// cards in play as fresh scorings and the record as they score, with the mega-bingo pay on the
// deal's results of the cards in play that won the whole card; the cards out of play keep theirs.
// Taking other cards into play mid-round rescores them all.
TEST(QuenmoorMathRound, EverySetOfCardsInPlayPlaysAsItsCardsScore) {
    MathFixture f;
    for (int round = 0; round < 90; ++round) {
        if (round % 11 == 0) f.math->GetChangeCardInfo();
        const uint32_t set = 1 + static_cast<uint32_t>(round * 7) % 15;
        std::array<int32_t, 4> codesOut{};
        for (size_t k = 0; k < 4; ++k) codesOut[k] = f.math->vec_cCards()[k].iCode();
        f.Play({(set & 1) != 0, (set & 2) != 0, (set & 4) != 0, (set & 8) != 0}, 1 + static_cast<uint32_t>(round % 3));
        const auto& r = f.math->SpinResult();
        ExpectCardsAsScoredAfresh(*f.math);
        ExpectRecordAsCardsScore(*f.math);
        for (size_t k = 0; k < 4; ++k) {
            const auto& card = f.math->vec_cCards()[k];
            if ((set >> k & 1) == 0) {
                EXPECT_EQ(card.iCode(), codesOut[k]) << "round " << round << " card " << k;
                continue;
            }
            const uint32_t mega = card.HasWonBingo() ? MathDefine::MEGA_BINGO_MULTIPLIER * r.Bet * 100 : 0;
            EXPECT_EQ(r.ary_clsCardResult[k].ary_uiExtraWon[1], mega) << "round " << round << " card " << k;
        }
        // Some rounds take other cards into play after their second extra ball.
        int ball = 0;
        f.BuyExtraBalls([&] {
            ExpectCardsAsScoredAfresh(*f.math);
            ExpectRecordAsCardsScore(*f.math);
            if (round % 4 == 3 && ++ball == 2) {
                const uint32_t other = set == 15 ? 5 : set | (set + 1);
                f.math->SpinResult().SetPickCard(
                    {(other & 1) != 0, (other & 2) != 0, (other & 4) != 0, (other & 8) != 0});
            }
        });
    }
}

// A deal clears every extra win of the results written since the last one, whichever entries
// hold one, beside results written with none (whose clear is skipped).
TEST(QuenmoorMathRound, ADealClearsEveryExtraWinOfTheResultsWritten) {
    struct Case {
        const char* name;
        std::vector<size_t> entries;
    };
    const std::vector<Case> cases{{"none", {}},
                                  {"the mega bingo's", {1}},
                                  {"the first and the last", {0, 15}},
                                  {"every one", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}};
    Data::SpinResultData r;
    for (const Case& c : cases) {
        // Card 2's result is written with no extra win.
        for (size_t k = 0; k < 4; ++k) {
            auto& result = r.ResultToWrite(k);
            if (k != 2)
                for (size_t e : c.entries) result.ary_uiExtraWon[e] = static_cast<uint32_t>(100 * (e + 1) + k);
            result.m_ary_bBonusGame[k % 2] = true;
        }
        r.ClearForDeal();
        for (size_t k = 0; k < 4; ++k) {
            const auto& result = r.ary_clsCardResult[k];
            EXPECT_EQ(result.ary_uiExtraWon, (std::array<uint32_t, 16>{})) << c.name << ", card " << k;
            EXPECT_EQ(result.m_ary_bBonusGame, (std::array<bool, 2>{})) << c.name << ", card " << k;
        }
    }
}

TEST(QuenmoorMathRound, CardsNotInPlayAreLeftAloneAndTotalsComeFromCardsInPlay) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    f.Play({true, true, true, true}, 1);
    const int32_t won0 = f.math->vec_cCards()[0].iTotalWon();
    const int32_t code0 = f.math->vec_cCards()[0].iCode();
    for (int round = 0; round < 30; ++round) {
        f.Play({false, false, true, false}, 2);
        const auto& r = f.math->SpinResult();
        EXPECT_EQ(f.math->vec_cCards()[0].iTotalWon(), won0);
        EXPECT_EQ(f.math->vec_cCards()[0].iCode(), code0);
        EXPECT_EQ(r.ary_clsCardResult[2].uiWon, static_cast<uint32_t>(f.math->vec_cCards()[2].iTotalWon()));
        EXPECT_EQ(r.uiExtraballCredit % 100, 0u);
        EXPECT_EQ(r.HasExtraBall, r.ary_clsCardResult[2].m_uiPossible >= 2u * 8 * 100);
        for (int32_t id : r.ary_TriggerBonusCardIDs()) EXPECT_EQ(id, 2);
    }
}

TEST(QuenmoorMathRound, TwelveExtraBallsThenNothingMore) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    for (int round = 0; round < 40; ++round) {
        f.Play({true, true, true, true}, 1);
        auto& r = f.math->SpinResult();
        ASSERT_EQ(r.vec_iDealingBall.size(), 30u);
        std::set<int32_t> drawn(r.vec_iDealingBall.begin(), r.vec_iDealingBall.end());
        for (int ball = 0; ball < 12; ++ball) {
            const bool wild = f.math->PickExtraBall();
            if (wild) {
                // The player picks the lowest ball still undrawn.
                auto remain = f.math->GetRemainBall();
                ASSERT_FALSE(remain.empty());
                r.HasWild = true;
                r.WildBallNumber = *std::min_element(remain.begin(), remain.end());
            } else {
                r.HasWild = false;
                ASSERT_EQ(drawn.count(f.math->NextExtraBallNumber()), 0u) << "an extra ball came twice";
            }
            f.math->CalculateExtraBallResult();
            ASSERT_EQ(r.vec_iDealingBall.size(), 31u + static_cast<size_t>(ball));
            drawn.insert(r.vec_iDealingBall.back());
            ASSERT_EQ(drawn.size(), 31u + static_cast<size_t>(ball));
        }
        // After the twelfth ball nothing is possible, so nothing is priced.
        EXPECT_EQ(r.uiExtraballCredit, 0u);
        EXPECT_EQ(f.math->GetRemainBall().size(), 18u);
        f.math->GameEnd();
    }
}

// A deal marks the cells its dealer dealt: each card in play shows the marks of its numbers among
// the balls in play, one by one, after deals of every pick of cards (a change of cards between).
TEST(QuenmoorMathRound, ADealMarksEachCardsNumbersAmongTheBallsInPlay) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    for (int round = 0; round < 120; ++round) {
        if (round % 40 == 39) f.math->GetChangeCardInfo();
        const std::vector<bool> picks{round % 5 != 1, round % 3 != 2, true, round % 4 != 3};
        f.Play(picks, 1 + static_cast<uint32_t>(round % 2));
        const auto& balls = f.math->SpinResult().vec_iDealingBall;
        ASSERT_EQ(balls.size(), 30u);
        for (size_t k = 0; k < 4; ++k) {
            if (!picks[k]) continue;
            const auto& card = f.math->vec_cCards()[k];
            int32_t code = 0, matches = 0;
            for (size_t c = 0; c < 15; ++c)
                if (std::find(balls.begin(), balls.end(), card.ary_iCardNumber()[c]) != balls.end()) {
                    code |= 1 << (14 - c);
                    ++matches;
                }
            EXPECT_EQ(card.iCode(), code) << "round " << round << " card " << k;
            EXPECT_EQ(card.iMatchCount(), matches) << "round " << round << " card " << k;
        }
    }
}

// A deal's record shows its cards' figures as the card-result step reads them: the offer from any
// card in play, the bonus cards in card order, the mega bingo, and the price from the summed gains
// with the cards one ball short of the bonus, over picks, bets and a change of cards.
TEST(QuenmoorMathRound, ADealsRecordShowsItsCardsFigures) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    const PayTable& pay = MathGameFeature_QLV003::Table();
    int bonusShortDeals = 0, triggeredDeals = 0, offeredDeals = 0;
    for (int round = 0; round < 3000; ++round) {
        if (round % 500 == 499) f.math->GetChangeCardInfo();
        const std::vector<bool> picks{round % 5 != 1, round % 3 != 2, true, round % 4 != 3};
        const uint32_t bet = 1 + static_cast<uint32_t>(round % 3);
        f.Play(picks, bet);
        const auto& r = f.math->SpinResult();
        bool offers = false;
        int64_t sum = 0;
        int32_t bonusCards = 0;
        engine::Decimal total;
        std::vector<int32_t> triggered;
        for (size_t k = 0; k < 4; ++k) {
            const uint32_t mega = r.ary_clsCardResult[k].ary_uiExtraWon[1];
            if (!picks[k]) {
                EXPECT_EQ(mega, 0u) << "round " << round << " card " << k;
                continue;
            }
            const auto& card = f.math->vec_cCards()[k];
            offers = offers ||
                     int64_t{card.iTotalPossible()} >= int64_t{bet} * MathGameFeature_QLV003::iCardPossible() * 100;
            sum += card.iTotalPossibleIncludeCover();
            bonusCards += card.CheckBonusValue() > 0;
            if (!card.dExtraBallCredit().IsZero()) total += card.dExtraBallCredit();
            if (card.HasBeenTriggerBonus()) triggered.push_back(static_cast<int32_t>(k));
            EXPECT_EQ(mega, card.HasWonBingo() ? MathDefine::MEGA_BINGO_MULTIPLIER * bet * 100 : 0u)
                << "round " << round << " card " << k;
            EXPECT_EQ(r.ary_clsCardResult[k].uiWon, static_cast<uint32_t>(card.iTotalWon())) << "round " << round;
        }
        EXPECT_EQ(r.HasExtraBall, offers) << "round " << round;
        EXPECT_EQ(r.m_vec_TriggerBonusCardIDs, triggered) << "round " << round;
        EXPECT_EQ(r.HasBonusGame, !triggered.empty()) << "round " << round;
        const auto price =
            MathBaseObjectHasMaintainRate::PriceOf(sum, bonusCards, pay.unitBonusAvgPay, total, 0, 90, bet);
        EXPECT_EQ(r.uiExtraballCredit, price.price.uiExtraballCredit) << "round " << round;
        bonusShortDeals += bonusCards > 0;
        triggeredDeals += !triggered.empty();
        offeredDeals += offers;
    }
    EXPECT_GT(bonusShortDeals, 0);
    EXPECT_GT(triggeredDeals, 0);
    EXPECT_GT(offeredDeals, 0);
}

// A deal puts the pool's fill and sorting off to its first extra ball: rounds whose pool is read
// at the deal (as it was once done) and rounds that leave it, some of them for rounds on end that
// buy nothing, draw, price and pay alike, ball by ball.
TEST(QuenmoorMathRound, APutOffPoolSortingDrawsAsOneDoneAtTheDeal) {
    MathFixture eager, lazy;
    eager.math->GetChangeCardInfo();
    lazy.math->GetChangeCardInfo();
    auto& eagerMath = static_cast<MathBaseObjectHasMaintainRate&>(*eager.math);
    for (int round = 0; round < 80; ++round) {
        const bool all = round % 4 != 3;
        eager.Play({all, true, true, all}, 1 + static_cast<uint32_t>(round % 3));
        lazy.Play({all, true, true, all}, 1 + static_cast<uint32_t>(round % 3));
        (void)eagerMath.Manager();
        const auto dealt = eagerMath.Dealer().DealtExtraBalls();
        ASSERT_EQ(eagerMath.Manager().Pool(), std::vector<int32_t>(dealt.begin(), dealt.end())) << "round " << round;
        if (round % 7 >= 4) continue;
        std::vector<std::pair<int32_t, uint32_t>> eagerBalls, lazyBalls;
        eager.BuyExtraBalls([&] {
            const auto& r = eager.math->SpinResult();
            eagerBalls.emplace_back(r.vec_iDealingBall.back(), r.uiExtraballCredit);
        });
        lazy.BuyExtraBalls([&] {
            const auto& r = lazy.math->SpinResult();
            lazyBalls.emplace_back(r.vec_iDealingBall.back(), r.uiExtraballCredit);
        });
        ASSERT_EQ(eagerBalls, lazyBalls) << "round " << round;
        int64_t eagerWon = 0, lazyWon = 0;
        for (const auto& card : eager.math->SpinResult().ary_clsCardResult) eagerWon += card.uiWon;
        for (const auto& card : lazy.math->SpinResult().ary_clsCardResult) lazyWon += card.uiWon;
        EXPECT_EQ(eagerWon, lazyWon) << "round " << round;
    }
}

// After the deal and every extra ball the record's price is the maintain-rate price of the cards'
// figures, worked out whole in decimal: among them balls no card has a credit for, which cost
// nothing.
TEST(QuenmoorMathRound, EveryPriceIsTheWholeDecimalPriceOfTheCardsFigures) {
    MathFixture f;
    f.math->GetChangeCardInfo();
    const PayTable& pay = MathGameFeature_QLV003::Table();
    int freeOfCredit = 0;
    auto expectPrice = [&] {
        const auto& m = static_cast<const MathBaseObjectHasMaintainRate&>(*f.math);
        const auto& r = f.math->SpinResult();
        const int32_t n = m.iExtraBallCount();
        if (n > 11) return;
        int64_t sum = 0;
        int32_t bonusCards = 0;
        engine::Decimal total;
        for (size_t k = 0; k < 4; ++k) {
            if (!r.ary_PickCards[k]) continue;
            const auto& card = f.math->vec_cCards()[k];
            sum += card.iTotalPossibleIncludeCover();
            bonusCards += card.CheckBonusValue() > 0;
            if (!card.dExtraBallCredit().IsZero()) total += card.dExtraBallCredit();
        }
        const auto price =
            MathBaseObjectHasMaintainRate::PriceOf(sum, bonusCards, pay.unitBonusAvgPay, total, n, 90, r.Bet);
        freeOfCredit += !MathBaseObjectHasMaintainRate::PricedFromGains(sum, bonusCards) && total.IsZero();
        EXPECT_EQ(r.uiExtraballCredit, price.price.uiExtraballCredit) << n;
        EXPECT_EQ(r.dExtraballCreditTrue(), price.price.dExtraballCreditTrue) << n;
    };
    for (int round = 0; round < 300; ++round) {
        const bool all = round % 3 != 2;
        f.Play({all, true, all, true}, 1 + static_cast<uint32_t>(round % 4));
        expectPrice();
        f.BuyExtraBalls(expectPrice);
    }
    EXPECT_GT(freeOfCredit, 0);
}
