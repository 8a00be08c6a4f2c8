/*
 * Tests the game's link feature and multiplier wilds at the level of proxies and commands, without
 * any views. The fixture puts the game in the Link scene with a known total bet; Record then loads
 * a feature made of hand-written grids, and a test picks the round through currentRound before it
 * calls the proxy or a command. An ear on the shared listener notes what the commands ask for, and
 * the tests broadcast the answers that views would give. The last test replaces the hand-written
 * grids with a spin from the dev server's math and compares the payouts.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"
#include "slot/games/NorvessaFire/LinkCommands.h"
#include "slot/games/NorvessaFire/WinLineView_Norvessa_Fire.h"
#include "slot/games/NorvessaFire/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NorvessaFireFixture {

// What the game's grid and counter would hear, in order; the counter answers nothing itself.
struct Ear {
    // One list for all events, so that a test can compare their order as well as their presence.
    std::vector<std::string> heard;
    void OnWave() { heard.push_back("wave"); }
    void OnHideCounter() { heard.push_back("hide counter"); }
    void OnHideMiGrand() { heard.push_back("hide one-short"); }
    void OnSwitchSpinTime() { heard.push_back("counter"); }
};

}  // namespace NorvessaFireFixture

ENGINE_TYPE(NorvessaFireFixture::Ear, "NorvessaFireFixture.Ear") {
    using NorvessaFireFixture::Ear;
    using L = MessageListenerAttribute;
    namespace Fire = Korvane::Slot::Norvessa_Fire;
    // Each attribute names the event that calls its method. Two of the events belong to the
    // framework's LinkEvent and two to the game's FeatureEvent.
    type.Method("OnWave", &Ear::OnWave, {L(Fire::FeatureEvent::REQUEST_WAVE_SYMBOL)})
        .Method("OnHideCounter", &Ear::OnHideCounter, {L(Korvane::Slot::LinkEvent::REQUEST_HIDE_SPIN_TIME_PANEL)})
        .Method("OnHideMiGrand", &Ear::OnHideMiGrand, {L(Fire::FeatureEvent::REQUEST_HIDE_MI_GRAND_EFFECT)})
        .Method("OnSwitchSpinTime", &Ear::OnSwitchSpinTime, {L(Korvane::Slot::LinkEvent::REQUEST_SWITCH_SPIN_TIME)});
}

namespace {

using namespace Korvane::Slot;
using namespace Korvane::Slot::Norvessa_Fire;
using Grid = LinkProxy::Grid;

// Five reels of three rows, all with one code; as a lock state, -1 is an empty cell.
Grid Filled(int32_t code) { return Grid(5, std::vector<int32_t>(3, code)); }

class NorvessaFireTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        link = Shared<LinkProxy>();
        features = Shared<FeatureProxy>();
        state = Shared<GameStateProxy>();
        state->curScene = GameScene::Link;
        Shared<BalanceProxy>()->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, std::nullopt}});
        // The 40,000 of the bet option times the 25 set above gives that total.
        Shared<BalanceProxy>()->SetBetOptions({{1, 40'000}}, 1);  // a total bet of 1,000,000
        Shared<IListener>()->AddListener(&ear);
    }
    // The listener holds a raw pointer to the ear, a member, so it is removed before the fixture
    // goes away.
    void TearDown() override {
        Shared<IListener>()->RemoveListener(&ear);
        SlotSceneFixture::TearDown();
    }
    // A feature of these rounds' lock states and multiples.
    void Record(std::vector<Grid> locks, std::vector<Grid> multiples, Grid init = Filled(-1)) {
        LinkRespinGameResult record;
        // The size is read here because locks is moved from a few lines below.
        record.totalRespinRound = static_cast<int32_t>(locks.size());
        record.initLockScreen = init;
        record.initScreenMultiple = Filled(0);
        record.lockScreen = std::move(locks);
        record.screenMultiple = std::move(multiples);
        link->SetExtendData(std::move(record));
        // The tests call DoFeatureExtendFunction and DoFeatureCompleteExtendFunction on the link
        // proxy directly and count on these two calls having prepared them for the new record.
        features->InitFeatureFunctionForLinkProxy();
        features->InitFeatureCompleteFunctionForLinkProxy();
    }

    std::shared_ptr<LinkProxy> link;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<GameStateProxy> state;
    NorvessaFireFixture::Ear ear;
};

TEST_F(NorvessaFireTest, EachRoundsValuesAreDividedByTwoForEveryC3NewInItAndTheFeaturesEndUndoesIt) {
    Grid first = Filled(-1), second = Filled(-1), third = Filled(-1);
    first[0][0] = first[4][2] = 3;  // two C3 in the first round: both new
    first[1][1] = 2;
    second = first;  // nothing new
    third = second;
    third[2][1] = 3;  // one more C3 beside the two old ones
    Record({first, second, third}, {Filled(1), Filled(1), Filled(1)});
    std::vector<int32_t> divisors;
    // The rounds run in order from 0, and currentRound is set before the call because the call
    // takes no round of its own.
    for (int32_t round = 0; round < 3; ++round) {
        link->currentRound = round;
        link->DoFeatureExtendFunction();
        divisors.push_back(link->thisRoundFeatureMultiple);
    }
    // Each new C3 doubles the divisor: two in the first round give 2 x 2 = 4, none gives 1, and
    // the single new one beside two old ones gives 2.
    EXPECT_EQ(divisors, (std::vector<int32_t>{4, 1, 2}));
    link->DoFeatureCompleteExtendFunction();
    EXPECT_EQ(link->thisRoundFeatureMultiple, 1);

    // A new record starts over: its first round counts every C3 as new.
    Record({third}, {Filled(1)});
    link->currentRound = 0;
    link->DoFeatureExtendFunction();
    // The grid holds three C3, at (0, 0), (4, 2) and (2, 1). With no earlier round to compare
    // with, all are new: 2 x 2 x 2 = 8.
    EXPECT_EQ(link->thisRoundFeatureMultiple, 8);
}

TEST_F(NorvessaFireTest, CellAmountsAreSixtyFourBitAndJackpotsHaveNone) {
    Grid locks = Filled(2), multiples = Filled(5'000);
    locks[3][1] = 10001;
    Record({locks}, {multiples});
    const auto numbers = features->GetOriginalSymbolNumber();
    // 5,000 times the total bet of 1,000,000 is 5,000,000,000, more than a 32-bit integer can
    // hold.
    EXPECT_EQ(numbers[0][0], 5'000'000'000);
    // The jackpot cell has the same multiple of 5,000 as its neighbours, yet it reports -1 instead
    // of an amount.
    EXPECT_EQ(numbers[3][1], -1);
}

TEST_F(NorvessaFireTest, MultiplierWildsAreReadFromTheExtendInfoAndABrokenOneHasNone) {
    WinParse_ExtendInfoCmd parse;
    parse.Setup();
    // The extend info arrives either as a string holding JSON text or as an already parsed object,
    // and both forms are covered. In the x1 case the reels have one row each and the -2 is not
    // counted: a wild needs a multiplier above 0.
    const struct {
        const char* name;
        lobbyrecord::Json extend;
        size_t wilds;
    } cases[] = {
        {"zeros", R"({"wildMultiple":[[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]})", 0},
        {"one of 3", lobbyrecord::Json::parse(R"({"wildMultiple":[[0,0,0],[0,0,0],[0,3,0],[0,0,0],[0,0,0]]})"), 1},
        {"a multiplier of 1 counts", R"({"wildMultiple":[[1],[0],[0],[0],[-2]]})", 1},
        {"not JSON", "{wild", 0},
        {"missing", nullptr, 0},
    };
    // All cases share one command and one proxy, so a case with no wilds also shows that those of
    // the case before it are gone.
    for (const auto& c : cases) {
        parse.spinProxy->extendInfo = c.extend;
        parse.SetExtendData();
        EXPECT_EQ(features->wildPositions().size(), c.wilds) << c.name;
        EXPECT_EQ(features->hasMultipleWild, c.wilds > 0) << c.name;
    }
    // Only three reels are given here, so (4, 2) lies outside the record and must answer 0 instead
    // of reading past its end. In a position x is the reel and y the row, both from 0.
    parse.spinProxy->extendInfo = lobbyrecord::Json(R"({"wildMultiple":[[0,0,0],[0,0,0],[0,3,0]]})");
    parse.SetExtendData();
    ASSERT_EQ(features->wildPositions().size(), 1u);
    EXPECT_EQ(features->wildPositions()[0].position, engine::Vector2(2, 1));
    EXPECT_EQ(features->wildPositions()[0].wildMutiplier, 3);
    EXPECT_EQ(features->GetWildMultiple(2, 1), 3);
    EXPECT_EQ(features->GetWildMultiple(4, 2), 0) << "outside the record";

    // The win display draws that wild's winning cells with the picture of its multiplier.
    WinParseData wins;
    wins.winInfos.resize(2);
    wins.winInfos[0].winSymbolPos = {
        {5, engine::Vector2(1, 1)}, {0, engine::Vector2(2, 1)}, {5, engine::Vector2(3, 1)}};
    wins.winInfos[1].winSymbolPos = {{0, engine::Vector2(2, 1)}};
    // The wins are changed in place. Both contain the cell (2, 1), so its id has to change in
    // each; x3 is drawn as 15, since x1 to x3 use 13 to 15.
    WinLineView_Norvessa_Fire::DrawMultiplierWilds(wins, features->wildPositions());
    EXPECT_EQ(wins.winInfos[0].winSymbolPos[1].id, 15);
    EXPECT_EQ(wins.winInfos[1].winSymbolPos[0].id, 15);
    EXPECT_EQ(wins.winInfos[0].winSymbolPos[0].id, 5) << "other cells keep their symbol";
}

// The console names the line wins a multiplier wild raised, by multiplier; a x1 wild raises none,
// nor does a win that no line carries.
TEST_F(NorvessaFireTest, TheWinsAMultiplierWildRaisedAreNamedByTheirMultiplier) {
    const std::vector<WildFeature> wilds{
        {engine::Vector2(0, 0), 2}, {engine::Vector2(1, 0), 2}, {engine::Vector2(2, 2), 3}, {engine::Vector2(4, 1), 1}};
    // Takes the line number as the console prints it, from 1, and stores the index from 0.
    const auto line = [](int32_t index, std::vector<engine::Vector2> cells) {
        WinInfo info;
        info.lineIndex = index - 1;
        info.winLine = std::vector<int32_t>(5, 0);
        for (engine::Vector2 cell : cells) info.winSymbolPos.push_back({5, cell});
        return info;
    };
    // This win covers the x2 wild at (0, 0) but has no line, so it must not be named.
    WinInfo scatter = line(1, {engine::Vector2(0, 0)});
    scatter.winLine.reset();
    scatter.lineIndex = -1;
    const std::vector<WinInfo> wins{line(2, {engine::Vector2(0, 0), engine::Vector2(1, 0), engine::Vector2(2, 0)}),
                                    line(6, {engine::Vector2(0, 0), engine::Vector2(1, 1), engine::Vector2(2, 2)}),
                                    line(9, {engine::Vector2(0, 1), engine::Vector2(1, 0), engine::Vector2(2, 1)}),
                                    line(11, {engine::Vector2(3, 1), engine::Vector2(4, 1), engine::Vector2(2, 1)}),
                                    scatter};
    EXPECT_EQ(
        WinLineView_Norvessa_Fire::RaisedWins(wins, wilds),
        (std::vector<std::string>{"wild multiplier: x2 raises line 2, line 9", "wild multiplier: x3 raises line 6"}));
    EXPECT_TRUE(WinLineView_Norvessa_Fire::RaisedWins(wins, {}).empty());
}

TEST_F(NorvessaFireTest, ARoundsLockCheckPlaysTheWavesOrHidesTheCounterAndWaitsOnlyWithFreeCellsLeft) {
    Grid before = Filled(-1), after = Filled(-1);
    before[0][0] = 2;
    after = before;
    after[1][0] = 3;
    Record({before, before, after, Filled(2)}, {Filled(1), Filled(1), Filled(1), Filled(1)}, before);

    // Round 1 locks nothing with one respin left: the counter goes, then the drop to 0 is shown.
    link->currentRound = 1;
    // Nothing new locks in this round, so the check lowers the number shown from 1 to 0.
    link->respinChanceForUI = 1;
    // Each round uses a fresh command, taken through Setup, DoReset and Execute in that order.
    LinkCheckLockSymbolCmd_200043 check;
    check.Setup();
    check.DoReset();
    check.Execute(nullptr);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"hide counter", "hide one-short", "counter"}));
    EXPECT_EQ(link->respinChanceForUI, 0);
    EXPECT_FALSE(check.isJobComplete()) << "it waits for the counter's exit";
    // The ear only listens, so the test itself sends the answer that the command is waiting for.
    Shared<IListener>()->Broadcast(LinkEvent::ON_SHOW_COLLECT_BOARD_COMPLETE);
    EXPECT_TRUE(check.isJobComplete());

    // Round 2 locks a C3: its wave plays and the round goes on once it has.
    ear.heard.clear();
    link->currentRound = 2;
    LinkCheckLockSymbolCmd_200043 wave;
    wave.Setup();
    wave.DoReset();
    wave.Execute(nullptr);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"wave"}));
    // A new lock puts the respins shown back to 3, from the 0 that round 1 left.
    EXPECT_EQ(link->respinChanceForUI, 3);
    EXPECT_FALSE(wave.isJobComplete());
    Shared<IListener>()->Broadcast(FeatureEvent::ON_WAVE_SYMBOL_COMPLETE);
    EXPECT_TRUE(wave.isJobComplete());

    // Round 3 fills the grid: the counter goes and the round ends without waiting for it.
    ear.heard.clear();
    // The full grid of code 2 adds no C3, yet the new locks alone are enough for a wave request.
    link->currentRound = 3;
    LinkCheckLockSymbolCmd_200043 full;
    full.Setup();
    full.DoReset();
    full.Execute(nullptr);
    // The end of the wave is the one answer sent. ON_SHOW_COLLECT_BOARD_COMPLETE is left out on
    // purpose, to prove that a full grid does not wait for it.
    Shared<IListener>()->Broadcast(FeatureEvent::ON_WAVE_SYMBOL_COMPLETE);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"wave", "hide counter", "hide one-short"}));
    EXPECT_TRUE(full.isJobComplete());
}

TEST_F(NorvessaFireTest, TheFeaturesLastGridPaysWhatTheReplySaysWithTheDoublingsIn) {
    // A spin of the game's own math whose feature locks a C3 in a respin, so values doubled.
    const slotmath::SlotGame game(
        slotmath::SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / "200043.json"));
    slotmath::SpinOutcome outcome;
    bool doubled = false;
    // Seeds are tried in order, so a run with the same math finds the same spin. The loop stops
    // before another Spin, which leaves the matching result in outcome.
    for (uint64_t seed = 1; seed < 200'000 && !doubled; ++seed) {
        slotmath::SpinRandom random(seed);
        game.Spin(random, {40'000, 1}, outcome);  // the fixture's total bet of 1,000,000
        // Without a feature there may be no rounds, and back() on an empty vector is undefined.
        if (!outcome.link.triggered) continue;
        for (const int32_t code : outcome.link.rounds.back().codes) doubled |= code == 3;
    }
    ASSERT_TRUE(doubled) << "no seed locks a C3";
    // The outcome passes through the wire's JSON and the client's reader, so a field lost on the
    // way would show up as a wrong payout.
    const auto record =
        LinkRespinGameResult::Read(slotmath::wire::BaseGameResult(game, outcome)["extendInfoForbaseGameResult"].dump());
    ASSERT_TRUE(record);
    link->SetExtendData(*record);
    // Rounds count from 0, so the last one is the total less one.
    link->currentRound = record->totalRespinRound - 1;
    int64_t paid = 0;
    for (const auto& reel : link->GetLinkResultPoint())
        for (const int64_t point : reel) paid += point;
    // The Grand is added to the sum of the cells, and only when the whole grid is locked.
    if (link->AlreadyFullLock()) paid += link->GetGrandWin();
    EXPECT_EQ(paid, outcome.link.total);
    EXPECT_EQ(paid, link->GetLinkTotalWin());
}

}  // namespace
