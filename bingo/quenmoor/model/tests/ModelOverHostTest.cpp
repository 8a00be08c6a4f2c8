#include "bingo/base/BingoNotice.h"
#include "bingo/quenmoor/model/tests/ModelOverHostFixture.h"

using qmodeltest::ModelOverHost;
using qmodeltest::Recorder;
using RIZori::Quenmoor::PatternBingoManager;

TEST_F(ModelOverHost, InsufficientCreditDealsNothingAndWarnsThePlayer) {
    Recorder recorder{20000, 20028};
    Open(5);  // bet 10 on four cards costs 40
    const auto cards = model->ary_uiCardNumber();
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20000); }));
    EXPECT_TRUE(recorder.Saw(20000, PatternBingoManager::kWarningInsufficientCredit));
    EXPECT_FALSE(recorder.Saw(20028));
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    EXPECT_TRUE(model->vec_iNormalBall().empty());
    EXPECT_EQ(model->ary_uiCardNumber(), cards);
    EXPECT_EQ(host->TotalCredit(), 5);
    ASSERT_TRUE(
        host->withGame([](auto* game) { return dynamic_cast<Tormelis::Quenmoor::Quenmoor*>(game) != nullptr; }));
    EXPECT_TRUE(WithMath([](auto& math) { return math.SpinResult().vec_iDealingBall.empty(); }));
}

TEST_F(ModelOverHost, CardDownPlaysAndChargesTheCardsLeftInPlay) {
    Recorder recorder{20028, 20026, 20000};
    Open(10000);
    PostRequest(10006);  // four cards down to three: card 3 leaves play
    EXPECT_EQ(model->iCardCount(), 3);
    EXPECT_FALSE(model->ary_bSelectedCards()[3]);
    PostRequest(10002);
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20028); }));
    EXPECT_EQ(model->vec_iNormalBall().size(), 30u);
    const auto picks = WithMath([](auto& math) { return math.SpinResult().ary_PickCards; });
    EXPECT_EQ(std::vector<bool>(picks.begin(), picks.end()), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(host->TotalCredit(), 10000 - 3 * 10);
    // The model's own scoring of the cards offers an extra ball exactly when the math does.
    EXPECT_EQ(model->bCanPlayExtraBall(), WithMath([](auto& math) { return math.SpinResult().HasExtraBall; }));
    // The round closes with game end; its win is paid there, and a later take-win sends nothing.
    const int32_t won = model->iAllWon();
    PostRequest(10017);
    ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20026); }));
    EXPECT_TRUE(model->bHasBeenTakeWin());
    model->TakeWin();
    for (int i = 0; i < 5; ++i) Frame();
    if (!WithMath([](auto& math) { return math.SpinResult().HasBonusGame; })) {
        EXPECT_EQ(host->TotalCredit(), 10000 - 30 + won);
    }
    PostRequest(10007);  // all cards: the four come back into play
    EXPECT_EQ(model->iCardCount(), 4);
    EXPECT_TRUE(model->ary_bSelectedCards()[3]);
}

