/*
 * Drives the free-game commands, proxies and views together over one message bus and a manual
 * clock, and checks both the resulting state and the time at which messages go out. A test either
 * feeds a whole reply through TakeRound or writes a Record straight into FeatureProxy, then
 * broadcasts reel or feature messages and lets the engine run. Heard listens on the same bus and
 * stamps what it gets, so a test subtracts the start it noted. The view tests mostly build their
 * layers from the shipped scene, so their expected numbers depend on that scene's clips and curves
 * as well as on the code.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ShippedSceneParts.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ferrowen/AddSymbolView.h"
#include "slot/games/Ferrowen/BackGroundFireWorkView.h"
#include "slot/games/Ferrowen/FeatureEvent.h"
#include "slot/games/Ferrowen/FeatureProxy.h"
#include "slot/games/Ferrowen/FeatureWinInfoParser.h"
#include "slot/games/Ferrowen/FerrowenFreeSpinFlowCmd.h"
#include "slot/games/Ferrowen/FireWorkAnimationEventView.h"
#include "slot/games/Ferrowen/FireWorkParticleView.h"
#include "slot/games/Ferrowen/FreePrespinChangeSymbolStripCmd.h"
#include "slot/games/Ferrowen/FreeSpinDelayStopCmd.h"
#include "slot/games/Ferrowen/LockSymbolView.h"
#include "slot/games/Ferrowen/LockSymbolViewMediator.h"
#include "slot/games/Ferrowen/PrespinAddMSymbolCmd.h"
#include "slot/games/Ferrowen/ReelFireWorkView.h"
#include "slot/games/Ferrowen/ShowAllLockFireWorkCmd.h"
#include "slot/games/Ferrowen/ShowLockedWildCmd.h"
#include "slot/games/Ferrowen/SingleReelAddSymbolView.h"
#include "slot/games/Ferrowen/SingleReelFireWorkView.h"
#include "slot/games/Ferrowen/SingleReelLockView.h"
#include "slot/games/Ferrowen/WinParse_ExtendInfoCmd.h"

#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Ferrowen;
using Korvane::Slot::GameScene;
using Record = FeatureExtendInfoForFreeGameResult;

// The strips, the sample replies and the shipped scene parts all go by this one game id, so they
// have to be changed together.
const slotmath::SlotGame& Ferrowen() { return slottest::sample::TitleGame("200034.json"); }

// The lengths of the lock layer's clips in the shipped scene, in seconds.
constexpr float kLockClip = 1.0f;      // "Free_SymbolM1Locked"
// A length in seconds, unlike SingleReelLockView::kFullLockClip, which is the clip's name. The
// timing tests add it up, so a clip cut to another length in the scene needs its new value here.
constexpr float kFullLockClip = 0.5f;  // "Free_SymbolM1_FullLock"

// What the bus carried, with the clock's time.
struct Heard {
    // Kept in order of arrival, so back() is the latest message, which DelayOfRound relies on.
    std::vector<std::pair<float, std::string>> at;
    // Only counted, without a time, because one add raises the message for each cell: 15 times for
    // five reels of three.
    int changedCells = 0;
    // Uses the same unscaled clock the tests read their starts from, so a plain subtraction gives
    // the seconds passed.
    void Say(const std::string& what) { at.emplace_back(engine::Time::unscaledTime(), what); }
    void OnSpinData() { Say("stops"); }
    void OnLockDone() { Say("locked"); }
    void OnBeforeRolling() { Say("before rolling done"); }
    void OnFullLockDone() { Say("full lock done"); }
    void OnSymbolChange() { ++changedCells; }
    // The first match wins and -1 means never heard. A test that waits for the same message twice
    // has to clear the list in between, or it gets the time of the earlier one.
    float TimeOf(const std::string& what) const {
        for (const auto& [time, message] : at)
            if (message == what) return time;
        return -1;
    }
    int Count(const std::string& what) const {
        return static_cast<int>(
            std::count_if(at.begin(), at.end(), [&](const auto& one) { return one.second == what; }));
    }
};

// The commands are members, while the proxies and the bus are shared objects. SetUp calls the
// commands' Setup once those objects and the reel setting exist, and TearDown puts the commands to
// sleep before it lets go of them.
class FerrowenFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves only in whole steps of 1/60 s, so an event can be seen up to a frame late;
        // this is why elapsed times are compared within 1.5 frames.
        engine::Engine::UseManualClock(1.0f / 60);
        // The free strips the rounds play are Ferrowen's.
        init->gameID = "200034";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Ferrowen()));
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        bus->AddListener(&heard);
        delay.reelSetting = std::make_shared<Korvane::Slot::ReelSetting>();
        // The stop delay is a number of symbols divided by this speed, so at 20 each symbol is
        // worth 0.05 s: 4 symbols give 0.2 s and 14 give 0.7 s.
        delay.reelSetting->normalSpeed = 20;
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The order matters: the commands sleep while the bus and proxies still exist, the scene
        // parts go next, and heard, which is registered by its address, leaves the bus before the
        // bus is released.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        addParts.reset();
        lockParts.reset();
        bus->RemoveListener(&heard);
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        // Null except in the test that plays a spin on the devserver.
        if (server) server->Stop();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() {
        // SetUp and TearDown both walk this list, so a command that is a member but not named here
        // gets neither Setup nor Sleep and the tests would run it half connected.
        return {&lines, &parse, &winInfo, &cut, &delay, &flow, &showLocked, &addSymbols, &celebration};
    }

    // The round `index` (from 0) of `reply` set as the free scene's Prespin sets it.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        // Set to the round before the wanted one, -1 for the first; once SetData has run, the
        // proxies hold round `index` itself, as the checks on its cut and locks show.
        spin->SetfreeResultIndex(index - 1);
        // These commands do their work while SetData runs, so their completion has to be cleared
        // before it. A flag left from the previous round would let the isJobComplete checks pass
        // without any work done.
        for (Korvane::ICommand* command : std::vector<Korvane::ICommand*>{&lines, &parse, &winInfo, &cut, &showLocked})
            command->DoReset();
        spin->SetData(reply);
    }
    // Seconds from the delayed stop's start until it hands the stops over.
    float DelayOfRound() {
        // Takes the latest message heard as the hand-over of the stops, which holds as long as
        // nothing else is raised while the command waits; the devserver test checks that it really
        // is "stops". The result is -1 when nothing at all was heard.
        delay.DoReset();
        const float start = engine::Time::unscaledTime();
        delay.Execute(nullptr);
        EXPECT_FALSE(delay.isJobComplete());
        // The longest delay is 0.7 s, so reaching the 3 s limit means that the command did not
        // complete.
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return delay.isJobComplete(); }, engine::RunLimit::Seconds(3)));
        return heard.at.empty() ? -1 : heard.at.back().first - start;
    }
    // The lock layer as the free scene ships it.
    LockSymbolView& BuildLockLayer() {
        // lockParts owns the built objects. The pointer kept in lockLayer and the reference
        // returned are good until TearDown resets the parts or the layer is built again.
        lockParts = std::make_unique<slottest::ShippedSceneParts>("200034", "FerrowenFree.scene.json",
                                                                  std::vector<std::string>{"FreeScene/LockWilds"});
        lockLayer = lockParts->Get<LockSymbolView>("FreeScene/LockWilds");
        return *lockLayer;
    }
    // The added-symbol overlay, the reel fireworks and the background fireworks as the free scene
    // ships them.
    void BuildAddLayers() {
        // One set of parts holds all three layers, because the add command plays the overlay and
        // the fireworks against each other; the three pointers below live as long as addParts.
        addParts = std::make_unique<slottest::ShippedSceneParts>(
            "200034", "FerrowenFree.scene.json",
            std::vector<std::string>{"FreeScene/AddSymbols", "FreeScene/ReelFireWorks",
                                     "FreeScene/BackGroundFireWorks"});
        overlay = addParts->Get<AddSymbolView>("FreeScene/AddSymbols");
        fireworks = addParts->Get<ReelFireWorkView>("FreeScene/ReelFireWorks");
        background = addParts->Get<BackGroundFireWorkView>("FreeScene/BackGroundFireWorks");
    }
    void Land(int32_t reel) {
        // The message names no reel, so the index has to be in the shared ReelProxy before the
        // broadcast; set afterwards, the listeners would act on the reel that landed before.
        reels->reelRollingInfo.curReelIndex = reel;
        bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING);
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    Heard heard;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    FeatureWinInfoParser winInfo;
    FreePrespinChangeSymbolStripCmd cut;
    FreeSpinDelayStopCmd delay;
    FerrowenFreeSpinFlowCmd flow;
    ShowLockedWildCmd showLocked;
    PrespinAddMSymbolCmd addSymbols;
    ShowAllLockFireWorkCmd celebration;
    std::unique_ptr<slottest::ShippedSceneParts> lockParts;
    std::unique_ptr<slottest::ShippedSceneParts> addParts;
    // This pointer and the three after it are borrowed from lockParts and addParts, and are null
    // until the matching Build method has run.
    LockSymbolView* lockLayer = nullptr;
    AddSymbolView* overlay = nullptr;
    ReelFireWorkView* fireworks = nullptr;
    BackGroundFireWorkView* background = nullptr;
    std::unique_ptr<devserver::DevServer> server;
};

// Takes a real reply through the client's parsing and reads the expected values from the raw JSON
// of the same text, so that the client is compared with what was sent and not with its own
// reading.
TEST_F(FerrowenFeatureTest, ASpinOnTheDevserverPlaysEachFreeRoundOnItsCutStripsWithItsLocksAndItsDelay) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("ferrowen") / "players.sqlite",
                                          {}};
    // The seed fixes the outcome of the spin. The eight rounds, the lock counts and the total win
    // expected below belong to this seed together with the current math, and a change to either
    // calls for new numbers.
    options.gameSlotSeeds = {{"200034", 7030}};
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "ferrowen", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200034", "ferrowen-1");
    ASSERT_TRUE(text);
    const auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    const auto sent = slotmath::wire::Json::parse(*text)["spinResult"]["freeGameResult"]["freeGameOneRoundResult"];
    ASSERT_EQ(sent.size(), 8u);
    // The address is kept and not the content: each later lookup has to hand back this same
    // vector, which it could not do if the reply were parsed again into a new one.
    const std::vector<FreeRecord>* first = &features->FreeRoundRecords(reply);
    int locksNow = 0;
    int locksBeforeRolling = 0;
    for (size_t k = 0; k < sent.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const auto& extend = sent[k]["extendInfoForFreeGameResult"];
        // The uncut lengths come from the math table the round names, because spin->strips holds
        // the strips after the cut.
        const std::vector<size_t> full = [&] {
            std::vector<size_t> lengths;
            const auto& table = Ferrowen().Math().free.tables[sent[k]["usedTableIndex"].get<size_t>()];
            for (const auto& strip : table) lengths.push_back(strip.size());
            return lengths;
        }();
        TakeRound(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete() && cut.isJobComplete() && winInfo.isJobComplete());
        EXPECT_EQ(&features->FreeRoundRecords(reply), first) << "the reply is read once";
        const int32_t c = extend["reelLengthChangeNum"].get<int32_t>();
        EXPECT_EQ(features->reelLengthChangeNum(), c);
        EXPECT_EQ(features->currentInfo.lockColumn, extend["lockColumn"].get<std::vector<int32_t>>());
        // This stays at the first round's cut through all the rounds while c changes, since the
        // delay is measured from it.
        EXPECT_EQ(features->firstRoundChangeNum, 24);
        ASSERT_EQ(spin->strips.size(), 5u);
        for (size_t reel = 0; reel < 5; ++reel)
            EXPECT_EQ(spin->strips[reel].size(), full[reel] - static_cast<size_t>(c)) << "every reel is cut";
        // Wins on locked reels animate M1.
        const std::vector<bool> locked = features->lockColumn();
        // A round may leave no parsed wins, and then there is nothing to check here.
        if (wins->winParseData)
            for (const auto& win : wins->winParseData->winInfos)
                for (const auto& cell : win.winSymbolPos)
                    if (locked[static_cast<size_t>(cell.positions.x)]) {
                        EXPECT_EQ(cell.id, FeatureProxy::kM1);
                    }
        // Each comparison adds 0 or 1, so the totals run over all reels of all rounds: they count
        // how often a reel locked, not how many reels ended up locked.
        for (int32_t value : features->currentInfo.lockColumn) {
            locksNow += value == Record::kLocksNow;
            locksBeforeRolling += value == Record::kLocksBeforeRolling;
        }
        // The stops follow after (min(24 - cut, 10) + 4) / 20 seconds, from two before each strip's end.
        const float expected = static_cast<float>(std::min(std::max(24 - c, 0), 10) + 4) / 20.0f;
        EXPECT_NEAR(DelayOfRound(), expected, 1.5f / 60);
        EXPECT_EQ(heard.at.back().second, "stops");
        // Both refresh values are optional and are written by the delayed stop, so they are read
        // only after DelayOfRound has run the command.
        ASSERT_TRUE(reels->refreshStripPos);
        for (size_t reel = 0; reel < 5; ++reel)
            EXPECT_EQ((*reels->refreshStripPos)[reel], static_cast<int32_t>(spin->strips[reel].size()) - 2);
        ASSERT_TRUE(reels->refreshScreenSymbol_DampingSymbol);
        // One row with symbol 2, which is M1, for each of the five reels.
        EXPECT_EQ(*reels->refreshScreenSymbol_DampingSymbol, (std::vector<std::vector<int32_t>>{{2, 2, 2, 2, 2}}));
    }
    EXPECT_EQ(locksNow, 2);
    EXPECT_EQ(locksBeforeRolling, 1);
    EXPECT_EQ(reply->spinResult->playerTotalWin, 50 + 1685);
    // The free game left in play and opened again in its fifth round: a new game's model, whose
    // delay still counts from the first round's cut, which the reply holds.
    features->firstRoundChangeNum = 0;
    TakeRound(reply, 4);
    EXPECT_EQ(features->firstRoundChangeNum, 24);
    const int32_t c = sent[4]["extendInfoForFreeGameResult"]["reelLengthChangeNum"].get<int32_t>();
    EXPECT_NEAR(DelayOfRound(), static_cast<float>(std::min(std::max(24 - c, 0), 10) + 4) / 20.0f, 1.5f / 60);
}

// Checks the formula through DelaySeconds and then the time the running command really takes, so
// an error in either one shows by itself.
TEST_F(FerrowenFeatureTest, TheDelayGrowsWithTheSymbolsKeptBeyondTheFirstRoundsUpToTen) {
    features->firstRoundChangeNum = 12;
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    // The command also places the stops two before each strip's end, so it needs filled strips
    // even though only the time is checked here.
    spin->strips.assign(5, std::vector<int32_t>(30, 7));
    struct Case {
        int32_t cut;
        float seconds;
    };
    // With a first cut of 12, a cut of 5 keeps 7 symbols more: (7 + 4) / 20 = 0.55 s. A cut of 0
    // would keep 12 more but is held at 10, giving 14 / 20 = 0.7 s. A cut of 15 gives -3, which
    // counts as 0 and leaves the shortest delay, 4 / 20 = 0.2 s.
    for (const Case& one : {Case{12, 0.2f}, Case{5, 0.55f}, Case{0, 0.7f}, Case{15, 0.2f}}) {
        SCOPED_TRACE("cut " + std::to_string(one.cut));
        features->currentInfo.reelLengthChangeNum = one.cut;
        EXPECT_FLOAT_EQ(delay.DelaySeconds(), one.seconds);
        EXPECT_NEAR(DelayOfRound(), one.seconds, 1.5f / 60);
    }
}

TEST_F(FerrowenFeatureTest, ARecordThatCannotPlayIsLoggedAndPlaysOpenReelsUncut) {
    // Any spin that triggers the free game will do, since each case overwrites the record of its
    // first round.
    const auto played =
        slottest::sample::FindIn(Ferrowen(), [](const slotmath::SpinOutcome& o) { return o.triggered; });
    using Json = slotmath::wire::Json;
    struct Case {
        // More than a label: the words "cut" and "record" in it choose the checks made further
        // down, so rewording a case can change what is verified.
        const char* what;
        std::function<void(Json&)> change;
    };
    const std::vector<Case> cases{
        {"a cut as long as the strip", [](Json& e) { e["reelLengthChangeNum"] = 1000; }},
        {"a cut leaving one symbol", [](Json& e) { e["reelLengthChangeNum"] = 102; }},
        {"a negative cut", [](Json& e) { e["reelLengthChangeNum"] = -3; }},
        {"four lock values",
         [](Json& e) {
             e["lockColumn"] = {0, 1, 2, 3};
         }},
        {"a lock value of 7",
         [](Json& e) {
             e["lockColumn"] = {0, 7, 0, 0, 0};
         }},
        {"no record", [](Json& e) { e = nullptr; }},
        {"a record that is not one", [](Json& e) { e = "lockColumn"; }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const auto changed = slottest::sample::WithFreeRound(played, 0, [&](Json& round) {
            Json& extend = round["extendInfoForFreeGameResult"];
            // The longest refused cut depends on the math, so this case works it out as the first
            // reel's strip length less one, which would leave a single symbol to play.
            if (one.what == std::string("a cut leaving one symbol"))
                extend["reelLengthChangeNum"] = Ferrowen().Math().free.tables[0][0].size() - 1;
            else
                one.change(extend);
        });
        const auto reply = Reply(changed);
        TakeRound(reply, 0);
        EXPECT_TRUE(parse.isJobComplete() && cut.isJobComplete());
        const bool cutRefused = std::string(one.what).find("cut") != std::string::npos;
        // A refused cut is checked by the cut and the strips, a refused lock list by the locks
        // alone. A record that is missing or unreadable has to give both up: no cut and five open
        // reels.
        if (cutRefused || std::string(one.what).find("record") != std::string::npos) {
            EXPECT_EQ(features->reelLengthChangeNum(), 0);
        }
        if (cutRefused) {
            // The strips must be as long as in the math's table, so a bad cut is dropped as a
            // whole and not shortened to one that would fit.
            for (size_t reel = 0; reel < spin->strips.size(); ++reel)
                EXPECT_EQ(spin->strips[reel].size(), Ferrowen().Math().free.tables[0][reel].size());
        } else {
            EXPECT_EQ(features->currentInfo.lockColumn, std::vector<int32_t>(5, Record::kOpen));
        }
        EXPECT_FALSE(features->hasNewLockColumn());
    }
}

TEST_F(FerrowenFeatureTest, TheLocksCountTheirReelsAndTheSecondMusicStartsAtTheFirstThreeLocked) {
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    struct Case {
        std::vector<int32_t> lockColumn;
        int32_t count;
        // allLock is a round with all five reels locked from the start. firstAllLock is the one
        // before it, in which the last open reel locks on landing, as in {1, 2, 2, 2, 2}. The row
        // with a 3, a lock before rolling, sets neither.
        bool allLock, firstAllLock, music;
        // The last reel that takes symbols, which is one with a 0 or a 1. The last row gives reel
        // 0; the two rows before it have no such reel and keep the 4.
        int32_t finalFirework;
    };
    // Each row plays after the one above it: the lock counts run on.
    const std::vector<Case> cases{
        {{0, 1, 0, 1, 0}, 0, false, false, false, 4}, {{2, 2, 0, 2, 0}, 3, false, false, true, 4},
        {{2, 2, 3, 2, 2}, 4, false, false, false, 4}, {{2, 2, 2, 2, 2}, 5, true, false, false, 4},
        {{1, 2, 2, 2, 2}, 4, false, true, false, 0},
    };
    // Only a 2, a reel already locked, is counted. A 1 locks on landing and a 3 before rolling,
    // and neither counts in its own round, so {2, 2, 3, 2, 2} gives 4. The music changes once, in
    // the second row, where the count goes from 0 to 3, and not again at 4 or 5.
    for (const Case& one : cases) {
        Record record;
        record.lockColumn = one.lockColumn;
        const bool music = features->SetCurrentRoundInfo(record);
        EXPECT_EQ(features->currentLockReelCount, one.count);
        EXPECT_EQ(features->isAllLock, one.allLock);
        EXPECT_EQ(features->isFirstLockAllReel(), one.firstAllLock);
        EXPECT_EQ(music, one.music);
        EXPECT_EQ(features->finalFireworkIndex, one.finalFirework) << "kept when no reel takes symbols";
    }
    // Puts the count back to 0. With the 4 left by the last row, five locked reels would be no
    // step from below three and the music would not change.
    features->ResetProxy();
    Record five;
    five.lockColumn = {2, 2, 2, 2, 2};
    EXPECT_TRUE(features->SetCurrentRoundInfo(five)) << "0 then 5 changes the music";
    Record open;
    open.lockColumn = {0, 3, 0, 1, 0};
    features->SetCurrentRoundInfo(open);
    // The reel with a 3 is in both lists because it is locked before it rolls. The reel with a 1
    // locks only on landing, so it appears in lockColumn but not yet in lockedColumn.
    EXPECT_EQ(features->lockedColumn(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(features->lockColumn(), (std::vector<bool>{false, true, false, true, false}));
    // The index counts from 0, so 15 is the sixteenth round and the last one to add symbols.
    spin->SetfreeResultIndex(15);
    EXPECT_TRUE(features->NeedShowAddSymbol());
    spin->SetfreeResultIndex(16);
    EXPECT_FALSE(features->NeedShowAddSymbol()) << "the seventeenth round adds nothing";
    // Grid gives each reel the same four symbols. After both M1 are in, the top two cells are 2
    // and the 4 has moved down to the third, while 5 and 6 have left the window.
    features->ShowSymbols = FeatureProxy::Grid(5, {2, 4, 5, 6});
    EXPECT_EQ(features->afterAddSymbolScreenSymbols()[1], (std::vector<int32_t>{2, 2, 4}));
}

// The spin flow has two conditions, the stops and the end of the last lock animation, and must
// stay open until both are met.
TEST_F(FerrowenFeatureTest, AReelThatLocksAsItLandsEndsTheSpinWithTheLastLockAnimationAndTheStopsInEitherOrder) {
    BuildLockLayer();
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    Record record;
    record.lockColumn = {1, 0, 1, 0, 0};
    features->SetCurrentRoundInfo(record);
    flow.DoReset();
    flow.Execute(nullptr);
    Land(0);
    Land(1);
    // No frame runs between the landings, so all three fall at the same time. Reel 0 also plays
    // its lock, but only reel 2, the last one to lock, reports the end.
    const float landed = engine::Time::unscaledTime();
    Land(2);
    EXPECT_TRUE(lockLayer->IsAnimating(0) && lockLayer->IsAnimating(2));
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_FALSE(flow.isJobComplete()) << "the lock animation is still playing";
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return flow.isJobComplete(); }, engine::RunLimit::Seconds(3)));
    EXPECT_EQ(heard.Count("locked"), 1) << "raised once, for reel 2";
    EXPECT_NEAR(heard.TimeOf("locked") - landed, kLockClip, 1.5f / 60);
    EXPECT_TRUE(lockLayer->IsLockShown(0) && lockLayer->IsLockShown(2) && !lockLayer->IsLockShown(1));
    std::vector<std::string> console;
    lockLayer->AppendConsoleLines(console);
    // The console counts reels from 1, so the views 0 and 2 read as reels 1 and 3.
    EXPECT_EQ(console, std::vector<std::string>{"lock wilds: reel 1 locked as wild, reel 3 locked as wild"});

    // A round where no reel locks ends on the stops alone.
    Record open;
    // A 2 is a lock from an earlier round and plays no animation on landing, so the flow has only
    // the stops to wait for.
    open.lockColumn = {2, 0, 2, 0, 0};
    features->SetCurrentRoundInfo(open);
    flow.DoReset();
    flow.Execute(nullptr);
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_TRUE(flow.isJobComplete());
}

TEST_F(FerrowenFeatureTest, InAnAllLockedRoundEachReelPlaysItsFullLockEffectAsItLandsAndTheRightmostEndsIt) {
    BuildLockLayer();
    Record record;
    record.lockColumn = {2, 2, 2, 2, 2};
    features->SetCurrentRoundInfo(record);
    features->isAllLock = true;
    // Reel 4 is the one whose effect raises the message. Its cells start 0.1, 0.2 and 0.3 s after
    // it lands, the last cell first, and the first cell's clip then ends at 0.8 s.
    const SingleReelLockView& last = *lockLayer->singleReelLockViews[4];
    // Three cells 0.1 s apart from the last, then the first cell's 0.5 s clip.
    const float effect = 3 * last.fullEffectDelay + kFullLockClip;
    for (int32_t reel = 0; reel < 4; ++reel) Land(reel);
    EXPECT_TRUE(lockLayer->singleReelLockViews[0]->IsPlayingFullLockEffect());
    // A condition that is never true turns RunUntil into a plain wait up to its limit. The extra
    // 0.1 s lets reels 0 to 3 finish, so the silence means that they do not report, not that they
    // are still playing.
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(effect + 0.1f));
    EXPECT_EQ(heard.Count("full lock done"), 0) << "a reel left of the last reports nothing";
    const float landed = engine::Time::unscaledTime();
    Land(4);
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return heard.Count("full lock done") == 1; }, engine::RunLimit::Seconds(3)));
    EXPECT_NEAR(heard.TimeOf("full lock done") - landed, effect, 1.5f / 60);
    EXPECT_FALSE(last.IsPlayingFullLockEffect());

    // A shown lock carries its frame; hiding the layer takes both and makes every reel opaque.
    lockLayer->ShowlockSymbol(1);
    lockLayer->SetReelAphla(1, true);
    EXPECT_TRUE(lockLayer->singleReelLockViews[1]->IsFrameVisible() && lockLayer->IsHalfTransparent(1));
    lockLayer->Hide();
    EXPECT_FALSE(lockLayer->IsLockShown(1) || lockLayer->singleReelLockViews[1]->IsFrameVisible() ||
                 lockLayer->IsHalfTransparent(1));
}

// A reel's lock as the shipped layer draws it, frame by frame (1/60 s): the animation symbol shown
// for its 1 s clip, its holder swelling to 1.1 and back along the scene curve over 0.3 s; the
// full-lock cells shown from the last to the first, 0.1 s apart, each for its 0.5 s clip.
TEST_F(FerrowenFeatureTest, TheShippedLockSwellsAsItLocksAndItsFullLockCellsPlayFromTheLast) {
    BuildLockLayer();
    SingleReelLockView& reel = *lockLayer->singleReelLockViews[1];
    const engine::Transform& holder = *reel.lockAnimationSymbolRoot->transform();
    ASSERT_EQ(reel.fullLockEffectViews.size(), 3u);
    // Both effects start in the same frame and are read together below; the counters also show
    // that each callback comes exactly once.
    int locked = 0, effects = 0;
    reel.PlayLockAnimatoin([&] { ++locked; }, true);
    reel.PlayFullLockEffect([&] { ++effects; });
    const auto shownCells = [&] {
        std::string cells;
        for (const auto& cell : reel.fullLockEffectViews) cells += cell->gameObject()->activeSelf() ? "x" : "-";
        return cells;
    };
    // The cells start at frames 6, 12 and 18 and each plays for 30, so the last is gone by 36, the
    // middle one by 42 and the first by 48; at frame 40 that leaves "xx-". The rows keep off these
    // frames and off 60, the lock clip's end, so that rounding of the clock cannot decide a check.
    const struct {
        int32_t frame;
        bool animating;
        const char* cells;  // cell 0 first
        int locked, effects;
    } rows[] = {{0, true, "---", 0, 0},  {5, true, "---", 0, 0},  {7, true, "--x", 0, 0},  {9, true, "--x", 0, 0},
                {13, true, "-xx", 0, 0}, {19, true, "xxx", 0, 0}, {40, true, "xx-", 0, 0}, {50, true, "---", 0, 1},
                {59, true, "---", 0, 1}, {61, false, "---", 1, 1}};
    int32_t frame = 0;
    for (const auto& row : rows) {
        // Rows count frames from the start, so only the difference to the row before is run.
        engine::Engine::RunFrames(row.frame - frame);
        frame = row.frame;
        SCOPED_TRACE(row.frame);
        // Lerp(1, 1.1, curve(t)) for t of the 0.3 s swell; 1 on either side of it.
        const float t = std::min(static_cast<float>(row.frame) / 18, 1.0f);
        // Frame 0 is read before the swell has taken a step. At frame 9, t is 0.5 and the curve is
        // at its peak of 1, so the scale is 1 + 0.1 * 1 = 1.1; from frame 18 on, t stays at 1 and
        // the scale is back at 1.
        const float scale = row.frame == 0 ? 1 : 1 + (reel.maxExpandSize - 1) * reel.expandCurve.Evaluate(t);
        EXPECT_NEAR(holder.localScale().x, scale, 0.002f);
        EXPECT_NEAR(holder.localScale().y, scale, 0.002f);
        if (row.frame == 9) {
            EXPECT_NEAR(scale, 1.1f, 0.001f) << "the scene's curve peaks halfway";
        }
        EXPECT_EQ(reel.IsAnimating(), row.animating);
        // The clip can be asked for only while it plays, since the symbol is hidden when idle.
        if (row.animating) {
            EXPECT_TRUE(reel.lockAnimationSymbol->IsPlayClipName(SingleReelLockView::kLockClip));
        }
        EXPECT_EQ(shownCells(), row.cells);
        EXPECT_EQ(locked, row.locked);
        EXPECT_EQ(effects, row.effects);
    }
    EXPECT_FLOAT_EQ(holder.localScale().z, 0) << "the swell sets (s, s, 0)";
}

TEST_F(FerrowenFeatureTest, AReelThatLocksBeforeRollingHoldsTheAddedSymbolsForOneSecondAndNoneLetsThemGoAtOnce) {
    BuildLockLayer();
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    // In the first column reel 1 has a 3 and its 1 s lock clip holds the symbols back. In the
    // second, reel 2 has a 1, which locks only on landing, so nothing has to be waited for before
    // the reels roll.
    for (const auto& [column, seconds] :
         {std::pair{std::vector<int32_t>{2, 3, 0, 0, 0}, 1.0f}, std::pair{std::vector<int32_t>{2, 0, 1, 0, 0}, 0.0f}}) {
        // The passes share the listener and the layer. Without clearing, Count would already be 1
        // from the first pass and the wait would end at once with the old time.
        heard.at.clear();
        lockLayer->Hide();
        Record record;
        record.lockColumn = column;
        features->SetCurrentRoundInfo(record);
        const float start = engine::Time::unscaledTime();
        showLocked.DoReset();
        // The message WinParse_ExtendInfoCmd sends once a round is read; it is raised by hand here
        // because the record went straight into the proxy.
        bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
        // The command completes within the broadcast; it is the message after it, not the command,
        // that waits for the lock animation.
        EXPECT_TRUE(showLocked.isJobComplete());
        EXPECT_TRUE(lockLayer->IsLockShown(0));
        EXPECT_EQ(lockLayer->IsLockShown(1), column[1] == 3) << "a lock before rolling shows at once";
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return heard.Count("before rolling done") == 1; },
                                             engine::RunLimit::Seconds(3)));
        EXPECT_NEAR(heard.TimeOf("before rolling done") - start, seconds, 1.5f / 60);
    }
}

TEST_F(FerrowenFeatureTest, TwoM1EnterEachOpenReelOneAfterAnotherAndTheReelsAreRewrittenWhenTheLastFireworkEnds) {
    BuildLockLayer();
    BuildAddLayers();
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 7));
    // The first symbol of each column is the M1 that slides in from above, the other three are
    // those it pushes down.
    features->ShowSymbols = FeatureProxy::Grid(5, {2, 7, 8, 9});
    Record record;
    record.lockColumn = {0, 2, 0, 0, 0};
    // Reel 1 is locked, so reels 0, 2, 3 and 4 take symbols and the last firework goes to reel 4.
    features->SetCurrentRoundInfo(record);
    ASSERT_EQ(features->finalFireworkIndex, 4);
    showLocked.DoReset();
    addSymbols.DoReset();
    const float start = engine::Time::unscaledTime();
    bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    EXPECT_FALSE(addSymbols.isJobComplete());
    EXPECT_TRUE(overlay->IsShown(0) && !overlay->IsShown(1) && overlay->IsShown(4));
    // Expected after 2.1 s: the last slide ends at 0.6 s, the last firework starts at 1.2 s and
    // arrives at 1.6 s, and its effect runs until 2.1 s.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return addSymbols.isJobComplete(); }, engine::RunLimit::Seconds(5)));
    // The first slides end 0.3 s after the reels' staggered starts, 0.1 s apart, the last at 0.6 s;
    // then four fireworks 0.2 s apart reach their reels 0.4 s after they start, and the last
    // reel's 0.5 s effect ends the add.
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 0.6f + 0.6f + 0.4f + 0.5f, 1.5f / 60);
    EXPECT_EQ(heard.changedCells, 15) << "every cell rewritten";
    // The slide brings {2, 7, 8, 9} to show 2, 7, 8; the firework then puts in the second M1,
    // which moves the 7 down and the 8 out.
    EXPECT_EQ(overlay->Column(0), (std::vector<int32_t>{2, 2, 7}));
    EXPECT_EQ(overlay->Slides(1), 0) << "the locked reel takes none";
    EXPECT_EQ(features->afterAddSymbolScreenSymbols()[3], (std::vector<int32_t>{2, 2, 7}));
    EXPECT_FALSE(overlay->IsShown(0)) << "hidden once the reels show the result";
    // A fixed start in place of a random one. Materials go round by reel index, (3 + reel) % 4
    // with the scene's four, which gives 3, 0 and 1 for the first three reels.
    fireworks->randomMaterialIndex = 3;
    EXPECT_EQ((std::vector<int32_t>{fireworks->MaterialOf(0), fireworks->MaterialOf(1), fireworks->MaterialOf(2)}),
              (std::vector<int32_t>{3, 0, 1}));

    // From the seventeenth round nothing is added and the reels keep their cells.
    heard.changedCells = 0;
    spin->SetfreeResultIndex(16);
    showLocked.DoReset();
    addSymbols.DoReset();
    bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    // Complete without a single frame run, since there is no slide or firework to wait for.
    EXPECT_TRUE(addSymbols.isJobComplete());
    EXPECT_EQ(heard.changedCells, 0);
}

TEST_F(FerrowenFeatureTest, TheOpenReelsSlideOneAfterAnotherAndANewShowDropsThePendingStarts) {
    BuildAddLayers();
    const std::vector<bool> reels13{false, true, false, true, false};
    overlay->ShowMSymbol(reels13);
    EXPECT_TRUE(overlay->IsShown(1) && overlay->IsShown(3) && !overlay->IsShown(0) && !overlay->IsShown(2));
    // Reel 2 (index 1) starts at once, reel 4 one delay later; the darkening comes with the last.
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(overlay->showSymbolMoveDuration + 0.05f));
    // At 0.35 s reel 2's slide of 0.3 s is over, while reel 4's, begun at 0.1 s, runs until 0.4 s.
    // A slide is counted when it ends, so reel 4 still has 0 here and gets its 1 only after the
    // next wait.
    EXPECT_EQ(overlay->Slides(1), 1);
    EXPECT_EQ(overlay->Slides(3), 0);
    EXPECT_FALSE(overlay->singleReelAddSymbolViews[1]->IsDark());
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(overlay->showSymbolMoveDelay));
    EXPECT_EQ(overlay->Slides(3), 1);
    EXPECT_TRUE(overlay->singleReelAddSymbolViews[1]->IsDark() && overlay->singleReelAddSymbolViews[3]->IsDark());

    // A second show kills reel 4's pending start: only the reset reel 2 slides again.
    overlay->ResetAllSymbol();
    overlay->ShowMSymbol(reels13);
    overlay->ResetAllSymbol();
    overlay->ShowMSymbol({false, true, false, false, false});
    // One second is longer than the delay and the slide together, so a start of reel 4 that had
    // survived would show in its count. Reel 2's count is 1 because the reset before the last show
    // cleared it.
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(1));
    EXPECT_EQ(overlay->Slides(1), 1);
    EXPECT_EQ(overlay->Slides(3), 0);
}

// The shipped overlay's holders, frame by frame (1/60 s): reel 2's column slides one symbol down
// at once, reel 4's one delay later, along the scene curve over 0.3 s; the darkening comes with
// the last; reel 2's rows below its first M1 slide once more when its firework reaches it.
TEST_F(FerrowenFeatureTest, TheShippedOverlaySlidesItsHoldersDownOneSymbolEach) {
    BuildAddLayers();
    overlay->SetSymbol(FeatureProxy::Grid(5, {2, 7, 8, 9}));
    overlay->ShowMSymbol({false, true, false, true, false});
    const SingleReelAddSymbolView& two = *overlay->singleReelAddSymbolViews[1];
    const SingleReelAddSymbolView& four = *overlay->singleReelAddSymbolViews[3];
    EXPECT_EQ(two.symbols[0]->foreground->sprite()->name, "M1") << "the cells take the symbols' pictures";
    EXPECT_EQ(two.symbols[1]->foreground->sprite()->name, "L1") << "symbol 7";
    const float cell = two.setting->symbolSize.y;
    // The offset so many frames after a slide began: 0 before it, one symbol height down from
    // frame 18 (0.3 s) on. One formula serves both reels, with reel 4 asked for 6 frames (0.1 s)
    // less.
    const auto down = [&](int32_t framesIn) {
        const float t = std::clamp(static_cast<float>(framesIn) / 18, 0.0f, 1.0f);
        return -cell * overlay->showSymbolCurve.Evaluate(t);
    };
    // Frame 21 lies between the end of reel 2's slide at 18 and that of reel 4 at 24, so nothing
    // is dark yet; frame 25 is the first row after both.
    const struct {
        int32_t frame;
        int32_t insertAt;  // the frame reel 2's firework reaches it, 0 for not yet
        bool dark;
    } rows[] = {{4, 0, false}, {9, 0, false},  {14, 0, false}, {18, 0, false}, {21, 0, false},
                {25, 0, true}, {30, 30, true}, {39, 30, true}, {49, 30, true}};
    int32_t frame = 0;
    for (const auto& row : rows) {
        engine::Engine::RunFrames(row.frame - frame);
        frame = row.frame;
        // Called after frame 30 has run and before the checks of that row, so the lower rows are
        // still at down(0) = 0 there. At 39 they are 9 frames in, and at 49 they have arrived.
        if (row.insertAt == row.frame) overlay->PlayInsertSymbol(1);
        SCOPED_TRACE(row.frame);
        EXPECT_NEAR(two.root->localPosition().y, down(row.frame), 0.002f);
        EXPECT_NEAR(four.root->localPosition().y, down(row.frame - 6), 0.002f);
        EXPECT_NEAR(two.insertRoot->localPosition().y, row.insertAt ? down(row.frame - row.insertAt) : 0, 0.002f);
        // Reel 4 gets no firework, so its lower rows must stay where they are although its own
        // slide has ended.
        EXPECT_FLOAT_EQ(four.insertRoot->localPosition().y, 0);
        EXPECT_EQ(two.IsDark(), row.dark);
        EXPECT_FALSE(overlay->IsShown(2));
    }
    // Only reel 2 had the second M1 put in; reel 4 has had the first slide alone and still shows
    // 2, 7, 8.
    EXPECT_EQ(overlay->Column(1), (std::vector<int32_t>{2, 2, 7}));
    EXPECT_EQ(overlay->Column(3), (std::vector<int32_t>{2, 7, 8}));
    EXPECT_EQ(two.symbols[0]->foreground->color, engine::Color::white()) << "the entering M1 stays bright";
    // The reset has to bring back both holders, the whole column and the rows below its first M1,
    // or the next slide would start one symbol too low.
    overlay->ResetAllSymbol();
    EXPECT_FLOAT_EQ(two.root->localPosition().y, 0);
    EXPECT_FLOAT_EQ(two.insertRoot->localPosition().y, 0);
}

TEST_F(FerrowenFeatureTest, SettingUpTheLayerDressesEachReelsCellsBelowTheEnteringM1CountingOnAcrossReels) {
    using Korvane::Slot::WinSymbolView;
    // Two reels of three cells, each cell's symbol and background on objects of their own.
    engine::GameObject* root = engine::GameObject::Create("AddSymbols");
    // Stays inactive to the end, as SetUpLayer is called by hand and needs no running view.
    root->SetActive(false);
    auto* view = root->AddComponent<AddSymbolView>();
    const auto renderer = [](engine::GameObject* parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        return object->AddComponent<engine::SpriteRenderer>();
    };
    for (int reel = 0; reel < 2; ++reel) {
        engine::GameObject* column = engine::GameObject::Create("Reel" + std::to_string(reel));
        column->transform()->SetParent(root->transform());
        auto* single = column->AddComponent<SingleReelAddSymbolView>();
        for (int row = 0; row < 3; ++row) {
            engine::GameObject* object = engine::GameObject::Create("Cell" + std::to_string(row));
            object->transform()->SetParent(column->transform());
            auto* cell = object->AddComponent<WinSymbolView>();
            cell->foreground = renderer(object, "Front");
            cell->background = renderer(object, "Back");
            single->symbols.emplace_back(cell);
        }
        view->singleReelAddSymbolViews.emplace_back(single);
    }
    // Sorting layers belong to the whole engine and not to this scene, so the present list is
    // saved here and put back at the end; otherwise later tests would find only the two set below.
    std::vector<std::string> layers;
    for (const engine::SortingLayer& layer : engine::SortingLayer::layers()) layers.push_back(layer.name());
    engine::SortingLayer::SetLayers({"Default", "Game8"});
    view->addSymbolLayer = "Game8";
    view->startIndex = 40;
    view->backGround = std::make_shared<engine::Sprite>("Back", nullptr, engine::Rect{});
    view->SetUpLayer();
    // Runs on from one reel to the next instead of starting again, because the sorting orders do.
    int32_t count = 0;
    for (const auto& reel : view->singleReelAddSymbolViews) {
        const WinSymbolView& entering = *reel->symbols[0];
        EXPECT_EQ(entering.gameObject()->name(), "Cell0") << "the entering M1 keeps its own";
        EXPECT_EQ(entering.background->sortingOrder(), 0);
        EXPECT_FALSE(entering.background->sprite());
        for (size_t i = 1; i < reel->symbols.size(); ++i, ++count) {
            const WinSymbolView& cell = *reel->symbols[i];
            SCOPED_TRACE("cell " + std::to_string(count));
            EXPECT_EQ(cell.gameObject()->name(), "AddSymbol");
            EXPECT_EQ(cell.foreground->gameObject()->name(), "AddSymbolFG");
            EXPECT_EQ(cell.background->gameObject()->name(), "AddSymbolBG");
            // The first cell gets 40 and 41, the next 41 and 42, so a symbol shares its order with
            // the background of the cell after it.
            EXPECT_EQ(cell.background->sortingOrder(), 40 + count);
            EXPECT_EQ(cell.foreground->sortingOrder(), 41 + count) << "the symbol draws over its background";
            EXPECT_EQ(cell.foreground->sortingLayerName(), "Game8");
            EXPECT_EQ(cell.background->sprite(), view->backGround);
        }
    }
    // Two reels with two cells each below the entering one. It also shows that the checks in the
    // loops really ran.
    EXPECT_EQ(count, 4);
    engine::SortingLayer::SetLayers(layers);
    // This tree was made by hand and belongs to no scene parts, so the test removes it itself.
    engine::Object::DestroyImmediate(root);
}

TEST_F(FerrowenFeatureTest, EachOpenReelsFireworkReachesItOnceAndBurstsInTheNextMaterial) {
    BuildAddLayers();
    Record record;
    record.lockColumn = {0, 2, 0, 0, 2};
    features->SetCurrentRoundInfo(record);
    std::vector<int32_t> reached;
    for (size_t reel = 0; reel < fireworks->singleReelFireWorkViews.size(); ++reel) {
        SingleReelFireWorkView& one = *fireworks->singleReelFireWorkViews[reel];
        const auto index = static_cast<int32_t>(reel);
        // The index is captured by value because the callback runs long after its pass of the loop
        // is over. The views are called directly here, so the locked reels 1 and 4 fly as well.
        one.PlayReelFireWork(0, [&reached, index] { reached.push_back(index); });
    }
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(1));
    EXPECT_EQ(reached, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "one reach per flight, through the clip's event";
    EXPECT_FALSE(fireworks->singleReelFireWorkViews[0]->IsFireWorkShown()) << "hidden once the clip ends";

    fireworks->randomMaterialIndex = 3;
    for (int32_t reel : {0, 2, 3}) fireworks->PlaySymbolEffect(reel);
    // The material follows the reel's index and not the number of bursts: reel 2 gets (3 + 2) % 4
    // = 1 although reel 1 did not burst. A reel without a burst reads -1.
    EXPECT_EQ(fireworks->Bursts(), (std::vector<int32_t>{3, -1, 1, 2, -1}));
    EXPECT_TRUE(fireworks->singleReelFireWorkViews[3]->IsSymbolShown());
    fireworks->Hide();
    EXPECT_EQ(fireworks->Bursts(), std::vector<int32_t>(5, -1));
    EXPECT_FALSE(fireworks->singleReelFireWorkViews[3]->IsSymbolShown());
}

// A reel's shipped firework, frame by frame (1/60 s): the firework flies its 0.6 s "ReelFireWork"
// and reaches the reel at 0.4 s by the clip's event; the burst then plays in the reel's material
// while the inserted symbol's 0.5 s "ShowAddSymbol" runs.
TEST_F(FerrowenFeatureTest, TheShippedFireworkFliesItsClipReachesItsReelAtItsEventAndBursts) {
    BuildAddLayers();
    SingleReelFireWorkView& reel = *fireworks->singleReelFireWorkViews[2];
    int reached = 0, added = 0;
    reel.PlayReelFireWork(0, [&] { ++reached; });
    // The event falls on frame 24 and the clip ends on frame 36. The rows look one frame before
    // and after each, so that a rounding of the clock at the exact frame does not matter.
    const struct {
        int32_t frame;
        bool flying;
        int reached;
    } flight[] = {{1, true, 0}, {23, true, 0}, {25, true, 1}, {35, true, 1}, {37, false, 1}};
    int32_t frame = 0;
    for (const auto& row : flight) {
        engine::Engine::RunFrames(row.frame - frame);
        frame = row.frame;
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(reel.IsFireWorkShown(), row.flying);
        if (row.flying) {
            EXPECT_TRUE(reel.fireWork->IsPlayClipName(SingleReelFireWorkView::kFireWorkClip));
        }
        EXPECT_EQ(reached, row.reached);
    }

    fireworks->randomMaterialIndex = 3;
    // The view is given its material by the caller; MaterialOf(2) is (3 + 2) % 4 = 1, the "Burst1"
    // expected below.
    reel.PlaySymbolEffect(fireworks->materials[static_cast<size_t>(fireworks->MaterialOf(2))], [&] { ++added; });
    const FireWorkParticleView& burst = *reel.particalView;
    EXPECT_TRUE(burst.IsShown() && burst._symbolEffect->isPlaying());
    EXPECT_EQ(burst._mParticle->sharedMaterial()->name, "Burst1") << "reel 2 from a start of 3 of four";
    EXPECT_EQ(burst._mParticle->trailMaterial, burst._mParticle->sharedMaterial());
    EXPECT_TRUE(reel.IsSymbolShown() && reel.symbolView->IsPlayClipName(SingleReelFireWorkView::kAddSymbolClip));
    engine::Engine::RunFrames(1);
    EXPECT_GT(burst._symbolEffect->particleCount(), 0) << "the burst goes off";
    // Together with the frame above this makes 29, one short of the 30 frames the 0.5 s clip
    // takes; the two frames after it go just past the end.
    engine::Engine::RunFrames(28);
    EXPECT_EQ(added, 0);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(added, 1) << "the effect's end";
    reel.Hide();
    EXPECT_FALSE(burst.IsShown() || reel.IsSymbolShown());
}

TEST_F(FerrowenFeatureTest, TheRoundTheLastOpenReelLocksWaitsForTheCelebrationOfNineTenthsOfASecond) {
    BuildLockLayer();
    BuildAddLayers();
    Record record;
    // Reel 0 is the last open one and locks on landing, which makes this the round that
    // celebrates.
    record.lockColumn = {1, 2, 2, 2, 2};
    features->SetCurrentRoundInfo(record);
    celebration.DoReset();
    celebration.Execute(nullptr);
    // Execute only makes the command wait. The celebration starts with the message that the lock
    // animation is over, so the time is taken just before that broadcast.
    EXPECT_FALSE(celebration.isJobComplete());
    const float start = engine::Time::unscaledTime();
    bus->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
    // The lock layer and the reel layer swell to 1.2 over 0.2 s and shrink back over 0.2 s, each
    // along its scene curve; the reel layer's burst plays from the start to the end at 0.9 s.
    const struct {
        // Frames 6 and 18 are halfway up and halfway down, 12 is the peak. By 27 both layers are
        // back at 1, while the burst still plays until frame 54, which is 0.9 s.
        int32_t frame;  // of 1/60 s
        float scale;
    } swell[] = {{6, 1.1f}, {12, 1.2f}, {18, 1.1f}, {27, 1}};
    int32_t frame = 0;
    for (const auto& row : swell) {
        engine::Engine::RunFrames(row.frame - frame);
        frame = row.frame;
        SCOPED_TRACE(row.frame);
        EXPECT_NEAR(lockLayer->Scale(), row.scale, 0.02f);
        EXPECT_NEAR(fireworks->transform()->localScale().x, row.scale, 0.02f);
        EXPECT_TRUE(fireworks->allReelLockFireWork->isPlaying());
    }
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return celebration.isJobComplete(); }, engine::RunLimit::Seconds(3)));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 0.9f, 1.5f / 60);
    EXPECT_FALSE(fireworks->allReelLockFireWork->isPlaying()) << "the burst stops at the end";
    EXPECT_EQ(background->Playing(), 3) << "every background firework at once";
    // Random fireworks may have started earlier, so the count is compared with its present value
    // and not with 0.
    const int32_t before = background->RandomStarts();
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(10));
    EXPECT_EQ(background->RandomStarts(), before) << "no random firework until the view is enabled again";
    // Switching the object off and on disables and enables the view, which takes up its random
    // starts again.
    background->gameObject()->SetActive(false);
    background->gameObject()->SetActive(true);
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(10));
    EXPECT_GT(background->RandomStarts(), 0);

    Record open;
    open.lockColumn = {0, 2, 2, 2, 2};
    features->SetCurrentRoundInfo(open);
    celebration.DoReset();
    celebration.Execute(nullptr);
    // Reel 0 stays open with a 0, so Execute itself completes the job and the flow is not held up.
    EXPECT_TRUE(celebration.isJobComplete()) << "no celebration while a reel is open";
}

TEST_F(FerrowenFeatureTest, EachRandomBackgroundFireworkStopsAfterItsOwnTimeAlsoWhenDrawnAgainMeanwhile) {
    BuildAddLayers();
    background->gameObject()->SetActive(false);
    // With one firework each draw picks the same one, and equal lower and upper bounds take the
    // chance out of the times: a start every second, and a stop 1.5 s after each start.
    background->fireworks.resize(1);
    background->MinRandomDelayPlayTime = background->MaxRandomDelayPlayTime = 1.0f;
    background->MinRandomPlayTime = background->MaxRandomPlayTime = 1.5f;
    background->gameObject()->SetActive(true);
    // Starts at 1 s and 2 s; the first start's stop comes at 2.5 s, though the second start plays on
    // to 3.5 s, and the third start is at 3 s.
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return background->RandomStarts() == 2; }, engine::RunLimit::Seconds(3)));
    // At about 2 s the firework is playing from both starts, and neither stop has come yet.
    EXPECT_EQ(background->Playing(), 1);
    // On to about 2.6 s, which is past the first start's stop and short of the third start.
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(0.6));
    EXPECT_EQ(background->RandomStarts(), 2);
    EXPECT_EQ(background->Playing(), 0) << "the first start's stop ends the firework drawn again";
    // On to about 3.2 s: the third start has set the firework going again, and the second start's
    // stop is not due before 3.5 s.
    engine::Engine::RunUntil([] { return false; }, engine::RunLimit::Seconds(0.6));
    EXPECT_EQ(background->RandomStarts(), 3);
    EXPECT_EQ(background->Playing(), 1);
}

}  // namespace

// These entries tie the methods to the messages. The bus is handed only Heard's address, so a
// method that is not listed here with its message would stay silent and its counts at 0.
ENGINE_TYPE(Heard, "FerrowenTest.Heard") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    // This is ReelEvent's ON_SPIN_DATA_SETUP, with which the stops are handed over, and not the
    // message of the same name in SpinProxyEvent that starts WinParse_ExtendInfoCmd.
    type.Method("OnSpinData", &Heard::OnSpinData,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnLockDone", &Heard::OnLockDone, {MessageListenerAttribute(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE)})
        .Method("OnFullLockDone", &Heard::OnFullLockDone,
                {MessageListenerAttribute(FeatureEvent::ON_FULL_LOCK_SYMBOL_EFFECT_COMPLETE)})
        .Method("OnBeforeRolling", &Heard::OnBeforeRolling,
                {MessageListenerAttribute(FeatureEvent::ON_LOCK_BEFORE_ROLLING_EFFECT_COMPLETE)})
        .Method("OnSymbolChange", &Heard::OnSymbolChange,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_CHANGE)});
}
