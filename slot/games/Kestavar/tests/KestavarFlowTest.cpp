/*
 * Plays Kestavar's two free-game rounds through their flow commands and checks the feature model
 * against the replies' own records. Most tests take a spin from the slot math, or build a reply by
 * hand, and give it to the spin model; PlayRoundOne then drives round 1 to its end, and the
 * round-2 commands carry on from the state it leaves in the shared models. No figure view runs
 * here, so the tests add the darts and broadcast the messages the commands wait for. Expected
 * numbers are mostly read from the reply, so they follow the spin that was found.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/CommandRun.h"
#include "slot/framework/tests/FeatureFlowFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/Feature_Round1_Kestavar.h"
#include "slot/games/Kestavar/Feature_Round2_Kestavar.h"
#include "slot/games/Kestavar/KestavarRound2WinLineParseCmd.h"
#include "slot/games/Kestavar/Kestavar_Free2InitFlowCmd.h"
#include "slot/games/Kestavar/Kestavar_FreeAfterShowWinFlowCmd.h"
#include "slot/games/Kestavar/Kestavar_FreeGame_CompleteFlowCmd.h"
#include "slot/games/Kestavar/Kestavar_FreePrespinFlowCmd.h"
#include "slot/games/Kestavar/Kestavar_Init_RecoveryCmd.h"
#include "slot/games/Kestavar/Kestavar_Round2_FreeBoardFeatureStartFlowCmd.h"
#include "slot/games/Kestavar/Kestavar_Round2_RollCompleteCmd.h"
#include "slot/games/Kestavar/Kestavar_Round2_SpinCmd.h"
#include "slot/games/Kestavar/Kestavar_SpinShootCmd.h"
#include "slot/games/Kestavar/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/SlotWire.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <functional>
#include <vector>

namespace {

using slottest::RunOnce;
using namespace Korvane::Slot::Kestavar;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;

const slotmath::SlotGame& Kestavar() { return slottest::sample::TitleGame("200033.json"); }

// A free round's figures as its reply record gives them.
struct RoundFigures {
    int32_t stage = 0;
    int32_t darts = 0;
    int32_t figures = 0;
};

// Reads the figures back from the reply's JSON form and not from the math's own structures, so the
// tests compare the model with the same fields the game is sent. The result has one entry per free
// round, in playing order, and `figures` adds the counts of both stages.
std::vector<RoundFigures> FiguresOf(const slotmath::FreeGame& free) {
    std::vector<RoundFigures> all;
    const slotmath::wire::Json result = slotmath::wire::FreeGameResult(Kestavar(), free, 0);
    for (const auto& one : result["freeGameOneRoundResult"]) {
        const auto& record = one["extendInfoForFreeGameResult"];
        all.push_back({record["stageRecord"].get<int32_t>(), record["numberOfDart"].get<int32_t>(),
                       record["stage1KestavarCount"].get<int32_t>() + record["stage2KestavarCount"].get<int32_t>()});
    }
    return all;
}

// The first spin over seeds 1, 2, ... whose free game of 13 rounds `wanted` accepts by its figures.
slottest::sample::Spin FindFigureGame(const std::function<bool(const std::vector<RoundFigures>&)>& wanted) {
    return slottest::sample::FindIn(Kestavar(),
                                    [&wanted](const slotmath::SpinOutcome& outcome) {
                                        // The size is checked before `wanted` is called, so a
                                        // predicate may index rounds 0 to 12 without a check of
                                        // its own.
                                        return outcome.triggered && outcome.free.rounds.size() == 13 &&
                                               wanted(FiguresOf(outcome.free));
                                    },
                                    0, {1, 1});
}

// Hears the round-2 figure sequence start.
struct LockWildHeard {
    int count = 0;
    int startBoards = 0;
    void OnShowLockWild() { ++count; }
    void OnStartBoard() { ++startBoards; }
};

// Kestavar's models from its init reply and the flow commands of both free-game rounds; the
// round-1 figures' shots stand in for the figure view: each standing figure's dart is counted.
class KestavarFlowTest : public slottest::FeatureFlowFixture<FeatureProxy, LockWildHeard> {
protected:
    KestavarFlowTest() : FeatureFlowFixture("200033") {}

    // Assigning a fresh command drops whatever the old one's members held. The list must name the
    // same eleven commands as Commands below. The server exists only in the devserver test, hence
    // the null check.
    void ReleaseCommands() override {
        parse = {};
        prespin = {};
        shoot = {};
        afterWin = {};
        complete = {};
        round2Init = {};
        marks = {};
        round2Spin = {};
        round2Start = {};
        round2RollComplete = {};
        initRecovery = {};
        if (server) server->Stop();
    }
    std::vector<Korvane::ICommand*> Commands() override {
        return {&parse, &prespin,    &shoot,       &afterWin,           &complete,    &round2Init,
                &marks, &round2Spin, &round2Start, &round2RollComplete, &initRecovery};
    }
    // Only cells of exactly 1 count as throwers; a marked figure (2) or a cell of -1 adds no dart.
    static int32_t Standing(const FigureGrid& grid) {
        int32_t count = 0;
        for (const auto& reel : grid)
            for (int32_t cell : reel) count += cell == 1;
        return count;
    }
    // The base game's trigger of `reply`, then round 1 from its first round to its end.
    struct RoundOne {
        int32_t spins = 0;        // round-1 spins played, the extra shooting spin included
        bool extraSpin = false;   // the extra shooting spin was played
        bool endedEarly = false;  // five scrolls ended it during a spin
    };
    // Takes the reply in the base scene first, because the trigger's totalRound becomes the length
    // of round 1. The index then goes to -1, so that the first prespin moves on to round 0. Each
    // pass of the loop is one spin: prespin, shots, reel stop, win show. The models are left as
    // round 1's end left them, and the tests run `complete` on that state.
    RoundOne PlayRoundOne(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply) {
        gameState->curScene = GameScene::Base;
        spin->SetData(reply);
        features->freeGameRoundOneCount = spin->roundInfo->totalRound;
        features->freeGameType = 1;
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(-1);
        RoundOne played;
        bool extra = false;
        // The guard only keeps a flow that never reaches FeatureComplete from looping forever; the
        // longest round 1 played here takes twelve spins.
        for (int32_t guard = 0; guard < 40; ++guard) {
            // The extra shooting spin has no round of its own in the reply, so it skips the parse
            // and the prespin and stays on the last round's figures.
            if (!extra) {
                // The parse has to be ready again before the prespin moves to the next round, or
                // that round's record would not be taken.
                parse.DoReset();
                RunOnce(prespin);
                EXPECT_EQ(gameState->nextState, GameState::Spin);
            }
            ++played.spins;
            played.extraSpin = played.extraSpin || extra;
            // The figures standing throw: those of the round before, or in the extra spin this
            // round's; the bar counts each dart.
            const int32_t throwers = extra                         ? Standing(features->GetCurrentKestavarPosition())
                                     : spin->freeResultIndex() > 0 ? Standing(features->GetPreviousKestavarposition())
                                                                   : 0;
            RunOnce(shoot);
            // The darts must be in the count before the all-shots message goes out, since the
            // command decides on it whether five scrolls have been reached.
            features->surikenCount += throwers;
            // A round's record already includes the darts its own figures throw in the next spin,
            // so the bar is compared with the count for roundNumber - 1. The extra spin keeps the
            // same round number while its darts go beyond that count, so it is left out.
            if (!extra) {
                EXPECT_EQ(features->surikenCount, features->GetRoundSurikenCount(spin->roundInfo->roundNumber - 1))
                    << "the bar reaches the reply's count";
            }
            bus->Broadcast(Feature_Round1_Kestavar::ON_SHOOT_AllCOMPELET);
            // Round 1 can end right after the shots, before any reel stops. That is an early end
            // only in an ordinary spin; the extra spin may finish here as well.
            if (gameState->nextState == GameState::FeatureComplete) {
                played.endedEarly = !extra;
                return played;
            }
            EXPECT_EQ(gameState->nextState, GameState::Spin) << "the reels may stop";
            bus->Broadcast(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
            EXPECT_EQ(gameState->nextState, GameState::RollComplete);
            // Three ways lead on from the win show: FeatureComplete ends round 1, Spin asks for
            // the extra shooting spin, and any other state goes on to the next round's prespin.
            RunOnce(afterWin);
            if (gameState->nextState == GameState::FeatureComplete) return played;
            extra = gameState->nextState == GameState::Spin;
        }
        ADD_FAILURE() << "round 1 did not end";
        return played;
    }

    WinParse_ExtendInfoCmd parse;
    Kestavar_FreePrespinFlowCmd prespin;
    Kestavar_SpinShootCmd shoot;
    Kestavar_FreeAfterShowWinFlowCmd afterWin;
    Kestavar_FreeGame_CompleteFlowCmd complete;
    Kestavar_Free2InitFlowCmd round2Init;
    KestavarRound2WinLineParseCmd marks;
    Kestavar_Round2_SpinCmd round2Spin;
    Kestavar_Round2_FreeBoardFeatureStartFlowCmd round2Start;
    Kestavar_Round2_RollCompleteCmd round2RollComplete;
    Kestavar_Init_RecoveryCmd initRecovery;
    std::unique_ptr<devserver::DevServer> server;
};

// Works on a hand-built reply with one round, so each count can be followed by eye: two figures
// stand in the grid and the record says 3 darts.
TEST_F(KestavarFlowTest, TheFeatureModelCountsDartsScrollsAndTheExtraSpinAsTheRoundsSay) {
    FeatureExtendInfoForFreeGameResult first;
    first.kestavarPosition = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    first.numberOfDart = 3;
    const auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
    reply->spinResult.emplace();
    reply->spinResult->freeGameResult.emplace();
    reply->spinResult->freeGameResult->freeGameOneRoundResult.emplace(1);
    lobbyrecord::Json record;
    to_json(record, first);
    (*reply->spinResult->freeGameResult->freeGameOneRoundResult)[0].extendInfoForFreeGameResult = record;
    spin->entity = reply;
    // The argument is the number of rounds whose throws are done. Before any round the count is 0;
    // at 0 it is what the first record holds before its own figures throw, 3 - 2 = 1; at 1 it is
    // that record's full 3.
    EXPECT_EQ(features->GetRoundSurikenCount(-1), 0);
    EXPECT_EQ(features->GetRoundSurikenCount(0), 1) << "three darts less the two figures standing";
    EXPECT_EQ(features->GetRoundSurikenCount(1), 3);

    features->SetCurrentRoundInfo(first);
    EXPECT_EQ(features->GetPreviousKestavarposition(), first.kestavarPosition) << "the first round is its own previous";
    EXPECT_FALSE(features->fullKestavar);
    FeatureExtendInfoForFreeGameResult full;
    // Each of the fifteen cells is non-zero, which makes the grid full. The -1 in row 1 is what
    // needDeathKestavarPos reports for reel 3 below.
    full.kestavarPosition.assign(5, {1, -1, 2});
    features->SetCurrentRoundInfo(full);
    EXPECT_TRUE(features->fullKestavar);
    EXPECT_EQ(features->GetPreviousKestavarposition(), first.kestavarPosition);
    EXPECT_TRUE(features->needDeathKestavarPos[3][1]);
    EXPECT_TRUE(features->HaveMultiplyFeature() == false);

    // Ten darts fill a scroll and five scrolls are the most: 49 darts give 4, 50 give 5, and 73
    // still give 5.
    for (const auto& [darts, scrolls] :
         std::vector<std::pair<int32_t, int32_t>>{{9, 0}, {10, 1}, {49, 4}, {50, 5}, {59, 5}, {73, 5}}) {
        features->surikenCount = darts;
        EXPECT_EQ(features->kestavarCount(), scrolls) << darts;
    }

    // The extra shooting spin: only on round 1's last round, when the figures can fill a scroll.
    spin->roundInfo.emplace();
    features->SetCurrentRoundInfo(first);
    features->freeGameRoundOneCount = 8;
    const struct {
        int32_t round, darts;
        bool extra;
    } cases[] = {{7, 9, false}, {8, 8, true}, {8, 7, false}, {8, 10, true}};
    // Two figures stand in `first`. On round 8 of 8, 8 darts and their 2 make 10, a full scroll,
    // while 7 and 2 make only 9. On round 7 the answer is no whatever the count. The flag is
    // cleared before each case because the call sets it.
    for (const auto& c : cases) {
        features->hasExtraRound = false;
        spin->roundInfo->roundNumber = c.round;
        features->surikenCount = c.darts;
        EXPECT_EQ(features->needLastSpinOnRound1(), c.extra) << c.round << " " << c.darts;
        EXPECT_EQ(features->hasExtraRound, c.extra);
    }
}

// The records are cached per reply object, so a change made inside the same object must not show,
// while a new object with the same content must be read afresh.
TEST_F(KestavarFlowTest, AReplysRecordsAreReadOnceUntilAnotherReplyIsAskedAbout) {
    const auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
    auto& rounds = reply->spinResult.emplace().freeGameResult.emplace().freeGameOneRoundResult.emplace(2);
    const auto write = [&rounds](size_t round, int32_t darts) {
        FeatureExtendInfoForFreeGameResult record;
        record.kestavarPosition.assign(5, std::vector<int32_t>(3, 0));
        record.numberOfDart = darts;
        lobbyrecord::Json extend;
        to_json(extend, record);
        rounds[round].extendInfoForFreeGameResult = std::move(extend);
    };
    write(0, 4);
    write(1, 7);
    spin->entity = reply;
    EXPECT_EQ(features->GetRoundSurikenCount(2), 7);
    // The parse, the dart count and the figure layer all ask again: the records read first stand.
    write(1, 30);
    EXPECT_EQ(features->GetRoundSurikenCount(2), 7);
    spin->SetfreeResultIndex(1);
    // The handler is called directly instead of through SetData, which keeps the entity and the
    // index set above and tests only which record the parse is given.
    parse.DoReset();
    parse.OnSpinDataSetup();
    ASSERT_TRUE(features->currentFreeExtendInfo);
    EXPECT_EQ(features->currentFreeExtendInfo->numberOfDart, 7) << "the round taken is the one first read";
    // Another reply, even with the same records, is read for itself.
    spin->entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>(*reply);
    EXPECT_EQ(features->GetRoundSurikenCount(2), 30);
}

// Each case spoils the record of round index 1 in one way and leaves the rest of the spin as it
// was.
TEST_F(KestavarFlowTest, ARoundsRecordThatDoesNotReadShowsNoFigureOnAGridOfTheScreensShape) {
    const slottest::sample::Spin played = slottest::sample::FindFreeGame(
        Kestavar(), [](const std::vector<slotmath::FreeRound>& rounds) { return rounds.size() > 1; }, {1, 1});
    const struct {
        const char* name;
        std::function<void(slotmath::wire::Json&)> damage;
    } cases[] = {
        {"four reels", [](slotmath::wire::Json& r) { r["kestavarPosition"].erase(0); }},
        {"a reel of two rows", [](slotmath::wire::Json& r) { r["kestavarPosition"][2].erase(0); }},
        {"a figure value of 3", [](slotmath::wire::Json& r) { r["kestavarPosition"][1][1] = 3; }},
        {"negative darts", [](slotmath::wire::Json& r) { r["numberOfDart"] = -4; }},
        {"not an object", [](slotmath::wire::Json& r) { r = "{not json"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto damaged = slottest::sample::WithFreeRound(
            played, 1, [&](slotmath::wire::Json& round) { c.damage(round["extendInfoForFreeGameResult"]); });
        gameState->curScene = GameScene::Free;
        // In the free scene SetData moves the index on by one, so starting from 0 makes the
        // damaged round 1 the current one.
        spin->SetfreeResultIndex(0);
        parse.DoReset();
        spin->SetData(Reply(damaged));
        ASSERT_TRUE(parse.isJobComplete());
        const FigureGrid& grid = features->GetCurrentKestavarPosition();
        ASSERT_EQ(grid.size(), 5u);
        for (const auto& reel : grid) EXPECT_EQ(reel, (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(features->GetRoundSurikenCount(2), 0) << "the damaged round counts no darts";
        // The cases share one fixture, so the model is cleared before the next reply is taken.
        features->ResetProxy();
    }
}

// The round is stored as text in extraInfo. Text that is not a number and a number that names no
// round, such as 7, both fall back to round 1.
TEST_F(KestavarFlowTest, TheRecoveryRecordsRoundComesBackAndADamagedOneResumesRoundOne) {
    const struct {
        const char* text;
        int32_t before, after;
    } cases[] = {{"1", 0, 1}, {"2", 0, 2}, {"", 2, 2}, {"round two", 0, 1}, {"7", 2, 1}};
    // For "1", "2", "round two" and "7" the type set beforehand differs from the expected one, so
    // a command that did nothing would fail there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        features->freeGameType = c.before;
        recovery->recoveryInfo.extraInfo = c.text;
        initRecovery.DoReset();
        bus->Broadcast(Korvane::Slot::RecoveryProxyEvent::ON_RECOVERY_DATA_SETUP);
        EXPECT_EQ(features->freeGameType, c.after);
    }
}

// Round 1 ends after its last round with the extra shooting spin, the darts reaching a scroll.
TEST_F(KestavarFlowTest, RoundOnesDartsAndItsExtraShootingSpinLeadIntoRoundTwoWithItsTotals) {
    // Stage 1 at index 7 and stage 2 at index 8 mean eight rounds and then five. With 20 to 49
    // darts round 1 earns two to four scrolls, so it cannot end early.
    const slottest::sample::Spin played = FindFigureGame([](const std::vector<RoundFigures>& rounds) {
        return rounds[7].stage == 1 && rounds[8].stage == 2 && rounds[7].darts >= 20 && rounds[7].darts < 50;
    });
    const std::vector<RoundFigures> rounds = FiguresOf(played.outcome.free);
    const auto reply = Reply(played);
    const RoundOne one = PlayRoundOne(reply);
    EXPECT_EQ(one.spins, 9) << "eight rounds and the extra shooting spin";
    EXPECT_TRUE(one.extraSpin);
    EXPECT_FALSE(one.endedEarly);
    // The ordinary spins stop at the darts of record 6; the extra spin adds those of the figures
    // standing in record 7, which brings the bar to that record's count.
    EXPECT_EQ(features->surikenCount, rounds[7].darts);
    EXPECT_EQ(recovery->recoveryInfo.freeResultIndex, 7);
    EXPECT_EQ(recovery->recoveryInfo.recoveryScene, GameScene::Free);

    RunOnce(complete);
    EXPECT_EQ(gameState->nextScene, GameScene::Free) << "round 2 in the free scene again";
    EXPECT_EQ(features->freeGameType, 2);
    EXPECT_TRUE(features->firstRoundOfRound2);
    RunOnce(round2Init);
    EXPECT_EQ(features->round2TotalRound, 5);
    // The expected value is 7 though eight rounds were played; it equals the zero-based index of
    // round 1's last round, as freeResultIndex does above.
    EXPECT_EQ(features->round1TotalRound, 7);
    EXPECT_EQ(features->kestavarCount(), rounds[8].figures) << "one figure per scroll";

    // Round 2's first round: the figures that win are marked, the first spin waits for the scrolls.
    parse.DoReset();
    marks.DoReset();
    // Both parsers must be ready before SetData, because it is the arrival of the spin's data that
    // sets them reading.
    RunOnce(marks);
    spin->SetData(reply);
    EXPECT_EQ(spin->freeResultIndex(), 8);
    EXPECT_EQ(recovery->recoveryInfo.extraInfo, "2");
    int32_t figures = 0, marked = 0;
    for (const auto& reel : features->GetCurrentKestavarPosition())
        for (int32_t cell : reel) {
            // Any non-zero cell is a figure and a 2 is one that wins. Three figures with one
            // marked, for example, must become four in the next record.
            figures += cell != 0;
            marked += cell == 2;
        }
    EXPECT_EQ(figures, rounds[8].figures);
    EXPECT_EQ(figures + marked, rounds[9].figures) << "a winning figure stands as two next spin";
    RunOnce(round2Spin);
    EXPECT_EQ(heard.count, 0) << "the first spin waits for the scrolls to be taken";
    bus->Broadcast(Feature_Round2_Kestavar::ON_TAKE_SCROLL_COMPLETE);
    EXPECT_EQ(heard.count, 1);
}

// Covers the other end of round 1: the shots of an ordinary spin bring the fifth scroll, and that
// spin's round is left for round 2 to play.
TEST_F(KestavarFlowTest, FiveScrollsEndRoundOneInTheSpinAndItsRoundIsPlayedAgainAsRoundTwosFirst) {
    // Twelve round-1 spins (five scatters) leave the figures room to reach five scrolls early: with
    // with this seed in the twelfth spin.
    slotmath::SpinRandom random(93392);
    const slottest::sample::Spin played = slottest::sample::Play(Kestavar(), random, {1, 1}, 2, 100'000, "seq-early");
    ASSERT_TRUE(played.outcome.triggered);
    const std::vector<RoundFigures> rounds = FiguresOf(played.outcome.free);
    int32_t firstOfTwo = 0;
    while (rounds[static_cast<size_t>(firstOfTwo)].stage == 1) ++firstOfTwo;
    ASSERT_EQ(firstOfTwo, 11) << "eleven round-1 rounds shown, the twelfth spin's shots reach five scrolls";
    const RoundOne one = PlayRoundOne(Reply(played));
    EXPECT_TRUE(one.endedEarly);
    EXPECT_EQ(one.spins, firstOfTwo + 1) << "the spin whose shots reach five scrolls";
    EXPECT_GE(features->surikenCount, 50);
    // With firstOfTwo at 11 the index is back at 10, the last round shown in full, although twelve
    // spins were begun.
    EXPECT_EQ(recovery->recoveryInfo.freeResultIndex, firstOfTwo - 1) << "that round is not recorded as round 1's";
    EXPECT_EQ(spin->freeResultIndex(), firstOfTwo - 1);
    EXPECT_TRUE(features->isEarlyToR2());

    RunOnce(complete);
    EXPECT_EQ(features->freeGameType, 2);
    RunOnce(round2Init);
    EXPECT_EQ(features->round2TotalRound, static_cast<int32_t>(rounds.size()) - firstOfTwo);
    // Five scatters give 12 + 5 = 17 rounds. Eleven were shown in round 1, so 6 remain for round
    // 2, one more than its usual five.
    EXPECT_EQ(features->round2TotalRound, 5 + 12 - firstOfTwo) << "round 2 plays the spins round 1 did not";
    EXPECT_EQ(features->kestavarCount(), 5);
    parse.DoReset();
    spin->SetData(Reply(played));
    // SetData moves the index from 10 to 11, so the round whose spin was cut short is the first
    // one round 2 shows.
    EXPECT_EQ(spin->freeResultIndex(), firstOfTwo) << "round 2 starts on the round the early end set up";
}

// The spin model's index is left at -1 while the recovery record says 10. Totals worked out from
// either would be wrong; the reply's stages give the 5 and 7 an unbroken game has.
TEST_F(KestavarFlowTest, ARecoveredRoundTwoTakesItsTotalsFromTheReplyNotFromAnUnrestoredIndex) {
    const slottest::sample::Spin played =
        FindFigureGame([](const std::vector<RoundFigures>& rounds) { return rounds[8].stage == 2; });
    gameState->curScene = GameScene::Free;
    spin->SetData(Reply(played));
    spin->SetfreeResultIndex(-1);
    recovery->isRecoverySpin = true;
    recovery->recoveryInfo.freeResultIndex = 10;
    features->freeGameType = 2;
    RunOnce(round2Init);
    EXPECT_EQ(features->round2TotalRound, 5);
    EXPECT_EQ(features->round1TotalRound, 7);
    recovery->isRecoverySpin = false;
}

// Completions that come before the state waiting for them has begun are remembered.
// Round 2's start board and a full grid's hold wait on the game clock: both stand while the game is
// paused and end their seconds once it runs again.
TEST_F(KestavarFlowTest, RoundTwosStartBoardAndAFullGridsHoldWaitOnTheGameClock) {
    round2Start.StartBoardOpenDelay = 1.5f;
    round2RollComplete.fullKestavarDelay = 2;
    features->fullKestavar = true;
    engine::Time::SetTimeScale(0);
    RunOnce(round2Start);
    RunOnce(round2RollComplete);
    // Ten seconds of unscaled time are far more than either delay, so a wait on real time would
    // have ended here. The frame limit keeps the run finite.
    engine::Engine::RunUntil([] { return engine::Time::unscaledTime() > 10; }, engine::RunLimit::Frames(2000));
    EXPECT_EQ(heard.startBoards, 0);
    EXPECT_FALSE(round2RollComplete.isJobComplete());
    // With the clock running again, 1.25 s is short of both delays, 1.75 s is past the board's 1.5
    // but short of the hold's 2, and 2.25 s is past both.
    engine::Time::SetTimeScale(1);
    engine::Engine::RunFor(1.25f);
    EXPECT_EQ(heard.startBoards, 0);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(heard.startBoards, 1);
    EXPECT_FALSE(round2RollComplete.isJobComplete());
    engine::Engine::RunFor(0.5f);
    EXPECT_TRUE(round2RollComplete.isJobComplete());

    // Without a full grid the state ends at once.
    features->fullKestavar = false;
    RunOnce(round2RollComplete);
    EXPECT_TRUE(round2RollComplete.isJobComplete());
}

// Each message may come before the command that waits for it. A flag in the model then stands in
// for the message, and this test broadcasts neither of the two.
TEST_F(KestavarFlowTest, ScrollsTakenOrDartsCountedBeforeTheSpinBeginsAreNotWaitedForAgain) {
    features->firstRoundOfRound2 = true;
    features->scrollsTaken = true;
    RunOnce(round2Spin);
    EXPECT_EQ(heard.count, 1) << "the scrolls were taken before the first spin began";
    // The flag is used up by the spin that reads it, so a later first spin of round 2 waits for
    // its own scrolls.
    EXPECT_FALSE(features->scrollsTaken);

    // A power card's darts counted during the prespin: the spin goes on to let the reels stop.
    FeatureExtendInfoForFreeGameResult card;
    // The grid has no figures, so nobody throws in this spin; the four darts come from the card
    // alone and are already in surikenCount.
    card.kestavarPosition.assign(5, std::vector<int32_t>(3, 0));
    card.specialFeatureIniNumberOfDart = 4;
    features->SetCurrentRoundInfo(card);
    spin->roundInfo.emplace();
    spin->roundInfo->roundNumber = 2;
    features->surikenCount = 4;
    features->dartsCounted = true;
    // Cleared so that the RollComplete expected below can only come from the reels stopping in
    // this spin.
    gameState->nextState = GameState::None;
    RunOnce(shoot);
    EXPECT_FALSE(shoot.isJobComplete()) << "the reels may stop; the spin waits for them";
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP);
    EXPECT_EQ(gameState->nextState, GameState::RollComplete);
}

// Sends one spin through a real server and its JSON, where the other tests build the reply in
// memory, and then plays it with the same commands.
TEST_F(KestavarFlowTest, ASpinOnTheDevserverPlaysBothRoundsAsTheTourShowsThem) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("kestavar") / "players.sqlite",
                                          {}};
    // The fixed seed makes the spin repeatable, which the literal numbers below depend on: 29
    // darts, two scrolls and a total win of 1731. A change in the slot math can move them.
    options.gameSlotSeeds["200033"] = 2727;
    options.developer = true;  // the level hook opens the title to the player
    server = std::make_unique<devserver::DevServer>(options);
    const int port = server->Start();
    // Without a port there is no server to sign in to, so the test stops here.
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "kestavar", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200033", "kestavar-1");
    ASSERT_TRUE(text);
    const auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    ASSERT_TRUE(reply->spinResult && reply->spinResult->freeGameResult);
    EXPECT_EQ(reply->spinResult->freeGameResult->freeGameOneRoundResult->size(), 13u);
    const RoundOne one = PlayRoundOne(reply);
    EXPECT_TRUE(one.extraSpin);
    EXPECT_EQ(features->surikenCount, 29);
    EXPECT_EQ(features->kestavarCount(), 2);
    RunOnce(complete);
    RunOnce(round2Init);
    EXPECT_EQ(features->round2TotalRound, 5);
    EXPECT_EQ(reply->spinResult->playerTotalWin, 1731) << "what the tour's bar shows";
}

}  // namespace

// The attributes tie each bus message to its counter. Without this registration both counts would
// stay at 0, and the checks that expect 1 would fail.
ENGINE_TYPE(LockWildHeard, "KestavarTest.LockWildHeard") {
    type.Method("OnShowLockWild", &LockWildHeard::OnShowLockWild,
                {MessageListenerAttribute(Korvane::Slot::Kestavar::Feature_Round2_Kestavar::ON_SHOW_LOCK_WILD)})
        .Method("OnStartBoard", &LockWildHeard::OnStartBoard,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_START_BOARD)});
}