TEST_F(ModelOverHost, MalformedWildChoiceAndLostAnswersDoNotHoldTheRound) {
    Recorder recorder{20000, 20006, 20009, 20010, 20012, 20026, 20028};
    Open(100000);
    // The round's end is answered before the next play is asked for: a play asked for while the
    // game end is still on its way is refused, and the rounds would no longer follow the seed.
    const auto endRound = [&] {
        const int32_t ends = recorder.Count(20026);
        PostRequest(10017);
        return FramesUntil([&] { return recorder.Count(20026) > ends; });
    };
    // Plays rounds, buying extra balls, until one offers a wild ball.
    const auto untilWildBall = [&] {
        for (int round = 0; round < 300; ++round) {
            PostRequest(10002);
            PostRequest(10018);
            if (!FramesUntil([&] { return !model->bIsSendPlayRequesetToServer(); })) return false;
            for (int32_t p = 30; p < 42 && model->bCanPlayExtraBall(); ++p) {
                const size_t before = recorder.seen.size();
                PostRequest(10008, p);
                if (!FramesUntil([&] { return recorder.seen.size() > before || model->bTriggerWildBall(); }))
                    return false;
                if (model->bTriggerWildBall()) return true;
            }
            if (!endRound()) return false;
        }
        return false;
    };
    ASSERT_TRUE(untilWildBall()) << "no wild ball came";
    // A number already drawn: the server refuses, and the choice may be made again.
    const int32_t drawn = model->vec_iNormalBall().front();
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::SetWildBall, "0_" + std::to_string(drawn));
    ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20000, PatternBingoManager::kWarningRequestRefused); }));
    EXPECT_FALSE(model->bIsSendSetWildBallPacketToServer());
    const int32_t allowed = WithMath([](auto& math) { return math.GetRemainBall().front(); });
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::SetWildBall,
                                                      "0_" + std::to_string(allowed));
    ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20010, allowed); }));

    // A text that names no card and number takes the wild ball's one choice and sends nothing,
    // so a choice after it is refused too; the wait for an answer then frees the choice again.
    ASSERT_TRUE(endRound());
    ASSERT_TRUE(untilWildBall()) << "no second wild ball came";
    for (const char* text : {"2", "x_7", "1_", "9_5", "0_61"}) {
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::SetWildBall, std::string(text));
        EXPECT_TRUE(model->bIsSendSetWildBallPacketToServer()) << text;
    }
    const int32_t set = recorder.Count(20010);
    const int32_t free = WithMath([](auto& math) { return math.GetRemainBall().front(); });
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::SetWildBall, "0_" + std::to_string(free));
    for (int i = 0; i < PatternBingoManager::kAnswerFrames; ++i) Frame();
    EXPECT_EQ(recorder.Count(20010), set);
    EXPECT_TRUE(model->bTriggerWildBall());
    EXPECT_FALSE(model->bIsSendSetWildBallPacketToServer());
    EXPECT_TRUE(recorder.Saw(20000, PatternBingoManager::kWarningNoAnswer));
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::SetWildBall, "0_" + std::to_string(free));
    ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20010, free); }));

    // A play whose answer never comes (the host is asked for a game type that is no title, so it
    // has no game to hand the play to): after the wait the pending play is dropped with a warning
    // and the next play may be asked for.
    ASSERT_TRUE(endRound());
    EXPECT_THROW(
        host->SetGame(
            BingoProtocol::GameType::ALL_GAME, 1, 100000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {}),
        NotSupportedException);
    PostRequest(10002);
    PostRequest(10018);
    ASSERT_TRUE(model->bIsSendPlayRequesetToServer());
    for (int i = 0; i < PatternBingoManager::kAnswerFrames - 1; ++i) model->Update();
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    model->Update();
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    EXPECT_TRUE(recorder.Saw(20000, PatternBingoManager::kWarningNoAnswer));
}

TEST_F(ModelOverHost, ReleasedModelLeavesTheNotificationCentre) {
    Open(100);
    ASSERT_TRUE(PBNotificationCenter::Instance().HasReceivers(10018));
    PatternBingoManager::Instance().Free();
    EXPECT_FALSE(PatternBingoManager::HasInstance());
    EXPECT_FALSE(PBNotificationCenter::Instance().HasReceivers(10018));
    PBNotificationCenter::Instance().PostNotification(nullptr, 10018);  // reaches no released model
}

TEST_F(ModelOverHost, ExtraBallOfferFollowsTheCardsRoundAfterRound) {
    Recorder recorder{20028, 20026};
    Open(1000000);
    int offered = 0;
    for (int round = 0; round < 40; ++round) {
        const size_t plays =
            std::count_if(recorder.seen.begin(), recorder.seen.end(), [](auto& s) { return s.first == 20028; });
        PostRequest(10002);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] {
            return static_cast<size_t>(std::count_if(recorder.seen.begin(), recorder.seen.end(),
                                                     [](auto& s) { return s.first == 20028; })) > plays;
        }));
        const bool offer = WithMath([](auto& math) { return math.SpinResult().HasExtraBall; });
        ASSERT_EQ(model->bCanPlayExtraBall(), offer) << "round " << round;
        offered += offer;
        const size_t ends = recorder.seen.size();
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() > ends; }));
    }
    EXPECT_GT(offered, 0);
}

// A credit past what 32 bits hold goes through the wire, the server and the model whole: the
// stake comes off it and the round's win goes onto it, and host, server and model agree.
TEST_F(ModelOverHost, CreditAbove32BitsGoesThroughARoundWhole) {
    for (const int64_t credit : {int64_t{2147483648} + 5, int64_t{4294967296} + 7, int64_t{5000000000000} + 3}) {
        SCOPED_TRACE(credit);
        Recorder recorder{20028, 20026};
        Open(credit);
        EXPECT_EQ(model->TotalCredit(), static_cast<uint64_t>(credit));
        EXPECT_EQ(model->Money(), static_cast<uint64_t>(credit));
        PostRequest(10002);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20028); }));
        EXPECT_EQ(host->TotalCredit(), credit - 40);
        EXPECT_EQ(model->TotalCredit(), static_cast<uint64_t>(credit - 40));
        EXPECT_EQ(model->Money(), static_cast<uint64_t>(credit - 40));
        const bool bonus = WithMath([](auto& math) { return math.SpinResult().HasBonusGame; });
        const int64_t won = model->iAllWon();
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return recorder.Saw(20026); }));
        if (!bonus) {
            EXPECT_EQ(host->TotalCredit(), credit - 40 + won);
            EXPECT_EQ(model->TotalCredit(), static_cast<uint64_t>(credit - 40 + won));
        }
        EXPECT_EQ(host->withGame([](auto* game) { return game->TotalCredit(); }), model->TotalCredit());
        PatternBingoManager::Instance().Free();
    }
}
