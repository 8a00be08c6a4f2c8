/*
 * Plays a BalanceProxy through bet steps, card bets, wins and shortfalls against a lobby made of
 * lambdas. Those lambdas read fixture members, so a test changes the lobby's credit or bet ceiling
 * by plain assignment. The proxy arrives by injection into a bus listener, which logs each message
 * it hears as a word. SetUp registers the callbacks, loads the game, fills the bet and line
 * options and empties the log last, so a test compares just the messages it caused.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/tests/SlotSceneFixture.h"

namespace BalanceFixture {

struct BetWatcher {
    std::shared_ptr<Korvane::Slot::BalanceProxy> balanceProxy;
    std::vector<std::string> heard;
    void OnBet() { heard.push_back("bet"); }
    void OnCombination() { heard.push_back("combination"); }
    void OnShort() { heard.push_back("short"); }
};

}  // namespace BalanceFixture

using namespace BalanceFixture;

ENGINE_TYPE(BalanceFixture::BetWatcher, "BalanceFixture.BetWatcher") {
    using Korvane::Slot::BalanceProxyEvent;
    type.Field("balanceProxy", &BetWatcher::balanceProxy, {{"inject"}})
        .Method("OnBet", &BetWatcher::OnBet, {MessageListenerAttribute(BalanceProxyEvent::ON_BET_CHANGE)})
        .Method("OnCombination", &BetWatcher::OnCombination,
                {MessageListenerAttribute(BalanceProxyEvent::ON_PLAYER_BET_COMBINATION_CHANGE)})
        .Method("OnShort", &BetWatcher::OnShort,
                {MessageListenerAttribute(BalanceProxyEvent::ON_INSUFFICIENT_BALANCE)});
}

namespace {

class BalanceProxyTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        GameBridge* bridge = GameBridge::Instance();
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                // The event is tested before the argument is unpacked, so updates of other kinds
                // are neither read nor recorded.
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_CREDIT_CHANGE)
                    reported.push_back(args.at(0).As<int64_t>());
            },
            [this] { return credit; });
        bridge->RegisterGetMaxBetIdCallBack([this] { return maxBetId; });
        Korvane::Slot::SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();
        Injector::Inject(&watcher);
        Shared<IListener>()->AddListener(&watcher);
        balance = watcher.balanceProxy;
        // Level numbers deliberately differ from bet order: level 2 holds the smallest bet, so
        // stepping by level number and stepping by bet size give different results.
        engine::OrderedMap<int32_t, int32_t> options;
        options.Add(1, 100);
        options.Add(2, 50);
        options.Add(3, 200);
        balance->SetBetOptions(options, 1);
        balance->SetLineWayInfoOption(
            {Korvane::Protocol::LineWayInfo{20, 10, "none"}, Korvane::Protocol::LineWayInfo{25, 25, "none"}});
        watcher.heard.clear();
    }
    // The fixture lets go of its two references before the base class tears the scene down.
    void TearDown() override {
        balance.reset();
        watcher.balanceProxy.reset();
        SlotSceneFixture::TearDown();
    }

    BetWatcher watcher;
    std::shared_ptr<Korvane::Slot::BalanceProxy> balance;
    int64_t credit = 10'000;
    int32_t maxBetId = 2;
    std::vector<int64_t> reported;
};

// In the first row levels 2 and 1 are in reach. Level 1, with bet 100, is the top of them, so a
// step up wraps to level 2 with bet 50.
TEST_F(BalanceProxyTest, StepsWrapOverTheLobbysMaximumBetIdHeldToTheOptionsOffered) {
    struct Case {
        int32_t maxBetId;
        int32_t from;
        bool up;
        int32_t to;
    } cases[] = {
        // Bet order 50, 100, 200: levels 2, 1, 3.
        {2, 1, true, 2},
        {2, 2, true, 1},
        {2, 2, false, 1},
        {2, 1, false, 2},
        {3, 1, true, 3},
        {3, 3, true, 2},
        {3, 2, false, 3},
        {0, 1, true, 3},
        {0, 3, true, 2},  // no ceiling from the lobby: every
                          // option
        {9, 3, true, 2},
        {9, 2, false, 3},  // a ceiling past the options: every option
        {2, 3, true, 1},   // from a level past the ceiling the step wraps back into range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxBetId << " from " << c.from << (c.up ? " up" : " down"));
        // Assigned ahead of the step, so the registered callback already returns this row's
        // ceiling when asked.
        maxBetId = c.maxBetId;
        balance->ChangeBet(c.from);
        c.up ? balance->IncreaseBetLevel() : balance->DecreaseBetLevel();
        EXPECT_EQ(balance->betLevel, c.to);
    }
}

TEST_F(BalanceProxyTest, ChangingTheBetAnnouncesItAndOnlyARealChangeMovesTheCombination) {
    EXPECT_EQ(balance->Bet(), 100);
    EXPECT_EQ(balance->TotalBet(), 2500);
    // Level 1 is already in use: the bet is announced again, but no combination message follows.
    balance->ChangeBet(1);
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"bet"}));
    balance->ChangeBet(42);  // not offered: the smallest bet
    EXPECT_EQ(balance->betLevel, 2);
    EXPECT_EQ(balance->Bet(), 50);
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"bet", "combination", "bet"}));

    balance->UseCardBet(3);
    EXPECT_EQ(balance->Bet(), 200);
    balance->UseCardBet(1);  // a second card: the level to return to is still the player's
    EXPECT_EQ(balance->beforeUsingCardBetLevel, 2);
    balance->ResumeBetFromCardBet();
    EXPECT_EQ(balance->betLevel, 2);
    // A value of -1 means no card bet is active and there is no level to return to.
    EXPECT_EQ(balance->beforeUsingCardBetLevel, -1);

    // A new bet or line choice keeps the last round's win until the next round writes its own.
    balance->SetWin(700);
    balance->ChangeBet(3);
    // The shift ends on the first line entry, whose payment is 10, and the data shared with the
    // lobby follows.
    balance->ChangeLineWayInfo(-5);
    EXPECT_EQ(balance->LineWayInfo()->lineWayPayment, 10);
    EXPECT_EQ(balance->slotAgentProxy->GameToLobbyData().gameLineWayPayment, 10);
    EXPECT_EQ(balance->Win(), 700);
    // A denomination of zero is held to 1.
    balance->SetDenom(0);
    EXPECT_EQ(balance->denom, 1);
}

TEST_F(BalanceProxyTest, TheCreditIsTheLobbysAndWinsAndShortfallsAreReported) {
    balance->SetDenom(2);
    balance->SetWin(300);
    balance->TakeWin();
    // The win is multiplied by the denomination: 10'000 + 300 * 2 = 10'600.
    EXPECT_EQ(reported, (std::vector<int64_t>{10'600}));

    // One credit below the total of 100 * 25; the denomination of 2 does not enter the total bet.
    credit = 2499;  // total bet 2500
    EXPECT_FALSE(balance->IsCreditEnough());
    EXPECT_EQ(watcher.heard.back(), "short");
    credit = 2500;
    EXPECT_TRUE(balance->IsCreditEnough()) << "read live from the lobby";
    credit = 0;
    balance->slotAgentProxy->GameToLobbyData().buff = EffectBuffData{5, 1, {}};
    EXPECT_TRUE(balance->IsCreditEnough()) << "an item card pays the spin";
}

}  // namespace
