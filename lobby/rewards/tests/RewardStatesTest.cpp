/*
 * Drives the piggy bank and big wheel modules against the fixture's server and checks what a
 * player would notice: module state, raised events, timer text, credit and dialogs. SetUp hooks
 * callbacks onto both event managers, and these write each update into vectors in order of
 * arrival. A test then changes the server's side with a play, a clock step or a fixed route, runs
 * one module request to its end and compares the module, the vectors and the server's credit.
 * Order matters throughout, since later steps build on the state that earlier requests left.
 */
#include "core/EventManager.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/Log.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/tests/RewardServerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace DS = Pellarine::Lobby::DataStruct;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::BigWheelUpdate;
using Common::Event::EventTable::PiggyBankUpdate;

class RewardStatesTest : public rewardtest::RewardServerFixture {
protected:
    void SetUp() override {
        RewardServerFixture::SetUp();
        // The update value is captured by copy, so one lambda body serves all five updates and
        // still records which one fired. The numbers in piggyEvents are these enum values cast to
        // int.
        for (PiggyBankUpdate update :
             {PiggyBankUpdate::OnPiggyBankStateResponse, PiggyBankUpdate::OnPiggyBankIconStateResponse,
              PiggyBankUpdate::OnPiggyBankGetMax, PiggyBankUpdate::OnSilverPigCountDown,
              PiggyBankUpdate::OnResetTempAddValue})
            EventManager::PiggyBankEvent()->AddCallback(
                update, EventCallback([this, update](const Common::Event::EventParam& param) {
                    piggyEvents.push_back(static_cast<int>(update));
                    // Keeps the first text that is not empty. The count-down may be raised again
                    // with other text before a test looks, and that must not replace it.
                    if (update == PiggyBankUpdate::OnSilverPigCountDown && silverText.empty())
                        silverText = (*param)[0].As<std::string>();
                }));
        for (BigWheelUpdate update :
             {BigWheelUpdate::OnBigWheelStateResponse, BigWheelUpdate::OnBigWheelIconStateResponse})
            EventManager::BigWheelEvent()->AddCallback(
                update, EventCallback([this, update](const Common::Event::EventParam& param) {
                    wheelEvents.push_back(static_cast<int>(update));
                    // The second element of this event's parameter is the flag that tells a plain
                    // state read (false) from the reply to an update command (true). The latest
                    // reply wins.
                    if (update == BigWheelUpdate::OnBigWheelStateResponse) playFlow = (*param)[1].As<bool>();
                }));
    }
    static PiggyBankModule& Piggy() { return GameModuleManager::Get<PiggyBankModule>(); }
    static BigWheelModule& Wheel() { return GameModuleManager::Get<BigWheelModule>(); }
    // Makes the request for a gold pig purchase and also stores the same purchase as pending, so a
    // later CheckUnfinishedPurchase() that returns false shows the module cleared it. The same
    // order id gives the same receipt and signature, which is how a test repeats an order.
    static DS::RewardService_UpdatePiggyBankState_Request Purchase(const std::string& order) {
        const std::string receipt =
            nlohmann::ordered_json{{"orderId", order}, {"productId", "com.pellarine.casino.goldpig"}}.dump();
        // The signature is the Base64 form of the SHA-1 hash of the exact receipt text. It has to
        // be computed from the dumped string that is sent, because any change in spacing or key
        // order gives another hash.
        const std::string signature =
            engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)));
        Piggy().SavePurchaseTemp(receipt, signature, 4, 3);
        DS::RewardService_UpdatePiggyBankState_Request request;
        request.piggyBankState.emplace();
        request.piggyBankState->state = 2;
        request.receipt = receipt;
        request.signature = signature;
        request.productIndex = 4;
        request.productType = 3;
        return request;
    }
    static DS::RewardService_UpdateBigWheelState_Request Command(int32_t state) {
        DS::RewardService_UpdateBigWheelState_Request request;
        request.bigWheelState.emplace();
        request.bigWheelState->state = state;
        return request;
    }

    // Filled by the callbacks from SetUp. The test framework builds a new fixture object for each
    // test, so these start empty every time.
    std::vector<int> piggyEvents, wheelEvents;
    std::string silverText;
    bool playFlow = false;
};

