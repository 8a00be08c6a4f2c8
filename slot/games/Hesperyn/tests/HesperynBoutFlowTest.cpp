/*
 * Tests the bout flow of a free game, from the parse of each spin to the start of the next bout,
 * without any view in the scene. The fixture wires five commands to shared models and a message
 * bus, and BoutMessages writes down what is broadcast. Some tests play sample replies through
 * TakeSpin, which runs the parse by message; others set the proxy by hand and run one command.
 * Where a view would answer, the test broadcasts the completion itself. The heard list keeps
 * growing, so it is cleared before each step that compares it.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/CommandRun.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Hesperyn/FeatureEvent.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/FreeBoardFeatureStartCmd_200019.h"
#include "slot/games/Hesperyn/FreeNextRoundCheckCmd.h"
#include "slot/games/Hesperyn/LockWildMoveCmd.h"
#include "slot/games/Hesperyn/NextRoundCountCmd.h"
#include "slot/games/Hesperyn/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/slotmath/mechanics/BoutsRound.h"

#include <string>
#include <vector>

namespace {

// The bout a free round keeps for its record.
const slotmath::mechanics::BoutRound& BoutOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::BoutRound>();
}

using slottest::RunOnce;
using namespace Korvane::Slot::Hesperyn;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;

const slotmath::SlotGame& HesperynMath() { return slottest::sample::TitleGame("200019.json"); }

// The messages of the bout flow, in the order heard.
struct BoutMessages {
    // One short name per message heard, so an exact comparison also catches an extra message or a
    // wrong order.
    std::vector<std::string> heard;
    void Data() { heard.push_back("data"); }
    void Count() { heard.push_back("count"); }
    void Move() { heard.push_back("move"); }
    void ExtraRound() { heard.push_back("extra round"); }
    void StartBoard() { heard.push_back("start board"); }
    void ClearWin() { heard.push_back("clear win"); }
};

// Hesperyn's scene models from its init reply: reels of 5 x 3 cells, each at (2 reel, -row).
class HesperynBoutFlowTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        init->gameID = "200019";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(HesperynMath()));
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        // Three cells are added to each of five reels; reel 3, row 2 lies at (6, -2). Distinct
        // positions let a test tell which cell a scatter was found in.
        reels->allSymbols.assign(5, {});
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back(
                    {{2.0f * static_cast<float>(reel), -static_cast<float>(row)}, "Game2", 0});
        reels->reelRollingInfo.Reset(5);
        bus = Shared<IListener>();
        bus->AddListener(&messages);
        // Setup comes after the models and the bus exist, as the commands work on these shared
        // objects.
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        // The commands go to sleep while the bus is still there; only then are they and the models
        // released.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        bus->RemoveListener(&messages);
        // Assigning a fresh command drops the shared pointers the old one held, so the proxies are
        // not kept alive by it when the fixture lets go of its own.
        parse = {};
        check = {};
        start = {};
        move = {};
        count = {};
        features.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // The pointers lead to the fixture's own members, so SetUp and TearDown reach the same five
    // objects.
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &check, &start, &move, &count}; }

    // Free spin `index` of the reply comes in, as the free scene's Prespin takes it.
    void TakeSpin(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        // Set one short because taking the reply moves the index on: for index 8 it is set to 7,
        // and the parse then reads record 8.
        spin->SetfreeResultIndex(index - 1);
        // One parse object serves spin after spin, so it is reset before it has to complete again.
        parse.DoReset();
        // The data message runs the parse before this call returns, so a test can check the
        // results on the next line.
        spin->SetData(reply);
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    BoutMessages messages;
    WinParse_ExtendInfoCmd parse;
    FreeNextRoundCheckCmd check;
    FreeBoardFeatureStartCmd_200019 start;
    LockWildMoveCmd move;
    NextRoundCountCmd count;
};

TEST_F(HesperynBoutFlowTest, EachSpinIsReadWithTheOneBeforeWhoseCountANewBoutEmptiesAndItsScattersAreFound) {
    // The game found reaches bout 3, so changes of bout are covered, and its eighth spin has a
    // higher count than its first, so the count is not 0 throughout.
    const auto played = slottest::sample::FindFreeGame(HesperynMath(), [](const auto& rounds) {
        return BoutOf(rounds.back()).bout == 3 &&
               BoutOf(rounds.front()).nextBoutRounds < BoutOf(rounds[7]).nextBoutRounds;
    });
    const std::vector<slotmath::FreeRound>& rounds = played.outcome.free.rounds;
    const auto reply = Reply(played);
    // The address is kept to compare with later calls: the same vector must come back for the same
    // reply.
    const std::vector<BoutRecord>* first = &features->FreeRoundRecords(reply);
    ASSERT_EQ(first->size(), rounds.size());
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("spin " + std::to_string(k + 1));
        const slotmath::FreeRound& round = rounds[k];
        messages.heard.clear();
        TakeSpin(reply, static_cast<int32_t>(k));
        EXPECT_TRUE(parse.isJobComplete());
        // The parse announces its data once and asks for no flights; those belong to a later
        // command.
        EXPECT_EQ(messages.heard, std::vector<std::string>{"data"});
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->currentBout(), BoutOf(round).bout);
        EXPECT_EQ(features->nextBoutSpinTime(), BoutOf(round).nextBoutRounds);
        // With bouts 1, 1, 2 and counts 2, 3, 0, the last counts are 0, 2, 0: the third spin does
        // not take over the 3. The last bouts are 0, 1, 1, as the bout itself is not cleared.
        const bool sameBout = k > 0 && BoutOf(rounds[k - 1]).bout == BoutOf(round).bout;
        EXPECT_EQ(features->lastExtendInfo.nextBoutSpinTime, sameBout ? BoutOf(rounds[k - 1]).nextBoutRounds : 0);
        EXPECT_EQ(features->lastExtendInfo.currentBout, k > 0 ? BoutOf(rounds[k - 1]).bout : 0);
        ASSERT_TRUE(spin->roundInfo);
        // Spins collected for the next bout must not show up as a retrigger of the current one.
        EXPECT_EQ(spin->roundInfo->addRound, 0);
        std::vector<engine::Vector2> scatters;
        // The 15 cells are numbered down each reel in turn: cell 7 is reel 2, row 1, at (4, -1).
        // This is the order of the parse's own walk, so the two lists can be compared as they are.
        for (int32_t cell = 0; cell < 15; ++cell)
            if (round.shown[static_cast<size_t>(cell)] == 1)
                scatters.push_back({2.0f * static_cast<float>(cell / 3), -static_cast<float>(cell % 3)});
        EXPECT_EQ(features->scatterPos, scatters);
        EXPECT_EQ(features->haveScatter(), !scatters.empty());
        EXPECT_EQ(&features->FreeRoundRecords(reply), first) << "the reply is read once";
    }
}

// Runs CheckScatterPos alone on hand-made screens. In the first case reel 1 is given number 1 and
// then number 2, so reel 3 gets number 3. In the last case the scatter at (2, 3) takes number 1
// without a position or a sound, so reel 4 gets number 2 and one position is found.
TEST_F(HesperynBoutFlowTest, EachReelWithAScatterLandsWithTheNumberOfItsLowestScatterOnTheScreen) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> scatters;  // (reel, row)
        std::vector<std::string> sounds;            // per reel; "-" left as it was
        size_t found;
    } cases[] = {
        {"reels 1, 1 and 3", {{1, 0}, {1, 2}, {3, 1}}, {"-", "Sound_FreeHit02", "-", "Sound_FreeHit03", "-"}, 3},
        {"one on the first reel", {{0, 1}}, {"Sound_FreeHit01", "-", "-", "-", "-"}, 1},
        {"none", {}, {"-", "-", "-", "-", "-"}, 0},
        {"a cell below the reels", {{2, 3}, {4, 0}}, {"-", "-", "-", "-", "Sound_FreeHit02"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dash marks a reel whose sound was not written; it is put back for each case, since
        // the parse leaves reels without a scatter alone.
        reels->reelRollingInfo.dampingSounds.assign(5, "-");
        // A fourth row the reels lack: a scatter there has no cell to fly from.
        spin->screenSymbol.assign(5, std::vector<int32_t>(4, 5));
        for (const auto& [reel, row] : c.scatters)
            spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)] = 1;
        parse.CheckScatterPos();
        EXPECT_EQ(reels->reelRollingInfo.dampingSounds, c.sounds);
        // The cases share one proxy, so this also shows that positions from the case before were
        // cleared.
        EXPECT_EQ(features->scatterPos.size(), c.found);
    }
    // Only the last case places a scatter in the fourth row, so the error must come from there.
    EXPECT_TRUE(log.Contains("reel 2, row 3 has no reel cell", engine::LogLevel::Error));
}

TEST_F(HesperynBoutFlowTest, ARecordOutsideTheContractIsRefusedAtTheParseAndItsSpinGoesOnWithoutABout) {
    // Spins 8 and 9 share bout 2, and spin 8 has a count above 0. Had its record been accepted,
    // spin 9 would start from that count, so the 0 expected below can only come from the refusal.
    const auto played = slottest::sample::FindFreeGame(HesperynMath(), [](const auto& rounds) {
        return rounds.size() > 9 && BoutOf(rounds[9]).bout == 2 && BoutOf(rounds[8]).bout == 2 &&
               BoutOf(rounds[8]).nextBoutRounds > 0;
    });
    // Each case replaces one record with its JSON and names a part of the error that must be
    // logged for it.
    const struct {
        const char* name;
        const char* extend;
        const char* error;
    } cases[] = {
        {"bout 4", R"({"extendPlayerWin":0,"specialFeatureIndex":0,"nextBoutSpinTime":2,"currentBout":4})",
         "currentBout 4, out of define (1 to 3)"},
        {"bout 0", R"({"extendPlayerWin":0,"specialFeatureIndex":0,"nextBoutSpinTime":2,"currentBout":0})",
         "currentBout 0, out of define"},
        {"bout -1", R"({"currentBout":-1,"nextBoutSpinTime":2})", "currentBout -1"},
        {"a count below 0", R"({"currentBout":2,"nextBoutSpinTime":-3})", "nextBoutSpinTime -3, below 0"},
        {"a bout as text", R"({"currentBout":"2","nextBoutSpinTime":2})", "cannot be read"},
        {"more spins than the reply holds", R"({"currentBout":2,"nextBoutSpinTime":40})",
         "nextBoutSpinTime 40, more than the"},
        {"no record", "null", "is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that an error from the case before cannot satisfy this one.
        log.Clear();
        const auto changed = slottest::sample::WithFreeRound(played, 8, [&](slotmath::wire::Json& round) {
            round["extendInfoForFreeGameResult"] = slotmath::wire::Json::parse(c.extend);
        });
        const auto reply = Reply(changed);
        TakeSpin(reply, 8);
        // A refused record must not hold up the spin: the parse completes, and the bout reads as
        // 0.
        EXPECT_TRUE(parse.isJobComplete());
        EXPECT_FALSE(features->freeExtendInfo);
        EXPECT_EQ(features->currentBout(), 0);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("the spin plays without its bout", engine::LogLevel::Error));
        // The spin after it counts from 0, as after a spin of another bout.
        TakeSpin(reply, 9);
        ASSERT_TRUE(features->freeExtendInfo);
        EXPECT_EQ(features->lastExtendInfo.nextBoutSpinTime, 0);
        // The refused spin's flow waits for nothing and starts no bout.
        TakeSpin(reply, 8);
        // The flag is raised on purpose: with a record of bout 2 or 3 it would make the move
        // command wait. With no record the command must complete at once.
        features->isExtraRound = true;
        RunOnce(move);
        EXPECT_TRUE(move.isJobComplete());
        // This is the state from which a bout with spins collected would go on to the next; with
        // no record it has to stay.
        gameState->nextState = GameState::FeatureComplete;
        RunOnce(check);
        EXPECT_EQ(gameState->nextState, GameState::FeatureComplete);
    }
}

TEST_F(HesperynBoutFlowTest, ALastSpinThatCountsSpinsNoRoundStandsBehindEndsTheFreeGame) {
    // Any free game will do, as the test changes only its last spin.
    const auto played = slottest::sample::FindFreeGame(HesperynMath(), [](const auto&) { return true; });
    const size_t last = played.outcome.free.rounds.size() - 1;
    // No spins follow the last one in the reply, so a count of 3 is more than the 0 left and its
    // record is refused.
    const auto changed = slottest::sample::WithFreeRound(played, last, [](slotmath::wire::Json& round) {
        round["extendInfoForFreeGameResult"]["nextBoutSpinTime"] = 3;
    });
    TakeSpin(Reply(changed), static_cast<int32_t>(last));
    EXPECT_TRUE(log.Contains("nextBoutSpinTime 3, more than the 0 spins", engine::LogLevel::Error));
    gameState->nextState = GameState::FeatureComplete;
    // If the record were accepted, the check would turn the end into the start of a bout that has
    // no spins to play.
    RunOnce(check);
    EXPECT_EQ(gameState->nextState, GameState::FeatureComplete) << "no bout to start: the reply holds no more spins";
    EXPECT_FALSE(features->isExtraRound);
}

TEST_F(HesperynBoutFlowTest, ABoutThatEndsWithSpinsCollectedStartsTheNextAsAnExtraRound) {
    FeatureExtendInfoForFreeGameResult record;
    record.currentBout = 1;
    // A next bout needs both the request to complete the feature and a count above 0. Each of the
    // last two cases lacks one of them, so the state stays as requested and nothing is heard.
    const struct {
        const char* name;
        GameState requested;
        int32_t collected;
        GameState next;
        std::vector<std::string> heard;
    } cases[] = {
        {"the bout's end with three", GameState::FeatureComplete, 3, GameState::FeatureStart, {"clear win"}},
        {"the bout's end with none", GameState::FeatureComplete, 0, GameState::FeatureComplete, {}},
        {"mid-bout", GameState::Idle, 3, GameState::Idle, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.heard.clear();
        // Lowered for each case, because the first one raises it.
        features->isExtraRound = false;
        record.nextBoutSpinTime = c.collected;
        features->SetCurrentRoundInfo(record);
        gameState->nextState = c.requested;
        RunOnce(check);
        EXPECT_TRUE(check.isJobComplete());
        EXPECT_EQ(gameState->nextState, c.next);
        // The flag goes up exactly where the state was turned into FeatureStart; the start command
        // tells an extra round from the game's own start by it.
        EXPECT_EQ(features->isExtraRound, c.next == GameState::FeatureStart);
        EXPECT_EQ(messages.heard, c.heard);
    }

    // The next bout's start asks for its board and goes on to Idle on the board's click.
    features->isExtraRound = true;
    messages.heard.clear();
    // The command asks for the extra round's board alone, not the start board, and stays open
    // until the click is broadcast.
    RunOnce(start);
    EXPECT_EQ(messages.heard, std::vector<std::string>{"extra round"});
    EXPECT_FALSE(start.isJobComplete());
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_CLICK_SCREEN);
    EXPECT_TRUE(start.isJobComplete());
    EXPECT_EQ(gameState->nextState, GameState::Idle);
    // The free game's own start is the framework's.
    features->isExtraRound = false;
    messages.heard.clear();
    RunOnce(start);
    EXPECT_EQ(messages.heard, std::vector<std::string>{"start board"});
}

TEST_F(HesperynBoutFlowTest, TheNewBoutsFirstSpinWaitsForItsLockWildAndEveryScatterSpinForTheCounter) {
    FeatureExtendInfoForFreeGameResult record;
    // The wait needs both a bout after the first and the extra round flag: bout 1 does not wait
    // even with the flag up, and bout 2 does not wait once it is down.
    const struct {
        const char* name;
        int32_t bout;
        bool extraRound;
        bool waits;
    } cases[] = {
        {"bout 1", 1, true, false},
        {"bout 2, its first spin", 2, true, true},
        {"bout 2, later", 2, false, false},
        {"bout 3, its first spin", 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.heard.clear();
        record.currentBout = c.bout;
        features->SetCurrentRoundInfo(record);
        features->isExtraRound = c.extraRound;
        RunOnce(move);
        EXPECT_EQ(move.isJobComplete(), !c.waits);
        EXPECT_EQ(messages.heard, c.waits ? std::vector<std::string>{"move"} : std::vector<std::string>{});
        // Releases the cases that wait; for the others it shows that a completion nobody waits for
        // does no harm.
        bus->Broadcast(FeatureEvent::ON_LOCKWILD_MOVE_COMPLETE);
        EXPECT_TRUE(move.isJobComplete());
    }

    // The counter: at once without scatters, else when the last has arrived; either way the
    // extra round is over.
    features->isExtraRound = true;
    // Without positions the command must complete without sending its message, and still lower the
    // flag.
    features->scatterPos.clear();
    messages.heard.clear();
    RunOnce(count);
    EXPECT_TRUE(count.isJobComplete());
    EXPECT_FALSE(features->isExtraRound);
    EXPECT_TRUE(messages.heard.empty());
    // One position is enough to make the command ask for flights. BoutMessages answers the
    // broadcast in place of a view, so the command takes it as heard and waits.
    features->scatterPos = {{0, 0}};
    RunOnce(count);
    EXPECT_FALSE(count.isJobComplete());
    EXPECT_EQ(messages.heard, std::vector<std::string>{"count"});
    // Stands in for the end of the last flight, which the mediator would report.
    bus->Broadcast(FeatureEvent::ON_SCATTER_ADD_COMPLETE);
    EXPECT_TRUE(count.isJobComplete());
}

}  // namespace

// The attributes subscribe each method to its message, which is how the bus finds them after
// AddListener. A message of the flow without an entry here would never appear in the heard list.
ENGINE_TYPE(BoutMessages, "HesperynTest.BoutMessages") {
    using Korvane::Slot::Hesperyn::FeatureEvent;
    type.Method("Data", &BoutMessages::Data, {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("Count", &BoutMessages::Count, {MessageListenerAttribute(FeatureEvent::ON_UPDATE_NEXT_ROUND_COUNT)})
        .Method("Move", &BoutMessages::Move, {MessageListenerAttribute(FeatureEvent::ON_LOCKWILD_MOVE_START)})
        .Method("ExtraRound", &BoutMessages::ExtraRound, {MessageListenerAttribute(FeatureEvent::ON_EXTRA_ROUND_START)})
        .Method("StartBoard", &BoutMessages::StartBoard,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
        .Method("ClearWin", &BoutMessages::ClearWin,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::REQUEST_CLEAR_WIN)});
}
