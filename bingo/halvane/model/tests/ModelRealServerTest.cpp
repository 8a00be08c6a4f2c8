#include "bingo/base/BingoNotice.h"
#include "bingo/halvane/model/tests/ModelOverHost.h"

#include <gtest/gtest.h>

#include <string>

using namespace hmodeltest;

// Seeded rounds against the real Halvane server through the real host: the model's own scoring of
// the dealt balls agrees with the win the server pays, no round sells more than ten extra balls,
// every battle's levels add up to the battles' total, and the money the model shows is the
// host's after every round.
TEST_F(ModelOverHost, SeededRoundsOnTheRealServerAgreeWithTheModel) {
    OpenReal(1000000, 2);
    Recorder notes({20006, 20009, 20012, 20017, 20026, 20028, 21013});
    int32_t battles = 0, wilds = 0;
    for (int32_t round = 0; round < 40; ++round) {
        const std::string at = "round " + std::to_string(round);
        notes.seen.clear();
        PostRequest(10016);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); })) << at;
        ASSERT_EQ(model->vec_iNormalBall().size(), 30u) << at;
        EXPECT_EQ(model->QuerySumEachBallCardWon(29), model->iAllCardWon()) << at;
        PostRequest(10002);
        // Every extra ball on offer is bought; a wild one goes where the model proposes.
        while (model->bCanPlayExtraBall() && model->iCurrentExtraBallIdx() < 10) {
            const int32_t bought = notes.Count(20006) + notes.Count(20012) + notes.Count(20009);
            PostRequest(10008, 30 + model->iCurrentExtraBallIdx());
            ASSERT_TRUE(FramesUntil([&] {
                return notes.Count(20006) + notes.Count(20012) + notes.Count(20009) > bought;
            })) << at;
            if (model->bTriggerWildBall()) {
                ++wilds;
                const int32_t before = notes.Count(20006) + notes.Count(20012);
                PostRequest(10010, std::to_string(model->iWildBestPossibleCardID()) + "_" +
                                       std::to_string(model->iPossibleCandidate()));
                ASSERT_TRUE(FramesUntil([&] { return !model->bTriggerWildBall(); })) << at;
                (void)before;
            }
        }
        EXPECT_LE(model->iCurrentExtraBallIdx(), 10) << at;
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); })) << at;
        if (model->HasBonusGame()) {
            ++battles;
            int64_t levels = 0;
            for (int32_t card : model->GetBonusCardIDsSequence())
                for (const auto& level : *model->GetBonusResultSetByCardID(card)) levels += level->TotalWon();
            EXPECT_EQ(levels, model->Bonus()->iTotalBonusGameWon()) << at;
            // The server takes the round's win with the end of the battles.
            PostRequest(11001);
            ASSERT_TRUE(FramesUntil([&] { return notes.Saw(21013) && notes.Saw(20017); })) << at;
        } else if (!model->bHasBeenTakeWin()) {
            model->TakeWin();
            ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20017); })) << at;
        }
        EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit()) << at;
    }
    EXPECT_GT(battles, 0) << "the seed's rounds bring battles";
    EXPECT_GT(wilds, 0) << "the seed's rounds bring wild balls";
}

// The model's denominations are in cents (10 to 1000), the server's all 1.0: whichever is chosen,
// the credit the model shows stays the host's, and a round played after the change is paid from it.
TEST_F(ModelOverHost, ADenominationChangeLeavesTheCreditTheHostHolds) {
    constexpr int64_t kCredit = 1000060;
    OpenReal(kCredit, 31);
    Recorder notes({BingoNotice::DenomChanged, BingoNotice::UI_GameStart});
    ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    for (float denom : {10.0f, 500.0f, 25.0f, 1000.0f, 100.0f}) {
        const std::string at = "denomination " + std::to_string(denom);
        const int32_t before = notes.Count(BingoNotice::DenomChanged);
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, denom);
        ASSERT_TRUE(FramesUntil([&] { return notes.Count(BingoNotice::DenomChanged) > before; })) << at;
        EXPECT_EQ(static_cast<int64_t>(model->TotalCredit()), kCredit) << at;
        EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit()) << at;
    }
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, 10.0f);
    PostRequest(BingoNotice::Play);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(BingoNotice::UI_GameStart); }));
    EXPECT_EQ(host->TotalCredit(), kCredit - 40);
    EXPECT_EQ(static_cast<int64_t>(model->TotalCredit()), host->TotalCredit());
}