TEST_F(RewardStatesTest, ThePiggyBankModuleFollowsThePigsFromFillingToResetAndBreaking) {
    ASSERT_TRUE(Run(Piggy().GetPiggyBankState()));
    // One state request raises these four updates in this order. Comparing the whole vector also
    // fails on an extra or repeated event.
    EXPECT_EQ(piggyEvents, (std::vector<int>{6, 0, 1, 3}));
    EXPECT_EQ(Piggy().curSilverPigState, 0);
    EXPECT_FLOAT_EQ(Piggy().silverPigFeedback, 0.1f);

    Played("sample25", 1'000'000, 3);
    ASSERT_TRUE(Run(Piggy().GetPiggyBankState()));
    EXPECT_EQ(Piggy().curSilverPigState, 2);
    EXPECT_EQ(Piggy().curGoldPigState, 1);
    // 259200 seconds are three days of 86400, counted from the pinned clock.
    EXPECT_EQ(Piggy().silverPigEndTime, kPinned + 259200);
    // With the full 259200 seconds left the text is "3"; one second later 259199 / 86400 gives 2
    // whole days, so either text is right.
    EXPECT_TRUE(silverText == "2" || silverText == "3") << silverText;  // whole days while a day or more is left

    // Past its end time the full pig is reset by the same reply's handling.
    Call("_devserver/Clock", {{"advanceSeconds", 259200}});
    // The server's clock moves by an offset and the client's is set to an absolute time. Both must
    // land on the pig's end time, or the two sides would disagree on whether it has passed.
    TimerEx::SetServerTime(static_cast<double>(kPinned + 259200));
    ASSERT_TRUE(Run(Piggy().GetPiggyBankState()));
    // The reset is a request of its own that follows the state reply, so it may still be under way
    // when Run returns. The count of 1 also catches a reset sent twice.
    ASSERT_TRUE(Until([&] { return Requests("/Piggybank/ResetStatus") == 1 && Piggy().curSilverPigState == 0; }));
    EXPECT_EQ(Piggy().ResultData->piggyBankState->silverPigCoin, Piggy().ResultData->piggyBankState->silverPigMin);

    // A stored purchase is cleared once the server took it; the pig comes back empty.
    const int64_t credit = ServerCredit();
    // Read before the purchase, because ResultData holds the purchase's own reply afterwards.
    const int32_t gold = Piggy().ResultData->piggyBankState->goldPigCoin;
    ASSERT_TRUE(Run(Piggy().UpdatePiggyBankState(Purchase("order-1"))));
    ASSERT_EQ(Piggy().ResultData->piggyBankState->state, 3);
    EXPECT_EQ(Piggy().ResultData->piggyBankState->rewards, (std::vector<std::vector<int64_t>>{{2, 0, gold}}));
    EXPECT_FALSE(Piggy().CheckUnfinishedPurchase());
    EXPECT_EQ(ServerCredit(), credit + gold);
    EXPECT_EQ(Piggy().curGoldPigState, 0);

    // The same order again is refused for good: settled with a word to the player and forgotten,
    // so it is not sent and refused again at every opening of the bank.
    ASSERT_TRUE(Run(Piggy().UpdatePiggyBankState(Purchase("order-1"))));
    EXPECT_FALSE(Piggy().CheckUnfinishedPurchase());
    // The dialog may come some frames after the request ends, so it is waited for. The refusal
    // must neither log the player out nor pay the gold a second time.
    EXPECT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_FALSE(root_->IsDoForceLogout);
    EXPECT_EQ(ServerCredit(), credit + gold);
}

TEST_F(RewardStatesTest, TheTimerTextShowsWholeDaysOrAClock) {
    struct Case {
        int32_t seconds;
        const char* text;
        bool lessADay;
    };
    // The border lies at 86400 seconds: that shows "1", while 86399 is 23 * 3600 + 59 * 60 + 59
    // and shows a clock. 190000 holds two whole days and drops the remaining 17200 seconds. Coming
    // after the clock cases, it also checks that the flag falls back to false.
    for (const Case& c : {Case{86400, "1", false}, Case{86399, "23:59:59", true}, Case{59, "00:00:59", true},
                          Case{190000, "2", false}}) {
        EXPECT_EQ(Piggy().SetSilverPigTimerText(c.seconds), c.text);
        EXPECT_EQ(Piggy().isSilverPigLessADay, c.lessADay);
    }
}

TEST_F(RewardStatesTest, APendingPiggyPurchaseIsLoggedWithItsReceipt) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    Piggy().SavePurchaseTemp("receipt-77", "signature-77", 4, 3);
    EXPECT_TRUE(Piggy().CheckUnfinishedPurchase());
    EXPECT_TRUE(log.Contains("[PiggyBankModule]:有尚未完成交易的訂單receipt-77"));
    Piggy().ClearPiggyBankPurchaseTemp();
    // Without this the second check would find the message of the first call.
    log.Clear();
    EXPECT_FALSE(Piggy().CheckUnfinishedPurchase());
    EXPECT_FALSE(log.Contains("[PiggyBankModule]:"));
    engine::Log::SetConsoleEnabled(true);
}

TEST_F(RewardStatesTest, TheBigWheelModuleFillsItsStepSpinsAndCollects) {
    ASSERT_TRUE(Run(Wheel().GetBigWheelIconState()));
    EXPECT_EQ(wheelEvents, (std::vector<int>{1}));
    EXPECT_EQ(Wheel().ResultData()->bigWheelState->state, 1);
    EXPECT_FLOAT_EQ(Wheel().BetPercentage(), 0.0f);

    // Steps 40, 400, ...: 190 reach the first multiplier and fill 150 of the next 400.
    Played("Quenmoor", 190);
    ASSERT_TRUE(Run(Wheel().GetBigWheelState()));
    EXPECT_EQ(wheelEvents, (std::vector<int>{1, 0}));
    EXPECT_FALSE(playFlow);
    EXPECT_EQ(Wheel().ResultData()->bigWheelState->state, 2);
    EXPECT_EQ(Wheel().NextTargetBetAmount(), 400);
    EXPECT_EQ(Wheel().CurrentBetAmount(), 150);
    // The share is taken of the step being filled, not of everything bet: 190 - 40 = 150, and 150
    // / 400 = 0.375.
    EXPECT_FLOAT_EQ(Wheel().BetPercentage(), 0.375f);

    ASSERT_TRUE(Run(Wheel().UpdateBigWheelState(Command(3))));
    EXPECT_TRUE(playFlow);
    EXPECT_EQ(Wheel().ResultData()->bigWheelState->state, 4);
    // Read between the spin and the collect, so the rise checked below belongs to the collect
    // command.
    const int64_t credit = ServerCredit();
    ASSERT_TRUE(Run(Wheel().UpdateBigWheelState(Command(5))));
    EXPECT_EQ(Wheel().ResultData()->bigWheelState->state, 6);
    EXPECT_GT(ServerCredit(), credit);
}

TEST_F(RewardStatesTest, AWheelReplyWhoseIndicesDoNotFitTakesTheDataErrorPath) {
    // The usable reply the cases start from. With multipleIndex 1 the step to fill is entry 2 of
    // targetBetAmount, 300, which is why the empty-step case puts its zero there.
    const std::string good =
        R"({"state":2,"wheelScore":[10,20],"wheelMultiple":[1,2,3,5,10],"scoreIndex":1,"multipleIndex":1,)"
        R"("betAmount":300,"targetBetAmount":[100,400,300,400,500],"rewards":[]})";
    struct Case {
        const char* name;
        std::string wheel;
        bool usable;
    };
    // Swaps the first occurrence of a piece of text. The piece must be present: otherwise find
    // returns npos and replace throws.
    auto with = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Indices count from zero, so five multipliers allow 0 to 4 and two scores allow 0 and 1.
    // Index 5, and score index 2 on a spun wheel, are each one past the end.
    const Case cases[] = {
        {"as sent", good, true},
        {"multiplier index past the top", with(good, R"("multipleIndex":1)", R"("multipleIndex":5)"), false},
        {"no multiplier where the wheel may spin", with(good, R"("multipleIndex":1)", R"("multipleIndex":-1)"), false},
        {"four multipliers", with(good, "[1,2,3,5,10]", "[1,2,3,5]"), false},
        {"a spun wheel on its last segment", with(good, R"("state":2)", R"("state":4)"), true},
        {"a spun wheel stopping past its segments",
         with(with(good, R"("state":2)", R"("state":4)"), R"("scoreIndex":1)", R"("scoreIndex":2)"), false},
        {"an empty step to fill", with(good, "[100,400,300,400,500]", "[100,400,0,400,500]"), false},
        {"a negative state", with(good, R"("state":2)", R"("state":-3)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DS::RewardService_UpdateBigWheelState_Response reply;
        from_json(nlohmann::ordered_json::parse(R"({"retstatus":{"statuscode":1000},"bigWheelState":)" + c.wheel + "}"),
                  reply);
        EXPECT_EQ(BigWheelModule::IsUsable(reply), c.usable);
    }

    // Over the wire: the last good state stays, no event is raised, and the player is told.
    Route("/Bigwheel/GetStatus", R"({"retstatus":{"statuscode":1000,"statusMsg":"Success"},"bigWheelState":)" +
                                     with(good, R"("multipleIndex":1)", R"("multipleIndex":9)") + "}");
    StartServer();
    ASSERT_TRUE(Run(Wheel().GetBigWheelState()));
    // No good reply came earlier in this test, so the state that stays is the empty one.
    EXPECT_FALSE(Wheel().ResultData());
    EXPECT_TRUE(wheelEvents.empty());
    EXPECT_FALSE(DialogText().empty());
}

}  // namespace
